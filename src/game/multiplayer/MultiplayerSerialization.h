#pragma once

#include "game/catalogue/PlayerCars.h"

#include <optional>
#include <string>
#include <string_view>

namespace fc {

/// The text form in which a player publishes a record to the room: its JSON, as 7-bit ASCII (any other letter becomes
/// "?"), in padded standard Base64.
namespace MultiplayerSerialization {

std::string Base64(std::string_view bytes);
/// Nothing for text that is not padded standard Base64.
std::optional<std::string> FromBase64(std::string_view text);

std::string Serialize(const MyCar& car);
/// Nothing when the text is not a car; otherwise the car with every impossible value put back to the factory's.
std::optional<MyCar> Deserialize(std::string_view text);

} // namespace MultiplayerSerialization

} // namespace fc
