#include "game/core/text/LanguageComponent.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/widgets/Text.h"
#include "game/core/text/TextLoaderManager.h"

namespace fc {

void LanguageComponent::OnCreate() {
    Owner().Require<ui::Text>().text = TextLoaderManager::GetText(textId);
}

} // namespace fc
