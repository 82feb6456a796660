#pragma once

#include <string>
#include <string_view>

/// Small values by key, in the player's data folder. A change is saved at once; a value of another type reads as
/// absent.
namespace fc::Preferences {

bool Has(std::string_view key);
int GetInt(std::string_view key, int ifAbsent = 0);
float GetFloat(std::string_view key, float ifAbsent = 0);
std::string GetString(std::string_view key, std::string ifAbsent = {});
void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);

} // namespace fc::Preferences
