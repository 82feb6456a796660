/*
 * Looks texts up by scanning the loaded rows for a key and reading the column of the current
 * language, which is kept in one global and starts as EN. Table texts are returned in upper case
 * by that language's case rules, and KeyOf converts in the same way before it compares, so it can
 * lead such a text back to its key.
 */
#include "game/core/text/TextLoaderManager.h"

#include "engine/core/Global.h"
#include "engine/ui/text/Unicode.h"
#include "game/core/text/LanguageXMLManager.h"

#include <array>
#include <string_view>
#include <utility>

namespace fc {
namespace {

constexpr std::array kLocales{"en", "fr", "es", "de", "it", "pt", "ru", "tr", "zh", "ko"};
/// Where a whole text takes its name or number.
constexpr std::string_view kPlace = "{}";

struct TextState {
    SuportedLanguages currentLanguage = SuportedLanguages::EN;
};

} // namespace

void TextLoaderManager::ReadXML(std::string_view xmlName) {
    LanguageXMLManager::Load(xmlName);
}

std::string TextLoaderManager::GetText(std::string_view stringId) {
    if (stringId.empty())
        return {};
    for (const XMLColumns& row : LanguageXMLManager::SavedItems()) {
        if (row.stringID != stringId)
            continue;
        // An empty text doesn't end the search: a later row with the same key can still supply
        // one.
        if (const std::string& text = row.GetTextFromLanguage(GetCurrentLanguage()); !text.empty())
            return ui::ToUpper(text, CurrentLocale());
    }
    return {};
}

std::string TextLoaderManager::KeyOf(std::string_view text) {
    if (text.empty())
        return {};
    for (const XMLColumns& row : LanguageXMLManager::SavedItems())
        if (ui::ToUpper(row.GetTextFromLanguage(GetCurrentLanguage()), CurrentLocale()) == text)
            return row.stringID;
    return {};
}

std::string TextLoaderManager::GetText(TextIds id) {
    return GetText(EnumName(id));
}

std::string TextLoaderManager::GetText(std::string_view stringId, std::string_view filling) {
    std::string text = GetText(stringId);
    // Only the first place is filled, and after the upper-casing, so the filling keeps its own
    // case.
    if (const std::size_t place = text.find(kPlace); place != std::string::npos)
        text.replace(place, kPlace.size(), filling);
    return text;
}

std::string TextLoaderManager::GetText(TextIds id, std::string_view filling) {
    return GetText(EnumName(id), filling);
}

SuportedLanguages TextLoaderManager::GetCurrentLanguage() {
    return Global<TextState>().currentLanguage;
}

void TextLoaderManager::SetCurrentLanguage(SuportedLanguages language) {
    // The new language is stored before the event goes out, so handlers already read it. Setting
    // the language in force raises nothing.
    if (std::exchange(Global<TextState>().currentLanguage, language) != language)
        onLanguageChanged.Raise();
}

const char* TextLoaderManager::CurrentLocale() {
    return kLocales.at(ToInt(GetCurrentLanguage()));
}

} // namespace fc
