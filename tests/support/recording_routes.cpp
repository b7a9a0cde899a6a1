/*
 * Each route call is recorded as a name plus an argument map and announced by routed, then handed
 * to the forwarding target for that call's interface. Core routes go to m_next, profile completion
 * goes to m_nextAccount, exam routes go to m_nextExam and drill routes go to m_nextDrill. Each
 * target stays null until forwardTo sets it, and until then the call is only recorded. Recording
 * comes before forwarding, so a test sees the call even when the next routes open nothing.
 */
#include "recording_routes.h"

#include "accounts/page_names.h"
#include "core/holder_registry.h"
#include "drills/page_names.h"
#include "exams/page_names.h"

// Keeps only the names, in call order, and drops the arguments; two showExam calls give two
// entries.
QStringList RecordingRoutes::routes() const
{
    QStringList names;
    for (const Call& call : m_calls)
        names << call.route;
    return names;
}

// One object is registered under all four interfaces, so a holder looking up any of them reaches
// this recorder and its single call list.
void RecordingRoutes::provideTo(HolderRegistry& registry)
{
    registry.provide<Routes>(this);
    registry.provide<AccountRoutes>(this);
    registry.provide<ExamRoutes>(this);
    registry.provide<DrillRoutes>(this);
}

// Appends before emitting, so a slot connected to routed already finds the call in calls().
void RecordingRoutes::record(const QString& route, const QVariantMap& args)
{
    m_calls.append({route, args});
    emit routed(route, args);
}

void RecordingRoutes::showLogin()
{
    record(QStringLiteral("showLogin"));
    if (m_next)
        m_next->showLogin();
}

void RecordingRoutes::restartAtLogin()
{
    record(QStringLiteral("restartAtLogin"));
    if (m_next)
        m_next->restartAtLogin();
}

void RecordingRoutes::showHome()
{
    record(QStringLiteral("showHome"));
    if (m_next)
        m_next->showHome();
}

void RecordingRoutes::goHome()
{
    record(QStringLiteral("goHome"));
    if (m_next)
        m_next->goHome();
}

void RecordingRoutes::showProfileCompletion(const accounts::pages::ProfileCompletionArgs& args)
{
    record(QStringLiteral("showProfileCompletion"), args.toArgs());
    if (m_nextAccount)
        m_nextAccount->showProfileCompletion(args);
}

void RecordingRoutes::reloadDashboard()
{
    record(QStringLiteral("reloadDashboard"));
    if (m_next)
        m_next->reloadDashboard();
}

void RecordingRoutes::reloadNotifications()
{
    record(QStringLiteral("reloadNotifications"));
    if (m_next)
        m_next->reloadNotifications();
}

void RecordingRoutes::showExam()
{
    record(QStringLiteral("showExam"));
    if (m_nextExam)
        m_nextExam->showExam();
}

void RecordingRoutes::showScore(const exams::pages::ScoreArgs& args)
{
    record(QStringLiteral("showScore"), args.toArgs());
    if (m_nextExam)
        m_nextExam->showScore(args);
}

void RecordingRoutes::showCourseCatalogue()
{
    record(QStringLiteral("showCourseCatalogue"));
    if (m_next)
        m_next->showCourseCatalogue();
}

void RecordingRoutes::showDrill(const drills::pages::DrillArgs& args)
{
    // The argument map is built here instead of through toArgs. SpeedMath is written as
    // "speed-math" and every other drill as "vocabulary", with testCount alongside. For example,
    // SpeedMath with testCount 10 records {drill: "speed-math", testCount: 10}.
    const bool speedMath = args.drill == drills::pages::Drill::SpeedMath;
    record(QStringLiteral("showDrill"), {{QStringLiteral("drill"), speedMath ? QStringLiteral("speed-math")
                                                                             : QStringLiteral("vocabulary")},
                                         {QStringLiteral("testCount"), args.testCount}});
    if (m_nextDrill)
        m_nextDrill->showDrill(args);
}

void RecordingRoutes::showDrillResult(const drills::pages::DrillResultArgs& args)
{
    record(QStringLiteral("showDrillResult"), args.toArgs());
    if (m_nextDrill)
        m_nextDrill->showDrillResult(args);
}
