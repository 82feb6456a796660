#pragma once

#include "game/core/text/SuportedLanguages.h"

#include <string>
#include <string_view>
#include <vector>

namespace fc {

struct LanguageInfo {
    SuportedLanguages language;
    std::string text;
};

/// One row of the text table: a key and its text in every language.
struct XMLColumns {
    XMLColumns();

    const std::string& GetTextFromLanguage(SuportedLanguages language) const;

    std::string stringID;
    std::vector<LanguageInfo> languageInfo; ///< One entry per language, in the order of the enumeration.
};

/// Reads and keeps the text table.
class LanguageXMLManager {
public:
    /// Replaces the rows by those of the text resource "XML/" + `xmlName`. A missing or malformed table leaves none.
    static void Load(std::string_view xmlName);
    static const std::vector<XMLColumns>& SavedItems();
};

} // namespace fc
