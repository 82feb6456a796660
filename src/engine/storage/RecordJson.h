#pragma once

#include "engine/core/Enum.h"
#include "engine/core/Paths.h"
#include "engine/core/WallClock.h"
#include "engine/storage/Record.h"
#include "engine/storage/SaveBatch.h"
#include "engine/storage/SaveFile.h"

#include <boost/describe/members.hpp>
#include <boost/mp11/algorithm.hpp>
#include <nlohmann/json.hpp>

#include <cmath>
#include <utility>

// JSON for records made of: bool, numbers, std::string, FC_ENUM (as its number), DateTime (as text), std::optional,
// std::vector, std::array, maps with string keys, and other FC_RECORDs.

namespace fc {

/// Keeps the keys of an object in the order they were added, so a record is written in the order of its fields.
using Json = nlohmann::ordered_json;

/// Never throws: text that is not JSON, or is nested absurdly deep, gives a value whose `is_discarded()` is true.
Json ParseJson(std::string_view text);
/// Never throws: bytes that are not UTF-8 are replaced.
std::string JsonText(const Json& json);
/// The save file of that name in the player's data folder. Only a JSON object counts as readable.
SaveResult SaveJson(std::string_view fileName, const Json& json);
SaveResult LoadJson(std::string_view fileName, Json& json);

/// Records saved while it is open land together on `Commit`: after a crash at any moment, all or none of them are new.
class RecordBatch : public SaveBatch {
public:
    RecordBatch();
};

namespace detail {

template <class T>
concept Described = boost::describe::has_describe_members<T>::value;
template <class T>
concept Optional = requires(T value) {
    value.has_value();
};
template <class T>
concept Keyed = requires {
    typename T::mapped_type;
};
template <class T>
concept Listed = std::ranges::range<T> && !Keyed<T> && !std::same_as<T, std::string>;

template <class T, class Visit>
void ForEachField(Visit visit) {
    boost::mp11::mp_for_each<boost::describe::describe_members<T, boost::describe::mod_public>>(visit);
}

template <class T>
std::optional<T> ReadScalar(const Json& json) {
    if constexpr (std::same_as<T, bool>) {
        return json.is_boolean() ? std::optional(json.get<bool>()) : std::nullopt;
    } else if constexpr (std::same_as<T, std::string>) {
        return json.is_string() ? std::optional(json.get<std::string>()) : std::nullopt;
    } else if constexpr (std::same_as<T, DateTime>) {
        return json.is_string() ? DateTime::Parse(json.get<std::string>()) : std::nullopt;
    } else if constexpr (NamedEnum<T>) {
        if (json.is_string())
            return ParseEnum<T>(json.get<std::string>());
        const std::optional<int> number = ReadScalar<int>(json);
        return number ? EnumFromInt<T>(*number) : std::nullopt;
    } else if constexpr (std::integral<T>) {
        const bool fits = json.is_number_unsigned()
                              ? std::in_range<T>(json.get<std::uint64_t>())
                              : json.is_number_integer() && std::in_range<T>(json.get<std::int64_t>());
        return fits ? std::optional(json.get<T>()) : std::nullopt;
    } else {
        const bool fits = json.is_number() && std::abs(json.get<double>()) <= std::numeric_limits<T>::max();
        return fits ? std::optional(json.get<T>()) : std::nullopt;
    }
}

} // namespace detail

template <class T>
Json ToJson(const T& value) {
    Json json;
    if constexpr (detail::Described<T>) {
        detail::ForEachField<T>([&](auto field) { json[field.name] = ToJson(value.*field.pointer); });
    } else if constexpr (detail::Optional<T>) {
        json = value ? ToJson(*value) : Json();
    } else if constexpr (detail::Keyed<T>) {
        json = Json::object();
        for (const auto& [key, item] : value)
            json[key] = ToJson(item);
    } else if constexpr (detail::Listed<T>) {
        json = Json::array();
        for (const typename T::value_type& item : value)
            json.push_back(ToJson(item));
    } else if constexpr (std::same_as<T, DateTime>) {
        json = value.ToText();
    } else {
        json = value;
    }
    return json;
}

template <class T>
bool FromJson(const Json& json, T& value);

namespace detail {

template <class List>
bool ReadList(const Json& json, List& list) {
    using Item = typename List::value_type;
    const List fresh = list;
    bool clean = true;
    if constexpr (requires { list.clear(); })
        list.clear();
    else
        clean = json.size() == list.size();

    for (std::size_t i = 0; i < json.size(); ++i) {
        Item item = i < fresh.size() ? Item(fresh[i]) : Item{};
        const bool read = FromJson(json[i], item);
        clean &= read;
        if constexpr (requires { list.push_back(item); }) {
            if (read || !NamedEnum<Item>)
                list.push_back(std::move(item));
        } else if (i < list.size()) {
            list[i] = std::move(item);
        }
    }
    return clean;
}

} // namespace detail

/// Reads what it can. A field that is missing, wrongly typed, out of range or not finite keeps the value that it had,
/// except that an unknown enum value is dropped from its vector. True only if nothing was passed over.
template <class T>
bool FromJson(const Json& json, T& value) {
    if constexpr (detail::Described<T>) {
        bool clean = true;
        detail::ForEachField<T>([&](auto field) {
            const auto found = json.find(field.name);
            clean &= found != json.end() && FromJson(*found, value.*field.pointer);
        });
        return clean;
    } else if constexpr (detail::Optional<T>) {
        typename T::value_type item = value.value_or(typename T::value_type{});
        const bool read = FromJson(json, item);
        if (read || json.is_null() || json.is_object())
            value = json.is_null() ? T{} : T{std::move(item)};
        return read || json.is_null();
    } else if constexpr (detail::Keyed<T>) {
        if (!json.is_object())
            return false;
        value.clear();
        for (const auto& entry : json.items())
            if (typename T::mapped_type item{}; FromJson(entry.value(), item))
                value.emplace(entry.key(), std::move(item));
        return value.size() == json.size();
    } else if constexpr (detail::Listed<T>) {
        return json.is_array() && detail::ReadList(json, value);
    } else {
        std::optional<T> read = detail::ReadScalar<T>(json);
        if (read)
            value = std::move(*read);
        return read.has_value();
    }
}

template <class T>
SaveResult SaveRecord(std::string_view fileName, const T& record) {
    return SaveJson(fileName, ToJson(record));
}

/// Pass a fresh record: whatever the file does not supply stays as it is.
template <class T>
SaveResult LoadRecord(std::string_view fileName, T& record) {
    Json json;
    SaveResult result = LoadJson(fileName, json);
    if (result)
        FromJson(json, record);
    return result;
}

} // namespace fc
