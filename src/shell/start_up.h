#pragma once

#include "platform/device_info.h"

#include <QCoroTask>

class FirebaseLayer;
class IpEcho;
class LocalNotifications;
class PushMessaging;
class VideoEngine;
struct PushMessage;

// The platform services prepared before the first page, in a fixed order, each step awaited: the video
// back end, Firebase, push messaging on phones, the public IP address, and a check that the libVLC
// library is there (its instance is made on a worker once the first frame is painted).
class StartUp {
public:
    struct Services {
        FirebaseLayer& firebase;
        PushMessaging& push;
        LocalNotifications& localNotifications;
        IpEcho& ipEcho;
        VideoEngine& video;
    };

    StartUp(Services services, DeviceInfo::Platform platform);

    QCoro::Task<> run();

    // What the push service calls for a message that arrives while the client is in the background.
    static QCoro::Task<> firebaseMessagingBackgroundHandler(FirebaseLayer& firebase, PushMessage message);

private:
    QCoro::Task<> initialiseFirebase();
    QCoro::Task<> setUpPush();
    QCoro::Task<> lookUpIpAddress();

    Services m_services;
    DeviceInfo::Platform m_platform;
};
