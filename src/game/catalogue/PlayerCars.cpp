/*
 * Builds factory-fresh car records and brings stored ones back within their rules. A car is
 * repaired against a fresh record of the same model, so the catalogue row decides both the
 * defaults and the number of colour slots. The garage repairs its cars first and its two
 * selections afterwards, because the selected car must be one of those that were kept.
 */
#include "game/catalogue/PlayerCars.h"

#include "game/catalogue/CarDefaults.h"

#include <algorithm>
#include <utility>

namespace fc {
namespace {

constexpr char kFactoryPlate[] = "FARE 01";

bool IsLimousine(CarName car) {
    return CarDefaults::IsCarInCategory(CarCategory::Limousine, car);
}

// A finite number is clamped, so a fuel of 1.7 becomes 1. NaN and the infinities say nothing about
// the car and give way to `fresh`.
void RepairFraction(float& fraction, float fresh) {
    fraction = std::isfinite(fraction) ? Clamp01(fraction) : fresh;
}

// One bad channel replaces the whole colour: (1200, 0, 0) becomes `fresh`, not (1000, 0, 0), since
// clamping could yield a hue nobody chose.
void RepairColor(CustomColor& color, CustomColor fresh) {
    const auto [least, most] = std::minmax({color.r, color.g, color.b, color.a});
    if (least < 0 || most > CustomColor::kFull)
        color = fresh;
}

// Leaves exactly as many slots as `fresh` has. With three fresh and five stored, three are checked
// and two are cut; with one stored, two are filled in.
void RepairColors(std::vector<CustomColor>& colors, const std::vector<CustomColor>& fresh) {
    for (std::size_t slot = 0; slot < fresh.size(); ++slot) {
        if (slot < colors.size())
            RepairColor(colors[slot], fresh[slot]);
        else
            colors.push_back(fresh[slot]);
    }
    colors.resize(fresh.size());
}

} // namespace

std::vector<CustomColor> UpgradeVisual::FirstTaxiColors() const {
    std::vector<CustomColor> colors = bodyColor;
    // `at` throws on an empty list, so the car needs at least one body colour.
    colors.at(0) = CarDefaults::kTaxiYellow;
    return colors;
}

MyCar MyCar::Fresh(CarName name) {
    const CarCharacteristics& factory = CarDefaults::GetCarCaracteristics(name);
    return {.name = name,
            .selectedWheel = factory.defaultWheel,
            .upgradeVisual = {.ownedWheels = {factory.defaultWheel},
                              .text = kFactoryPlate,
                              .bodyColor = factory.bodyColor,
                              .wheelColor = factory.rimColor,
                              .caliperColor = factory.caliperColor,
                              .textColor = CustomColor(kBlack)}};
}

bool MyCar::Repair() {
    // A number outside the enum has no catalogue row to repair from, so this test comes before
    // `Fresh`.
    if (!EnumFromInt<CarName>(ToInt(name)))
        return false;

    const MyCar fresh = Fresh(name);
    RepairFraction(damage, fresh.damage);
    RepairFraction(fuel, fresh.fuel);
    RepairFraction(clean, fresh.clean);
    if (!EnumFromInt<WheelName>(ToInt(selectedWheel)))
        selectedWheel = fresh.selectedWheel;

    UpgradeVisual& looks = upgradeVisual;
    if (std::ranges::count(looks.ownedWheels, fresh.selectedWheel) == 0)
        looks.ownedWheels.insert(looks.ownedWheels.begin(), fresh.selectedWheel);
    // The body goes before the taxi colours, whose replacements are copied from the repaired body
    // list, slot count included.
    RepairColors(looks.bodyColor, fresh.upgradeVisual.bodyColor);
    if (!looks.taxiColor.empty())
        RepairColors(looks.taxiColor, looks.FirstTaxiColors());
    RepairColor(looks.wheelColor, fresh.upgradeVisual.wheelColor);
    RepairColor(looks.caliperColor, fresh.upgradeVisual.caliperColor);
    RepairColor(looks.textColor, fresh.upgradeVisual.textColor);
    return true;
}

// Points into `ownedCars`, so adding or removing a car can leave it dangling.
MyCar* PlayerCars::Find(CarName name) {
    const auto car = std::ranges::find(ownedCars, name, &MyCar::name);
    return car != ownedCars.end() ? &*car : nullptr;
}

void PlayerCars::Repair() {
    // The list is emptied first, so `Find` sees only the cars already kept: of two records for one
    // model the first sound one wins, and the order bought survives.
    for (MyCar& car : std::exchange(ownedCars, {}))
        if (car.Repair() && !Find(car.name))
            ownedCars.push_back(std::move(car));

    if (!Find(selectedCar) || IsLimousine(selectedCar)) {
        selectedCar = kDefaultCar;
        // The default car may be owned already, for instance when the selection was a limousine,
        // and must not be added twice.
        if (!Find(kDefaultCar))
            ownedCars.push_back(MyCar::Fresh(kDefaultCar));
    }
    if (!IsLimousine(selectedLimousine))
        selectedLimousine = kDefaultLimousine;
}

} // namespace fc
