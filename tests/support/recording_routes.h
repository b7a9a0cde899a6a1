#pragma once

#include "accounts/account_routes.h"
#include "core/routes.h"
#include "drills/drill_routes.h"
#include "exams/exam_routes.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantMap>

class HolderRegistry;

// The routes of holder tests, core's and every feature's: every call is recorded with its arguments,
// in order, and handed on to the routes given to forwardTo (the application's own, in page tests).
class RecordingRoutes : public QObject,
                        public Routes,
                        public AccountRoutes,
                        public ExamRoutes,
                        public DrillRoutes {
    Q_OBJECT
public:
    struct Call {
        QString route;
        QVariantMap args;
        bool operator==(const Call& other) const = default;
    };

    const QList<Call>& calls() const { return m_calls; }
    // The names of the routes called, in order ("showExam", "showScore", ...).
    QStringList routes() const;
    void clear() { m_calls.clear(); }
    // next implements every interface these do.
    template<class Next> void forwardTo(Next* next)
    {
        m_next = next;
        m_nextAccount = next;
        m_nextExam = next;
        m_nextDrill = next;
    }
    // Makes these the routes of every interface that the registry's holders look up.
    void provideTo(HolderRegistry& registry);

    void showLogin() override;
    void restartAtLogin() override;
    void showHome() override;
    void goHome() override;
    void reloadDashboard() override;
    void reloadNotifications() override;
    void showCourseCatalogue() override;
    void showProfileCompletion(const accounts::pages::ProfileCompletionArgs& args) override;
    void showExam() override;
    void showScore(const exams::pages::ScoreArgs& args) override;
    void showDrill(const drills::pages::DrillArgs& args) override;
    void showDrillResult(const drills::pages::DrillResultArgs& args) override;

signals:
    void routed(const QString& route, const QVariantMap& args);

private:
    void record(const QString& route, const QVariantMap& args = {});

    QList<Call> m_calls;
    Routes* m_next = nullptr;
    AccountRoutes* m_nextAccount = nullptr;
    ExamRoutes* m_nextExam = nullptr;
    DrillRoutes* m_nextDrill = nullptr;
};
