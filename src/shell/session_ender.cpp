#include "session_ender.h"

#include "shell_pages.h"

#include "core/holder_registry.h"
#include "core/session.h"
#include "core/session_store.h"
#include "core/student_data_owner.h"
#include "widgets/navigator.h"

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
    if (Navigator* navigator = registry.service<Navigator>()) {
        navigator->resetToBottom();
        navigator->open(ShellPages::loginPage());
    }
    co_await SessionStore(*registry.service<Preferences>(), *registry.service<CredentialStore>()).clear();
}
