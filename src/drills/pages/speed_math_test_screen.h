#pragma once

#include "drill_screen.h"

#include "drills/page_names.h"

class SpeedMathTestProvider;

// The speed-math drill: the equation on the card, its options on the tiles, 90 s a question.
class SpeedMathTestScreen : public DrillScreen {
    Q_OBJECT
public:
    // testCount: the run length on phones, 0 when the desktop shell builds the pane; only logged.
    explicit SpeedMathTestScreen(int testCount, QWidget* parent = nullptr);

    QString pageName() const override { return drills::pages::SpeedMathTestScreen; }

protected:
    QString questionText() const override;

private:
    SpeedMathTestProvider& m_speedMath;
};
