#pragma once

#include "engine/core/Event.h"
#include "game/core/text/SuportedLanguages.h"
#include "game/core/text/TextIds.h"

namespace fc {

/// Looks up the texts that the player reads.
class TextLoaderManager {
public:
    static void ReadXML(std::string_view xmlName);

    /// The text in the current language and in upper case; empty when the table has none.
    static std::string GetText(std::string_view stringId);
    static std::string GetText(TextIds id);
    /// A whole text with a place "{}" for a name or a number, which goes in as it stands: the words round it are
    /// the language's own, in its order.
    static std::string GetText(std::string_view stringId, std::string_view filling);
    static std::string GetText(TextIds id, std::string_view filling);
    /// The key whose text in the current language is that one; empty when none is.
    static std::string KeyOf(std::string_view text);

    static SuportedLanguages GetCurrentLanguage();
    /// Labels filled by a `LanguageComponent` follow at once; a screen that sets its texts itself hears the event.
    static void SetCurrentLanguage(SuportedLanguages language);
    /// The current language as the case rules know it, such as "tr".
    static const char* CurrentLocale();

    /// Raised when the language changes.
    static inline Event<> onLanguageChanged;
};

} // namespace fc
