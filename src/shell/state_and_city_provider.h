#pragma once

#include "core/holder.h"

// Registered with the other app-wide holders, but it holds nothing and no page looks it up.
class StateAndCityProvider : public Holder {
    Q_OBJECT
public:
    using Holder::Holder;
};
