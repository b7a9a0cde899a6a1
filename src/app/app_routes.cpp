/*
 * Hands this single object to the registry as the implementation of each of the four route
 * interfaces.
 */
#include "app_routes.h"

#include "core/holder_registry.h"

void AppRoutes::provideTo(HolderRegistry& registry)
{
    registry.provide<Routes>(this);
    registry.provide<AccountRoutes>(this);
    registry.provide<ExamRoutes>(this);
    registry.provide<DrillRoutes>(this);
}
