#pragma once

namespace fc::content {

/// "Profile/Achievements" and "Profile/Leaderboards": what the local profile holds at the moment they open.
void RegisterProfileScreens();

} // namespace fc::content
