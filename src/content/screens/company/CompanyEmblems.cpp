/*
 * Keeps the tables of emblems to choose from and builds the stacked previews that show a choice.
 */
#include "content/screens/company/CompanyEmblems.h"

namespace fc::content {

using namespace kit;

namespace {

// A choice is known by its index here, so add new emblems at the end; one put in the middle would
// shift the number of each one after it. The same goes for the avatars.
constexpr Emblem kLogos[] = {
    {"taxi", kAccent},
    {"crown", Color::Hex(0xFF8A3D)},
    {"flash", Color::Hex(0x52B4FF)},
    {"rocket", Color::Hex(0xFF5D8F)},
    {"city", Color::Hex(0x5BE08A)},
    {"diamond", Color::Hex(0x7FE7F2)},
    {"owl", Color::Hex(0xC58BFF)},
    {"flag-checkered", Color::Hex(0xE8ECF5)},
};
constexpr Emblem kAvatars[] = {
    {"account", Color::Hex(0xF2C29B)},      {"face", Color::Hex(0xFFD75E)},   {"face-profile", Color::Hex(0xD9A27E)},
    {"account-star", Color::Hex(0xFF8A3D)}, {"worker", Color::Hex(0x8CF0A8)}, {"emoticon-cool", Color::Hex(0x52B4FF)},
};

} // namespace

// The span points into a table that lasts as long as the program, so it may be kept.
std::span<const Emblem> CompanyLogos() {
    return kLogos;
}

std::span<const Emblem> DriverAvatars() {
    return kAvatars;
}

std::vector<Ref<GameObject>> EmblemPreviews(Node parent, std::span<const Emblem> emblems, float size) {
    const Node stack = Group(parent, "Previews").Size(size);
    std::vector<Ref<GameObject>> previews;
    // Previews keep the order of `emblems`, so the same index finds an emblem and its medallion.
    for (const Emblem& emblem : emblems)
        previews.push_back(Medallion(stack, emblem.icon, emblem.color, size).Fill().Hidden().Object());
    return previews;
}

} // namespace fc::content
