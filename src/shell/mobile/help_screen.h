#pragma once

#include "widgets/page.h"

class QToolButton;

// The phone's help page: an app bar with a back arrow and "Contact Us" above the contact card.
class HelpScreen : public Page {
    Q_OBJECT
public:
    explicit HelpScreen(QWidget* parent = nullptr);

    QToolButton* backButton() const { return m_back; }

private:
    QWidget* buildAppBar();

    QToolButton* m_back = nullptr;
};
