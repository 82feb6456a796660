#pragma once

#include <string>
#include <string_view>

/// Where the game's files are.
namespace fc::Paths {

/// A table or text shipped with the game: `Shipped("text/GameTextXML.xml")` is that file of the source tree's data/.
std::string Shipped(std::string_view name);
/// A file made by the build: `Baked("sounds/Horn.wav")`.
std::string Baked(std::string_view name);
/// A program that stands beside this one.
std::string Program(std::string_view name);

/// A file in the player's data folder. A leading '/' is optional; with no name, the folder itself.
std::string Persistent(std::string_view name = {});
/// Empty means $XDG_DATA_HOME/farecrest.
void SetPersistentFolder(std::string folder);

} // namespace fc::Paths
