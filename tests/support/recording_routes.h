#pragma once

#include "core/routes.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantMap>

// The routes of holder tests: every call is recorded with its arguments, in order, and handed on to
// the routes given to forwardTo (the application's own, in page tests).
class RecordingRoutes : public QObject, public Routes {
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
    void forwardTo(Routes* next) { m_next = next; }

    void showLogin() override;
    void restartAtLogin() override;
    void showHome() override;
    void goHome() override;
    void showProfileCompletion(const accounts::pages::ProfileCompletionArgs& args) override;
    void reloadDashboard() override;
    void reloadNotifications() override;
    void showExam() override;
    void showScore(const exams::pages::ScoreArgs& args) override;
    void showCourseCatalogue() override;
    void showDrill(const drills::pages::DrillArgs& args) override;
    void showDrillResult(const drills::pages::DrillResultArgs& args) override;

signals:
    void routed(const QString& route, const QVariantMap& args);

private:
    void record(const QString& route, const QVariantMap& args = {});

    QList<Call> m_calls;
    Routes* m_next = nullptr;
};
