/*
 * A WrappingLabel that starts with a one-line limit.
 */
#include "elided_label.h"

ElidedLabel::ElidedLabel(const QString& text, QWidget* parent)
    : WrappingLabel(text, parent)
{
    setLineLimit(1);
}
