#include "device_info.h"
#include "core/log.h"

DeviceInfo::Platform DeviceInfo::platform()
{
    // Only a phone is chosen by the variable; every desktop, Linux and macOS included, runs the Windows set.
    const QString requested = qEnvironmentVariable("QUORVIA_DEVICE_TYPE").trimmed();
    if (requested.compare(QLatin1String("Android"), Qt::CaseInsensitive) == 0)
        return Platform::Android;
    if (requested.compare(QLatin1String("iOS"), Qt::CaseInsensitive) == 0)
        return Platform::iOS;
    return Platform::Windows;
}

QString DeviceInfo::platformName(Platform platform)
{
    switch (platform) {
    case Platform::Android:
        return QStringLiteral("Android");
    case Platform::iOS:
        return QStringLiteral("iOS");
    case Platform::Windows:
        break;
    }
    return QStringLiteral("Windows");
}

QCoro::Task<> DeviceInfo::queryDeviceInfo()
{
    // A phone asks its platform for the device record here; nothing of it is used, so this machine only
    // notes that the query happened.
    log(QStringLiteral("device info queried"));
    co_return;
}
