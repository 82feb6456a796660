/*
 * Answers what a car costs, what factor its category earns, and which cars a garage list holds in
 * which order. Two constant tables hold the local figures. GetCarPrice lets the data from
 * FirebaseManager replace and scale the table's price, while the sorted lists use the table alone.
 * The lists start from the rows of CarDefaults, so a new model needs a row there to be listed and
 * one in kCarPrices to have a table price.
 */
#include "game/catalogue/CarPrices.h"

#include "game/catalogue/CarDefaults.h"
#include "game/outreach/FirebaseManager.h"

#include <algorithm>
#include <utility>

namespace fc {
namespace {

struct CarPrice {
    CarName carName;
    int price;
};

struct CarMoneyMultiplier {
    CarCategory category;
    float multiplier;
};

constexpr CarMoneyMultiplier kCarMoneyMultipliers[] = {
    {CarCategory::Regular, 1},  {CarCategory::SUV, 1.5f},   {CarCategory::Performance, 2}, {CarCategory::Luxury, 2.5f},
    {CarCategory::Supercar, 3}, {CarCategory::Hypercar, 5}, {CarCategory::Exclusive, 4},   {CarCategory::Limousine, 6},
};

// Searched by carName, so the order of the rows has no effect on a price or on a list.
constexpr CarPrice kCarPrices[] = {
    {CarName::AudiA8, 7000},
    {CarName::BugattiChiron, 500000},
    {CarName::DodgeRamRebel, 9800},
    {CarName::DodgeChallenger, 28000},
    {CarName::MiniCooper, 3500},
    {CarName::VWGolf7GTi, 5500},
    {CarName::BMWX52019, 12000},
    {CarName::BMWX72019, 15300},
    {CarName::MercedesGLE2019, 15900},
    {CarName::MercedesE63AMG, 7800},
    {CarName::RollsRoycePhantom2015, 70500},
    {CarName::BMWG30, 8300},
    {CarName::BentleyMulsanne, 68000},
    {CarName::AcuraRDX, 9500},
    {CarName::BMWi3, 4700},
    {CarName::FerrariGTC4Lusso, 36700},
    {CarName::CrownVicTaxi, 3000},
    {CarName::ToyotaSupra2020, 25000},
    {CarName::CadillacCT6V, 8500},
    {CarName::AstonMartinVantage, 150000},
    {CarName::BMWG20, 6000},
    {CarName::NissanGTRNismo, 32000},
    {CarName::BugattiDivo, 600000},
    {CarName::Maserati, 29000},
    {CarName::PorscheCayenne, 17000},
    {CarName::VolvoS60, 5800},
    {CarName::DaciaDuster, 8600},
    {CarName::BMWX4M, 11500},
    {CarName::FiatAbarth, 5000},
    {CarName::MercedesAMGA35, 6400},
    {CarName::BMWM2, 6700},
    {CarName::LamborghiniHuracan, 165000},
    {CarName::Ferrari812, 160000},
    {CarName::KiaStinger, 6100},
    {CarName::CadillacXT4, 16500},
    {CarName::AudiRS3, 6500},
    {CarName::PorscheTaycan, 38000},
    {CarName::Ferrari488Pista, 180000},
    {CarName::RollsRoyceCullinan, 90000},
    {CarName::HondaCivicTypeR, 5200},
    {CarName::AudiQ8, 13000},
    {CarName::MercedesAMGGT4Door, 61000},
    {CarName::MercedesG63AMG, 24000},
    {CarName::AudiRS6, 27000},
    {CarName::RangeRoverVelar, 16800},
    {CarName::Cybertruck, 24500},
    {CarName::ChevroletImpala, 7100},
    {CarName::Porsche911, 30000},
    {CarName::ChevroletC3, 26000},
    {CarName::FerrariF40, 155000},
    {CarName::ChevroletBelAir, 62000},
    {CarName::BMWE30, 6200},
    {CarName::JaguarIPace, 18000},
    {CarName::GMC150, 10000},
    {CarName::JeepSRT8, 22000},
    {CarName::VWAtlas, 8900},
    {CarName::Nissan240Z, 6500},
    {CarName::TeslaModel3, 6450},
    {CarName::PorscheTaycanCrossTurismo, 70000},
    {CarName::VWArteon, 5900},
    {CarName::FerrariRoma, 170000},
    {CarName::LincolnNavigator, 23000},
    {CarName::KoenigseggGemera, 550000},
    {CarName::MercedesEQS, 50000},
    {CarName::SkodaOctaviaVRS, 5600},
    {CarName::TeslaModelX, 50000},
    {CarName::MazdaMX30, 50000},
    {CarName::AlfaRomeoGiulia, 30000},
    {CarName::AstonMartinDBX, 162000},
    {CarName::AudiETronCrossover, 22000},
    {CarName::BentleyEXP100GT, 100000},
    {CarName::LykanHypersport, 450000},
    {CarName::CadillacCT6V_Limousine, 69420},
    {CarName::CadillacEscalade_Limousine, 69420},
    {CarName::MercedesG63_Limousine, 69420},
    {CarName::RollsRoycePhantom_Limousine, 69420},
    {CarName::CadillacEscalade, 25000},
    {CarName::JaguarFType, 30000},
    {CarName::LamborghiniAventadorSVJ, 225000},
    {CarName::LandRoverDefender, 16000},
    {CarName::MercedesEQA, 6450},
    {CarName::Peugeot2008, 9600},
    {CarName::TeslaRoadster, 155000},
    {CarName::ChevroletBelAir_Limousine, 69420},
};

// A model without a row counts as 0, which puts it ahead of the priced cars of its category in the
// lists.
int TablePrice(CarName car) {
    const auto row = std::ranges::find(kCarPrices, car, &CarPrice::carName);
    return row != std::end(kCarPrices) ? row->price : 0;
}

// Filters the catalogue by category and sorts what is left; the public lists differ only in the
// predicate they pass.
template <class Predicate>
std::vector<CarName> SortedCarsWhere(Predicate wanted) {
    std::vector<CarName> cars;
    for (const CarCharacteristics& row : CarDefaults::CharacteristicsEnumerable()) {
        if (wanted(row.category))
            cars.push_back(row.carName);
    }
    // Compares pairs of category and table price, so the price decides only within a category, and
    // the categories follow the order of their enum values. Being stable, the sort leaves ties in
    // catalogue order: MercedesEQA and TeslaModel3 are both Regular at 6450, and MercedesEQA comes
    // first.
    std::ranges::stable_sort(cars, {}, [](CarName car) {
        return std::pair(CarDefaults::GetCarCaracteristics(car).category, TablePrice(car));
    });
    return cars;
}

} // namespace

// A category without an entry gets 1, which leaves an amount as it is.
float CarPrices::GetCarMultiplier(CarCategory category) {
    const auto row = std::ranges::find(kCarMoneyMultipliers, category, &CarMoneyMultiplier::category);
    return row != std::end(kCarMoneyMultipliers) ? row->multiplier : 1.0f;
}

int CarPrices::GetCarPrice(CarName car) {
    int basePrice = TablePrice(car);
    // remote.id is compared with the number of the CarName. The loop goes on after a match, so of
    // two entries with the same id the last one counts.
    for (const RemoteCarData& remote : FirebaseManager::RemoteCarsData()) {
        if (remote.id == static_cast<int>(car))
            basePrice = remote.credits;
    }
    // The cast drops the fraction: a base price of 6450 with a multiplier of 1.125 makes 7256.25
    // and returns 7256.
    return static_cast<int>(static_cast<float>(basePrice) * FirebaseManager::RemoteConfigsValues().CarPricesMultiplier);
}

// Empty for a category that no catalogue row has, such as Exclusive.
std::vector<CarName> CarPrices::GetSortedCars(CarCategory category) {
    return SortedCarsWhere([category](CarCategory candidate) { return candidate == category; });
}

std::vector<CarName> CarPrices::GetSortedCars() {
    return SortedCarsWhere([](CarCategory candidate) { return candidate != CarCategory::Limousine; });
}

std::vector<CarName> CarPrices::GetSortedLimousines() {
    return GetSortedCars(CarCategory::Limousine);
}

} // namespace fc
