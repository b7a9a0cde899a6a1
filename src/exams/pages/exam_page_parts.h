#pragma once

#include <QList>
#include <QPointer>
#include <QString>

#include <functional>

class BusyButton;
class Dialog;
class ExamLegend;
class ExamPalette;
class ExamQuestionView;
class LoadingStack;
class QColor;
class QFont;
class QFrame;
class QLabel;
class QObject;
class QPushButton;
class QScrollArea;
class QWidget;
class StartTestProveder;

// The steps the desktop and the phone exam pages take alike; each page only lays the parts out.
namespace exam_parts {

// The exam's title in the bar above it: one line, cut with an ellipsis where the bar ends, so a long
// title never makes the page wider than its window.
QLabel* titleLabel(const QFont& font, const QColor& colour);
// A rule one pixel thick across (horizontal) or down (vertical).
QFrame* line(Qt::Orientation orientation, const QColor& colour);
// A white, frameless area that scrolls its content up and down only.
QScrollArea* verticalScroll(QWidget* content);
// Sets the text only when it differs, so an unchanged label is not repainted.
void setTextIfChanged(QLabel* label, const QString& text);
// The text with every digit made a zero: a clock sized for it never changes its width.
QString widestDigits(const QString& text);

// The exam's title: the first test's mock title, or nothing.
QString title(const StartTestProveder& holder);
// An option's marker and the one-liner field record their answer with the holder.
void recordAnswers(ExamQuestionView* view, QObject* context, const QPointer<StartTestProveder>& holder);
// The first step of both pages' refresh: the stack shows the holder's loading, and the attempt's end
// closes the open dialogs once (after a time-up whose submission failed, the student can open the
// submit dialog again). ended keeps what the last refresh saw. Returns whether the attempt has loaded.
bool followLoadAndEnd(const StartTestProveder& holder, LoadingStack* stack, bool& ended,
                      const std::function<void()>& closeDialogs);
// The palette's squares and the legend's counts follow the answers.
void showProgress(const StartTestProveder& holder, ExamPalette* palette, ExamLegend* legend);

// A "No"/"Yes" dialog that a scrim tap does not close: "No" dismisses it, "Yes" calls onYes and leaves
// it open.
Dialog* confirmDialog(QWidget* host, const QString& title, const QString& text, const QString& objectName,
                      std::function<void()> onYes);
// The dialog of a submission; its "Yes" submits the attempt and it stays until the attempt has ended.
// While the submission is on its way a ring stands in place of its "Yes" (see showSubmitting).
Dialog* submitDialog(QWidget* host, const QPointer<StartTestProveder>& holder);

// The place of a button that submits the attempt, or opens its dialog: the button, or a ring named
// ringName in its place while the submission is on its way.
BusyButton* submitPlace(QPushButton* button, const QString& ringName);
// A submission on its way shows on the page: every submit place (and the dialog's "Yes", when the
// dialog is there) turns to its ring, and the answer buttons are disabled while the attempt takes no
// answers; a submission that fails brings them back.
void showSubmitting(const StartTestProveder& holder, const QList<BusyButton*>& submitPlaces,
                    const QList<QWidget*>& answerButtons, Dialog* dialog);

} // namespace exam_parts
