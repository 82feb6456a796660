#pragma once

namespace fc {

/// What the station popups charge, from the car's fractions of fuel, damage and dirt (each 0 to 1). Every price is at
/// least 1.
struct RefillPrice {
    int money = 1;
    int coins = 1;
};

/// At a pump the tank costs less than on the road, where an empty one has to be brought out to the car.
RefillPrice PriceOfRefill(float fuel);
int PriceOfRepair(float damage);
int PriceOfWash(float dirt);

/// A purchase needs more than the price in hand.
constexpr bool CanAfford(int price, int balance) {
    return price < balance;
}

} // namespace fc
