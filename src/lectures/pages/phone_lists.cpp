/*
 * Supplies the helpers shared by the phone lecture pages: a scrolling column whose layout ends in
 * a stretch, and clear and append helpers that keep that stretch last so rows pack at the top. It
 * also provides a No Data label and the recorded cards, whose Play checks access and opens the
 * player page through the Navigator.
 */
#include "phone_lists.h"

#include "lecture_actions.h"
#include "lecture_row.h"

#include "core/holder_registry.h"
#include "lectures/page_names.h"
#include "widgets/background.h"
#include "widgets/navigator.h"
#include "widgets/page_parts.h"
#include "widgets/theme.h"

#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

namespace lectures::phone {

QWidget* scrollingColumn(QVBoxLayout** column)
{
    auto* content = new QWidget;
    Background::fill(content);
    *column = new QVBoxLayout(content);
    (*column)->setContentsMargins(12, 12, 12, 12);
    (*column)->setSpacing(10);
    (*column)->addStretch(1);
    return PageParts::scroll(content, Qt::ScrollBarAlwaysOff);
}

void clearColumn(QVBoxLayout* column)
{
    // Walks backwards so that removing an item does not shift the indexes still to be visited;
    // items without a widget, such as the closing stretch, stay in place.
    for (int i = column->count() - 1; i >= 0; --i) {
        if (QWidget* widget = column->itemAt(i)->widget()) {
            column->removeWidget(widget);
            widget->hide();
            widget->deleteLater(); // the tap that rebuilt the list may still be on its way through it
        }
    }
}

void append(QVBoxLayout* column, QWidget* widget)
{
    // Inserts at count() - 1, just before the stretch: with two rows plus the stretch, count is 3
    // and the new row goes to index 2.
    column->insertWidget(column->count() - 1, widget);
}

QWidget* noData()
{
    auto* label = new QLabel(QStringLiteral("No Data"));
    label->setObjectName(QStringLiteral("noData"));
    label->setAlignment(Qt::AlignCenter);
    label->setFont(theme::font(16));
    label->setMinimumHeight(80);
    return label;
}

void openPlayer(const RecordedListData& lecture)
{
    if (!LectureActions::mayPlay())
        return;
    // The video address is passed on as optional, so a lecture without videos opens the player
    // with no video.
    const pages::LearnPlaylistArgs args{lecture.videos, lecture.title.value_or(QString())};
    if (Navigator* navigator = holders().service<Navigator>())
        navigator->open(pages::LearnPlaylist, args.toArgs());
}

void addRecordedCards(QVBoxLayout* column, const QList<RecordedListData>& lectures)
{
    for (const RecordedListData& lecture : lectures) {
        append(column, new LectureRow(
                           lecture.title.value_or(QString()),
                           LectureRow::whenText(lecture.createdAt, lecture.startTime), QStringLiteral("Play"),
                           [lecture] { openPlayer(lecture); }, LectureRow::Look::Phone));
    }
}

} // namespace lectures::phone
