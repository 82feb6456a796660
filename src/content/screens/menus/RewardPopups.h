#pragma once

namespace fc {
class GameObject;
}

namespace fc::content {

/// The challenges, daily and lifetime, in two tabs.
void BuildChallengesPopup(GameObject& root);
/// The daily reward's calendar of twelve days.
void BuildDailyRewardPopup(GameObject& root);

} // namespace fc::content
