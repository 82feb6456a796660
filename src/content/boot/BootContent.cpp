#include "content/boot/BootContent.h"

#include "engine/audio/AudioListener.h"
#include "engine/core/Paths.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Canvas.h"
#include "game/core/GameManager.h"
#include "game/core/sound/AllSounds.h"

#include <fstream>
#include <iterator>

namespace fc::content {
namespace {

/// Above the canvases of every scene.
constexpr int kLoadingCanvasOrder = 100;

std::string ReadTextTable() {
    std::ifstream file(Paths::Shipped("text/GameTextXML.xml"), std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

void BuildMainScene() {
    GameObject& root = GameObject::Create("GameManager");
    root.AddComponent<GameManager>().showTitleScreen = true;

    auto& sounds = root.AddComponent<AllSounds>();
    for (const SoundNames sound : EnumValues<SoundNames>())
        sounds.soundStructure.push_back({.soundName = EnumName(sound), .soundNameString = EnumName(sound)});

    root.CreateChild("AudioListener").AddComponent<AudioListener>();
    root.CreateChild("LoadingCanvas").AddComponent<ui::Canvas>().sortOrder = kLoadingCanvasOrder;
}

} // namespace

void RegisterBootContent() {
    Resources::Register<std::string>("XML/GameTextXML", ReadTextTable);
    Scenes::Register("MainScene", BuildMainScene);
    Scenes::Register("LoadingTransitionScene", [] {});
}

} // namespace fc::content
