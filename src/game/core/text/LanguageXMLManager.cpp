/*
 * Parses the XML text resource into one global table, a row for each child element of the root,
 * which lookups then scan in document order. Load empties the table before it reads, so a failure
 * at either step can't leave the former rows behind.
 */
#include "game/core/text/LanguageXMLManager.h"

#include "engine/core/Global.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/scene/Resources.h"

#include <pugixml.hpp>

namespace fc {
namespace {

struct TextTable {
    std::vector<XMLColumns> rows;
};

// Matches by containment on the part of the name after the last colon. The key is tested first,
// then the languages in enumeration order; an attribute that matches none is dropped.
void ReadAttribute(XMLColumns& row, pugi::xml_attribute attribute) {
    const std::string_view localName = Split(attribute.name(), ':').back();
    if (Contains(localName, "StringID")) {
        row.stringID = attribute.value();
        return;
    }
    for (LanguageInfo& info : row.languageInfo) {
        if (Contains(localName, EnumName(info.language))) {
            info.text = attribute.value();
            return;
        }
    }
}

} // namespace

XMLColumns::XMLColumns() {
    for (const SuportedLanguages language : EnumValues<SuportedLanguages>())
        languageInfo.push_back({language, ""});
}

const std::string& XMLColumns::GetTextFromLanguage(SuportedLanguages language) const {
    // The language's number serves as the index, which relies on the constructor having pushed one
    // entry per enumerator in order.
    return languageInfo.at(ToInt(language)).text;
}

void LanguageXMLManager::Load(std::string_view xmlName) {
    std::vector<XMLColumns>& rows = Global<TextTable>().rows;
    rows.clear();
    const auto text = Resources::Load<std::string>(fmt::format("XML/{}", xmlName));
    if (!text)
        return;
    pugi::xml_document document;
    if (const auto parsed = document.load_buffer(text->data(), text->size()); !parsed) {
        Log::Error("The text table {} is malformed at byte {}: {}", xmlName, parsed.offset, parsed.description());
        return;
    }
    for (const pugi::xml_node element : document.document_element().children()) {
        XMLColumns& row = rows.emplace_back();
        for (const pugi::xml_attribute attribute : element.attributes())
            ReadAttribute(row, attribute);
    }
}

const std::vector<XMLColumns>& LanguageXMLManager::SavedItems() {
    return Global<TextTable>().rows;
}

} // namespace fc
