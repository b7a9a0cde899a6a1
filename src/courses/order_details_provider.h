#pragma once

#include "core/holder.h"

// The holder the order detail pages watch; it holds nothing and never notifies, so those pages keep
// showing the order they were opened with.
class OrderDetailsProvider : public Holder {
    Q_OBJECT
public:
    using Holder::Holder;
};
