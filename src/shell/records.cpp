/*
 * Supplies JSON reading and writing for the records declared in records.h. The macro lines cover
 * the plain records. PracticeTest's two members forward to json::fromJson and json::toJson.
 */
#include "records.h"

namespace shell {

QUORVIA_JSON_RECORD_IO(Testimonials)
QUORVIA_JSON_RECORD_IO(Banners)
QUORVIA_JSON_RECORD_IO(Topic)
QUORVIA_JSON_RECORD_IO(Faculty)
QUORVIA_JSON_RECORD_IO(Lectures)
QUORVIA_JSON_RECORD_IO(Category)
QUORVIA_JSON_RECORD_IO(Blogs)
QUORVIA_JSON_RECORD_IO(Notifications)
QUORVIA_JSON_RECORD_IO(Courses)
QUORVIA_JSON_RECORD_IO(Purchase)
QUORVIA_JSON_RECORD_IO(HomeModel)
QUORVIA_JSON_RECORD_IO(NotificationsModel)

template<int ListNumber>
PracticeTest<ListNumber> PracticeTest<ListNumber>::fromJson(const QJsonObject& object)
{
    return json::fromJson<PracticeTest>(object);
}

template<int ListNumber> QByteArray PracticeTest<ListNumber>::toJson() const
{
    return json::toJson(*this);
}

// These instantiate exactly the two list numbers that the header declares extern, and only their
// members get compiled.
template struct PracticeTest<1>;
template struct PracticeTest<2>;

} // namespace shell
