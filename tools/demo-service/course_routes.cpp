#include "demo_routes.h"

#include "demo_service.h"

void addCourseRoutes(DemoService&, const QDir&) {}
