#include "content/screens/hud/HudParts.h"
#include "engine/ui/widgets/InputField.h"
#include "game/core/text/TextLoaderManager.h"
#include "game/hud/InGameInterface.h"

namespace fc::content::hud {

namespace {

constexpr float kChatWidth = 620;
constexpr float kChatHeight = 300;
constexpr float kChatCloseSize = 56;

} // namespace

void BuildChat(Node parent, InGameInterface& hud) {
    // Between the steering wheel and the minimap, whose controls it would otherwise cover.
    const Node corner = Column(parent, kGapSmall)
                            .Named("ChatCorner")
                            .At(kBottomLeft, {kScreenMargin, kWheelSize + kScreenMargin + kGapSmall});
    corner.Align(kBottomLeft);

    const Node holder = Panel(corner, "ChatHolder").Width(kChatWidth).Height(kChatHeight);
    // The lines and, beside them at the top, the close button, so that neither covers the other.
    const Node top = Row(holder, kGapSmall).Flex();
    top.Align(kTopLeft);
    const ScrollParts lines = ScrollList(top, kGapTiny);
    lines.view.Flex();
    hud.chatText = Paragraph(lines.content, "", kBody).Named("ChatText").Get<ui::Text>();
    // Closes the panel as the back key closes a popup; while the panel is open it comes before the pause button.
    GlassButton(top, "ChatCloseButton", "close", kChatCloseSize, "Escape");
    hud.inputFieldChat = InputField(holder, "ChatField", TextKey{"ChatPlaceholder"}, 120).Get<ui::InputField>();
    hud.chatHolder = holder;

    hud.inGameChatText = Label(corner, "", kStrong).Named("InGameChat").MaxWidth(kChatWidth).Shadow().Get<ui::Text>();

    // Beside the foot of the minimap, clear of the wheel below and of the messages above.
    const Node buttons = Row(parent, kGapSmall).Named("ChatButtons");
    buttons.At(kTopLeft, {kScreenMargin + kMapSize + kGapSmall, kScreenMargin + kMapSize - kTouchSize});
    hud.chatButton = GlassButton(buttons, "ChatButton", "message-text", kTouchSize).Object();
    hud.shareRoomButton = GlassButton(buttons, "ShareRoomButton", "share-variant", kTouchSize).Object();
    const Node share = Column(buttons, 0);
    // Over the street and the sky, so shadowed as the chat's last line is.
    hud.shareRoomText = Label(share, "", kNote).Named("ShareRoomText").Shadow().Get<ui::Text>();
    hud.shareRoomNameText = Label(share, "", kStrong).Named("ShareRoomName").Shadow().Get<ui::Text>();
}

} // namespace fc::content::hud
