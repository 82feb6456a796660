#pragma once

#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"

namespace fc::services {

/// The root of a screen that belongs to a service. The game is suspended behind it, as it is on a phone.
class PlatformScreen : public Component {
public:
    virtual void Close() { Destroy(&Owner()); }

    void OnCreate() override { Time::SetSuspended(true); }
    void OnDestroy() override { Time::SetSuspended(false); }
};

} // namespace fc::services
