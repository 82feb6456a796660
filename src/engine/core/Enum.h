#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

/// Declares an enum class, at namespace scope, whose values know their names: `FC_ENUM(Side, Left, Right = 4)`.
/// Explicit values must be decimal numbers.
#define FC_ENUM(Name, ...)                                                                                             \
    enum class Name : int { __VA_ARGS__ };                                                                             \
    inline const ::fc::EnumTable& TableOf(Name) {                                                                      \
        static const ::fc::EnumTable table(#__VA_ARGS__);                                                              \
        return table;                                                                                                  \
    }                                                                                                                  \
    static_assert(true)

namespace fc {

/// The names and numbers of one enum, in the order of declaration.
class EnumTable {
public:
    struct Entry {
        std::string name;
        int value;
    };

    explicit EnumTable(std::string_view declaration);

    std::span<const Entry> Entries() const { return entries; }
    const Entry* Find(int value) const;
    const Entry* Find(std::string_view name) const;

private:
    std::vector<Entry> entries;
};

template <class E>
concept NamedEnum = requires(E value) {
    TableOf(value);
};

template <class E>
requires std::is_enum_v<E>
constexpr int ToInt(E value) {
    return static_cast<int>(value);
}

/// The value's name, or its number if it has none.
template <NamedEnum E>
std::string EnumName(E value) {
    const EnumTable::Entry* entry = TableOf(value).Find(ToInt(value));
    return entry ? entry->name : std::to_string(ToInt(value));
}

template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view name) {
    const EnumTable::Entry* entry = TableOf(E{}).Find(name);
    return entry ? std::optional(static_cast<E>(entry->value)) : std::nullopt;
}

/// Nothing for a number that the enum does not declare.
template <NamedEnum E>
std::optional<E> EnumFromInt(int value) {
    return TableOf(E{}).Find(value) ? std::optional(static_cast<E>(value)) : std::nullopt;
}

template <NamedEnum E>
int EnumCount() {
    return static_cast<int>(TableOf(E{}).Entries().size());
}

template <NamedEnum E>
std::vector<E> EnumValues() {
    std::vector<E> values;
    for (const EnumTable::Entry& entry : TableOf(E{}).Entries())
        values.push_back(static_cast<E>(entry.value));
    return values;
}

} // namespace fc
