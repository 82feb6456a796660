#include "content/screens/hud/HudParts.h"
#include "engine/ui/widgets/InputField.h"
#include "game/core/text/TextLoaderManager.h"
#include "game/hud/InGameInterface.h"

namespace fc::content::hud {

namespace {

constexpr float kChatWidth = 620;
constexpr float kChatHeight = 360;
constexpr float kChatCloseSize = 56;

} // namespace

void BuildChat(Node parent, InGameInterface& hud) {
    const Node corner = Column(parent, kGapSmall).Named("ChatCorner").At(kBottomLeft, {kScreenMargin, 260});
    corner.Align(kBottomLeft);

    const Node holder = Panel(corner, "ChatHolder").Width(kChatWidth).Height(kChatHeight);
    const ScrollParts lines = ScrollList(holder, kGapTiny);
    lines.view.Flex();
    hud.chatText = Paragraph(lines.content, "", kBody).Named("ChatText").Get<ui::Text>();
    hud.inputFieldChat = InputField(holder, "ChatField", TextKey{"ChatPlaceholder"}, 120).Get<ui::InputField>();
    hud.chatHolder = holder;
    // Closes the panel as the back key closes a popup; while the panel is open it comes before the pause button.
    GlassButton(holder, "ChatCloseButton", "close", kChatCloseSize, "Escape").At(kTopRight, {kGapSmall, kGapSmall});

    hud.inGameChatText = Label(corner, "", kStrong).Named("InGameChat").MaxWidth(kChatWidth).Shadow().Get<ui::Text>();

    const Node buttons = Row(corner, kGapSmall);
    hud.chatButton = GlassButton(buttons, "ChatButton", "message-text", kTouchSize).Object();
    hud.shareRoomButton = GlassButton(buttons, "ShareRoomButton", "share-variant", kTouchSize).Object();
    const Node share = Column(buttons, 0);
    hud.shareRoomText = Label(share, "", kNote).Named("ShareRoomText").Get<ui::Text>();
    hud.shareRoomNameText = Label(share, "", kStrong).Named("ShareRoomName").Get<ui::Text>();
}

} // namespace fc::content::hud
