#include "content/boot/BootContent.h"

#include "content/screens/kit/Kit.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/Paths.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Canvas.h"
#include "game/core/GameManager.h"
#include "game/core/sound/AllSounds.h"
#include "game/menus/SaveTroubleNotice.h"

#include <fstream>
#include <iterator>

namespace fc::content {
namespace {

/// Above the canvases of every scene.
constexpr int kLoadingCanvasOrder = 100;
/// Over the loading screens too, which may stand for a while.
constexpr int kSaveNoticeCanvasOrder = 150;
constexpr float kNoticeTextWidth = 900;

std::string ReadTextTable() {
    std::ifstream file(Paths::Shipped("text/GameTextXML.xml"), std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

/// A strip at the top of every menu and loading screen that takes no press.
void BuildSaveTroubleNotice(GameObject& root) {
    using namespace kit;
    auto& teller = root.AddComponent<SaveTroubleNotice>();
    GameObject& holder = root.CreateChild("SaveNoticeCanvas");
    holder.AddComponent<ui::Canvas>().sortOrder = kSaveNoticeCanvasOrder;
    const Node strip = Panel(Group(holder, "Cover").Fill(), "SaveNotice")
                           .AsRow(kGapSmall)
                           .Pad({kGap, kGapSmall})
                           .At(kTop, {0, kScreenMargin})
                           .Hidden();
    // It tells, and lets presses through to the top bar beneath it.
    strip.Rect().blocksPointer = false;
    Icon(strip, "content-save", 44).Tint(kAccent);
    // Narrower than the gap between the title bar's logo and its buttons; a longer text shrinks.
    Label(strip, "", kStrong).Named("SaveNoticeText").MaxWidth(kNoticeTextWidth).Bind(teller.noticeText);
    teller.notice = strip.Object();
}

void BuildMainScene() {
    GameObject& root = GameObject::Create("GameManager");
    root.AddComponent<GameManager>().showTitleScreen = true;

    auto& sounds = root.AddComponent<AllSounds>();
    for (const SoundNames sound : EnumValues<SoundNames>())
        sounds.soundStructure.push_back({.soundName = EnumName(sound), .soundNameString = EnumName(sound)});

    root.CreateChild("AudioListener").AddComponent<AudioListener>();
    root.CreateChild("LoadingCanvas").AddComponent<ui::Canvas>().sortOrder = kLoadingCanvasOrder;
    BuildSaveTroubleNotice(root);
}

} // namespace

void RegisterBootContent() {
    Resources::Register<std::string>("XML/GameTextXML", ReadTextTable);
    Scenes::Register("MainScene", BuildMainScene);
    Scenes::Register("LoadingTransitionScene", [] {});
}

} // namespace fc::content
