/*
 * Helpers for the object tree, which set layers and find objects by name or tag, and a routine
 * that waits for a scene operation by checking it once a frame.
 */
#include "game/core/util/ExtensionMethods.h"

namespace fc::ExtensionMethods {

void SetLayer(GameObject& parent, int layer, bool includeChildren) {
    if (includeChildren)
        parent.SetLayerRecursively(layer);
    else
        parent.SetLayer(layer);
}

GameObject* FindDeepChild(GameObject& parent, std::string_view name) {
    std::vector<GameObject*> queue{&parent};
    // The queue grows while it is being read, so it is walked by index; an iterator would not
    // survive a reallocation.
    for (std::size_t next = 0; next < queue.size(); ++next) {
        if (queue[next]->Name() == name)
            return queue[next];
        for (GameObject* child : queue[next]->Children())
            queue.push_back(child);
    }
    return nullptr;
}

std::vector<GameObject*> FindChildrenWithTag(const GameObject& parent, std::string_view tag) {
    std::vector<GameObject*> children = parent.Children();
    std::erase_if(children, [tag](const GameObject* child) { return child->Tag() != tag; });
    return children;
}

Routine AsTask(SceneOperation operation) {
    while (!operation.IsDone())
        co_await NextFrame{};
}

} // namespace fc::ExtensionMethods
