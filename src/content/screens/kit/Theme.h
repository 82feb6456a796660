#pragma once

#include "engine/ui/Gradient.h"
#include "engine/ui/text/Font.h"

#include <string_view>

// The look of the interface. Lengths are canvas units: the canvas is at least 1920 x 1080.

namespace fc::content::kit {

// Colours

inline constexpr Color kAccent = Color::Hex(0xFFC61A);
inline constexpr Color kNight = Color::Hex(0x0B0F1C);
inline constexpr Color kInk = Color::Hex(0xF5F7FC);
inline constexpr Color kMutedInk = Color::Hex(0xA3AEC8);
inline constexpr Color kInkOnAccent = Color::Hex(0x1F1703);
inline constexpr Color kGood = Color::Hex(0x5BE08A);
inline constexpr Color kBad = Color::Hex(0xFF5D57);
inline constexpr Color kInfo = Color::Hex(0x52B4FF);
inline constexpr Color kVip = Color::Hex(0xC58BFF);
inline constexpr Color kMoneyInk = Color::Hex(0x8CF0A8);
inline constexpr Color kCoinInk = Color::Hex(0xFFD75E);
/// The background of a tab that is not selected. A selected one is kAccent, with kInkOnAccent on it.
inline constexpr Color kTabColor = Color::Hex(0x2A334E, 0.94f);

/// Keeps a flat colour from looking flat.
inline constexpr ui::Gradient kSoftShade{kWhite, Color::Hex(0xD6D2D2)};
/// The edge of something lit from above.
inline constexpr ui::Gradient kRimLight{kWhite.WithAlpha(0.2f), kWhite.WithAlpha(0.05f)};
inline constexpr ui::Gradient kDropShadow{kBlack.WithAlpha(0.14f), kBlack.WithAlpha(0.45f)};

// Spacing and sizes

inline constexpr float kGapTiny = 8;
inline constexpr float kGapSmall = 16;
inline constexpr float kGap = 24;
inline constexpr float kGapLarge = 40;
/// From the window's edge to the nearest widget.
inline constexpr float kScreenMargin = 40;
inline constexpr float kRadiusSmall = 12;
inline constexpr float kRadius = 18;
inline constexpr float kRadiusLarge = 28;
inline constexpr float kHairline = 2;
/// The height of a button, which a thumb can hit on a phone.
inline constexpr float kTouchSize = 92;
/// The height of tabs, fields and steppers.
inline constexpr float kFieldHeight = 76;
inline constexpr float kIconSize = 48;
/// Experience wherever it shows. Money and coins have their painted pictures (`CurrencyIcon`); the coin bears a
/// star, so experience takes no star.
inline constexpr std::string_view kExperienceIcon = "arrow-up-bold-hexagon-outline";

// Type

struct TextStyle {
    ui::Font font;
    float size;
    Color color = kInk;
    float trackingEm = 0.02f;
};

inline constexpr TextStyle kDisplay{ui::Font::BlackItalic, 88};
inline constexpr TextStyle kTitle{ui::Font::BlackItalic, 54};
inline constexpr TextStyle kHeading{ui::Font::Black, 38};
inline constexpr TextStyle kValue{ui::Font::Black, 36, kInk, 0.01f};
inline constexpr TextStyle kStrong{ui::Font::Bold, 32, kInk, 0.04f};
inline constexpr TextStyle kBody{ui::Font::Medium, 30};
inline constexpr TextStyle kNote{ui::Font::Bold, 24, kMutedInk, 0.07f};

} // namespace fc::content::kit
