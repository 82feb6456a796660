/*
 * Keeps one price table for the rims and derives both the price lookup and the shop's order from
 * it. A rim with no row costs 0 and does not appear in the sorted list, so a new model needs a row
 * here as well as its enum entry.
 */
#include "game/catalogue/RimPrices.h"

#include <algorithm>

namespace fc {
namespace {

struct RimPrice {
    WheelName wheelName;
    int price;
};

// Rims of equal price are offered in this order.
constexpr RimPrice kRimPrices[] = {
    {WheelName::Agera, 100},
    {WheelName::AudiA5, 60},
    {WheelName::AudiS4, 60},
    {WheelName::AvantGrand, 60},
    {WheelName::DaciaWheels, 50},
    {WheelName::Rotiform, 70},
    {WheelName::UltimaGTR, 70},
    {WheelName::Van, 50},
    {WheelName::VIPmodula, 80},
    {WheelName::VossenHC, 80},
    {WheelName::VPS, 80},
    {WheelName::Wheels1, 90},
    {WheelName::Wheels2, 90},
    {WheelName::Wheels3, 90},
    {WheelName::Wheels4, 100},
    {WheelName::Works3s, 100},
    {WheelName::Cybertruck, 150},
    {WheelName::HREFlowFormFF11, 150},
    {WheelName::HREForged305, 150},
    {WheelName::MomoRevenge, 150},
    {WheelName::VolkRacingTE37, 150},
    {WheelName::VossenForgedCG206T, 150},
    {WheelName::VossenForgedMLR1, 150},
    {WheelName::QZ_Konig_Ultraform, 160},
    {WheelName::QZ_DodgeCharger_Wheel, 165},
    {WheelName::QZ_BR_Solid, 200},
    {WheelName::QZ_BR_Baker, 210},
    {WheelName::QZ_BR_Armory, 225},
    {WheelName::QZ_BR_Abrams, 250},
    {WheelName::QZ_BR_Midhill, 265},
    {WheelName::QZ_BR_Mission, 280},
    {WheelName::QZ_HRE_Forged_RS308M, 300},
    {WheelName::QZ_MAK_Koln, 500},
    {WheelName::QZ_ClassicRim_2, 520},
    {WheelName::QZ_ClassicRim_1, 525},
    {WheelName::QZ_ClassicRim_Spokes, 540},
    {WheelName::QZ_ClassicRim_Shelby, 550},
    {WheelName::QZ_ClassicRim_3, 560},
    {WheelName::QZ_MAK_Fivestar, 600},
    {WheelName::QZ_GMP_Italia_Angel, 750},
    {WheelName::QZ_Vorsteiner_Forged_VFN_512, 1000},
};

} // namespace

// Searches the rows one by one and compares the model, so the table may stand in any order. A
// result of 0 can mean that the rim has no row.
int RimPrices::GetWheelPrice(WheelName wheel) {
    const auto row = std::ranges::find(kRimPrices, wheel, &RimPrice::wheelName);
    return row != std::end(kRimPrices) ? row->price : 0;
}

// Builds and sorts a new list at each call; the caller owns it and may change it freely.
std::vector<WheelName> RimPrices::GetSortedWheels() {
    std::vector<WheelName> wheels;
    for (const RimPrice& row : kRimPrices)
        wheels.push_back(row.wheelName);
    // The sort must be stable to keep table order among equal prices: DaciaWheels and Van, both
    // 50, come first in that order, then AudiA5, AudiS4 and AvantGrand at 60.
    std::ranges::stable_sort(wheels, {}, GetWheelPrice);
    return wheels;
}

} // namespace fc
