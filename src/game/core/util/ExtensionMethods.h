#pragma once

#include "engine/scene/GameObject.h"
#include "engine/scene/Scenes.h"

namespace fc::ExtensionMethods {

inline constexpr int kMoneyPerCoin = 7;

/// The worth of an amount of money in whole coins.
constexpr int ToCoins(int money) {
    return money / kMoneyPerCoin;
}

void SetLayer(GameObject& parent, int layer, bool includeChildren = true);
/// The nearest object of that name, breadth first, starting with `parent` itself; null if there is none.
GameObject* FindDeepChild(GameObject& parent, std::string_view name);
/// Direct children only.
std::vector<GameObject*> FindChildrenWithTag(const GameObject& parent, std::string_view tag);

/// `co_await AsTask(operation)` carries on when the operation is done.
Routine AsTask(SceneOperation operation);

} // namespace fc::ExtensionMethods
