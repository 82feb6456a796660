#pragma once

#include "services/analytics/Analytics.h"

namespace fc {

/// The parameters of one kind of analytics event.
class IFirebaseModel {
public:
    virtual ~IFirebaseModel() = default;

    virtual services::EventParameters GetFirebaseParameters() const = 0;
};

} // namespace fc
