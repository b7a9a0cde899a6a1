/*
 * Builds and updates the widgets of one exam question: the question HTML, the paragraph for
 * paragraph questions, one option tile per option, and a text field for one-liners. All of these
 * sit under one content widget that showQuestion deletes and rebuilds. showAnswer only restyles
 * the tiles and corrects the field, and setAnswerable enables or disables them. Chosen options
 * leave as optionChosen and typed text as answerTyped. On the phone, each HTML block and the field
 * sit on a card.
 */
#include "exam_question_view.h"

#include "exam_option_tile.h"

#include "widgets/card_frame.h"
#include "widgets/html_view.h"
#include "widgets/theme.h"

#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QTextCursor>
#include <QVBoxLayout>

namespace {

constexpr int cardRadius = 3;

// Two rules: "#" gets 14 px text at weight 600 in the given colour, and body loses its left margin
// and all padding.
HtmlStyleRules questionRules(QRgb colour)
{
    HtmlViewStyle all;
    all.fontSizePx = 14;
    all.fontWeight = 600;
    all.color = QColor::fromRgba(colour);
    HtmlViewStyle body;
    body.margin.left = 0;
    body.padding = HtmlViewStyle::Sides::all(0);
    return {{QStringLiteral("#"), all}, {QStringLiteral("body"), body}};
}

int gap(int windowHeight, double fraction)
{
    // Gaps are shares of the window height and are never negative: 0.01 of 800 is 8, and 0.035 of
    // 800 is 28.
    return qMax(0, int(windowHeight * fraction));
}

} // namespace

ExamQuestionView::ExamQuestionView(ExamSet set, QWidget* parent)
    : QWidget(parent)
    , m_set(set)
    , m_layout(new QVBoxLayout(this))
{
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(0);
}

void ExamQuestionView::clear()
{
    // Deleting the content widget deletes every tile, HTML view and field inside it, so the
    // pointers are only cleared here.
    delete m_content;
    m_content = nullptr;
    m_tiles.clear();
    m_question = m_paragraph = nullptr;
    m_field = nullptr;
}

QWidget* ExamQuestionView::onCard(QWidget* content)
{
    if (m_set == ExamSet::Desktop)
        return content;
    // The phone card pads its content by the shadow space plus 8 on each side.
    auto* card = new CardFrame(cardRadius, 1);
    auto* layout = new QVBoxLayout(card);
    const int inset = CardFrame::shadowSpace + 8;
    layout->setContentsMargins(inset, inset, inset, inset);
    layout->addWidget(content);
    return card;
}

HtmlView* ExamQuestionView::addHtml(QVBoxLayout* layout, const QString& html, QRgb colour)
{
    auto* view = new HtmlView(html, questionRules(colour));
    layout->addWidget(onCard(view));
    return view;
}

void ExamQuestionView::showQuestion(const exam::QuestionList& question, const exam::AnswerListModel& answer,
                                    int windowHeight)
{
    clear();
    ++m_builds;
    m_content = new QWidget(this);
    // As wide as the view from the start: its first layout measures the text for the width it gets, not
    // for a new widget's 100 px, which left the options too low until the layout caught up.
    m_content->resize(width(), 0);
    auto* layout = new QVBoxLayout(m_content);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    const QString type = question.questionType.value_or(QString());
    // On the phone the question uses the faint colour, like the paragraph.
    const QRgb questionColour = (m_set == ExamSet::Desktop ? theme::strongText() : theme::faintText()).rgba();
    m_question = addHtml(layout, question.question.value_or(QString()), questionColour);
    m_question->setObjectName(QStringLiteral("questionText"));
    // A type other than "paragraph" or "one_liner" gets only the question and its options.
    if (type == QLatin1String("paragraph")) {
        layout->addSpacing(gap(windowHeight, 0.01));
        m_paragraph = addHtml(layout, question.paragraph.value_or(QString()), theme::faintText().rgba());
        m_paragraph->setObjectName(QStringLiteral("paragraphText"));
    }
    layout->addSpacing(gap(windowHeight, 0.01));

    // Tile numbers are distinct positions, so at most one tile matches the recorded choice.
    const int chosen = exam::chosenOption(answer);
    const QList<ExamOption> options = examOptions(question);
    for (qsizetype i = 0; i < options.size(); ++i) {
        if (i > 0)
            layout->addSpacing(tileSpacing);
        auto* tile = new ExamOptionTile(options.at(i).number, options.at(i).text, m_set, m_content);
        tile->setSelected(chosen == tile->number());
        // Tiles built while the attempt takes no answers start disabled.
        tile->setEnabled(m_answerable);
        connect(tile, &ExamOptionTile::chosen, this, &ExamQuestionView::optionChosen);
        layout->addWidget(tile);
        m_tiles << tile;
    }
    if (type == QLatin1String("one_liner"))
        addField(layout, answer);
    layout->addSpacing(gap(windowHeight, 0.035));
    // The content is added only once it is built. It is then shown, because a child added to a
    // visible widget stays hidden until shown.
    m_layout->addWidget(m_content);
    m_content->show();
}

void ExamQuestionView::addField(QVBoxLayout* layout, const exam::AnswerListModel& answer)
{
    m_field = new QPlainTextEdit;
    m_field->setObjectName(QStringLiteral("answerField"));
    m_field->setPlaceholderText(QStringLiteral("Enter"));
    m_field->setInputMethodHints(Qt::ImhEmailCharactersOnly);
    m_field->setFont(theme::font(14));
    m_field->setPlainText(exam::recordedAnswer(answer));
    m_field->setReadOnly(!m_answerable);
    m_field->setEnabled(m_answerable);
    m_field->setTabChangesFocus(true);
    // The height fits 3 to 5 lines plus 12 for frame and padding: with a 17 px line, that is 63 to
    // 97.
    const int line = m_field->fontMetrics().lineSpacing();
    const int frame = 2 * 6;
    m_field->setMinimumHeight(3 * line + frame);
    m_field->setMaximumHeight(5 * line + frame);
    m_field->setStyleSheet(QStringLiteral("QPlainTextEdit { background: white; border: 1px solid %1;"
                                          " border-radius: 3px; padding: 4px; }"
                                          "QPlainTextEdit:disabled { background: %2; color: %1; }")
                               .arg(theme::grey().name(), theme::lightGrey().name()));
    // Each change sends the whole text, so the holder always has what the field shows.
    connect(m_field, &QPlainTextEdit::textChanged, this, [this] {
        if (m_field)
            emit answerTyped(m_field->toPlainText());
    });
    // On the desktop, a field after tiles is spaced tileSpacing from them and a field alone is
    // not. On the phone, the field goes on a card with no extra spacing.
    if (m_tiles.isEmpty() && m_set == ExamSet::Desktop)
        layout->addWidget(m_field);
    else if (m_set == ExamSet::Desktop) {
        layout->addSpacing(tileSpacing);
        layout->addWidget(m_field);
    } else {
        layout->addWidget(onCard(m_field));
    }
}

void ExamQuestionView::setAnswerable(bool answerable)
{
    // Stored so that tiles and a field built later start in the same state.
    m_answerable = answerable;
    for (ExamOptionTile* tile : std::as_const(m_tiles))
        if (tile->isEnabled() != answerable)
            tile->setEnabled(answerable);
    // The read-only flag equals answerable only when they disagree, so the field changes only
    // then.
    if (m_field && m_field->isReadOnly() == answerable) {
        m_field->setReadOnly(!answerable);
        m_field->setEnabled(answerable);
    }
}

void ExamQuestionView::showAnswer(const exam::AnswerListModel& answer)
{
    const int chosen = exam::chosenOption(answer);
    for (ExamOptionTile* tile : std::as_const(m_tiles))
        tile->setSelected(chosen == tile->number());
    if (!m_field)
        return;
    // Typing records every character at once, so the field differs from the record only when the
    // record changed otherwise (a cleared response): the field then shows the record, and what it shows
    // is what the next save sends.
    const QString text = m_field->toPlainText();
    // An empty field and a record meaning no answer count as equal, so an empty one-liner is left
    // as it is.
    if (text == answer.answerId.value_or(QString()) || (text.isEmpty() && exam::isNoAnswer(answer.answerId)))
        return;
    // Blocks textChanged so that putting the record back is not sent on as newly typed text.
    const QSignalBlocker quiet(m_field);
    m_field->setPlainText(exam::recordedAnswer(answer));
    // The cursor goes to the end so that typing continues after the restored text.
    m_field->moveCursor(QTextCursor::End);
}
