/*
 * Fills the label on creation, then subscribes the same fill to the language event, so both paths
 * look up one key.
 */
#include "game/core/text/LanguageComponent.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/widgets/Text.h"
#include "game/core/text/TextLoaderManager.h"

namespace fc {

void LanguageComponent::OnCreate() {
    Fill();
    TextLoaderManager::onLanguageChanged.Add(this, &LanguageComponent::Fill);
}

void LanguageComponent::Fill() {
    Owner().Require<ui::Text>().text = TextLoaderManager::GetText(key);
}

} // namespace fc
