#pragma once

#include <QWidget>

class Badge;
class QToolButton;

// The phone home's app bar: 60 high, white, without a shadow; the menu icon that opens the drawer, the
// title "QUORVIA " and, at the right, the bell with the badge counting the dashboard record's
// notifications (none when the record has none).
class HomeAppBar : public QWidget {
    Q_OBJECT
public:
    static constexpr int barHeight = 60;
    static constexpr int menuIconSize = 30;
    static constexpr int bellIconSize = 26;

    explicit HomeAppBar(QWidget* parent = nullptr);

    void setNotificationCount(int count);
    QToolButton* menuButton() const { return m_menu; }
    QToolButton* bell() const { return m_bell; }
    Badge* badge() const { return m_badge; }

signals:
    void menuTapped();

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void placeBadge();

    QToolButton* m_menu;
    QToolButton* m_bell;
    Badge* m_badge;
};
