#pragma once

#include "game/catalogue/CarCategory.h"

#include <string>

namespace fc {

/// The category as the player reads it, in the current language.
std::string CarCategoryText(CarCategory category);

} // namespace fc
