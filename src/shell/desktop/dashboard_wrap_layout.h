#pragma once

#include <QLayout>
#include <QList>

// Places its items in one row, the free space spread between them, when their widths fit the width it
// has; otherwise it wraps them onto further rows, each item starting a row of its own when needed. An
// item's width is fixed, or the whole width (-1); a fixed width larger than the room shrinks to it.
class DashboardWrapLayout : public QLayout {
    Q_OBJECT
public:
    explicit DashboardWrapLayout(QWidget* parent = nullptr);
    ~DashboardWrapLayout() override;

    void addWidget(QWidget* widget, int width = -1);
    void setItemWidth(int index, int width);
    int itemWidth(int index) const;
    // The space between wrapped rows.
    void setRunSpacing(int spacing);

    void addItem(QLayoutItem* item) override;
    int count() const override { return int(m_items.size()); }
    QLayoutItem* itemAt(int index) const override;
    QLayoutItem* takeAt(int index) override;
    Qt::Orientations expandingDirections() const override { return Qt::Horizontal; }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSize() const override;
    void setGeometry(const QRect& rect) override;

private:
    struct Entry {
        QLayoutItem* item;
        int width;
    };
    int arrange(const QRect& rect, bool apply) const;

    QList<Entry> m_items;
    int m_runSpacing = 20;
};
