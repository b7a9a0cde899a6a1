#pragma once

#include <QColor>
#include <QString>

class QPushButton;

// The boxed text buttons of the exam pages; a disabled one shows washed out.
namespace exam_buttons {

// The space beside a button's text: narrow where three buttons share a phone's width.
enum class Sides { Regular, Narrow };

// Text in a box with an outline of outline's colour.
QPushButton* outlined(const QString& text, const QColor& outline, const QColor& textColour, int radius,
                      Sides sides = Sides::Regular);
// White text in a box filled with fill.
QPushButton* filled(const QString& text, const QColor& fill, int radius, Sides sides = Sides::Regular);

} // namespace exam_buttons
