#pragma once

#include <QColor>
#include <QString>

class QPushButton;
class QWidget;

// The boxed text buttons of the exam pages.
namespace exam_buttons {

// Text in a box with an outline of outline's colour.
QPushButton* outlined(const QString& text, const QColor& outline, const QColor& textColour, int radius,
                      QWidget* parent = nullptr);
// White text in a box filled with fill.
QPushButton* filled(const QString& text, const QColor& fill, int radius, QWidget* parent = nullptr);

} // namespace exam_buttons
