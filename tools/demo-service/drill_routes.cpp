#include "demo_routes.h"

#include "demo_service.h"

void addDrillRoutes(DemoService&, const QDir&) {}
