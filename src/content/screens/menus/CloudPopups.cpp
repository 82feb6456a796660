/*
 * Builds two popups about the cloud copy of the save and registers each builder under its template
 * name. Each builder adds its component to the root, lets the kit's Popup make the window, and
 * stores in the component the texts that start empty.
 */
#include "content/screens/menus/CloudPopups.h"

#include "content/screens/kit/Kit.h"
#include "game/core/text/TextLoaderManager.h"
#include "game/core/widgets/RoateRectTransform.h"
#include "game/menus/CloudPopup.h"

namespace fc::content {
namespace {

using namespace kit;

void BuildCloudPopup(GameObject& root) {
    auto& popup = root.AddComponent<CloudPopup>();
    const auto [window, title, body] = Popup(root, "", {.width = 1000, .icon = "cloud-sync"});
    popup.titleText = title;
    // The arrows of the sync turn round, as the save goes round between the game and the cloud.
    Medallion(body, "autorenew", kAccent, 180).Find("Icon").Add<RoateRectTransform>();
    Paragraph(body, TextKey{"CloudSaveText"}).Named("Explanation");
    const Node actions = Row(body, kGap).Named("Actions");
    // The button itself is not kept, only its caption, which Find looks up by name among the
    // button's children.
    popup.saveGameText = Button(actions, "SaveGameButton", "", Style::Primary, "cloud-upload").Flex().Find("Caption");
    popup.loadGameText =
        Button(actions, "LoadGameButton", "", Style::Secondary, "cloud-download").Flex().Find("Caption");
}

void BuildSaveLoadCloudPopup(GameObject& root) {
    auto& popup = root.AddComponent<SaveLoadCloudPopup>();
    const auto [window, title, body] = Popup(root, TextIds::Cloud, {.width = 800, .icon = "cloud"});
    // The state is the one text of this popup that changes, so it is the only reference the
    // component gets.
    popup.stateText = Label(body, "", kTitle).Named("StateText");
    Button(body, "CloseButton", TextIds::Continue, Style::Primary, "check").Keys({"Return"});
}

} // namespace

// These strings are the keys by which the popups are asked for, so they have to match the callers
// exactly.
void RegisterCloudPopups() {
    RegisterTemplate("Popups/CloudPopup", BuildCloudPopup);
    RegisterTemplate("Popups/SaveLoadCloudPopup", BuildSaveLoadCloudPopup);
}

} // namespace fc::content
