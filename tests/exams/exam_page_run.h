#pragma once

#include "support/pages/page_driver.h"

#include "exam_replies.h"

#include "app/holder_table.h"
#include "exams/desktop/start_exam_screen.h"
#include "exams/mobile/questions_page.h"
#include "exams/pages/exam_look.h"
#include "exams/pages/exam_option_tile.h"
#include "exams/pages/exam_palette.h"
#include "exams/pages/exam_palette_square.h"
#include "exams/pages/exam_question_view.h"
#include "exams/pages/exam_symbol_button.h"
#include "exams/registration/exams_pages.h"
#include "exams/score_test_result_proveder.h"
#include "exams/start_test_proveder.h"
#include "widgets/dialog.h"
#include "widgets/html_view.h"
#include "widgets/loading_stack.h"
#include "widgets/side_sheet.h"

#include <QCoroTask>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QPlainTextEdit>

#include <memory>

// One exam page of either screen set on a started attempt against the fake service, driven by clicks.
struct ExamPageRun {
    static constexpr int testId = examreplies::testId;
    static constexpr int resultId = examreplies::resultId;

    static QJsonObject question(int i, const QString& type = QStringLiteral("mcq"),
                                const QJsonValue& options = QStringLiteral(R"(["A","B","C","D"])"))
    {
        return {{QStringLiteral("id"), 900 + i},
                {QStringLiteral("question_type"), type},
                {QStringLiteral("question"), QStringLiteral("<p>Question <b>%1</b></p>").arg(i + 1)},
                {QStringLiteral("paragraph"), QStringLiteral("<p>A passage</p>")},
                {QStringLiteral("options"), options}};
    }
    static QJsonObject answer(const QJsonValue& answerId, int bookmarked = 0, int attempted = 0)
    {
        return examreplies::answer(answerId, bookmarked, attempted);
    }
    static QByteArray startReply(const QJsonArray& questions, const QJsonArray& answers, int timeLeft = 90)
    {
        return QJsonDocument(examreplies::startObject(questions, answers, timeLeft))
            .toJson(QJsonDocument::Compact);
    }
    static HttpResponse reply(bool success, const char* message)
    {
        return HttpResponse::json(
            QJsonDocument(QJsonObject{{QStringLiteral("success"), success},
                                      {QStringLiteral("message"), QString::fromUtf8(message)}})
                .toJson(QJsonDocument::Compact));
    }

    explicit ExamPageRun(ExamSet examSet)
        : set(examSet)
        , driver(WebService::defaultTimeout, examSet == ExamSet::Desktop ? QSize(1400, 900) : QSize(412, 860))
    {
        HolderTable::registerAll(driver.app.registry);
        ExamsPages::registerExamPages(driver.app.navigator);
        session().customersId = 42;
        session().deviceType =
            set == ExamSet::Desktop ? QStringLiteral("Windows") : QStringLiteral("Android");
        service().setResponse(QStringLiteral("/api/save-answer"), reply(true, "Answer saved."));
        service().setResponse(QStringLiteral("/api/end-test"), reply(true, "Test submitted."));
        service().setResponse(QStringLiteral("/api/pause-test"), reply(true, "Test paused."));
    }

    // Starts the attempt; the holder opens the page of the set, which becomes the page under test.
    // True when that page stands with its question view and palette, which the helpers below use.
    bool start(const QByteArray& startBody)
    {
        service().setResponse(QStringLiteral("/api/start-test"), HttpResponse::json(startBody));
        QCoro::waitFor(exam().loadStartTestData(testId));
        return showsTheExam();
    }
    // Takes the navigator's top page as the page under test; true when it is the set's exam page.
    bool showsTheExam()
    {
        driver.followTop();
        settle();
        return page() && view() && palette();
    }
    // Three option questions without answers.
    bool start()
    {
        QJsonArray questions, answers;
        for (int i = 0; i < 3; ++i) {
            questions.append(question(i));
            answers.append(answer(QStringLiteral("0")));
        }
        return start(startReply(questions, answers));
    }

    FakeService& service() { return driver.app.service; }
    StartTestProveder& exam() { return driver.app.registry.get<StartTestProveder>(); }
    Page* page() const
    {
        Page* top = driver.page();
        return set == ExamSet::Desktop ? static_cast<Page*>(qobject_cast<StartExamScreen*>(top))
                                       : static_cast<Page*>(qobject_cast<QuestionsPage*>(top));
    }
    template<class W> W* child(const QString& name) const
    {
        return page() ? page()->findChild<W*>(name) : nullptr;
    }
    ExamQuestionView* view() const { return child<ExamQuestionView>(QStringLiteral("questionView")); }
    ExamPalette* palette() const { return child<ExamPalette>(QStringLiteral("palette")); }
    // The text of the page's label of that name, or a text naming it missing.
    QString labelText(const QString& name) const
    {
        const QLabel* label = child<QLabel>(name);
        return label ? label->text() : QStringLiteral("<no label %1>").arg(name);
    }
    SideSheet* drawer() const
    {
        auto* phone = qobject_cast<QuestionsPage*>(page());
        return phone ? phone->drawer() : nullptr;
    }
    Dialog* dialog(const QString& name) const { return child<Dialog>(name); }

    // Lets the page take the holder's latest state (its refresh runs one event-loop turn later).
    static void settle() { QTest::qWait(20); }

    // The option tile of number on the question shown, or nullptr.
    ExamOptionTile* tile(int number) const
    {
        for (ExamOptionTile* tile : view()->tiles())
            if (tile->number() == number)
                return tile;
        return nullptr;
    }
    // The numbers of the selected tiles.
    QList<int> chosenTiles() const
    {
        QList<int> chosen;
        for (ExamOptionTile* tile : view()->tiles())
            if (tile->isSelected())
                chosen << tile->number();
        return chosen;
    }

    void clickButton(const QString& name)
    {
        auto* button = child<QAbstractButton>(name);
        QVERIFY2(button, qPrintable(name));
        QTest::mouseClick(button, Qt::LeftButton);
    }
    void choose(int number)
    {
        ExamOptionTile* option = tile(number);
        QVERIFY(option);
        QTest::mouseClick(option->marker(), Qt::LeftButton);
        settle();
    }
    // Taps the palette square of position (through the drawer on the phone).
    void jump(int position)
    {
        if (SideSheet* sheet = drawer()) {
            clickButton(QStringLiteral("drawerButton"));
            QVERIFY(sheet->isOpen());
        }
        ExamPaletteSquare* square = palette()->square(position);
        QVERIFY(square);
        QTest::mouseClick(square, Qt::LeftButton);
        settle();
        if (SideSheet* sheet = drawer())
            QVERIFY(!sheet->isOpen());
    }
    // Taps an answer button and waits for the save's reply to be applied.
    void answerButton(const QString& name)
    {
        const qsizetype before = service().requestsTo(QStringLiteral("/api/save-answer")).size();
        clickButton(name);
        QTRY_COMPARE(service().requestsTo(QStringLiteral("/api/save-answer")).size(), before + 1);
        QTRY_VERIFY(exam().isLoading() == false);
        QTest::qWait(50);
    }
    // Opens the submit dialog the set's way.
    Dialog* openSubmitDialog()
    {
        if (drawer()) {
            clickButton(QStringLiteral("drawerButton"));
            clickButton(QStringLiteral("submitTestButton"));
        } else {
            clickButton(QStringLiteral("submitButton"));
        }
        return dialog(QStringLiteral("submitDialog"));
    }

    // Taps "No" in the open submit dialog and, on the phone, the drawer's scrim beside it, as a student
    // does who looks back at the question while the submission goes on; true once both have gone.
    bool uncover()
    {
        if (Dialog* submit = dialog(QStringLiteral("submitDialog")); submit && submit->isOpen()) {
            QTest::mouseClick(submit->button(0), Qt::LeftButton);
            if (!QTest::qWaitFor([submit] { return !submit->isVisible(); }))
                return false;
        }
        if (SideSheet* sheet = drawer(); sheet && sheet->isOpen()) {
            QTest::mouseClick(sheet, Qt::LeftButton, {}, QPoint(10, sheet->height() / 2));
            if (!QTest::qWaitFor([sheet] { return !sheet->isVisible(); }))
                return false;
        }
        return true;
    }

    // The palette as letters: A answered, M marked, B both, - neither.
    QString paletteText() const
    {
        QString text;
        for (int i = 0; i < palette()->count(); ++i) {
            switch (palette()->square(i)->state()) {
            case AnswerState::AnsweredMarked:
                text += QLatin1Char('B');
                break;
            case AnswerState::Marked:
                text += QLatin1Char('M');
                break;
            case AnswerState::Answered:
                text += QLatin1Char('A');
                break;
            case AnswerState::NotAnswered:
                text += QLatin1Char('-');
                break;
            }
        }
        return text;
    }
    // Every save posted, as "question_no answer is_bookmarked".
    QStringList saves() const
    {
        QStringList posted;
        for (const FakeService::Request& request :
             driver.app.service.requestsTo(QStringLiteral("/api/save-answer")))
            posted << request.field(QStringLiteral("question_no")) + QLatin1Char(' ') +
                          request.field(QStringLiteral("answer")) + QLatin1Char(' ') +
                          request.field(QStringLiteral("is_bookmarked"));
        return posted;
    }

    ExamSet set;
    PageDriver driver;
};
