#pragma once

#include <QCoroTask>
#include <QImage>
#include <QPointF>
#include <QVariantAnimation>
#include <QWidget>

#include <chrono>
#include <optional>

// How long the splash waits; tests shorten these.
struct SplashTimings {
    std::chrono::milliseconds noRecordWait{2000}; // nothing saved: the login page after 2 s
    std::chrono::milliseconds restoreDelay{2};    // a saved record: 2 ms before the next step
    std::chrono::milliseconds homeWait{2000};     // signed in: the home page 2 s after the loads started
};

// The first page: the logo slides in while the saved session is restored, then the signed-in home or
// the login page is opened.
class ConstentSplashScreen : public QWidget {
    Q_OBJECT
public:
    static constexpr const char* logoPath = ":/assets/images/logo2.png";

    explicit ConstentSplashScreen(std::chrono::milliseconds duration = std::chrono::milliseconds(2000),
                                  SplashTimings timings = {}, QWidget* parent = nullptr);

    std::chrono::milliseconds duration() const { return m_duration; }
    bool isLogin() const { return m_isLogin; }
    // The logo's offset in logo sizes: (0,-15) at the start, (0,0.6) at the end.
    QPointF logoOffset() const;

    static QCoro::Task<QString> getDeviceType();

protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QCoro::Task<> getPlatform();
    QCoro::Task<> getUserName();
    void nav();
    void openHome();
    void after(std::chrono::milliseconds wait, void (ConstentSplashScreen::*step)());
    const QImage& logo();

    std::chrono::milliseconds m_duration;
    SplashTimings m_timings;
    QVariantAnimation m_controller;
    std::optional<QImage> m_logo;
    bool m_isLogin = false;
    bool m_started = false;
};
