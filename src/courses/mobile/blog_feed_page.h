#pragma once

#include "courses/records.h"

#include <QWidget>

class BlogPicture;
class QLabel;

// One article of the phone feed, filling the page view: the picture (40 % of the screen height, top
// corners rounded), the title, the date in local time and the text. A tap on the text asks for the
// feed's header, a tap on the title does nothing, and a tap anywhere else opens the article.
class BlogFeedPage : public QWidget {
    Q_OBJECT
public:
    BlogFeedPage(const courses::BlogListModel& blog, int screenHeight, QWidget* parent = nullptr);

    QLabel* title() const { return m_title; }
    QLabel* date() const { return m_date; }
    QLabel* description() const { return m_description; }

signals:
    void textTapped();
    void opened();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    BlogPicture* m_picture;
    QLabel* m_title = nullptr;
    QLabel* m_date = nullptr;
    QLabel* m_description = nullptr;
};
