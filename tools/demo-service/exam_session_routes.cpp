#include "demo_routes.h"

#include "demo_service.h"

void addExamSessionRoutes(DemoService&, const QDir&) {}
