#pragma once

#include "game/core/text/SuportedLanguages.h"

namespace fc::LanguageDetection {

/// The language to start in. Russian, Turkish, Chinese and Korean are only ever the player's own choice.
SuportedLanguages GetDeviceLanguage();

} // namespace fc::LanguageDetection
