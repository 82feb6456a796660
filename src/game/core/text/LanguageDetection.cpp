/*
 * Compares the device's language code, upper-cased, with five enumerator names, so "de" gives DE;
 * whatever matches none gives EN.
 */
#include "game/core/text/LanguageDetection.h"

#include "engine/core/Device.h"
#include "engine/ui/text/Unicode.h"

namespace fc::LanguageDetection {

SuportedLanguages GetDeviceLanguage() {
    using enum SuportedLanguages;
    for (const SuportedLanguages language : {FR, ES, DE, IT, PT})
        if (EnumName(language) == ui::ToUpper(Global<Device>().language))
            return language;
    return EN;
}

} // namespace fc::LanguageDetection
