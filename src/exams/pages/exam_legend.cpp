/*
 * Builds the legend as a grid of rows, each a count badge beside its wrapped label, and keeps the
 * five badges as members so setCounts and badge can reach them after layout. The attempted badge's
 * colour and the label font depend on the screen set. The combined answered-and-marked entry is
 * the only badge drawn with the mark.
 */
#include "exam_legend.h"

#include "exam_legend_badge.h"

#include "widgets/theme.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>

namespace {

QWidget* entry(ExamLegendBadge* badge, const QString& label, ExamSet set)
{
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    // The badges are made without a parent in the initialiser list; this hands each to its row,
    // which then owns it.
    badge->setParent(row);
    auto* text = new QLabel(label, row);
    text->setTextFormat(Qt::PlainText);
    text->setWordWrap(true);
    // Labels are 13 on the desktop and 12 on the phone.
    text->setFont(theme::font(set == ExamSet::Desktop ? 13 : 12));
    layout->addWidget(badge);
    layout->addWidget(text, 1);
    return row;
}

} // namespace

ExamLegend::ExamLegend(ExamSet set, QWidget* parent)
    : QWidget(parent)
    , m_answered(new ExamLegendBadge(theme::exam::answered(), false, set))
    , m_attempted(new ExamLegendBadge(
          set == ExamSet::Desktop ? theme::error() : theme::exam::attemptedPhone(), false, set))
    , m_marked(new ExamLegendBadge(theme::exam::marked(), false, set))
    , m_notAttempted(new ExamLegendBadge(theme::grey(), false, set))
    , m_answeredMarked(new ExamLegendBadge(theme::exam::marked(), true, set))
{
    setObjectName(QStringLiteral("legend"));
    m_answered->setObjectName(QStringLiteral("legendAnswered"));
    m_attempted->setObjectName(QStringLiteral("legendAttempted"));
    m_marked->setObjectName(QStringLiteral("legendMarked"));
    m_notAttempted->setObjectName(QStringLiteral("legendNotAttempted"));
    m_answeredMarked->setObjectName(QStringLiteral("legendAnsweredMarked"));
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(12);
    grid->setVerticalSpacing(10);
    grid->addWidget(entry(m_answered, QStringLiteral("Answered"), set), 0, 0);
    grid->addWidget(entry(m_marked, QStringLiteral("Marked for Review"), set), 0, 1);
    grid->addWidget(entry(m_attempted, QStringLiteral("Attempted"), set), 1, 0);
    grid->addWidget(entry(m_notAttempted, QStringLiteral("Not Attempted"), set), 1, 1);
    // The last entry spans both columns of row 2, so its longer label has the full width.
    grid->addWidget(entry(m_answeredMarked, QStringLiteral("Answered & Marked Review"), set), 2, 0, 1, 2);
}

void ExamLegend::setCounts(const Counts& counts)
{
    m_answered->setCount(counts.answered);
    m_attempted->setCount(counts.answered);
    m_marked->setCount(counts.marked);
    m_notAttempted->setCount(counts.notAnswered);
    m_answeredMarked->setCount(counts.answeredMarked);
}

// This matches the exact label strings given to entry above; a changed label must change here too,
// or the lookup returns nullptr.
ExamLegendBadge* ExamLegend::badge(const QString& label) const
{
    if (label == QLatin1String("Answered"))
        return m_answered;
    if (label == QLatin1String("Attempted"))
        return m_attempted;
    if (label == QLatin1String("Marked for Review"))
        return m_marked;
    if (label == QLatin1String("Not Attempted"))
        return m_notAttempted;
    if (label == QLatin1String("Answered & Marked Review"))
        return m_answeredMarked;
    return nullptr;
}
