#include "demo_routes.h"

#include "demo_service.h"

void addExamCatalogueRoutes(DemoService&, const QDir&) {}
