/*
 * Sets up the application look and the root window. applyTheme fixes the locale, the display name,
 * the Fusion style and a palette built from theme colours. The constructor makes a Navigator the
 * central widget, registers it and a Messenger in the HolderRegistry, and then pushes the splash
 * home page as the first page of the stack.
 */
#include "my_app.h"

#include "splash_home_page.h"

#include "core/holder_registry.h"
#include "widgets/messenger.h"
#include "widgets/navigator.h"
#include "widgets/theme.h"

#include <QApplication>
#include <QLocale>
#include <QPalette>
#include <QStyle>
#include <QStyleFactory>

QColor MyApp::brandColour()
{
    return theme::brand();
}

void MyApp::applyTheme(QApplication& app)
{
    // Formats numbers and dates as US English whatever the system locale is.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    app.setApplicationDisplayName(QString::fromLatin1(title));
    app.setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    // Starts from the Fusion style's own palette, so every role not set below keeps its value.
    QPalette palette = app.style()->standardPalette();
    palette.setColor(QPalette::Window, theme::pageBackground());
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::Text, theme::defaultText());
    palette.setColor(QPalette::WindowText, theme::defaultText());
    palette.setColor(QPalette::Button, theme::buttonFace());
    palette.setColor(QPalette::Highlight, brandColour());
    palette.setColor(QPalette::HighlightedText, Qt::white);
    palette.setColor(QPalette::Link, brandColour());
    app.setPalette(palette);
}

// Uses default-built SplashTimings and otherwise behaves like the full constructor.
MyApp::MyApp(HolderRegistry& registry, QWidget* parent)
    : MyApp(registry, SplashTimings{}, parent)
{}

MyApp::MyApp(HolderRegistry& registry, const SplashTimings& timings, QWidget* parent)
    : QMainWindow(parent)
    , m_navigator(new Navigator(this))
    , m_messenger(new Messenger(m_navigator, this))
{
    setWindowTitle(QString::fromLatin1(title));
    setCentralWidget(m_navigator);
    // Both services are registered before the home page is built and pushed.
    registry.provide<Navigator>(m_navigator);
    registry.provide<Messages>(m_messenger);
    m_homePage = new SplashHomePage(timings);
    m_navigator->push(m_homePage);
    resize(1280, 800);
}

MyApp::~MyApp() = default;
