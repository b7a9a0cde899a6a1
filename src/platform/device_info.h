#pragma once

#include <QCoroTask>
#include <QString>

// Which platform the client runs on. Linux and macOS report Windows (the desktop set); the environment
// variable QUORVIA_DEVICE_TYPE=Android or iOS makes this machine report a phone.
class DeviceInfo {
public:
    enum class Platform { Windows, Android, iOS };

    static Platform platform();
    static QString platformName(Platform platform);
    static bool isPhone() { return platform() != Platform::Windows; }
    // The phone's one query of its device information; its content is not used.
    static QCoro::Task<> queryDeviceInfo();
};
