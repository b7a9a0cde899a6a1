#pragma once

#include "widgets/page.h"

#include <QStringList>

// The phone's "Choose Test": the four catalogue groups as cards. The two series groups load their
// series and open the series list, the mini and full mocks load their tests and open the test list.
class TestCategoryScreen : public Page {
    Q_OBJECT
public:
    explicit TestCategoryScreen(QWidget* parent = nullptr);

    const QStringList& entries() const { return m_entries; }
    // What the entry's tap does: the load it starts and the page it opens.
    static void choose(const QString& entry, int position);

private:
    const QStringList m_entries{QStringLiteral("Area Mocks"), QStringLiteral("Sectional Mocks"),
                                QStringLiteral("Mini Mocks"), QStringLiteral("Full Mocks")};
};
