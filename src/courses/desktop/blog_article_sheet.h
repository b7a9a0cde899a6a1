#pragma once

#include "courses/records.h"

#include <QWidget>

// The whole article in the desktop blog's side sheet: a back button that closes the sheet, and a card
// with the picture, the title, the date, "Description " and the article's text.
class BlogArticleSheet : public QWidget {
    Q_OBJECT
public:
    explicit BlogArticleSheet(const courses::BlogListModel& blog, QWidget* parent = nullptr);

signals:
    void backRequested();
};
