/*
 * Sets up the chat and the room sharing for a multiplayer level and leaves both hidden in other
 * modes. InitializeChat chooses the visible parts, creates the ChatManager and wires the buttons,
 * which then open and close the panel through ShowChat.
 */
#include "game/hud/InGameInterface.h"

#include "engine/ui/widgets/InputField.h"
#include "engine/ui/widgets/Text.h"
#include "game/core/state/GameStatusTracker.h"
#include "game/core/text/TextLoaderManager.h"
#include "game/multiplayer/ChatManager.h"
#include "game/multiplayer/PhotonWrapper.h"
#include "game/outreach/ShareWrapper.h"

// The chat and room sharing of a multiplayer level.
namespace fc {

void InGameInterface::InitializeChat() {
    const bool online = GameStatus().gameType == GameType::Multiplayer;
    // A room that lacks the property counts as not visible, so it is offered for sharing.
    const bool shareable = online && !PhotonWrapper::GetRoomProperty(RoomKeys::kVisible).value_or(false);
    // The chat parts start hidden in every mode; the chat button comes back below when the level
    // is online.
    for (GameObject* part : {chatButton.Get(), chatHolder.Get(), inGameChatText ? &inGameChatText->Owner() : nullptr})
        if (part)
            part->SetActive(false);
    for (GameObject* part : {shareRoomButton.Get(), shareRoomNameText ? &shareRoomNameText->Owner() : nullptr})
        if (part)
            part->SetActive(shareable);
    if (!online)
        return;

    if (chatButton)
        chatButton->SetActive(true);
    // The manager needs all three widgets. Without them chatManager is not set here, and Update
    // passes over the chat while it is null.
    if (inputFieldChat && chatText && inGameChatText) {
        chatText->text.clear();
        inGameChatText->text.clear();
        chatManager = Owner().AddComponent<ChatManager>();
        chatManager->InitializeChatManager(*inputFieldChat, *chatText, *inGameChatText);
    }
    if (shareable) {
        if (shareRoomNameText)
            shareRoomNameText->text = PhotonWrapper::GetCurrentRoomName();
        if (shareRoomText)
            shareRoomText->text = TextLoaderManager::GetText(TextIds::ShareRoom);
    }
    OnClick("ChatButton", [this] {
        if (chatHolder)
            ShowChat(!chatHolder->IsActive());
    });
    OnClick("ChatCloseButton", [this] {
        if (chatHolder)
            ShowChat(false);
    });
    OnClick("ShareRoomButton", [] {
        ShareWrapper::ShareRoom(
            TextLoaderManager::GetText(TextIds::RoomShareText, PhotonWrapper::GetCurrentRoomName()));
    });
}

// Callers check chatHolder first. The in-game text takes the panel's place while it is closed, but
// stays hidden as long as it has nothing to show.
void InGameInterface::ShowChat(bool open) {
    chatHolder->SetActive(open);
    if (inGameChatText)
        inGameChatText->Owner().SetActive(!open && !inGameChatText->text.empty());
}

} // namespace fc
