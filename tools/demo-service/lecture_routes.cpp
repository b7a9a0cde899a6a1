#include "demo_routes.h"

#include "demo_service.h"

void addLectureRoutes(DemoService&, const QDir&) {}
