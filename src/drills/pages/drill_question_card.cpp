/*
 * Draws the question card: a brand-coloured rounded rect with a square turned by 45 degrees
 * centred on its top edge, whose upper half is the point. The label is pushed down by the point's
 * height plus padding so the text stays on the card.
 */
#include "drill_question_card.h"

#include "drill_look.h"
#include "widgets/labels.h"
#include "widgets/wrapping_label.h"

#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

#include <cmath>

namespace {

constexpr int padding = 24;
constexpr int leastCardHeight = 110;

} // namespace

int DrillQuestionCard::pointHeight()
{
    // For a 45 px square: 45 × 1.414 / 2 ≈ 31.8, rounded up to 32.
    return int(std::ceil(squareSide * std::sqrt(2.0) / 2));
}

DrillQuestionCard::DrillQuestionCard(QWidget* parent)
    : QWidget(parent)
    , m_text(Labels::wrapped(QString(), theme::font(18), Qt::white, this))
{
    m_text->setObjectName(QStringLiteral("questionText"));
    m_text->setAlignment(Qt::AlignCenter);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(padding, pointHeight() + padding, padding, padding);
    layout->addWidget(m_text);
    // At least 110 px of card below the point: 142 px in all.
    setMinimumHeight(pointHeight() + leastCardHeight);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Minimum);
}

void DrillQuestionCard::setText(const QString& text)
{
    if (text != m_text->text())
        m_text->setText(text);
}

QString DrillQuestionCard::text() const
{
    return m_text->text();
}

QRect DrillQuestionCard::card() const
{
    return rect().adjusted(0, pointHeight(), 0, 0);
}

void DrillQuestionCard::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(theme::brand());
    const QRect box = card();
    painter.drawRoundedRect(box, drills::look::questionCardRadius, drills::look::questionCardRadius);
    // Moving the origin to the middle of the card's top edge centres the rotated square on that
    // edge, so its upper half rises above the card.
    painter.translate(box.center().x() + 0.5, box.top());
    painter.rotate(45);
    painter.drawRect(QRectF(-squareSide / 2.0, -squareSide / 2.0, squareSide, squareSide));
}
