#pragma once

#include "widgets/page.h"

class LoadingStack;
class QPushButton;
class QVBoxLayout;

// The phone page "Learn": the tabs "Upcoming" (the live lectures with "Join") and "Recorded Lectures"
// (the subject tiles), opening on the tab that learnTabIndex names. A subject tile opens that subject's
// recorded lectures.
class LearnScreen : public Page {
    Q_OBJECT
public:
    explicit LearnScreen(QWidget* parent = nullptr);

    int tab() const { return m_tab; }
    void setTab(int tab);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void refresh();
    void chooseSubject(int index);
    void styleTabs();

    QPushButton* m_upcoming;
    QPushButton* m_recorded;
    LoadingStack* m_loading;
    QVBoxLayout* m_column = nullptr;
    int m_tab = 0;
    bool m_opened = false; // shown once
};
