#include "records.h"

// The readers and writers are instantiated here once, so the pages that include the records do not
// each compile the whole dashboard table.
#define SHELL_RECORD_IO(Type)                                                                                \
    Type Type::fromJson(const QJsonObject& object)                                                           \
    {                                                                                                        \
        return json::fromJson<Type>(object);                                                                 \
    }                                                                                                        \
    QByteArray Type::toJson() const                                                                          \
    {                                                                                                        \
        return json::toJson(*this);                                                                          \
    }

namespace shell {

SHELL_RECORD_IO(Testimonials)
SHELL_RECORD_IO(Banners)
SHELL_RECORD_IO(Topic)
SHELL_RECORD_IO(Faculty)
SHELL_RECORD_IO(Lectures)
SHELL_RECORD_IO(Category)
SHELL_RECORD_IO(Blogs)
SHELL_RECORD_IO(Notifications)
SHELL_RECORD_IO(Courses)
SHELL_RECORD_IO(Purchase)
SHELL_RECORD_IO(HomeModel)
SHELL_RECORD_IO(NotificationsModel)

template<int ListNumber>
PracticeTest<ListNumber> PracticeTest<ListNumber>::fromJson(const QJsonObject& object)
{
    return json::fromJson<PracticeTest>(object);
}

template<int ListNumber> QByteArray PracticeTest<ListNumber>::toJson() const
{
    return json::toJson(*this);
}

template struct PracticeTest<1>;
template struct PracticeTest<2>;

} // namespace shell
