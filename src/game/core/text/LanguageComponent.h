#pragma once

#include "engine/scene/Component.h"
#include "game/core/text/TextIds.h"

namespace fc {

/// Fills the label on its own object from the text table when it is created, and again when the language changes.
class LanguageComponent : public Component {
public:
    explicit LanguageComponent(TextIds textId) : textId(textId) {}

    void OnCreate() override;

private:
    void Fill();

    TextIds textId;
};

} // namespace fc
