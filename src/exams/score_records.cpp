/*
 * Converts a test-result record to and from JSON through the generic record helpers.
 */
#include "score_records.h"

namespace score {

Result Result::fromJson(const QJsonObject& object)
{
    return json::fromJson<Result>(object);
}

QByteArray Result::toJson() const
{
    return json::toJson(*this);
}

} // namespace score
