#pragma once

#include "engine/core/Enum.h"
#include "engine/scene/Component.h"
#include "game/core/text/TextIds.h"

#include <string>

namespace fc {

/// Fills the label on its own object from the text table when it is created, and again when the language changes.
class LanguageComponent : public Component {
public:
    explicit LanguageComponent(TextIds textId) : key(EnumName(textId)) {}
    /// A key of the table that has no `TextIds` name.
    explicit LanguageComponent(std::string key) : key(std::move(key)) {}

    void OnCreate() override;

private:
    void Fill();

    std::string key;
};

} // namespace fc
