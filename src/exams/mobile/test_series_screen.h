#pragma once

#include "widgets/page.h"

#include <QList>

class QVBoxLayout;
class SeriesCard;

// The phone's series list: one card per series of the series holder, in a column under the page's
// title; a card loads the series' tests and opens the test list. An empty list is an empty page.
class TestSeriesScreen : public Page {
    Q_OBJECT
public:
    explicit TestSeriesScreen(const QString& title, QWidget* parent = nullptr);

    QList<SeriesCard*> cards() const { return m_cards; }

private:
    void rebuild();

    QVBoxLayout* m_column = nullptr;
    QList<SeriesCard*> m_cards;
};
