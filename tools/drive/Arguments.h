#pragma once

#include <optional>
#include <string>

namespace fc::drive {

/// The words of a command line, taken from the left. What is missing or not a number is thrown as CommandError.
class Arguments {
public:
    explicit Arguments(std::string_view line);

    std::string Word(std::string_view what);
    float Number(std::string_view what);
    /// Not negative.
    float Seconds(std::optional<float> ifMissing = {});
    /// The last word, which must be one of the two; true for the first.
    bool Switch(std::string_view on, std::string_view off);
    /// All that is left, spaces included; it may be empty only if `what` is.
    std::string Rest(std::string_view what = {});

private:
    std::string_view unread;
};

} // namespace fc::drive
