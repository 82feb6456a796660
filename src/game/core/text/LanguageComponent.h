#pragma once

#include "engine/scene/Component.h"
#include "game/core/text/TextIds.h"

namespace fc {

/// Fills the label on its own object from the text table, once, when it is created.
class LanguageComponent : public Component {
public:
    explicit LanguageComponent(TextIds textId) : textId(textId) {}

    void OnCreate() override;

    TextIds textId;
};

} // namespace fc
