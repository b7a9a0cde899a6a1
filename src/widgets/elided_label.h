#pragma once

#include "wrapping_label.h"

// Plain text cut with an ellipsis where it does not fit: on one line unless given a larger line limit,
// and never asking for more width than the ellipsis (see WrappingLabel).
class ElidedLabel : public WrappingLabel {
    Q_OBJECT
public:
    explicit ElidedLabel(const QString& text = {}, QWidget* parent = nullptr);
};
