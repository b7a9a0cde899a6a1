#pragma once

#include "courses/page_names.h"

#include "widgets/page.h"

class BlogPicture;
class QLabel;
class QToolButton;

// The phone page of one article: the title bar with its title, then the picture (40 % of the screen
// height, top corners rounded), the title, the status, the date in local time and the text.
class BlogDetail : public Page {
    Q_OBJECT
public:
    explicit BlogDetail(courses::pages::BlogDetailArgs args, QWidget* parent = nullptr);

    QAbstractButton* backControl() const override;
    const courses::pages::BlogDetailArgs& args() const { return m_args; }
    QLabel* title() const { return m_title; }

private:
    QWidget* buildBody();
    void applyWindowSize(const QSize& window);

    courses::pages::BlogDetailArgs m_args;
    QToolButton* m_back = nullptr;
    QLabel* m_title = nullptr;
    BlogPicture* m_picture = nullptr;
    QWidget* m_footGap = nullptr;
};
