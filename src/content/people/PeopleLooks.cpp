/*
 * Holds the table of builds, one row a category, and draws the colours of the outfits. LookOf
 * finds the row, and OutfitOf uses its flags to choose which colour tables to pick from. The
 * random numbers are seeded from the category's name and the outfit's number, so no palette is
 * stored and the same pair gives the same one again. That lets the body and hair materials make
 * their textures separately and still match.
 */
#include "content/people/PeopleLooks.h"

#include "engine/core/Random.h"

#include <span>
#include <string>

namespace fc::content::people {
namespace {

using C = CharacterCategory;

// height, girth, female, dress, long dress, belly, suit, ponytail
constexpr Look kLooks[] = {
    {C::EuropeanMan, 1.80f, 1.0f, false, false, false, false, false, false},
    {C::EuropeanFatMan, 1.76f, 1.45f, false, false, false, true, false, false},
    {C::EuropeanDressGirl, 1.68f, 0.85f, true, true, false, false, false, false},
    {C::EuropeanPantsGirl, 1.70f, 0.88f, true, false, false, false, false, true},
    {C::AsianMan, 1.72f, 0.95f, false, false, false, false, false, false},
    {C::AsianDressGirl, 1.60f, 0.82f, true, true, false, false, false, false},
    {C::AsianPantsGirl, 1.62f, 0.84f, true, false, false, false, false, true},
    {C::SuitManVIP, 1.83f, 1.05f, false, false, false, false, true, false},
    {C::DressGirlVIP, 1.72f, 0.86f, true, true, true, false, false, false},
    {C::EuropeanManBlack, 1.84f, 1.05f, false, false, false, false, false, false},
    {C::EuropeanFatManBlack, 1.78f, 1.4f, false, false, false, true, false, false},
    {C::EuropeanDressGirlBlack, 1.70f, 0.86f, true, true, false, false, false, false},
    {C::EuropeanPantsGirlBlack, 1.71f, 0.9f, true, false, false, false, false, true},
};

constexpr std::uint32_t kLightSkin[] = {0xF2CDAE, 0xE9BB97, 0xDCA985, 0xF6D7BE};
constexpr std::uint32_t kAsianSkin[] = {0xEFCDA6, 0xE3B98E, 0xF3D6B4, 0xD9AD83};
constexpr std::uint32_t kDarkSkin[] = {0x8A5636, 0x6E4129, 0x5B3520, 0x9C6744};
constexpr std::uint32_t kLightHair[] = {0x3B2A1E, 0x8C6A3F, 0xC9A86A, 0x6E3B22, 0x1E1A18};
constexpr std::uint32_t kDarkHair[] = {0x141212, 0x221B17, 0x2E231C};

constexpr std::uint32_t kTops[] = {0x2F5D8C, 0xC8553D, 0xF2E8CF, 0x3F7F5F, 0xE2B33C, 0x7A4E8C,
                                   0xE97F9D, 0x3A3F4B, 0x5FA8C9, 0xD9D5CE, 0xA33A3A, 0x4E6B3A};
constexpr std::uint32_t kBottoms[] = {0x26324A, 0x3C3C42, 0x6B5A45, 0x1E2226, 0x8A7A62, 0x4A5D7A};
constexpr std::uint32_t kDresses[] = {0xC23B4E, 0x2E7D8C, 0xF0C04A, 0x5B3F8C, 0xE8845A, 0x3D8C4F, 0x1F2430};
constexpr std::uint32_t kSuits[] = {0x1F2430, 0x2B2F38, 0x3A3226, 0x202A3A};
constexpr std::uint32_t kShoeColors[] = {0x1B1B1E, 0x3A2A20, 0xEDEDE8, 0x5A3A28};
constexpr std::uint32_t kAccents[] = {0xB8323A, 0xE0B43C, 0x2F6DB5, 0x6A8C3A, 0xF2F2F0};

// Relies on Range leaving out its upper bound, and on a table that is not empty.
Color PickOf(Rng& rng, std::span<const std::uint32_t> table) {
    return Color::Hex(table[static_cast<std::size_t>(rng.Range(0, static_cast<int>(table.size())))]);
}

} // namespace

// A category without a row gets the first one, so the search cannot fail. The reference points
// into a static table and may be kept.
const Look& LookOf(CharacterCategory category) {
    for (const Look& look : kLooks)
        if (look.category == category)
            return look;
    return kLooks[0];
}

Palette OutfitOf(CharacterCategory category, int n) {
    const Look& look = LookOf(category);
    const std::string name = EnumName(category);
    // The seed is text such as "AsianMan#2". The order of the picks below is part of the result: a
    // pick added or moved changes the colours drawn after it.
    Rng rng(name + "#" + std::to_string(n));
    const bool black = name.find("Black") != std::string::npos;
    const bool asian = name.find("Asian") != std::string::npos;
    Palette palette;
    palette[kSkin] = black ? PickOf(rng, kDarkSkin) : asian ? PickOf(rng, kAsianSkin) : PickOf(rng, kLightSkin);
    palette[kHair] = black || asian ? PickOf(rng, kDarkHair) : PickOf(rng, kLightHair);
    palette[kTop] = look.suit ? PickOf(rng, kSuits) : look.dress ? PickOf(rng, kDresses) : PickOf(rng, kTops);
    // Suits and dresses repeat the top's colour and draw nothing here, so their shoes come from
    // the fourth draw and other people's from the fifth.
    palette[kBottom] = look.suit ? palette[kTop] : look.dress ? palette[kTop] : PickOf(rng, kBottoms);
    palette[kShoes] = PickOf(rng, kShoeColors);
    palette[kAccent] = PickOf(rng, kAccents);
    palette[kDark] = Color::Hex(0x1A1614);
    // Off a suit, the collar is the top moved a quarter of the way to white: a channel of 0.4
    // becomes 0.55.
    palette[kCollar] = look.suit ? Color::Hex(0xF4F2EC) : Lerp(palette[kTop], Color::Hex(0xFFFFFF), 0.25f);
    return palette;
}

} // namespace fc::content::people
