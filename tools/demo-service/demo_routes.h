#pragma once

#include <QDir>

#include <memory>

class DemoService;
class ExamAttempts;

// The sample endpoints of each feature, added to the route table at start-up. Each reads its sample
// data from its own folder under dataDir and keeps its own in-memory state.
// The exam catalogue and sessions share one set of attempts: the test lists show the student's own.
void addExamRoutes(DemoService& service, const QDir& dataDir);
void addExamCatalogueRoutes(DemoService& service, const QDir& dataDir,
                            std::shared_ptr<const ExamAttempts> attempts);
void addDrillRoutes(DemoService& service, const QDir& dataDir);
void addCourseRoutes(DemoService& service, const QDir& dataDir);
void addLectureRoutes(DemoService& service, const QDir& dataDir);
