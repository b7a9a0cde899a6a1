/*
 * Builds the phone's category list and sends a tapped card to its load and page. The constructor
 * turns each entry of m_entries into a CategoryEntry card named by its 1-based position. A tap
 * calls the static choose, which asks a holder from the registry to start loading and then opens
 * the matching page, so the load is already under way when that page appears.
 */
#include "test_category_screen.h"

#include "category_entry.h"

#include "exams/all_test_list_proveder.h"
#include "exams/page_names.h"
#include "exams/pages/exam_app_bar.h"
#include "exams/pages/exam_lists.h"
#include "exams/pages/exam_navigation.h"
#include "exams/test_series_proveder.h"

#include "core/holder_registry.h"
#include "core/log.h"
#include "widgets/background.h"
#include "widgets/page_app_bar.h"

#include <QScrollArea>
#include <QVBoxLayout>

TestCategoryScreen::TestCategoryScreen(QWidget* parent)
    : Page(parent)
{
    Background::fill(this);
    auto* content = new QWidget;
    Background::fill(content);
    auto* column = exam_lists::phoneColumn(content);
    // m_entries is initialised in the class before this body runs, so the loop sees every entry.
    for (int i = 0; i < m_entries.size(); ++i) {
        const QString entry = m_entries.at(i);
        const int position = i + 1;
        log(QString::number(position));
        auto* card = new CategoryEntry(entry, content);
        card->setObjectName(QStringLiteral("entry%1").arg(position));
        connect(card, &CategoryEntry::tapped, this, [entry, position] { choose(entry, position); });
        column->addWidget(card);
    }
    column->addStretch(1);

    exam_lists::layOutPhonePage(this, QStringLiteral("Choose Test"), exam_lists::scroll(content, this));
}

void TestCategoryScreen::choose(const QString& entry, int position)
{
    namespace pages = exams::pages;
    if (entry == QLatin1String("Mini Mocks") || entry == QLatin1String("Full Mocks")) {
        holders().get<AllTestListProveder>().loadAllTestList(entry == QLatin1String("Mini Mocks") ? 3 : 4,
                                                             entry);
        ExamNavigation::open(pages::MobileAllTestScreen, pages::ListArgs{entry}.toArgs());
        return;
    }
    // The other entries load series by their position, so Area Mocks asks for 1 and Sectional
    // Mocks for 2.
    holders().get<TestSeriesProveder>().loadTestSeriesList(position);
    ExamNavigation::open(pages::TestSeriesScreen, pages::ListArgs{entry}.toArgs());
}
