#pragma once

#include "wrapping_label.h"

#include <QColor>
#include <QTimer>

// The transient message at the bottom of the window: black text on the given background, no action. It
// stands over the navigation stack (its host), above every page pushed meanwhile, follows the host's
// width and goes by itself after a few seconds.
class SnackBar : public WrappingLabel {
    Q_OBJECT
public:
    static constexpr int displayMs = 4000;

    static SnackBar* showOn(QWidget* page, const QString& text, const QColor& background);
    SnackBar(QWidget* page, const QString& text, const QColor& background);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void place();
    QTimer m_timer;
};
