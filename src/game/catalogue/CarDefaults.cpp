/*
 * Builds one constant table of car models and answers questions about a model or a category from
 * it. The table is made on the first request and kept until the program ends, so references into
 * it stay valid and no method here changes a row. Questions about one model go through
 * GetCarCaracteristics, which searches by CarName and falls back to an empty row, while questions
 * about a category count over the rows. A new model needs a row in BuildCatalogue to be found here
 * and to appear in the lists of CarPrices.
 */
#include "game/catalogue/CarDefaults.h"

#include <algorithm>

namespace fc {
namespace {

// Row writes this into each model, so a model with a caliper colour of its own would need a new
// parameter there.
constexpr CustomColor kFactoryCaliperColor{518, 26, 35};
// Names for Row's isElectric argument, so that a table row shows its energy in words: BMWi3 passes
// kElectric, AudiA8 passes kFuel.
constexpr bool kFuel = false;
constexpr bool kElectric = true;

// One set of performance figures, filled by position: {280, 350, FWD, 1741} is 280 hp, 350 Nm, the
// drive FWD and 1741 kg. Swapping hp and nm still compiles, as both are plain ints.
struct Figures {
    int hp;
    int nm;
    Transmissions transmission;
    int kg;
};

// Expands the short table notation into a full row. The base and shown figures have the same type,
// so the compiler does not notice when they are swapped; they often differ, as with AcuraRDX,
// which has 280 hp in the base set and 272 in the shown one. rimGrey fills all three channels, 481
// becoming {481, 481, 481}, so this notation cannot express a tinted rim.
CarCharacteristics Row(CarName name, CarCategory category, WheelName rim, bool isElectric, Figures base, Figures shown,
                       int rimGrey, std::vector<CustomColor> bodyColors) {
    // Designated initialisers must follow the order in which CarCharacteristics declares its
    // members. A member that is left out here compiles and silently keeps its default, such as 0
    // for kgToShow.
    return {.carName = name,
            .category = category,
            .defaultWheel = rim,
            .defaultCaliper = CaliperName::BrakeDisk,
            .hp = base.hp,
            .nm = base.nm,
            .transmission = base.transmission,
            .kg = base.kg,
            .rimColor = {rimGrey, rimGrey, rimGrey},
            .caliperColor = kFactoryCaliperColor,
            .bodyColor = std::move(bodyColors),
            .hpToShow = shown.hp,
            .nmToShow = shown.nm,
            .transmissionToShow = shown.transmission,
            .kgToShow = shown.kg,
            .isElectric = isElectric};
}

// Lookups compare carName and work with any row order, but callers do see the order:
// CharacteristicsEnumerable hands the rows out as they stand, and the stable sort in CarPrices
// keeps it for models of equal category and price. List a model once only: a lookup stops at the
// first match, while the counts and the garage lists would take in both rows. The last argument
// holds one colour for each slot, so BugattiChiron has two and AcuraRDX one.
std::vector<CarCharacteristics> BuildCatalogue() {
    using enum CarName;
    using enum CarCategory;
    using enum Transmissions;
    // clang-format off
    return {
        // model, category, factory rim, energy,
        // {hp, Nm, drive, kg}, the same as the garage shows them, rim grey, body colours
        Row(AcuraRDX, SUV, WheelName::VossenHC, kFuel,
            {280, 350, FWD, 1741}, {272, 380, AWD, 1845}, 481, {{14, 139, 424}}),
        Row(AlfaRomeoGiulia, Regular, WheelName::VossenHC, kFuel,
            {280, 350, FWD, 1741}, {272, 380, AWD, 1845}, 481, {{1000, 544, 0}}),
        Row(AstonMartinDBX, SUV, WheelName::VossenHC, kFuel,
            {425, 570, RWD, 2150}, {425, 570, AWD, 2150}, 481, {{0, 469, 1000}}),
        Row(AstonMartinVantage, Supercar, WheelName::Wheels2, kFuel,
            {426, 470, RWD, 1630}, {426, 470, RWD, 1530}, 528, {{33, 43, 113}}),
        Row(AudiA8, Regular, WheelName::Agera, kFuel,
            {380, 500, RWD, 1834}, {335, 440, AWD, 2625}, 509, {{305, 320, 339}}),
        Row(AudiETronCrossover, SUV, WheelName::VossenHC, kElectric,
            {425, 570, RWD, 2150}, {425, 570, AWD, 2150}, 481, {{0, 469, 1000}}),
        Row(AudiQ8, SUV, WheelName::Agera, kFuel,
            {335, 500, RWD, 2145}, {335, 500, AWD, 2145}, 509, {{745, 338, 0}}),
        Row(AudiRS3, Regular, WheelName::Agera, kFuel,
            {400, 480, RWD, 1530}, {400, 480, AWD, 1530}, 509, {{745, 338, 0}}),
        Row(AudiRS6, Performance, WheelName::Agera, kFuel,
            {600, 800, RWD, 2075}, {600, 800, AWD, 2075}, 509, {{716, 5, 0}}),
        Row(BentleyEXP100GT, Luxury, WheelName::VPS, kElectric,
            {506, 752, RWD, 3200}, {506, 1020, AWD, 3200}, 575, {{412, 462, 422}}),
        Row(BentleyMulsanne, Luxury, WheelName::VPS, kFuel,
            {506, 752, RWD, 3200}, {506, 1020, AWD, 3200}, 575, {{35, 22, 537}}),
        Row(BMWE30, Regular, WheelName::Van, kFuel,
            {238, 280, RWD, 1200}, {238, 240, RWD, 1200}, 575, {{300, 370, 377}}),
        Row(BMWG20, Regular, WheelName::Wheels3, kFuel,
            {200, 330, RWD, 1460}, {258, 400, RWD, 1470}, 528, {{0, 88, 471}}),
        Row(BMWG30, Regular, WheelName::AudiS4, kFuel,
            {340, 480, RWD, 1555}, {340, 450, RWD, 1670}, 509, {{459, 533, 556}}),
        Row(BMWi3, Regular, WheelName::Agera, kElectric,
            {200, 300, RWD, 1440}, {300, 300, RWD, 1315}, 509, {{1000, 45, 0}}),
        Row(BMWM2, Regular, WheelName::AudiA5, kFuel,
            {370, 465, RWD, 1495}, {405, 550, RWD, 1657}, 509, {{107, 391, 735}}),
        Row(BMWX4M, SUV, WheelName::AudiS4, kFuel,
            {370, 465, RWD, 1999}, {480, 600, AWD, 1970}, 509, {{632, 25, 0}}),
        Row(BMWX52019, SUV, WheelName::AudiA5, kFuel,
            {523, 780, RWD, 2510}, {625, 750, AWD, 2385}, 509, {{64, 111, 509}}),
        Row(BMWX72019, SUV, WheelName::Wheels3, kFuel,
            {530, 760, RWD, 2535}, {456, 649, AWD, 2460}, 528, {{104, 153, 254}}),
        Row(BugattiChiron, Hypercar, WheelName::VossenHC, kFuel,
            {1500, 1600, AWD, 1995}, {1500, 1600, AWD, 1996}, 481, {{2, 334, 528}, {94, 94, 94}}),
        Row(BugattiDivo, Hypercar, WheelName::Rotiform, kFuel,
            {2100, 2240, AWD, 1995}, {1500, 1600, AWD, 1961}, 481, {{216, 237, 292}}),
        Row(CadillacCT6V, Regular, WheelName::Rotiform, kFuel,
            {405, 542, RWD, 1855}, {550, 640, AWD, 1995}, 481, {{613, 613, 613}}),
        Row(CadillacCT6V_Limousine, Limousine, WheelName::Rotiform, kFuel,
            {405, 542, RWD, 1855}, {550, 640, AWD, 1995}, 481, {{613, 613, 613}}),
        Row(CadillacEscalade, SUV, WheelName::AudiA5, kFuel,
            {420, 623, RWD, 2150}, {420, 623, RWD, 1995}, 509, {{0, 0, 0}}),
        Row(CadillacEscalade_Limousine, Limousine, WheelName::AudiA5, kFuel,
            {420, 623, RWD, 2150}, {420, 623, RWD, 1995}, 509, {{0, 0, 0}}),
        Row(CadillacXT4, SUV, WheelName::VossenHC, kFuel,
            {237, 350, FWD, 1660}, {237, 350, FWD, 1660}, 481, {{716, 199, 0}}),
        Row(ChevroletBelAir, Regular, WheelName::UltimaGTR, kFuel,
            {287, 393, RWD, 1540}, {287, 393, RWD, 1540}, 481, {{0, 816, 896}, {811, 811, 811}}),
        Row(ChevroletBelAir_Limousine, Limousine, WheelName::UltimaGTR, kFuel,
            {287, 393, RWD, 1540}, {287, 393, RWD, 1540}, 481, {{0, 816, 896}, {811, 811, 811}}),
        Row(ChevroletC3, Supercar, WheelName::Wheels2, kFuel,
            {537, 746, RWD, 1570}, {537, 746, RWD, 1570}, 528, {{773, 566, 0}}),
        Row(ChevroletImpala, Performance, WheelName::UltimaGTR, kFuel,
            {390, 624, RWD, 1891}, {390, 624, RWD, 1891}, 481, {{109, 330, 471}}),
        Row(CrownVicTaxi, Regular, WheelName::UltimaGTR, kFuel,
            {280, 400, RWD, 1829}, {223, 359, RWD, 2305}, 481, {{1000, 520, 0}}),
        Row(Cybertruck, SUV, WheelName::Cybertruck, kElectric,
            {816, 1400, RWD, 3000}, {816, 1400, AWD, 3000}, 226, {{632, 632, 632}}),
        Row(DaciaDuster, SUV, WheelName::DaciaWheels, kFuel,
            {105, 142, FWD, 1294}, {139, 205, AWD, 1294}, 575, {{773, 251, 0}}),
        Row(DodgeChallenger, Performance, WheelName::VPS, kFuel,
            {350, 600, RWD, 1480}, {375, 555, RWD, 1930}, 575, {{603, 54, 54}}),
        Row(DodgeRamRebel, SUV, WheelName::Rotiform, kFuel,
            {420, 580, RWD, 2680}, {305, 364, AWD, 2436}, 481, {{518, 7, 58}}),
        Row(Ferrari488Pista, Supercar, WheelName::Wheels1, kFuel,
            {720, 770, RWD, 1385}, {720, 770, RWD, 1385}, 528, {{745, 0, 0}}),
        Row(Ferrari812, Supercar, WheelName::Wheels1, kFuel,
            {800, 719, RWD, 1744}, {800, 719, RWD, 1744}, 528, {{745, 0, 0}}),
        Row(FerrariF40, Supercar, WheelName::HREForged305, kFuel,
            {478, 577, RWD, 1235}, {478, 577, RWD, 1235}, 358, {{745, 0, 0}}),
        Row(FerrariGTC4Lusso, Performance, WheelName::Wheels1, kFuel,
            {700, 800, RWD, 1865}, {610, 760, AWD, 1790}, 528, {{745, 0, 0}}),
        Row(FerrariRoma, Supercar, WheelName::Wheels1, kFuel,
            {620, 760, RWD, 1865}, {620, 760, RWD, 1570}, 528, {{745, 0, 0}}),
        Row(FiatAbarth, Regular, WheelName::Wheels3, kFuel,
            {180, 250, FWD, 1100}, {180, 250, FWD, 1070}, 528, {{302, 339, 424}}),
        Row(GMC150, SUV, WheelName::UltimaGTR, kFuel,
            {155, 339, RWD, 1696}, {155, 339, RWD, 1696}, 481, {{163, 264, 160}}),
        Row(HondaCivicTypeR, Regular, WheelName::Wheels1, kFuel,
            {306, 400, FWD, 1320}, {306, 400, FWD, 1320}, 528, {{688, 688, 688}}),
        Row(JaguarFType, Performance, WheelName::VossenHC, kElectric,
            {400, 696, RWD, 2133}, {400, 696, AWD, 2133}, 481, {{858, 725, 28}}),
        Row(JaguarIPace, SUV, WheelName::VossenHC, kElectric,
            {400, 696, RWD, 2133}, {400, 696, AWD, 2133}, 481, {{228, 290, 330}}),
        Row(JeepSRT8, SUV, WheelName::VossenHC, kFuel,
            {425, 570, RWD, 2150}, {425, 570, AWD, 2150}, 481, {{564, 671, 792}}),
        Row(KiaStinger, Regular, WheelName::VossenHC, kFuel,
            {365, 376, RWD, 1825}, {365, 376, AWD, 1825}, 481, {{792, 19, 0}}),
        Row(KoenigseggGemera, Hypercar, WheelName::Wheels1, kFuel,
            {1500, 1600, RWD, 1865}, {1500, 1600, AWD, 1996}, 528, {{318, 318, 424}}),
        Row(LamborghiniAventadorSVJ, Supercar, WheelName::Wheels1, kFuel,
            {610, 560, RWD, 1442}, {610, 560, AWD, 1553}, 528, {{735, 528, 0}}),
        Row(LamborghiniHuracan, Supercar, WheelName::Wheels1, kFuel,
            {610, 560, RWD, 1442}, {610, 560, AWD, 1553}, 528, {{465, 707, 0}}),
        Row(LandRoverDefender, SUV, WheelName::AudiA5, kFuel,
            {577, 850, RWD, 2560}, {577, 850, AWD, 2560}, 509, {{745, 745, 745}}),
        Row(LincolnNavigator, SUV, WheelName::AudiA5, kFuel,
            {577, 850, RWD, 2560}, {577, 850, AWD, 2560}, 509, {{0, 0, 39}}),
        Row(LykanHypersport, Supercar, WheelName::Wheels1, kFuel,
            {1500, 1600, RWD, 1865}, {1500, 1600, AWD, 1996}, 528, {{292, 0, 2}}),
        Row(Maserati, Performance, WheelName::Rotiform, kFuel,
            {424, 580, RWD, 1630}, {430, 575, RWD, 1925}, 481, {{185, 201, 207}}),
        Row(MazdaMX30, SUV, WheelName::Agera, kFuel,
            {105, 142, FWD, 1294}, {139, 205, AWD, 1294}, 509, {{584, 15, 0}}),
        Row(MercedesAMGA35, Regular, WheelName::Wheels3, kFuel,
            {306, 400, RWD, 1555}, {306, 400, AWD, 1555}, 528, {{503, 625, 688}}),
        Row(MercedesAMGGT4Door, Luxury, WheelName::Wheels3, kFuel,
            {639, 900, RWD, 1919}, {639, 900, AWD, 1920}, 528, {{0, 288, 528}}),
        Row(MercedesE63AMG, Regular, WheelName::Wheels3, kFuel,
            {630, 880, RWD, 2555}, {603, 850, AWD, 2048}, 528, {{456, 508, 528}}),
        Row(MercedesEQA, Regular, WheelName::Wheels1, kElectric,
            {620, 760, RWD, 1865}, {620, 760, RWD, 1570}, 528, {{594, 594, 594}}),
        Row(MercedesEQS, Luxury, WheelName::Wheels1, kFuel,
            {620, 760, RWD, 1865}, {620, 760, RWD, 1570}, 528, {{1000, 1000, 1000}, {1000, 1000, 1000}}),
        Row(MercedesG63_Limousine, Limousine, WheelName::AudiA5, kFuel,
            {577, 850, RWD, 2560}, {577, 850, AWD, 2560}, 509, {{462, 0, 0}}),
        Row(MercedesG63AMG, SUV, WheelName::AudiA5, kFuel,
            {577, 850, RWD, 2560}, {577, 850, AWD, 2560}, 509, {{462, 0, 0}}),
        Row(MercedesGLE2019, SUV, WheelName::AudiA5, kFuel,
            {450, 780, RWD, 2150}, {550, 700, AWD, 2360}, 509, {{235, 232, 232}}),
        Row(MiniCooper, Regular, WheelName::AudiA5, kFuel,
            {210, 330, FWD, 1235}, {228, 320, FWD, 1290}, 509, {{518, 0, 31}}),
        Row(Nissan240Z, Performance, WheelName::Wheels2, kFuel,
            {153, 198, RWD, 1089}, {153, 198, RWD, 1089}, 528, {{547, 249, 105}}),
        Row(NissanGTRNismo, Performance, WheelName::Wheels4, kFuel,
            {620, 690, RWD, 1740}, {600, 652, AWD, 1774}, 528, {{560, 578, 584}}),
        Row(Peugeot2008, SUV, WheelName::Agera, kFuel,
            {105, 142, FWD, 1294}, {139, 205, AWD, 1294}, 509, {{0, 307, 1000}}),
        Row(Porsche911, Supercar, WheelName::Agera, kFuel,
            {330, 432, RWD, 1335}, {330, 432, RWD, 1335}, 509, {{1000, 50, 0}}),
        Row(PorscheCayenne, SUV, WheelName::Wheels4, kFuel,
            {500, 400, RWD, 1999}, {541, 769, AWD, 2174}, 528, {{0, 40, 132}}),
        Row(PorscheTaycan, Performance, WheelName::Wheels4, kElectric,
            {761, 1050, RWD, 2295}, {761, 1050, AWD, 2295}, 528, {{0, 688, 253}}),
        Row(PorscheTaycanCrossTurismo, Performance, WheelName::Wheels4, kElectric,
            {598, 900, RWD, 2295}, {598, 900, AWD, 2295}, 528, {{0, 688, 253}}),
        Row(RangeRoverVelar, SUV, WheelName::Wheels3, kFuel,
            {380, 450, RWD, 1958}, {380, 450, AWD, 1959}, 528, {{830, 726, 669}}),
        Row(RollsRoyceCullinan, Luxury, WheelName::Works3s, kFuel,
            {563, 627, RWD, 3290}, {563, 627, AWD, 3290}, 575, {{564, 0, 107}}),
        Row(RollsRoycePhantom2015, Luxury, WheelName::Works3s, kFuel,
            {460, 720, RWD, 2550}, {453, 720, RWD, 2649}, 575, {{547, 139, 33}}),
        Row(RollsRoycePhantom_Limousine, Limousine, WheelName::Works3s, kFuel,
            {460, 720, RWD, 2550}, {453, 720, RWD, 2649}, 575, {{547, 139, 33}}),
        Row(SkodaOctaviaVRS, Regular, WheelName::Wheels2, kFuel,
            {426, 470, RWD, 1630}, {426, 470, RWD, 1530}, 528, {{584, 46, 46}}),
        Row(TeslaModel3, Regular, WheelName::Rotiform, kElectric,
            {261, 450, RWD, 3000}, {261, 450, RWD, 1611}, 481, {{518, 7, 58}}),
        Row(TeslaModelX, SUV, WheelName::Rotiform, kElectric,
            {261, 450, RWD, 3000}, {261, 450, RWD, 1611}, 481, {{0, 274, 509}}),
        Row(TeslaRoadster, Supercar, WheelName::Rotiform, kElectric,
            {750, 2200, RWD, 3000}, {1000, 10000, RWD, 1611}, 481, {{726, 726, 726}}),
        Row(ToyotaSupra2020, Performance, WheelName::Wheels2, kFuel,
            {340, 500, RWD, 1519}, {335, 495, RWD, 1540}, 528, {{660, 11, 0}}),
        Row(VolvoS60, Regular, WheelName::Agera, kFuel,
            {316, 295, RWD, 1659}, {325, 480, AWD, 1766}, 509, {{405, 347, 311}}),
        Row(VWArteon, Regular, WheelName::VossenHC, kFuel,
            {280, 350, FWD, 2720}, {280, 350, AWD, 1716}, 481, {{0, 530, 792}}),
        Row(VWAtlas, SUV, WheelName::VossenHC, kFuel,
            {276, 266, FWD, 2720}, {276, 266, FWD, 2720}, 481, {{0, 469, 1000}}),
        Row(VWGolf7GTi, Regular, WheelName::AvantGrand, kFuel,
            {230, 380, FWD, 1375}, {220, 350, FWD, 1351}, 509, {{116, 117, 132}}),
    };
    // clang-format on
}

} // namespace

// Hands out a view, not a copy. It points into a static vector that is never resized, so the span
// and references to its rows may be kept. The other methods read the table through this one,
// directly or by way of GetCarCaracteristics.
std::span<const CarCharacteristics> CarDefaults::CharacteristicsEnumerable() {
    // Built on the first call, and only once even if two threads arrive together. Being local, it
    // does not depend on the order in which globals of different source files are set up.
    static const std::vector<CarCharacteristics> carCharacteristicsList = BuildCatalogue();
    return carCharacteristicsList;
}

// Counts rows, not CarName values: a model without a row is left out, and the limousines are
// included.
int CarDefaults::GetNumberOfCars() {
    return static_cast<int>(CharacteristicsEnumerable().size());
}

// Walks the rows from the start, so a caller that needs several facts does better to keep the
// reference than to ask again for each. There is no failure signal: kNoCarName, which no row
// carries, yields a row with 0 hp and an empty bodyColor.
const CarCharacteristics& CarDefaults::GetCarCaracteristics(CarName car) {
    // Static because a reference to it is returned; a plain local would be gone before the caller
    // could read it.
    static const CarCharacteristics unknownModel;
    const auto rows = CharacteristicsEnumerable();
    const auto row = std::ranges::find(rows, car, &CarCharacteristics::carName);
    // Both sides are const objects of one type, so the result refers to the row itself. With a
    // temporary on either side, the method would return a reference to a copy that no longer
    // exists.
    return row != rows.end() ? *row : unknownModel;
}

WheelName CarDefaults::GetDefaultWheel(CarName carName) {
    return GetCarCaracteristics(carName).defaultWheel;
}

// The row holds three equal channels, so this is a shade of grey: AudiA8 gives {509, 509, 509},
// converted by ToColor.
Color CarDefaults::GetDefaultWheelColor(CarName carName) {
    return GetCarCaracteristics(carName).rimColor.ToColor();
}

// The same for each model in the catalogue, since they share kFactoryCaliperColor; a model without
// a row gets a default CustomColor instead.
Color CarDefaults::GetDefaultCaliperColor(CarName carName) {
    return GetCarCaracteristics(carName).caliperColor.ToColor();
}

// slot is an index into bodyColor, and at() throws std::out_of_range when it is not below the
// number of colours. BugattiChiron answers slot 1 with {94, 94, 94} and throws at slot 2. A
// negative slot throws too, as it turns into a huge unsigned index, and a model without a row
// throws even at slot 0.
Color CarDefaults::GetDefaultBodyColor(CarName carName, int slot) {
    return GetCarCaracteristics(carName).bodyColor.at(slot).ToColor();
}

// Returns a copy, which the caller may change without touching the catalogue. GetDefaultBodyColor
// does not know the game mode and gives the factory colour even for a taxi.
std::vector<CustomColor> CarDefaults::GetAllBodyColors(CarName carName, GameMode gameMode) {
    // Tested before the lookup, so the model plays no part: BugattiChiron, with two colours of its
    // own, also gets a list of one. Callers must go by the size of the list.
    if (gameMode == GameMode::Taxi)
        return {kTaxiYellow};
    return GetCarCaracteristics(carName).bodyColor;
}

// Equals the length of CarPrices::GetSortedCars(category), which filters the same rows. Hypercar
// gives 3: BugattiChiron, BugattiDivo and KoenigseggGemera. Exclusive, which no row uses, gives 0.
int CarDefaults::GetNrOfCarsFromCategory(CarCategory category) {
    return static_cast<int>(std::ranges::count(CharacteristicsEnumerable(), category, &CarCharacteristics::category));
}

// A row has a single category, so a limousine variant is a model of its own: CadillacEscalade is
// in SUV, CadillacEscalade_Limousine in Limousine, and neither is in both.
bool CarDefaults::IsCarInCategory(CarCategory category, CarName carName) {
    return GetCarCaracteristics(carName).category == category;
}

} // namespace fc
