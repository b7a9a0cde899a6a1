/*
 * Speed-math drill page: a DrillScreen built on the shared SpeedMathTestProvider with 90 seconds a
 * question, whose card text is the current equation.
 */
#include "speed_math_test_screen.h"

#include "core/holder_registry.h"
#include "core/log.h"
#include "drills/speed_math_test_provider.h"

SpeedMathTestScreen::SpeedMathTestScreen(int testCount, QWidget* parent)
    : DrillScreen(holders().get<SpeedMathTestProvider>(), 90, parent)
    , m_speedMath(holders().get<SpeedMathTestProvider>())
{
    log(QStringLiteral("textCount: ") + QString::number(testCount));
    refresh();
}

QString SpeedMathTestScreen::questionText() const
{
    // A missing equation shows as a lone space.
    return m_speedMath.model().equation.value_or(QString()) + QLatin1Char(' ');
}
