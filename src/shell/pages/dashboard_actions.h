#pragma once

#include "shell/records.h"

#include <optional>

class QObject;

// What the dashboard's controls do. The holders are looked up from the registry at each tap; no load
// that a control starts is awaited.
class DashboardActions {
public:
    static constexpr const char* joinRefusal =
        "You are not allowed to join lecture from this device. Please contact your administrator. ";

    // Six questions a drill with at least one purchase, two without (a missing list counts as none).
    static int drillLength(const shell::HomeModel& model);
    static bool hasPurchases(const shell::HomeModel& model);

    // The drill tiles print the stored score and start the drill's score check.
    static void startSpeedMath(int drillLength);
    static void startVocabulary(int drillLength);

    static void openAllNotifications();
    // Upcoming Lectures "View More": the Learn pane, then both lecture loads.
    static void viewMoreLectures();
    // Popular Course "View More": the course catalogue pane and its load.
    static void viewMoreCourses();
    // Joins when the record grants access 1, otherwise shows the refusal and sends nothing.
    static void joinLecture(const shell::Lectures& lecture, std::optional<int> access, QObject* page);
    // Opens the course details page with a copy of the offer.
    static void viewDetails(const shell::Courses& course);
};
