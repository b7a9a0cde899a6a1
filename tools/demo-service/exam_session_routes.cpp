/*
 * Registers the exam routes on one shared ExamAttempts. The catalogue routes get it through a
 * pointer to const so they can read the students' attempt flags. The five session endpoints each
 * call one member function on it, which keeps every start, save, pause, submit and result on the
 * same attempts.
 */
#include "demo_routes.h"

#include "demo_service.h"
#include "exam_attempts.h"

#include <memory>
#include <utility>

// The exam endpoints share one set of attempts, owned by the routes for the service's life.
void addExamRoutes(DemoService& service, const QDir& dataDir)
{
    auto attempts = std::make_shared<ExamAttempts>(dataDir);
    addExamCatalogueRoutes(service, dataDir, attempts);
    using Handler = HttpResponse (ExamAttempts::*)(const HttpRequest&);
    // Each path is bound to a pointer to an ExamAttempts member, so all five routes share one
    // lambda shape.
    const std::pair<const char*, Handler> endpoints[] = {
        {"/api/start-test", &ExamAttempts::start},   {"/api/save-answer", &ExamAttempts::save},
        {"/api/pause-test", &ExamAttempts::pause},   {"/api/end-test", &ExamAttempts::end},
        {"/api/test-result", &ExamAttempts::result},
    };
    for (const auto& [path, handler] : endpoints)
        service.addRoute("POST", QString::fromLatin1(path),
                         [attempts, handler](const HttpRequest& r) { return (attempts.get()->*handler)(r); });
}
