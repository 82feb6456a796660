/*
 * Holds the looks of four cities as tables: colours, kinds of building, and a lot rule for each
 * land use. Each city's function fills in a CityStyle, and StyleOf makes all four on its first
 * call and hands out references by name. A building kind is copied into each rule that lists it,
 * so editing it changes every land use that names it.
 */
#include "content/cities/buildings/CityStyle.h"

#include <map>

namespace fc::content::buildings {
namespace {

// Keeps the order given and any repeats.
std::vector<Color> Palette(std::initializer_list<std::uint32_t> rgbs) {
    std::vector<Color> colours;
    for (const std::uint32_t rgb : rgbs)
        colours.push_back(Color::Hex(rgb));
    return colours;
}

// Turns rows into a list indexed by land use, so the order of the rows does not matter. A use
// without a row keeps a default LotRule, and of two rows for one use the later wins.
std::vector<LotRule> Rules(std::initializer_list<std::pair<LandUse, LotRule>> rows) {
    // Hills has to stay the highest LandUse with a row here: the list ends at it, and a row for a
    // later value would write past the end.
    std::vector<LotRule> rules(static_cast<int>(LandUse::Hills) + 1);
    for (const auto& [use, rule] : rows)
        rules[static_cast<int>(use)] = rule;
    return rules;
}

// Miami: pastel deco hotels on the low streets, white towers downtown.
const auto kMiamiPastels = Palette({0xF6C6D0, 0xB8E6DA, 0xFCE3A8, 0xC9D8F5, 0xF8D2B0, 0xE2CCF0, 0xFFFFFF});
// These two palettes are globals, while the other cities keep theirs inside their functions.
// Miami() reads them when StyleOf first runs, so StyleOf must not be called while another source
// file's globals are still being set up: the palettes might still be empty.
const auto kMiamiWhites = Palette({0xF7F7F2, 0xEDF3F5, 0xF3EEE6});

CityStyle Miami() {
    // Listed under both MidRise and LowRise, so a change here shows in both. Its 2 to 4 floors
    // meet the 4 to 8 of `mid`, and the mid-rise blocks range from 2 to 8 without a gap.
    const BuildingKind deco{.facade = Facade::Deco,
                            .otherFacade = Facade::Stucco,
                            .otherChance = 0.3f,
                            .minFloors = 2,
                            .maxFloors = 4,
                            .roof = Roof::Stepped,
                            .walls = kMiamiPastels,
                            .trim = Color::Hex(0xFFFFFF),
                            .awningChance = 0.4f,
                            .neonChance = 0.55f};
    const BuildingKind tower{.facade = Facade::Balcony,
                             .ground = Facade::Office,
                             .minFloors = 12,
                             .maxFloors = 28,
                             .roof = Roof::Crown,
                             .walls = kMiamiWhites,
                             .trim = Color::Hex(0x8FD3E0),
                             .neonChance = 0.3f};
    // Shares the downtown rule with `tower`, but has shops at street level and a lower range, 10
    // to 22 floors against 12 to 28. Its weight is given, while the tower's is left at the
    // default.
    const BuildingKind glass{.facade = Facade::Glass,
                             .ground = Facade::Shop,
                             .minFloors = 10,
                             .maxFloors = 22,
                             .roof = Roof::Flat,
                             .walls = Palette({0xDDF2F2, 0xF5F5F0}),
                             .weight = 0.5f};
    const BuildingKind mid{.facade = Facade::Deco,
                           .minFloors = 4,
                           .maxFloors = 8,
                           .roof = Roof::Stepped,
                           .walls = kMiamiPastels,
                           .neonChance = 0.4f};
    // The ground facade repeats the upper one, in place of the default for a kind that names none.
    // The houses of Rome and Los Angeles do the same.
    const BuildingKind house{.facade = Facade::Stucco,
                             .ground = Facade::Stucco,
                             .minFloors = 1,
                             .maxFloors = 2,
                             .roof = Roof::Flat,
                             .walls = kMiamiPastels};
    // Named fields must follow the order in which CityStyle declares them, so a new one has to go
    // in at its declared place. Fields left out, such as storeyMetres here, keep their defaults.
    return {
        .shopFronts = Palette({0xFFFFFF, 0x3BB8B0, 0xF6F2E8, 0x7FD1E8}),
        .shopSigns = {0, 3, 6, 7},
        .roof = Color::Hex(0xD9D4CC),
        .ground = Color::Hex(0xD8CDB4),
        .lawn = Color::Hex(0x7FB55A),
        .paving = Color::Hex(0xE8DCC4),
        .water = Color::Hex(0x2A9DB5),
        .sand = Color::Hex(0xF0DDB0),
        .far = Color::Hex(0x8FB0C0),
        .rules = Rules({
            {LandUse::Downtown,
             {.depth = 30, .minWidth = 24, .maxWidth = 36, .gap = 8, .setback = 2, .kinds = {tower, glass}}},
            {LandUse::MidRise, {.depth = 20, .minWidth = 16, .maxWidth = 26, .gap = 3, .kinds = {mid, deco}}},
            {LandUse::LowRise, {.depth = 16, .minWidth = 12, .maxWidth = 20, .gap = 2, .kinds = {deco}}},
            {LandUse::Suburb, {.depth = 12, .minWidth = 11, .maxWidth = 15, .gap = 6, .setback = 5, .kinds = {house}}},
        }),
    };
}

// Rome: ochre and terracotta palazzi under tiled roofs, shutters at every window.
CityStyle Rome() {
    // Shared by the palazzo and house kinds, each of which takes its own copy.
    const auto ochres = Palette({0xE3B36A, 0xD99A5B, 0xC97B4A, 0xE8C48A, 0xB86A45, 0xEED3A0, 0xD4A373});
    // In this file otherFacade and otherChance are given together or not at all; a kind that
    // changes one should be checked for the other.
    const BuildingKind palazzo{.facade = Facade::Shutters,
                               .otherFacade = Facade::Stone,
                               .otherChance = 0.2f,
                               .minFloors = 3,
                               .maxFloors = 5,
                               .roof = Roof::Tiled,
                               .walls = ochres,
                               .trim = Color::Hex(0xF1E6CF),
                               .awningChance = 0.35f};
    const BuildingKind stone{.facade = Facade::Stone,
                             .otherFacade = Facade::Arched,
                             .otherChance = 0.5f,
                             .minFloors = 3,
                             .maxFloors = 5,
                             .roof = Roof::Tiled,
                             .walls = Palette({0xE9DFC8, 0xDCCFB0}),
                             .trim = Color::Hex(0xF6F0E0),
                             .weight = 0.35f};
    const BuildingKind house{.facade = Facade::Shutters,
                             .ground = Facade::Shutters,
                             .minFloors = 2,
                             .maxFloors = 3,
                             .roof = Roof::Tiled,
                             .walls = ochres};
    // Has the smallest weight in the file, a seventh of the 0.35 given to `stone`, the other
    // weighted kind in its rule. At 3.6 m a storey, its five floors come to 18 m, short of the 22
    // m above which CityBuildings.cpp adds a building to the skyline, counting storeys alone.
    const BuildingKind church{.facade = Facade::Stone,
                              .ground = Facade::Stone,
                              .minFloors = 4,
                              .maxFloors = 5,
                              .roof = Roof::Dome,
                              .walls = Palette({0xEFE6D2, 0xE6D7B8}),
                              .trim = Color::Hex(0xF4EEDF),
                              .weight = 0.05f};
    // There is no Downtown row, so that slot keeps the default rule. MidRise and LowRise name no
    // gap or setback and take the defaults; the suburb alone sets both. Three shop fronts stand
    // beside four shop signs, so the two lists do not pair up entry by entry.
    return {
        .storeyMetres = 3.6f,
        .roofPitch = 0.3f,
        .shopFronts = Palette({0x4A3526, 0x2F4A35, 0x6B2E22}),
        .shopSigns = {0, 2, 4, 5},
        .roof = Color::Hex(0xB5563A),
        .ground = Color::Hex(0xC9B79A),
        .lawn = Color::Hex(0x8AA352),
        .paving = Color::Hex(0xCDBFA6),
        .water = Color::Hex(0x4F8C8A),
        .sand = Color::Hex(0xE2CFA2),
        .far = Color::Hex(0x9AA77A),
        .rules = Rules({
            {LandUse::MidRise, {.depth = 18, .minWidth = 12, .maxWidth = 22, .kinds = {palazzo, stone, church}}},
            {LandUse::LowRise, {.depth = 15, .minWidth = 9, .maxWidth = 15, .kinds = {palazzo, house}}},
            {LandUse::Suburb, {.depth = 12, .minWidth = 10, .maxWidth = 14, .gap = 4, .setback = 3, .kinds = {house}}},
        }),
    };
}

// New York: a tight wall of brick walk-ups and stone, glass towers that step back.
CityStyle NewYork() {
    const auto bricks = Palette({0x9C4A35, 0x8A3F2E, 0xB0634A, 0x7C4A3A, 0xA65B3F, 0x6E3B2F, 0x8C6A52, 0xB8A48A});
    // Serves MidRise, LowRise and Suburb alike. The last two have no other kind, so they share its
    // range of 5 to 9 floors and differ in lot depth and width.
    const BuildingKind walkUp{.facade = Facade::Brick,
                              .otherFacade = Facade::Arched,
                              .otherChance = 0.3f,
                              .minFloors = 5,
                              .maxFloors = 9,
                              .roof = Roof::Flat,
                              .walls = bricks,
                              .trim = Color::Hex(0xD9CFBF),
                              .tankChance = 0.6f,
                              .awningChance = 0.6f};
    // Stands both downtown and among the mid-rise blocks, so its weight of 0.6 counts against
    // different neighbours: the two tower kinds in one rule, the walk-ups in the other.
    const BuildingKind stone{.facade = Facade::Stone,
                             .otherFacade = Facade::Office,
                             .otherChance = 0.3f,
                             .minFloors = 8,
                             .maxFloors = 16,
                             .roof = Roof::Flat,
                             .walls = Palette({0xCFC4B0, 0xB9AE9C, 0xD8D2C4, 0xC9A27A, 0x9A9590, 0xE8E4DA}),
                             .trim = Color::Hex(0xEDE6D8),
                             .tankChance = 0.5f,
                             .awningChance = 0.3f,
                             .weight = 0.6f};
    // A kind of building, not to be confused with the `setback` number that lot rules of other
    // cities set. No New York rule sets that number.
    const BuildingKind setback{.facade = Facade::Stone,
                               .minFloors = 24,
                               .maxFloors = 44,
                               .roof = Roof::Setback,
                               .walls = Palette({0xD6CCB8, 0xC2B8A6, 0xA8A095}),
                               .trim = Color::Hex(0xEFE8DA)};
    const BuildingKind glass{.facade = Facade::Glass,
                             .ground = Facade::Office,
                             .minFloors = 22,
                             .maxFloors = 50,
                             .roof = Roof::Crown,
                             .walls = Palette({0x9FB4C4, 0x8FA3B0, 0xB6C4CC}),
                             .trim = Color::Hex(0xDDE4E8)};
    // None of the four rules gives a gap or a setback, so both come from LotRule's defaults;
    // changing those defaults would alter this whole city.
    return {
        .shopFronts = Palette({0x1F3B2C, 0x4A1E1E, 0x1C1C22, 0x223052, 0x6B4A2A}),
        .shopSigns = {0, 1, 2, 3},
        .roof = Color::Hex(0x6E6A66),
        .ground = Color::Hex(0x8A8884),
        .lawn = Color::Hex(0x5E9448),
        .paving = Color::Hex(0xB0ADA6),
        .water = Color::Hex(0x3B5E74),
        .sand = Color::Hex(0xC8BA98),
        .far = Color::Hex(0x7F8C99),
        .rules = Rules({
            {LandUse::Downtown, {.depth = 30, .minWidth = 20, .maxWidth = 34, .kinds = {setback, glass, stone}}},
            {LandUse::MidRise, {.depth = 20, .minWidth = 8, .maxWidth = 14, .kinds = {walkUp, stone}}},
            {LandUse::LowRise, {.depth = 18, .minWidth = 7, .maxWidth = 12, .kinds = {walkUp}}},
            {LandUse::Suburb, {.depth = 16, .minWidth = 7, .maxWidth = 10, .kinds = {walkUp}}},
        }),
    };
}

// Los Angeles: wide low stucco boxes behind parking strips, billboards, a cluster of glass downtown.
CityStyle LosAngeles() {
    // Used for shops, blocks and houses. The towers have a palette of their own.
    const auto stuccos = Palette({0xF2C9A0, 0xF6E0B4, 0xE8AE88, 0xC9E0C6, 0xF2C2B4, 0xF4E8CC, 0xE2A676, 0xB6D6DC});
    const BuildingKind shop{.facade = Facade::Stucco,
                            .otherFacade = Facade::Deco,
                            .otherChance = 0.2f,
                            .minFloors = 1,
                            .maxFloors = 2,
                            .roof = Roof::Flat,
                            .walls = stuccos,
                            .trim = Color::Hex(0xA8553B),
                            .awningChance = 0.3f,
                            .billboardChance = 0.3f};
    // At 3.5 m a storey, six floors make 21 m and seven make 24.5 m. Counting storeys alone, the
    // tallest of these pass the 22 m limit for the skyline and the others do not.
    const BuildingKind block{.facade = Facade::Office,
                             .minFloors = 3,
                             .maxFloors = 7,
                             .roof = Roof::Flat,
                             .walls = stuccos,
                             .billboardChance = 0.15f};
    const BuildingKind tower{.facade = Facade::Glass,
                             .ground = Facade::Office,
                             .minFloors = 18,
                             .maxFloors = 40,
                             .roof = Roof::Crown,
                             .walls = Palette({0x5E9CD0, 0x7FB8D8, 0x4A86B0, 0xC8A27A, 0x6FB0B8}),
                             .trim = Color::Hex(0xE6ECEF)};
    // The least and the most floors are both 1, so these houses do not vary in height.
    const BuildingKind house{.facade = Facade::Stucco,
                             .ground = Facade::Stucco,
                             .minFloors = 1,
                             .maxFloors = 1,
                             .roof = Roof::Tiled,
                             .walls = stuccos};
    // Each rule sets both a gap and a setback, unlike in the other cities. MidRise mixes blocks of
    // 3 to 7 floors with shops of 1 or 2, while LowRise has the shops alone.
    return {
        .storeyMetres = 3.5f,
        .roofPitch = 0.35f,
        .shopFronts = Palette({0xA8553B, 0x2E7D7A, 0xC9A13B, 0xF2EDE4}),
        .shopSigns = {0, 1, 6, 7},
        .roof = Color::Hex(0xCFC6B8),
        .ground = Color::Hex(0xC9B896),
        .lawn = Color::Hex(0x9AAE5E),
        .paving = Color::Hex(0xCDB592),
        .water = Color::Hex(0x3A8FB0),
        .sand = Color::Hex(0xE8D4A8),
        .far = Color::Hex(0xB59A78),
        .rules = Rules({
            {LandUse::Downtown,
             {.depth = 32, .minWidth = 26, .maxWidth = 38, .gap = 10, .setback = 4, .kinds = {tower}}},
            {LandUse::MidRise,
             {.depth = 22, .minWidth = 20, .maxWidth = 34, .gap = 6, .setback = 3, .kinds = {block, shop}}},
            {LandUse::LowRise, {.depth = 18, .minWidth = 16, .maxWidth = 30, .gap = 5, .setback = 6, .kinds = {shop}}},
            {LandUse::Suburb, {.depth = 12, .minWidth = 13, .maxWidth = 16, .gap = 8, .setback = 7, .kinds = {house}}},
        }),
    };
}

} // namespace

// Names must match exactly, without spaces: "NewYork" is found, "New York" is not, and an unknown
// name throws std::out_of_range. The returned reference stays valid until the program ends.
const CityStyle& StyleOf(const std::string& cityName) {
    // Made once, on the first call; the language has other threads wait until it is done.
    // Afterwards the map is const, so preparing threads and the scene builder can read it
    // together. A new city needs a row here under its plan's name.
    static const std::map<std::string, CityStyle, std::less<>> styles{
        {"Miami", Miami()}, {"Rome", Rome()}, {"NewYork", NewYork()}, {"LosAngeles", LosAngeles()}};
    return styles.at(cityName);
}

} // namespace fc::content::buildings
