#pragma once

#include <QLayout>
#include <QList>

// Places its items left to right in rows that wrap when the next item does not fit; each row spreads its
// spare space between its items ("space between") or keeps them packed at the start.
class FlowLayout : public QLayout {
    Q_OBJECT
public:
    // An item's width: a fixed number of pixels (shrunk to the row when larger), or one of these.
    static constexpr int FullWidth = -1;    // the whole row, so the item stands on a line of its own
    static constexpr int NaturalWidth = -2; // the item's own preferred width

    enum class Arrangement { SpaceBetween, Start };

    explicit FlowLayout(QWidget* parent = nullptr);
    ~FlowLayout() override;

    void addWidget(QWidget* widget, int width = NaturalWidth);
    void setItemWidth(int index, int width);
    int itemWidth(int index) const;

    // The least space between two items of a row; a spreading row may leave more.
    void setSpacing(int spacing) override;
    int spacing() const override { return m_spacing; }
    // The space between two rows.
    void setRunSpacing(int spacing);
    int runSpacing() const { return m_runSpacing; }
    void setArrangement(Arrangement arrangement);
    Arrangement arrangement() const { return m_arrangement; }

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
    int widthIn(const Entry& entry, int room) const;
    int placeRow(const QList<Entry>& row, int rowWidth, int left, int room, int top, bool apply) const;
    int arrange(const QRect& rect, bool apply) const;

    QList<Entry> m_items;
    int m_spacing = 0;
    int m_runSpacing = 0;
    Arrangement m_arrangement = Arrangement::SpaceBetween;
};
