/*
 * Builds a series card from its record: a wrapping title, the count and release-date lines in
 * grey, and a forward arrow, inside padding that depends on the look. Painting goes to the shared
 * card painter. A left press followed by a left release inside the card emits tapped.
 */
#include "series_card.h"

#include "exams/pages/exam_lists.h"

#include "core/date_formats.h"
#include "widgets/card_frame.h"
#include "widgets/labels.h"
#include "widgets/theme.h"
#include "widgets/wrapping_label.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

namespace {

QLabel* greyLabel(const QString& text, QWidget* parent)
{
    return Labels::make(text, theme::font(14), theme::grey(), parent);
}

} // namespace

SeriesCard::SeriesCard(const catalogue::TestSeriesModel& series, Look look, QWidget* parent)
    : QWidget(parent)
    , m_series(series)
    , m_look(look)
{
    setObjectName(QStringLiteral("seriesCard"));
    setCursor(Qt::PointingHandCursor);
    // As high as its lines: a long title wraps and makes the card taller.
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);

    auto* title = new WrappingLabel(series.title.value_or(QString()), this);
    title->setObjectName(QStringLiteral("seriesTitle"));
    title->setFont(theme::font(16, QFont::Bold));

    auto* count = greyLabel(countText(series.totalTests, look), this);
    count->setObjectName(QStringLiteral("seriesCount"));

    auto* dateRow = new QHBoxLayout;
    dateRow->setSpacing(4);
    dateRow->addWidget(Labels::icon(QStringLiteral("calendar_today"), 14, theme::grey(), this));
    auto* date = greyLabel(releaseText(series.releaseDate), this);
    date->setObjectName(QStringLiteral("seriesRelease"));
    dateRow->addWidget(date, 1);

    auto* column = new QVBoxLayout;
    column->setSpacing(6);
    column->addWidget(title);
    column->addWidget(count);
    column->addLayout(dateRow);

    // The phone inset adds CardFrame::shadowSpace to 14 pixels; the desktop uses 15 on every side.
    const int inset = look == Look::Phone ? CardFrame::shadowSpace + 14 : 15;
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(inset, inset, inset, inset);
    layout->addLayout(column, 1);
    layout->addWidget(Labels::icon(QStringLiteral("arrow_forward"), 22, theme::text(), this));
}

QString SeriesCard::countText(std::optional<int> totalTests, Look look)
{
    // A missing total counts as 0. On phones, 0 and 1 both read "Test", so 0 gives "0 Test  " and
    // 3 gives "3 Tests  ".
    const int count = totalTests.value_or(0);
    if (look == Look::Desktop)
        return QString::number(count) + QStringLiteral(" Test ");
    return QString::number(count) + (count <= 1 ? QStringLiteral(" Test  ") : QStringLiteral(" Tests  "));
}

QString SeriesCard::releaseText(const std::optional<QString>& releaseDate)
{
    // An absent string and one that parseIso cannot read both give no date, leaving "Release Date:
    // " followed by two more blanks.
    const std::optional<QDateTime> date = releaseDate ? DateFormats::parseIso(*releaseDate) : std::nullopt;
    return QStringLiteral("Release Date: ") + (date ? DateFormats::lectureDate(date->date()) : QString()) +
           QStringLiteral("  ");
}

void SeriesCard::paintEvent(QPaintEvent*)
{
    exam_lists::paintCard(this, m_look == Look::Phone, 1);
}

void SeriesCard::mousePressEvent(QMouseEvent* event)
{
    // Only a left press arms the tap; a press of any other button clears it.
    m_pressed = event->button() == Qt::LeftButton;
}

void SeriesCard::mouseReleaseEvent(QMouseEvent* event)
{
    // A drag that ends outside the card, or a release of another button, emits nothing; the press
    // is cleared either way.
    const bool tap = m_pressed && event->button() == Qt::LeftButton && rect().contains(event->pos());
    m_pressed = false;
    if (tap)
        emit tapped();
}
