/*
 * Keeps the look of each of the four cities in one constant table and hands out references into
 * it. The entries are never copied or changed after start-up, so a caller may hold the reference
 * for as long as the program runs.
 */
#include "content/cities/streets/StreetLook.h"

#include <map>

namespace fc::content::streets {
namespace {

// Fields must be named in the order StreetLook declares them, and one left out takes its default:
// only Rome sets dashedCentre, so the others have an unbroken centre line. LosAngeles alone plants
// different trees in streets and parks. The table is filled during static initialisation, so
// initialisers of globals in other source files must not rely on it.
const std::map<std::string, StreetLook, std::less<>> kLooks = {
    {"Miami",
     {.paving = Paving::Asphalt,
      .road = Color::Hex(0x5E6166),
      .roadWorn = Color::Hex(0x6E7074),
      .paving2 = Color::Hex(0xE2D6C4),
      .kerb = Color::Hex(0xF1EEE6),
      .paint = Color::Hex(0xF4F4EE),
      .centreLine = Color::Hex(0xF2C230),
      .cycleLane = Color::Hex(0x347052),
      .lamps = LampStyle::Modern,
      .lampPost = Color::Hex(0xECEDEE),
      .lampLight = Color::Hex(0xFFF1D8),
      .streetTree = TreeKind::Palm,
      .parkTree = TreeKind::Palm,
      .foliage = Color::Hex(0x3E9A45),
      .signalBody = Color::Hex(0xE6B422),
      .furniture = Color::Hex(0x2E8C8C)}},
    {"Rome",
     {.paving = Paving::Cobbles,
      .road = Color::Hex(0x6A645E),
      .roadWorn = Color::Hex(0x77706A),
      .paving2 = Color::Hex(0xC9B79A),
      .kerb = Color::Hex(0xD9D1C2),
      .paint = Color::Hex(0xEDEDE6),
      .centreLine = Color::Hex(0xEDEDE6),
      .dashedCentre = true,
      .cycleLane = Color::Hex(0x7A4436),
      .lamps = LampStyle::Lantern,
      .lampPost = Color::Hex(0x2A2C2A),
      .lampLight = Color::Hex(0xFFD69A),
      .streetTree = TreeKind::Pine,
      .parkTree = TreeKind::Pine,
      .foliage = Color::Hex(0x3F6B34),
      .signalBody = Color::Hex(0x3A3D3A),
      .furniture = Color::Hex(0x3B4A3A)}},
    {"NewYork",
     {.paving = Paving::Asphalt,
      .road = Color::Hex(0x3F4247),
      .roadWorn = Color::Hex(0x4C4E52),
      .paving2 = Color::Hex(0xB4B2AC),
      .kerb = Color::Hex(0x9C9A95),
      .paint = Color::Hex(0xEDEDE8),
      .centreLine = Color::Hex(0xE8B92C),
      .cycleLane = Color::Hex(0x2E7044),
      .lamps = LampStyle::Davit,
      .lampPost = Color::Hex(0x4E5A52),
      .lampLight = Color::Hex(0xFFC987),
      .streetTree = TreeKind::Broadleaf,
      .parkTree = TreeKind::Broadleaf,
      .foliage = Color::Hex(0x4F8A35),
      .signalBody = Color::Hex(0xD9A91C),
      .furniture = Color::Hex(0x2F4B3A)}},
    {"LosAngeles",
     {.paving = Paving::Asphalt,
      .road = Color::Hex(0x56585C),
      .roadWorn = Color::Hex(0x626366),
      .paving2 = Color::Hex(0xD4CDBF),
      .kerb = Color::Hex(0xDCD7CC),
      .paint = Color::Hex(0xF2F2EC),
      .centreLine = Color::Hex(0xF0BE2C),
      .cycleLane = Color::Hex(0x347052),
      .lamps = LampStyle::Twin,
      .lampPost = Color::Hex(0x8C9095),
      .lampLight = Color::Hex(0xFFBE72),
      .streetTree = TreeKind::TallPalm,
      .parkTree = TreeKind::Broadleaf,
      .foliage = Color::Hex(0x5E8E3A),
      .signalBody = Color::Hex(0x5A5F52),
      .furniture = Color::Hex(0x6B6E70)}},
};

} // namespace

// The name must match a key exactly, including case and the lack of spaces: "NewYork" is found,
// while "New York" makes at() throw std::out_of_range. There is no fallback look, so a new city
// needs an entry in the table before its streets are built.
const StreetLook& StreetLookOf(const std::string& cityName) {
    return kLooks.at(cityName);
}

} // namespace fc::content::streets
