#pragma once

#include "lectures/records.h"

class QObject;

// The steps that the desktop and the phone lecture pages share.
class LectureActions {
public:
    static constexpr const char* joinRefused =
        "You are not allowed to join lecture from this device. Please contact your administrator. ";
    static constexpr const char* viewRefused =
        "You are not allowed to view lecture from this device. Please contact your administrator.";

    // "Join": asks for leave with the lecture's id and link (the text "null" without one), a refusal
    // meant for page; without live access only the join message shows.
    static void join(const lectures::Data& lecture, QObject* page);
    // Whether "Play" may play; without recorded access the view message shows and false comes back.
    static bool mayPlay();
    // The desktop list's "Play": the pane turns to the player, then the holder gets the address, in the
    // same turn, so the player opens this video. Nothing happens without an address.
    static void playOnDesktop(const lectures::RecordedListData& lecture);
};
