#pragma once

#include "engine/scene/Component.h"

namespace fc {

/// On the trigger just past a stop line. The object's first child lies upstream, so a car that enters nearer to the
/// child than to the trigger is passing the signal rather than coming the other way.
class IntersectionTriggerColor : public Component {
public:
    /// False during Yellow.
    bool isRed = false;
};

} // namespace fc
