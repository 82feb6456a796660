/*
 * Applies the chosen language at each update, or steps through all languages at a fixed interval.
 */
#include "game/core/text/LanguageChecker.h"

#include "game/core/text/TextLoaderManager.h"

namespace fc {

void LanguageChecker::Update() {
    if (!autoChangeLanguage) {
        TextLoaderManager::SetCurrentLanguage(currentLanguage);
    } else if (!IsInvoking("ChangeLanguage")) {
        // Scheduled only while no repetition is pending, since `Update` would otherwise add
        // another each time.
        const auto period = static_cast<float>(speed);
        InvokeRepeating("ChangeLanguage", period, period, [this] { ChangeLanguage(); });
    }
}

void LanguageChecker::ChangeLanguage() {
    // After the last language the count wraps to 0.
    nr = (nr + 1) % EnumCount<SuportedLanguages>();
    currentLanguage = static_cast<SuportedLanguages>(nr);
    TextLoaderManager::SetCurrentLanguage(currentLanguage);
}

} // namespace fc
