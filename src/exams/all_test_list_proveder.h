#pragma once

#include "catalogue_records.h"

#include "core/holder.h"
#include "core/list_load.h"
#include "core/student_data_owner.h"

#include <QCoroTask>
#include <QJsonArray>
#include <QList>
#include <QString>

#include <optional>

// Loads one test list from "/mock-test-list" (the tests of a series, or the mini or full mocks) with the
// student's finished and paused flags per test.
class AllTestListProveder : public Holder, public StudentDataOwner {
    Q_OBJECT
public:
    explicit AllTestListProveder(QObject* parent = nullptr);

    // The caption handed to the latest load; the desktop test list shows it as its heading.
    const QString& title() const { return m_title; }
    // True from the start of a load until the latest load has ended, successfully or not.
    bool isLoading() const { return m_isLoading; }
    // The latest load failed; the lists are empty unless they were of the same test list before.
    bool lastLoadFailed() const { return m_load.lastFailed(); }
    const QList<catalogue::Mocks>& mocks() const { return m_lists.mocks; }
    const QList<catalogue::AttemptedTests>& attemptedTests() const { return m_lists.attemptedTests; }
    const QList<catalogue::Series>& series() const { return m_lists.series; }
    // One value per test, index-parallel to mocks(), exactly as the reply gave them; a reply with fewer
    // entries than tests is refused, so every test has both.
    const QJsonArray& results() const { return m_results; }
    const QJsonArray& pause() const { return m_pause; }

    // The button of the test card at index; "Start" for an index outside the list.
    catalogue::CardAction cardAction(qsizetype index) const;

    // Empties the tests, attempts and series, takes the title, sets the loading flag and sends the request
    // before it returns; callers need not wait for it. Only the latest of overlapping loads fills the
    // lists. A failed load shows the load-failed message and puts back the lists the holder had before
    // when they were of the same id; the title stays the one asked for.
    QCoro::Task<> loadAllTestList(int id, QString title);
    // Loads the list of the latest load again, with its title (an attempt of one of its tests ended, so
    // that test's card changes); nothing when no list was loaded.
    QCoro::Task<> reloadAllTestList();
    // Logs whether the first series' release date is still ahead; it changes nothing.
    void getValue();
    // Empties the tests, attempts and series (the flags stay) and notifies.
    void clearData();

    // The lists belong to the student: the end of a session empties them and forgets loads in flight.
    void dropStudentData() override;

private:
    // The lists one reply fills together.
    struct Lists {
        QList<catalogue::Mocks> mocks;
        QList<catalogue::AttemptedTests> attemptedTests;
        QList<catalogue::Series> series;
        bool isEmpty() const { return mocks.isEmpty() && attemptedTests.isEmpty() && series.isEmpty(); }
    };

    void applyReply(const QJsonValue& reply);

    QString m_title;
    std::optional<int> m_listId; // the id of the latest load
    bool m_isLoading = false;
    Lists m_lists;
    QJsonArray m_results;
    QJsonArray m_pause;
    ListLoad<Lists, int> m_load{m_lists}; // by the id asked for
};
