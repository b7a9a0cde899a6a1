#pragma once

#include <QMainWindow>

class HolderRegistry;
class Messenger;
class Navigator;
class SplashHomePage;
class QApplication;
struct SplashTimings;

// The root window: the navigation stack with the splash at its bottom, under the title
// "Quorvia Student". It provides the navigator and the messenger to the holders.
class MyApp : public QMainWindow {
    Q_OBJECT
public:
    static constexpr const char* title = "Quorvia Student";
    static QColor brandColour();
    // The light theme built around the brand colour, the English (United States) locale.
    static void applyTheme(QApplication& app);

    explicit MyApp(HolderRegistry& registry, QWidget* parent = nullptr);
    MyApp(HolderRegistry& registry, const SplashTimings& timings, QWidget* parent = nullptr);
    ~MyApp() override;

    Navigator* navigator() const { return m_navigator; }
    Messenger* messenger() const { return m_messenger; }
    SplashHomePage* homePage() const { return m_homePage; }

private:
    Navigator* m_navigator;
    Messenger* m_messenger;
    SplashHomePage* m_homePage = nullptr;
};
