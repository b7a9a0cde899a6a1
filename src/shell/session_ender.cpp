#include "session_ender.h"

#include "menue_proveder.h"
#include "pages.h"

#include "core/holder_registry.h"
#include "core/routes.h"
#include "core/session.h"
#include "core/session_store.h"
#include "core/student_data_owner.h"

QCoro::Task<> SessionEnder::endSession(bool phoneLogout)
{
    HolderRegistry& registry = holders();
    session().forgetStudent();
    if (phoneLogout)
        session().examCategoryId = 0;
    registry.forEachCreated([](QObject* holder) {
        if (auto* owner = dynamic_cast<StudentDataOwner*>(holder))
            owner->dropStudentData();
    });
    // The lecture chosen for the desktop player went with the student's data: the pane leaves it.
    if (registry.isCreated<MenueProveder>()) {
        MenueProveder& menu = registry.get<MenueProveder>();
        if (menu.videoType() == shell::screens::playVideoType)
            menu.videoTypeData(QString());
    }
    Routes::current().restartAtLogin();
    co_await SessionStore(*registry.service<Preferences>(), *registry.service<CredentialStore>()).clear();
}
