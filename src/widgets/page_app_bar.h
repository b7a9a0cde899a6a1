#pragma once

#include "elided_label.h"

#include <QWidget>

class QToolButton;

// The top bar of a page of its own: a back arrow that pops the page off the navigator and the page's
// title beside it, on white. The title is plain text on one line: a title longer than the bar is cut
// with an ellipsis, so a long name never makes the page wider than its window.
class PageAppBar : public QWidget {
    Q_OBJECT
public:
    struct Look {
        int backIconSize = 24;
        int spacing = 24;       // between the arrow and the title
        bool ruleBelow = false; // a faint line where the page's own background begins
    };

    PageAppBar(const QString& title, Look look, QWidget* parent = nullptr);

    QToolButton* backButton() const { return m_back; }
    ElidedLabel* title() const { return m_title; }

private:
    QToolButton* m_back;
    ElidedLabel* m_title;
};
