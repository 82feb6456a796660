/*
 * Builds a car's sale from its full and reduced prices, deriving the percentages.
 */
#include "game/core/state/SaleCar.h"

#include <cmath>

namespace fc {
namespace {

float WholePercentOff(float fullPrice, float salePrice) {
    // The fraction is cut off, not rounded: 300 reduced to 200 is 33.3 percent and gives 33.
    return std::trunc(100.0f - salePrice / fullPrice * 100.0f);
}

} // namespace

SaleCar::SaleCar(CarName car, float fullCoins, float fullCredits, float saleCoins, float saleCredits)
    : carName(car), coinsDiscount(WholePercentOff(fullCoins, saleCoins)),
      creditsDiscount(WholePercentOff(fullCredits, saleCredits)), fullValueCredits(fullCredits),
      fullValueCoins(fullCoins), discValueCredits(saleCredits), discValueCoins(saleCoins) {}

} // namespace fc
