#pragma once

#include "widgets/page.h"

#include <QList>

class QLabel;
class QVBoxLayout;
class SeriesCard;

// The phone's series list: one card per series of the series holder, in a column under the page's
// title; a card loads the series' tests and opens the test list. An empty list is an empty page, or
// says that its load failed.
class TestSeriesScreen : public Page {
    Q_OBJECT
public:
    explicit TestSeriesScreen(const QString& title, QWidget* parent = nullptr);

    QList<SeriesCard*> cards() const { return m_cards; }
    QLabel* loadFailed() const { return m_loadFailed; }

private:
    void rebuild();

    QVBoxLayout* m_column = nullptr;
    QLabel* m_loadFailed = nullptr;
    QList<SeriesCard*> m_cards;
};
