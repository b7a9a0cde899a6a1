#pragma once

#include "widgets/theme.h"

#include <QColor>
#include <QString>
#include <QWidget>

class QLabel;

// One entry of the desktop side menu: an optional icon, a gap, the black label and, for "Test", a
// drop-down arrow at the right end. The whole row is the tap target; it is light grey while its
// entry is the one shown.
class MenueRow : public QWidget {
    Q_OBJECT
public:
    static constexpr int sideMargin = 10;
    static constexpr int labelSize = 19;
    static constexpr int minimumLabelSize = 12;
    static constexpr int dropDownSize = 24;

    struct Look {
        QString icon; // a name of the shared icon set, or empty for a text-only row
        int iconSize = 0;
        int indent = 0;
        bool dropDown = false;
        // The phone drawer draws its icons grey and its sub-entries' labels grey.
        QColor iconColour = theme::text();
        QColor labelColour = theme::defaultText();
    };

    MenueRow(const QString& label, const Look& look, QWidget* parent = nullptr);

    QString label() const;
    bool isHighlighted() const { return m_highlighted; }
    void setHighlighted(bool highlighted);
    // The space between icon and label follows the window width.
    void setIconGap(int gap);
    int iconGap() const;
    QRect labelGeometry() const;
    // Everything of the row but its label: margins, indent, icon, gap and drop-down arrow.
    int fixedWidth() const;
    // The widest label size up to `size` at which the label fits into `room`.
    int fittingLabelSize(int size, int room) const;
    void setLabelPixelSize(int size);
    int labelPixelSize() const;

signals:
    void tapped();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    bool insideRow(const QPointF& position) const;

    Look m_look;
    QLabel* m_label = nullptr;
    QWidget* m_gap = nullptr;
    bool m_highlighted = false;
    bool m_hovered = false;
    bool m_pressed = false;
};
