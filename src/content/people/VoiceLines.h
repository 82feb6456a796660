#pragma once

#include <span>
#include <string>
#include <vector>

namespace fc::content::people {

/// Where a line is heard: the room it is dressed in.
enum class VoiceRoom { Street, Cab };

/// The lines of one voice folder, which the build speaks and bakes.
struct VoiceFolder {
    /// Below "Sounds/People/", as "OnStreet/FemaleCallACab".
    std::string folder;
    bool female;
    VoiceRoom room;
    std::vector<std::string> lines;
};

const std::vector<VoiceFolder>& VoiceFolders();
/// "Sounds/People/" + folder.
std::string VoiceResourceFolder(const VoiceFolder& folder);
/// The clip's name: the folder's last part and the line's number from 1.
std::string VoiceClipName(const VoiceFolder& folder, std::size_t line);

} // namespace fc::content::people
