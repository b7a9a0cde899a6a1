#pragma once

#include "theme.h"

#include <QPointer>
#include <QVariantAnimation>
#include <QWidget>

// A modal layer over a page (a side sheet, a drawer, a dialog, a bottom sheet): it covers its host and
// follows its size, dims it with a scrim, and while it is open nothing below it takes input. It opens
// and closes with a short animation of shown() from 0 to 1; subclasses place their panel for it.
// Escape, and the phone's back button, close the topmost open one before anything else.
class Overlay : public QWidget {
    Q_OBJECT
public:
    static QColor scrimColor() { return theme::scrim(); }

    explicit Overlay(QWidget* host, int animationMs = 250);
    ~Overlay() override;

    bool isOpen() const { return m_open; }
    void open();
    // Starts closing; true when it was open.
    bool dismiss();
    // Whether a tap on the scrim closes the overlay (the default).
    void setClosesOnScrimTap(bool closes) { m_closesOnScrimTap = closes; }
    // 0 closed, 1 fully open; in between while animating.
    qreal shown() const { return m_shown; }

signals:
    void opened();
    // Closed and hidden (the animation is over).
    void closed();

protected:
    // Lays out the panel for the host's rect and shown(); called on every step and resize.
    virtual void placePanel() = 0;
    // The widget that takes the keyboard while the overlay is open.
    virtual QWidget* focusTarget() = 0;
    QWidget* host() const { return m_host; }

    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void place();
    void animateTo(qreal end);
    void finished();
    bool isBelowOverlay(QObject* object) const;
    void watchInput(bool on);

    QPointer<QWidget> m_host;
    QVariantAnimation m_animation;
    qreal m_shown = 0;
    bool m_open = false;
    bool m_watching = false;
    bool m_closesOnScrimTap = true;
};
