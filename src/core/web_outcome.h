#pragma once

#include "web_reply.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QString>

#include <optional>

// What a flow reads of a reply: any status or only 200, any JSON value or only an object.
struct WebAccept {
    bool onlyStatus200 = false;
    bool onlyObject = false;
};

// What a flow makes of one exchange with the web service: a reply it reads, or why there is none.
struct WebOutcome {
    enum class Kind {
        Reply,       // a JSON reply of the shape the flow reads
        OtherStatus, // a reply with a status the flow does not read
        Unreadable,  // a reply that is not JSON, or not of the shape the flow reads
        Unreachable, // no reply: a transport failure, a time-out, or no web service at all
    };
    static constexpr WebAccept anyJson{};
    static constexpr WebAccept anObject{false, true};
    static constexpr WebAccept anObjectWith200{true, true};

    Kind kind = Kind::Unreachable;
    std::optional<int> status;
    QJsonValue value; // the decoded body of a Reply, or of an OtherStatus whose body is JSON
    QString failure;  // why it is not a Reply
    bool failureLogged = false;

    bool isReply() const { return kind == Kind::Reply; }
    QJsonObject object() const { return value.toObject(); }

    static WebOutcome of(const WebReply& reply, WebAccept accept);
    static WebOutcome unreachable(const QString& reason);
    // "API Error: " + the failure, unless the web service wrote it already (no reply arrived).
    void logFailure() const;
};
