#include "game/multiplayer/ChatManager.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/widgets/InputField.h"
#include "engine/ui/widgets/Text.h"
#include "game/multiplayer/PhotonWrapper.h"
#include "services/rooms/RoomClient.h"

namespace fc {

void ChatManager::InitializeChatManager(ui::InputField& input, ui::Text& chat, ui::Text& inGameChat) {
    inputText = input;
    chatText = chat;
    inGameChatText = inGameChat;
    elapsedTimeToDissapearChat = 0;
    services::RoomClient& client = PhotonWrapper::Client();
    // The server may have given this player a number, if another in the room has the same name.
    const services::RoomPlayer* self = client.FindPlayer(client.LocalNumber());
    userName = self ? self->nickname : client.profile.nickname;
    channelName = PhotonWrapper::GetCurrentRoomName();
    input.onEndEdit.Add(this, &ChatManager::SendText);
    // One channel a room: the server sends a room's lines to its members alone, each stamped with its sender.
    client.onChatLine.Add(this, &ChatManager::Received);
}

void ChatManager::SendText(const std::string& text) {
    if (!text.empty())
        SendChatMessage(text);
    if (inputText)
        inputText->text.clear();
}

void ChatManager::SendChatMessage(const std::string& inputLine) {
    const std::string line = services::PlainText(inputLine, services::kLongestChatLine);
    if (!line.empty())
        PhotonWrapper::Client().Say(line);
}

void ChatManager::Received(const std::string& sender, const std::string& text) {
    // The client has made both plain already; a line is never read as markup.
    lines.push_back(sender + ": " + text);
    while (lines.size() > kMostLines)
        lines.pop_front();
    ShowChannel(PhotonWrapper::GetCurrentRoomName());
}

void ChatManager::ShowChannel(const std::string& channel) {
    if (channel.empty() || channel != channelName)
        return;
    std::string shown;
    for (const std::string& line : lines)
        shown += (shown.empty() ? "" : "\n") + line;
    if (chatText)
        chatText->text = shown;
    if (inGameChatText) {
        inGameChatText->text = shown;
        // The panel shows the same lines; the HUD brings the line back when the panel closes.
        const bool panelOpen = chatText && chatText->Owner().IsActiveInHierarchy();
        inGameChatText->Owner().SetActive(!panelOpen);
    }
    elapsedTimeToDissapearChat = 0;
}

void ChatManager::UpdateChat(float deltaTime) {
    elapsedTimeToDissapearChat += deltaTime;
    if (elapsedTimeToDissapearChat >= timeToDissapearChat && inGameChatText && inGameChatText->Owner().IsActive())
        inGameChatText->Owner().SetActive(false);
}

} // namespace fc
