/*
 * Walks from an object up through its parents and stops at the first group that is not
 * interactable.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/scene/GameObject.h"

namespace fc::ui {

bool CanvasGroup::AllowsInput(const GameObject& object) {
    for (const GameObject* each = &object; each; each = each->Parent())
        if (const auto* group = each->GetComponent<CanvasGroup>(); group && !group->interactable)
            return false;
    return true;
}

} // namespace fc::ui
