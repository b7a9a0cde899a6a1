#pragma once

#include "constent_splash_screen.h"

#include "shell/page_names.h"
#include "widgets/page.h"

// The bottom page of the stack: it centres the splash, inset on the desktop by one eighth of the
// window's width on every side, following resizes.
class SplashHomePage : public Page {
    Q_OBJECT
public:
    explicit SplashHomePage(SplashTimings timings = {}, QWidget* parent = nullptr);

    ConstentSplashScreen* splash() const { return m_splash; }
    QString pageName() const override { return shell::pages::ConstentSplashScreen; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void updateInset();
    ConstentSplashScreen* m_splash;
};
