#pragma once

#include "score_records.h"

#include "core/form_fields.h"
#include "core/holder.h"
#include "core/holder_load.h"
#include "core/student_data_owner.h"

#include <QCoroTask>
#include <QList>

#include <optional>

// Loads the result of one finished attempt from "/test-result" for the score page.
class ScoreTestResultProveder : public Holder, public StudentDataOwner {
    Q_OBJECT
public:
    explicit ScoreTestResultProveder(QObject* parent = nullptr);

    // The records of the last successful load, in reply order; the score page reads the first.
    const QList<score::Result>& result() const { return m_result; }
    // The first record, when the last successful load brought one.
    std::optional<score::Result> firstResult() const;
    // True from the start of a load until the latest load has ended, successfully or not.
    bool isLoading() const { return m_isLoading; }
    // The latest load ended without a result (refused, unreadable or failed): the score page shows the
    // failure and no figures.
    bool hasFailed() const { return m_load.lastFailed(); }

    // Empties the list, sets the loading flag and notifies before the request goes out, so a page pushed
    // right after the call starts with its progress ring. A refused or failed load clears the flag and
    // shows a message; the list stays empty.
    QCoro::Task<> loadResultData(int testId, int resultId);
    // What the service says of an attempt whose submission's outcome the client does not know.
    enum class EndCheck {
        Ended,    // its result is there
        NotEnded, // the service says it has none
        Unknown,  // no reply could be read: the service may hold it all the same
    };
    // Asks whether the service has ended the attempt (a submission whose outcome was lost): loads its
    // result as loadResultData does, but a failure shows nothing, since the caller tells the student.
    QCoro::Task<EndCheck> loadEndedResult(int testId, int resultId);
    // Empties the list without notifying.
    void clearData();

    // The result belongs to the student: the end of a session empties it and forgets loads in flight.
    void dropStudentData() override;

private:
    int beginLoad();
    static FormFields requestFields(int testId, int resultId);
    void applyReply(const QJsonValue& reply);
    void endLoad();

    QList<score::Result> m_result;
    bool m_isLoading = false;
    HolderLoad m_load;
};
