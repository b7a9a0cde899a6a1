#pragma once

#include "widgets/page.h"

#include <QList>

class LoadingStack;
class QLabel;
class QVBoxLayout;
class TestCard;

// The phone's test list: the progress ring while the test-list holder loads, then one card per test
// in a column, or "No Data" when the list is empty (the load-failed message when its load failed).
class MobileAllTestScreen : public Page {
    Q_OBJECT
public:
    explicit MobileAllTestScreen(const QString& title, QWidget* parent = nullptr);

    bool isSpinning() const;
    QLabel* noData() const { return m_noData; }
    QList<TestCard*> cards() const { return m_cards; }

private:
    void rebuild();

    LoadingStack* m_loading = nullptr;
    QVBoxLayout* m_column = nullptr;
    QLabel* m_noData = nullptr;
    QList<TestCard*> m_cards;
};
