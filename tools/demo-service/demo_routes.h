#pragma once

#include <QDir>

class DemoService;

// The sample endpoints of each feature, added to the route table at start-up. Each reads its sample
// data from its own folder under dataDir and keeps its own in-memory state.
void addExamCatalogueRoutes(DemoService& service, const QDir& dataDir);
void addExamSessionRoutes(DemoService& service, const QDir& dataDir);
void addDrillRoutes(DemoService& service, const QDir& dataDir);
void addCourseRoutes(DemoService& service, const QDir& dataDir);
void addLectureRoutes(DemoService& service, const QDir& dataDir);
