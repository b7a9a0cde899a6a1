#pragma once

#include "accounts/account_routes.h"
#include "core/provided_interfaces.h"
#include "core/routes.h"
#include "drills/drill_routes.h"
#include "exams/exam_routes.h"

// Every destination of the holders' flows: core's and each feature's. Both screen sets' routes, and the
// application's that chooses between them, implement them all; provideTo() makes them the routes of
// every one of these interfaces.
class AppRoutes : public ProvidedInterfaces<Routes, AccountRoutes, ExamRoutes, DrillRoutes> {};
