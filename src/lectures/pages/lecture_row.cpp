/*
 * Builds and paints one lecture row: a text column holding the wrapping bold title and a calendar
 * icon beside the when text, with the button to its right, vertically centred. The Look given at
 * construction picks the when colour, the spacing, the margins and the painting. It is kept in
 * m_look for paintEvent.
 */
#include "lecture_row.h"

#include "core/date_formats.h"
#include "widgets/card_frame.h"
#include "widgets/elevated_button_widget.h"
#include "widgets/icons.h"
#include "widgets/labels.h"
#include "widgets/theme.h"
#include "widgets/wrapping_label.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

QString LectureRow::whenText(const std::optional<QString>& createdAt, const std::optional<QString>& startTime)
{
    return DateFormats::lectureWhen(createdAt, startTime);
}

LectureRow::LectureRow(const QString& title, const QString& when, const QString& button,
                       std::function<void()> onTap, Look look, QWidget* parent)
    : QWidget(parent)
    , m_look(look)
    , m_title(new WrappingLabel(title, this))
    , m_when(new QLabel(when, this))
    , m_button(new ElevatedButtonWidget(button, std::move(onTap), this))
{
    setObjectName(QStringLiteral("lectureRow"));
    m_title->setObjectName(QStringLiteral("lectureTitle"));
    m_when->setObjectName(QStringLiteral("lectureWhen"));
    m_button->setObjectName(QStringLiteral("lectureButton"));
    // Plain text, so a when string is never read as rich-text markup.
    m_when->setTextFormat(Qt::PlainText);
    m_title->setFont(theme::font(16, QFont::Bold));
    Labels::style(m_when, theme::font(14), look == Look::Phone ? theme::grey() : theme::darkGrey());

    auto* calendar = new QLabel(this);
    calendar->setPixmap(Icons::pixmap(QStringLiteral("calendar_today"), 16, theme::darkGrey()));
    auto* whenLine = new QHBoxLayout;
    whenLine->setSpacing(6);
    whenLine->addWidget(calendar);
    whenLine->addWidget(m_when, 1);

    auto* text = new QVBoxLayout;
    text->setSpacing(look == Look::Phone ? 8 : 6);
    text->addWidget(m_title);
    text->addLayout(whenLine);

    auto* row = new QHBoxLayout(this);
    // The phone margins add CardFrame::shadowSpace, leaving room for the shadow that paintEvent
    // draws inside the widget by insetting the card by the same amount.
    const int inset = look == Look::Phone ? 12 + CardFrame::shadowSpace : 12;
    row->setContentsMargins(inset, inset, inset, inset);
    row->setSpacing(16);
    row->addLayout(text, 1);
    row->addWidget(m_button, 0, Qt::AlignVCenter);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
}

QString LectureRow::title() const
{
    return m_title->text();
}

QString LectureRow::when() const
{
    return m_when->text();
}

// The phone card is inset by shadowSpace on each side so its shadow fits inside the widget. The
// desktop box is inset by half a pixel so its one-pixel border falls on whole pixels instead of
// spreading across two.
void LectureRow::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (m_look == Look::Phone) {
        const qreal s = CardFrame::shadowSpace;
        CardFrame::paint(painter, QRectF(rect()).adjusted(s, s, -s, -s), theme::radius::tile, 2);
        return;
    }
    painter.setPen(QPen(theme::divider(), 1));
    painter.setBrush(Qt::white);
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 2, 2);
}
