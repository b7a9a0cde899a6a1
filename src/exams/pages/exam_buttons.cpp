/*
 * Builds styled QPushButtons from a shared base: button sets the text, cursor, focus, font and the
 * style sheet that outlined and filled compose from their colours, radius and side padding.
 */
#include "exam_buttons.h"

#include "widgets/theme.h"

#include <QPushButton>

namespace exam_buttons {

namespace {

constexpr int narrowSides = 8;

QPushButton* button(const QString& text, const QString& style)
{
    // A "&" is shown as it stands, not taken as a shortcut mark.
    auto* button = new QPushButton(QString(text).replace(QLatin1Char('&'), QStringLiteral("&&")));
    button->setCursor(Qt::PointingHandCursor);
    // NoFocus keeps a tap from taking keyboard focus from other widgets.
    button->setFocusPolicy(Qt::NoFocus);
    button->setFont(theme::font(14, QFont::Medium));
    button->setStyleSheet(style);
    return button;
}

// A filled button that takes no tap: its fill washed towards white.
QColor disabledFill(const QColor& fill)
{
    const QColor white(Qt::white);
    // Each channel is one part fill to two parts white: a fill channel of 0 becomes 170, and one
    // of 255 stays 255.
    const auto mix = [](int a, int b) { return (a + 2 * b) / 3; };
    return QColor(mix(fill.red(), white.red()), mix(fill.green(), white.green()),
                  mix(fill.blue(), white.blue()));
}

} // namespace

QPushButton* outlined(const QString& text, const QColor& outline, const QColor& textColour, int radius,
                      Sides sides)
{
    return button(text,
                  QStringLiteral("QPushButton { color: %1; background: transparent; border: 1px solid %2;"
                                 " border-radius: %3px; padding: 8px %4px; }"
                                 "QPushButton:pressed { background: %5; }"
                                 "QPushButton:disabled { color: %6; border-color: %7; }")
                      .arg(textColour.name(QColor::HexArgb), outline.name(QColor::HexArgb))
                      .arg(radius)
                      .arg(sides == Sides::Narrow ? narrowSides : 14)
                      .arg(theme::textPressedWash().name(QColor::HexArgb), theme::grey().name(),
                           theme::divider().name()));
}

QPushButton* filled(const QString& text, const QColor& fill, int radius, Sides sides)
{
    return button(text, QStringLiteral("QPushButton { color: white; background: %1; border: none;"
                                       " border-radius: %2px; padding: 9px %3px; }"
                                       "QPushButton:pressed { background: %4; }"
                                       "QPushButton:disabled { background: %5; }")
                            .arg(fill.name())
                            .arg(radius)
                            .arg(sides == Sides::Narrow ? narrowSides : 16)
                            .arg(fill.darker(115).name(), disabledFill(fill).name()));
}

} // namespace exam_buttons
