#pragma once

#include <QJsonObject>
#include <QString>

// The messages a flow shows the student (the snack bar). Holders show them through the current
// registry's Messages; the window's messenger implements it, tests record it.
class Messages {
public:
    // The usual light background, or the dark one that only the phone password reset uses.
    enum class Tone { Standard, Dark };

    static constexpr const char* loadFailedText = "Could not load the data. Please try again.";
    // A student's answer that may not have reached the service (an exam's save, a drill's score post).
    static constexpr const char* answerNotSavedText = "Answer not saved. Check the connection and try again.";

    virtual ~Messages() = default;
    virtual void show(const QString& text, Tone tone = Tone::Standard) = 0;

    // The reply's value under key as text; a missing key reads "null".
    static QString replyText(const QJsonObject& reply, const QString& key);

    // Shows through the current registry's Messages; nothing happens when none is provided.
    static void post(const QString& text, Tone tone = Tone::Standard);
    static void postFromReply(const QJsonObject& reply, const QString& key, Tone tone = Tone::Standard);
};
