#pragma once

#include "overlay.h"

#include <QPointer>
#include <QVariantAnimation>

class QScrollArea;

// A modal sheet over a page: it slides in from the page's right edge, a given fraction of the page
// wide, over a dimmed scrim that covers the rest. While it is open nothing below it takes input. A tap
// on the scrim dismisses it; a page that hosts one closes it on the back action (see dismiss()).
class SideSheet : public Overlay {
    Q_OBJECT
public:
    static constexpr int slideMs = 250;
    static QColor scrimColor() { return QColor::fromRgba(0x8A000000); }

    // The sheet covers host and follows its size.
    SideSheet(QWidget* host, qreal widthFraction);
    ~SideSheet() override;

    // The content sits in a vertical scroll area filling the sheet; the sheet takes ownership.
    void setContent(QWidget* content);
    QWidget* content() const;
    QWidget* panel() const { return m_panel; }

    bool isOpen() const override { return m_open; }
    void open();
    // Starts the slide out; true when the sheet was open.
    bool dismiss() override;
    // The panel's width for the host's current width.
    int panelWidth() const;

signals:
    void opened();
    void closed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void place();
    void slideTo(qreal end);
    void slid();
    bool isBelowSheet(QObject* object) const;
    void watchInput(bool on);

    QPointer<QWidget> m_host;
    qreal m_fraction;
    QWidget* m_panel;
    QScrollArea* m_scroll;
    QVariantAnimation m_slide;
    qreal m_shown = 0; // 0 closed, 1 fully open
    bool m_open = false;
    bool m_watching = false;
};
