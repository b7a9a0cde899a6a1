#pragma once

#include "accounts/account_routes.h"
#include "core/routes.h"
#include "drills/drill_routes.h"
#include "exams/exam_routes.h"

class HolderRegistry;

// Every destination of the holders' flows: core's and each feature's. Both screen sets' routes, and the
// application's that chooses between them, implement them all.
class AppRoutes : public Routes, public AccountRoutes, public ExamRoutes, public DrillRoutes {
public:
    // Makes these the routes of every interface that the registry's holders look up.
    void provideTo(HolderRegistry& registry);
};
