#include "game/career/RideResult.h"

namespace fc {

RideResult RideResult::TakeFromController() {
    return {};
}

} // namespace fc
