/*
 * Rebuilds an enum's names and numbers from the text of its declaration, counting as the language
 * does. Both lookups scan in order of declaration, so of two names with one number the first is
 * found.
 */
#include "engine/core/Enum.h"

#include "engine/core/Strings.h"

#include <algorithm>

namespace fc {

EnumTable::EnumTable(std::string_view declaration) {
    int next = 0;
    for (const std::string_view enumerator : Split(declaration, ',')) {
        // A trailing comma leaves an empty piece.
        if (Trim(enumerator).empty())
            continue;
        const std::vector<std::string_view> sides = Split(enumerator, '=');
        if (sides.size() > 1)
            next = ParseInt(sides[1]).value();
        // "Left, Right = 4, Up" gives 0, 4 and 5.
        entries.push_back({std::string(Trim(sides[0])), next++});
    }
}

const EnumTable::Entry* EnumTable::Find(int value) const {
    const auto found = std::ranges::find(entries, value, &Entry::value);
    return found == entries.end() ? nullptr : &*found;
}

const EnumTable::Entry* EnumTable::Find(std::string_view name) const {
    const auto found = std::ranges::find(entries, name, &Entry::name);
    return found == entries.end() ? nullptr : &*found;
}

} // namespace fc
