#pragma once

#include "core/holder.h"
#include "core/json_record.h"

#include <tuple>

namespace shell {

// A state and a city of the address forms the service once had; declared, never filled.
struct StateData {
    static constexpr auto fields() { return std::tuple{}; }
    QUORVIA_JSON_RECORD(StateData)
};
struct DataList {
    static constexpr auto fields() { return std::tuple{}; }
    QUORVIA_JSON_RECORD(DataList)
};

} // namespace shell

// Registered with the other app-wide holders, but it holds nothing and no page looks it up; its two
// record types are StateData (a state) and DataList (a city).
class StateAndCityProvider : public Holder {
    Q_OBJECT
public:
    using Holder::Holder;
};
