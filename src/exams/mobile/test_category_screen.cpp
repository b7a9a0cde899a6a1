#include "test_category_screen.h"

#include "category_entry.h"

#include "exams/all_test_list_proveder.h"
#include "exams/pages.h"
#include "exams/pages/exam_app_bar.h"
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
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(8, 8, 8, 8);
    column->setSpacing(4);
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

    auto* scroll = new QScrollArea(this);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setWidget(content);
    Background::fill(scroll->viewport());

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(ExamAppBar::make(QStringLiteral("Choose Test"), 32, this));
    layout->addWidget(scroll, 1);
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
    holders().get<TestSeriesProveder>().loadTestSeriesList(position);
    ExamNavigation::open(pages::TestSeriesScreen, pages::ListArgs{entry}.toArgs());
}
