#pragma once

#include "courses/records.h"

#include "widgets/card_frame.h"

class QLabel;
class QVBoxLayout;
class RemoteImage;

// One article of the desktop blog pane: 300 wide, the picture (30 % of the window height), the title,
// the category's slug and the date as written ("yMMMd"). A tap anywhere opens the article.
class BlogCard : public CardFrame {
    Q_OBJECT
public:
    static constexpr int cardWidth = 300;

    explicit BlogCard(const courses::BlogListModel& blog, QWidget* parent = nullptr);

    const courses::BlogListModel& blog() const { return m_blog; }
    QLabel* title() const { return m_title; }
    QLabel* date() const { return m_date; }
    RemoteImage* picture() const { return m_picture; }
    void applyWindowHeight(int height);

signals:
    void tapped();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    courses::BlogListModel m_blog;
    RemoteImage* m_picture;
    QLabel* m_title = nullptr;
    QLabel* m_date = nullptr;
    QWidget* m_gapAfterTitle = nullptr;
    QWidget* m_gapAfterSlug = nullptr;
};
