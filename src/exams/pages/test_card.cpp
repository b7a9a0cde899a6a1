#include "test_card.h"

#include "exams/pages/exam_lists.h"

#include "exam_navigation.h"

#include "widgets/card_frame.h"
#include "widgets/elevated_button_widget.h"
#include "widgets/elided_label.h"
#include "widgets/fitting_label.h"
#include "widgets/labels.h"
#include "widgets/theme.h"

#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>
#include <QtMath>

TestCard::TestCard(const catalogue::Mocks& mock, catalogue::CardAction action, Look look, QWidget* parent)
    : QWidget(parent)
    , m_mock(mock)
    , m_action(action)
    , m_look(look)
{
    setObjectName(QStringLiteral("testCard"));

    auto* title = new ElidedLabel(mock.mockTitle.value_or(QStringLiteral("null")), this);
    title->setObjectName(QStringLiteral("testTitle"));
    title->setFont(theme::font(16, QFont::Bold));
    // A long title wraps when the card is squeezed, and the card grows to the lines it takes; a title
    // longer than two lines ends the second with an ellipsis.
    title->setLineLimit(2);
    QSizePolicy squeezable(QSizePolicy::Ignored, QSizePolicy::Preferred);
    squeezable.setHeightForWidth(true);
    title->setSizePolicy(squeezable);

    m_line = new FittingLabel(lineText(mock), this);
    m_line->setObjectName(QStringLiteral("testLine"));
    Labels::setTextColour(m_line, theme::grey());

    auto* column = new QVBoxLayout;
    column->setSpacing(6);
    column->addWidget(title);
    column->addWidget(m_line);

    m_button = new ElevatedButtonWidget(
        catalogue::cardActionText(action), [this] { act(); }, this);
    m_button->setObjectName(QStringLiteral("testAction"));

    const int inset = look == Look::Phone ? CardFrame::shadowSpace + 14 : 15;
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(inset, inset, inset, inset);
    layout->setSpacing(20);
    layout->addLayout(column, 1);
    layout->addWidget(m_button, 0, Qt::AlignVCenter);

    // The title's own width counts in the card's natural width, though it may be squeezed with the line.
    // Rounded up from its exact advance: the label breaks its line where the text is wider than its
    // whole pixels, so a width rounded down wraps the last word.
    const QFontMetricsF metrics(title->font());
    m_titleWidth = qCeil(metrics.horizontalAdvance(title->text()));
}

QString TestCard::lineText(const catalogue::Mocks& mock)
{
    return mock.mockDuration.value_or(QStringLiteral("null")) + QStringLiteral(" Mins  |  ") +
           QString::number(catalogue::questionCount(mock)) + QStringLiteral(" Questions ");
}

QSize TestCard::sizeHint() const
{
    const QSize hint = QWidget::sizeHint();
    const QMargins margins = layout()->contentsMargins();
    const int content = std::max(m_titleWidth, m_line->sizeHint().width());
    return {std::max(hint.width(), margins.left() + content + layout()->spacing() +
                                       m_button->sizeHint().width() + margins.right()),
            hint.height()};
}

void TestCard::act() const
{
    if (m_action == catalogue::CardAction::Analyse)
        ExamNavigation::openAnalysis();
    else
        ExamNavigation::openInstructions(m_mock);
}

void TestCard::paintEvent(QPaintEvent*)
{
    exam_lists::paintCard(this, m_look == Look::Phone, 0.5);
}
