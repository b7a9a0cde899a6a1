/*
 * Builds the pieces and runs the refresh steps that both exam pages share, each reading one
 * StartTestProveder holder. followLoadAndEnd is the first step of a page refresh. showProgress and
 * showSubmitting bring the palette, the legend and the submit buttons up to date. recordAnswers
 * and the submit dialog send the student's actions back to the holder through exam_actions. Their
 * callbacks hold the holder by QPointer and do nothing once it is gone.
 */
#include "exam_page_parts.h"

#include "exams/pages/exam_legend.h"
#include "exams/pages/exam_look.h"
#include "exams/pages/exam_palette.h"
#include "exams/pages/exam_question_view.h"
#include "exams/pages/exam_session_actions.h"
#include "exams/start_test_proveder.h"
#include "widgets/background.h"
#include "widgets/busy_button.h"
#include "widgets/dialog.h"
#include "widgets/elided_label.h"
#include "widgets/labels.h"
#include "widgets/loading_stack.h"
#include "widgets/page_parts.h"

#include <QBoxLayout>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>

namespace exam_parts {

QLabel* titleLabel(const QFont& font, const QColor& colour)
{
    return Labels::style(new ElidedLabel, font, colour);
}

QFrame* line(Qt::Orientation orientation, const QColor& colour)
{
    auto* frame = new QFrame;
    frame->setFrameShape(QFrame::NoFrame);
    if (orientation == Qt::Horizontal)
        frame->setFixedHeight(1);
    else
        frame->setFixedWidth(1);
    Background::fill(frame, colour);
    return frame;
}

QScrollArea* verticalScroll(QWidget* content)
{
    return PageParts::scroll(content, Qt::ScrollBarAlwaysOff);
}

void setTextIfChanged(QLabel* label, const QString& text)
{
    if (label->text() != text)
        label->setText(text);
}

QString widestDigits(const QString& text)
{
    QString widest = text;
    // The loop replaces digits in place through the reference: "12:47" becomes "00:00", and the
    // colon stays.
    for (QChar& c : widest)
        if (c.isDigit())
            c = QLatin1Char('0');
    return widest;
}

QString title(const StartTestProveder& holder)
{
    const auto& test = holder.test();
    // value_or makes a first test with no mock title also give an empty title.
    return test.isEmpty() ? QString() : test.first().mockTitle.value_or(QString());
}

void recordAnswers(ExamQuestionView* view, QObject* context, const QPointer<StartTestProveder>& holder)
{
    // Both connections use context as receiver, so they end when it goes. The QPointer check
    // covers a holder deleted before that.
    QObject::connect(view, &ExamQuestionView::optionChosen, context, [holder](int number) {
        if (holder)
            exam_actions::choose(*holder, number);
    });
    QObject::connect(view, &ExamQuestionView::answerTyped, context, [holder](const QString& text) {
        if (holder)
            exam_actions::type(*holder, text);
    });
}

bool followLoadAndEnd(const StartTestProveder& holder, LoadingStack* stack, bool& ended,
                      const std::function<void()>& closeDialogs)
{
    stack->setLoading(holder.isLoading());
    // Dialogs close only on the turn from not ended to ended. A later refresh, with ended already
    // true, leaves a newly opened dialog alone.
    if (holder.isEnded() && !ended)
        closeDialogs();
    // Stored after the check, so the next call compares against what this call saw.
    ended = holder.isEnded();
    return !holder.isLoading();
}

void showProgress(const StartTestProveder& holder, ExamPalette* palette, ExamLegend* legend)
{
    QList<AnswerState> states;
    states.reserve(holder.questions().size());
    // A question whose save failed shows as not answered, as the legend counts it, until a save of it
    // succeeds.
    for (int i = 0; i < holder.questions().size(); ++i)
        states << (i < holder.answers().size() && !holder.isUnsaved(i) ? answerState(holder.answers().at(i))
                                                                       : AnswerState::NotAnswered);
    palette->setStates(states);
    // The legend's four counts come straight from the holder, not from states.
    legend->setCounts({holder.answered(), holder.notAnswered(), holder.marked(), holder.answeredMarked()});
}

Dialog* confirmDialog(QWidget* host, const QString& title, const QString& text, const QString& objectName,
                      std::function<void()> onYes)
{
    auto* dialog = new Dialog(host, title, text, {QStringLiteral("No"), QStringLiteral("Yes")});
    dialog->setObjectName(objectName);
    // "No" is index 0 and "Yes" is index 1 in the button list below.
    dialog->setClosesOnScrimTap(false);
    QObject::connect(dialog, &Dialog::chosen, dialog, [dialog, onYes = std::move(onYes)](int index) {
        if (index == 0)
            dialog->dismiss();
        else
            onYes();
    });
    return dialog;
}

namespace {

// The dialog's "Yes" in a place of its own, at the same spot of its row of buttons.
void makeYesBusy(Dialog* dialog)
{
    // Finds the Yes button's row by searching the card layout's direct child layouts for one that
    // holds it. With no such row, the dialog keeps its plain button.
    auto* yes = qobject_cast<QPushButton*>(dialog->button(1));
    QLayout* card = yes ? yes->parentWidget()->layout() : nullptr;
    QBoxLayout* buttons = nullptr;
    for (int i = 0; card && i < card->count() && !buttons; ++i)
        if (auto* row = qobject_cast<QBoxLayout*>(card->itemAt(i)->layout()); row && row->indexOf(yes) >= 0)
            buttons = row;
    if (!buttons)
        return;
    const int at = buttons->indexOf(yes);
    // The place is inserted at Yes's index, so the row keeps its order.
    buttons->insertWidget(at, submitPlace(yes, QStringLiteral("submitDialogRing")));
}

} // namespace

Dialog* submitDialog(QWidget* host, const QPointer<StartTestProveder>& holder)
{
    Dialog* dialog = confirmDialog(
        host, QStringLiteral("Submit Test "), QStringLiteral("Are you sure you want to submit this test?"),
        QStringLiteral("submitDialog"), [holder] {
            if (holder)
                exam_actions::submit(*holder); // the dialog stays until the attempt has ended
        });
    // Shows the current state at once, so a dialog opened while a submission is already on its way
    // starts with its ring.
    makeYesBusy(dialog);
    if (holder)
        showSubmitting(*holder, {}, {}, dialog);
    return dialog;
}

BusyButton* submitPlace(QPushButton* button, const QString& ringName)
{
    auto* place = new BusyButton(button, ringName);
    // The place is named after its ring: "submitDialogRing" gives "submitDialogRingPlace".
    place->setObjectName(ringName + QStringLiteral("Place"));
    return place;
}

void showSubmitting(const StartTestProveder& holder, const QList<BusyButton*>& submitPlaces,
                    const QList<QWidget*>& answerButtons, Dialog* dialog)
{
    const bool submitting = holder.isSubmitting();
    QList<BusyButton*> places = submitPlaces;
    if (dialog)
        places += dialog->findChildren<BusyButton*>();
    for (BusyButton* place : std::as_const(places))
        if (place->isBusy() != submitting)
            place->setBusy(submitting);
    for (QWidget* button : answerButtons)
        if (button->isEnabled() != holder.takesAnswers())
            button->setEnabled(holder.takesAnswers());
}

} // namespace exam_parts
