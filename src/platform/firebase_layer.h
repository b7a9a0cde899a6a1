#pragma once

#include <QCoroTask>
#include <QString>

#include <optional>

struct FirebaseOptions {
    QString apiKey;
    QString appId;
    QString messagingSenderId;
    QString projectId;

    static FirebaseOptions fromBuildSettings();
};

// Firebase initialisation. This machine has no Firebase: the layer keeps the options it was given and
// logs what a device would do.
class FirebaseLayer {
public:
    // With options (Windows, iOS) or with the platform's default configuration (nullopt).
    QCoro::Task<> initializeApp(std::optional<FirebaseOptions> options);
    bool isInitialized() const { return m_initialized; }
    const std::optional<FirebaseOptions>& options() const { return m_options; }

private:
    bool m_initialized = false;
    std::optional<FirebaseOptions> m_options;
};
