#pragma once

#include "game/catalogue/WheelName.h"

#include <vector>

namespace fc {

class RimPrices {
public:
    /// In coins.
    static int GetWheelPrice(WheelName wheel);
    /// Every rim, cheapest first.
    static std::vector<WheelName> GetSortedWheels();
};

} // namespace fc
