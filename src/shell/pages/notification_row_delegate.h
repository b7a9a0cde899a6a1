#pragma once

#include "widgets/theme.h"

#include <QFont>
#include <QPixmap>
#include <QStyledItemDelegate>

// Paints one notification row as a white card with a soft shadow: a bell, the message as the title and
// the date below it. Rows are painted, never built from widgets, so long lists stay cheap; every row
// grows with its wrapped title, so no message is cut off.
class NotificationRowDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    enum class Look { Desktop, Phone };

    static constexpr int cardMargin = 8;
    static constexpr int cardRadius = theme::radius::card;
    static constexpr int cardHeight = 72;
    static constexpr int titlePixelSize = 16;
    static constexpr int subtitlePixelSize = 14;

    explicit NotificationRowDelegate(Look look, QObject* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    Look look() const { return m_look; }
    const QFont& titleFont() const { return m_titleFont; }
    const QFont& subtitleFont() const { return m_subtitleFont; }
    QString bellIconName() const;
    QColor bellColor() const;

private:
    void paintCard(QPainter* painter, const QRectF& card) const;
    int titleHeight(const QString& title, int textWidth) const;
    void paintTexts(QPainter* painter, const QRect& textArea, const QString& title,
                    const QString& date) const;

    Look m_look;
    QFont m_titleFont;
    QFont m_subtitleFont;
    QPixmap m_bell;
    QPixmap m_calendar;
};
