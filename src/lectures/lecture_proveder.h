#pragma once

#include "records.h"

#include "core/holder.h"
#include "core/list_load.h"
#include "core/student_data_owner.h"

#include <QCoroTask>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <optional>

// The lectures: the upcoming live lectures, the subjects of the recorded lectures and the recorded
// lectures of the subject chosen last, the leave to join a live lecture, the video chosen for the
// desktop player, and the one link opener of the client's pages.
class LectureProveder : public Holder, public StudentDataOwner {
    Q_OBJECT
public:
    explicit LectureProveder(QObject* parent = nullptr);

    // The "access" of the last "/live_lectures" reply; 1 lets "Join" ask for leave. 0 before any reply.
    int liveAccess() const { return m_liveAccess; }
    // The "access" of the last "/recorded_lectures" reply; 1 lets "Play" play. 0 before any reply.
    int recordedAccess() const { return m_recordedAccess; }
    const QList<lectures::RecordedListData>& recordedLectures() const { return m_recordedLectures; }
    // The address the desktop player opens when it is created; only sendData sets it.
    const std::optional<QString>& currentVideo() const { return m_currentVideo; }
    // True from the start of a recorded-lecture load until a list load ends.
    bool isLoading() const { return m_isLoading; }
    const QList<lectures::Data>& liveLectures() const { return m_liveLectures; }
    const QList<lectures::SubjectListModel>& subjects() const { return m_subjects; }

    // Records by their position in a list; none for a position the list does not have.
    std::optional<lectures::Data> liveLecture(qsizetype index) const;
    std::optional<lectures::SubjectListModel> subject(qsizetype index) const;
    std::optional<lectures::RecordedListData> recordedLecture(qsizetype index) const;

    // Each load sends its request before it returns, so callers need not wait. Only the latest load of
    // each list applies its reply; a failed load keeps the records it appended before a bad one, puts
    // back what its list showed before it when it appended none (the recorded lectures only when they
    // were of the same subject), clears the loading flag and shows the load-failed message.
    // Appends the upcoming live lectures; the list is emptied by loadSubjectData, started with it.
    QCoro::Task<> loadLiveLecturesData();
    // Empties the live lectures and the subjects, then fills the subjects.
    QCoro::Task<> loadSubjectData();
    // Empties the live lectures and the subjects (not the recorded lectures) and notifies.
    void clearData();
    // Replaces the recorded lectures with those of the subject.
    QCoro::Task<> loadRecordedVideo(int subjectId);

    // Asks for leave to join the live lecture and opens its link when the service grants it; a refusal
    // shows the reply's "data" on page, unless page was given and has closed meanwhile. A failed request
    // is logged and shows nothing.
    QCoro::Task<> joinLectures(int lectureId, QPointer<QObject> page, QString link);
    // The video for the desktop player. The player opens http and https addresses only: any other
    // address is logged and leaves no video chosen.
    void sendData(const QString& video);
    // Opens the link outside the client through the link opener, which accepts web, telephone, mail and
    // chat links; true when it opened. A refusal logs "Could not launch " + link; nothing throws.
    QCoro::Task<bool> launchURL(QString link);

    static bool isPlayableVideo(const QString& video);

    // The lists, access values and chosen video belong to the student: the end of a session empties
    // them and forgets every reply in flight (the session's end takes the desktop pane off the player).
    void dropStudentData() override;

private:
    void applyLiveLectures(const QJsonValue& reply);
    void applySubjects(const QJsonValue& reply);
    void applyRecordedLectures(const QJsonValue& reply);
    void endLoad();

    int m_liveAccess = 0;
    int m_recordedAccess = 0;
    QList<lectures::RecordedListData> m_recordedLectures;
    std::optional<QString> m_currentVideo;
    bool m_isLoading = false;
    QList<lectures::Data> m_liveLectures;
    QList<lectures::SubjectListModel> m_subjects;

    ListLoad<QList<lectures::Data>> m_liveLoad{m_liveLectures};
    ListLoad<QList<lectures::SubjectListModel>> m_subjectLoad{m_subjects};
    ListLoad<QList<lectures::RecordedListData>, int> m_recordedLoad{m_recordedLectures}; // by subject
    int m_session = 0; // a join's reply is used only within the session that asked
};
