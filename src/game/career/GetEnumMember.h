#pragma once

#include "engine/core/Enum.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

#include <numeric>
#include <span>
#include <type_traits>

namespace fc::GetEnumMember {

/// A draw over the values of E, in their declared order, weighted by `percents`. A table of the wrong length, or one
/// that weighs nothing, gives the first value.
template <class E>
requires std::is_enum_v<E> E GetMemberUsingPercent(std::span<const int> percents) {
    const std::vector<E> values = EnumValues<E>();
    if (values.size() != percents.size()) {
        Log::Error("Number of percents != values from Enum");
        return values.front();
    }
    const int total = std::accumulate(percents.begin(), percents.end(), 0);
    if (total <= 0)
        return values.front();
    const int drawn = Random().Range(0, total);
    int sum = 0;
    for (std::size_t i = 0; i < values.size(); ++i) {
        sum += percents[i];
        if (sum > drawn)
            return values[i];
    }
    return values.front();
}

/// Every value alike.
template <class E>
requires std::is_enum_v<E> E GetMemberRandom() {
    const std::vector<E> values = EnumValues<E>();
    return Random().Pick(values);
}

} // namespace fc::GetEnumMember
