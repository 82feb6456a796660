#include "game/catalogue/CarCategoryText.h"

#include "game/core/text/TextLoaderManager.h"

#include <array>

namespace fc {
namespace {

/// The keys of the text table, by category; the garage's list buttons use the same ones.
constexpr std::array<const char*, 8> kTextKeys{"RegularCars",  "SUVCars",      "Performance", "LuxuryCars",
                                               "SupercarCars", "HypercarCars", "Exclusive",   "Limousine"};

} // namespace

std::string CarCategoryText(CarCategory category) {
    return TextLoaderManager::GetText(kTextKeys.at(static_cast<std::size_t>(category)));
}

} // namespace fc
