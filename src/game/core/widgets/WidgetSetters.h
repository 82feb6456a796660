#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/widgets/Text.h"
#include "game/core/text/TextLoaderManager.h"

#include <string>

// A screen's template may leave out any of its labels and parts; these setters pass over one that is missing.
namespace fc::widgets {

inline void SetText(ui::Text* label, std::string text) {
    if (label)
        label->text = std::move(text);
}

/// The text in the player's language.
inline void SetText(ui::Text* label, TextIds id) {
    if (label)
        label->text = TextLoaderManager::GetText(id);
}

inline void SetColor(ui::Text* label, Color color) {
    if (label)
        label->color = color;
}

inline void Show(GameObject* object, bool shown) {
    if (object)
        object->SetActive(shown);
}

/// Shows or hides the object that the part is on.
inline void Show(Component* part, bool shown) {
    if (part)
        part->Owner().SetActive(shown);
}

} // namespace fc::widgets
