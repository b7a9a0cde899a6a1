#include "holder_table.h"

#include "core/holder_registry.h"
#include "shell/home_screen_provider.h"
#include "shell/notifications_list_provider.h"

void HolderTable::registerAll(HolderRegistry& registry)
{
    registry.add<HomeScreenProvider>();
    registry.add<NotificationsListProvider>();
}
