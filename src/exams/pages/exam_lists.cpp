/*
 * Collects the building blocks the exam list pages share: a scroll area, heading and empty-state
 * labels, a card flow, the phone column and page layout, and card painting. Pages combine them: a
 * phone page puts a phoneColumn in its content, wraps it with scroll and hands it to
 * layOutPhonePage under an app bar.
 */
#include "exam_lists.h"

#include "core/messages.h"
#include "exams/pages/exam_app_bar.h"
#include "widgets/card_frame.h"
#include "widgets/flow_layout.h"
#include "widgets/labels.h"
#include "widgets/page_app_bar.h"
#include "widgets/page_parts.h"
#include "widgets/theme.h"

#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace exam_lists {

namespace {

constexpr int cardGap = 16;

} // namespace

QScrollArea* scroll(QWidget* content, QWidget* parent)
{
    return PageParts::scroll(content, Qt::ScrollBarAsNeeded, parent);
}

QLabel* heading(QWidget* parent)
{
    // The heading starts empty; the page sets its text.
    QLabel* label = Labels::make(QString(), theme::font(25), parent);
    label->setObjectName(QStringLiteral("heading"));
    return label;
}

QLabel* noData(QWidget* parent)
{
    auto* label = new QLabel(QStringLiteral("No Data"), parent);
    label->setObjectName(QStringLiteral("noData"));
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    label->setFont(theme::font(16));
    return label;
}

QString emptyText(bool loadFailed)
{
    return loadFailed ? QString::fromLatin1(Messages::loadFailedText) : QStringLiteral("No Data");
}

FlowLayout* cardFlow(QWidget* cards)
{
    auto* flow = new FlowLayout(cards);
    flow->setContentsMargins(0, 0, 0, 0);
    // The same 16-pixel gap separates cards within a run and between runs.
    flow->setSpacing(cardGap);
    flow->setRunSpacing(cardGap);
    return flow;
}

QVBoxLayout* phoneColumn(QWidget* content)
{
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(8, 8, 8, 8);
    column->setSpacing(4);
    return column;
}

void layOutPhonePage(QWidget* page, const QString& title, QWidget* body)
{
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(ExamAppBar::make(title, 32, page));
    layout->addWidget(body, 1);
}

// This paints through a QPainter on card, so it belongs in card's paintEvent, where Qt allows
// widget painting.
void paintCard(QWidget* card, bool phone, double outlineWidth)
{
    QPainter painter(card);
    painter.setRenderHint(QPainter::Antialiasing);
    if (phone) {
        // Insetting by shadowSpace on each side leaves room inside the widget for the card's
        // shadow.
        CardFrame::paint(painter,
                         QRectF(card->rect())
                             .adjusted(CardFrame::shadowSpace, CardFrame::shadowSpace,
                                       -CardFrame::shadowSpace, -CardFrame::shadowSpace),
                         theme::radius::card, 2);
        return;
    }
    painter.setPen(QPen(theme::divider(), outlineWidth));
    painter.setBrush(Qt::white);
    // The half-pixel inset keeps a 1-pixel outline on whole pixels rather than split and blurred.
    painter.drawRect(QRectF(card->rect()).adjusted(0.5, 0.5, -0.5, -0.5));
}

} // namespace exam_lists
