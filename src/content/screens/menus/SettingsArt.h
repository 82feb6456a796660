#pragma once

#include "engine/render/texture/Bitmap.h"
#include "game/core/GameEnums.h"
#include "game/core/text/SuportedLanguages.h"

namespace fc::content {

inline constexpr int kFlagWidth = 150, kFlagHeight = 100;
inline constexpr int kLayoutWidth = 220, kLayoutHeight = 100;

/// The flag that stands for the language, with a rounded edge.
Bitmap PaintLanguageFlag(SuportedLanguages language);
/// A little phone screen showing where the layout puts the steering and the pedals.
Bitmap PaintSteeringLayout(InputOptions layout);

} // namespace fc::content
