#include "session_ender.h"

#include "menue_proveder.h"
#include "menus_proveder.h"
#include "page_names.h"

#include "core/holder_registry.h"
#include "core/routes.h"
#include "core/session.h"
#include "core/session_store.h"
#include "core/student_data_owner.h"
#include "platform/video_engine.h"

QCoro::Task<> SessionEnder::endSession(bool phoneLogout)
{
    HolderRegistry& registry = holders();
    session().forgetStudent();
    if (phoneLogout)
        session().examCategoryId = 0;
    // No video sounds on behind the login page, whichever page played it.
    if (VideoEngine* video = registry.service<VideoEngine>())
        video->stopAll();
    registry.forEachCreated([](QObject* holder) {
        if (auto* owner = dynamic_cast<StudentDataOwner*>(holder))
            owner->dropStudentData();
    });
    // The next session starts on the dashboard, not on a pane (or the lecture player) whose data was
    // this student's.
    if (registry.isCreated<MenueProveder>())
        registry.get<MenueProveder>().updateScreen(shell::screens::Home);
    if (registry.isCreated<MenusProveder>())
        registry.get<MenusProveder>().showData(shell::screens::Home);
    // The stores are empty before the login page opens: it must find no saved password to pre-fill.
    co_await SessionStore(*registry.service<Preferences>(), *registry.service<CredentialStore>()).clear();
    Routes::current().restartAtLogin();
}
