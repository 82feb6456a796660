#pragma once

#include "engine/scene/Component.h"

#include <deque>
#include <string>

namespace fc {

namespace ui {
class InputField;
class Text;
} // namespace ui

/// The room's chat on the driving HUD: what the player types goes to the room's channel, and the channel's lines show
/// in the chat panel and, for a while after each new one, in a line over the drive.
class ChatManager : public Component {
public:
    /// The lines kept, newest last.
    static constexpr std::size_t kMostLines = 30;
    static constexpr float timeToDissapearChat = 10;

    void InitializeChatManager(ui::InputField& inputText, ui::Text& chatText, ui::Text& inGameChatText);
    /// Called by the HUD every frame.
    void UpdateChat(float deltaTime);

    /// Publishes a line that is not empty, and clears the field.
    void SendText(const std::string& text);
    void SendChatMessage(const std::string& inputLine);
    /// Shows the channel's lines; nothing for a channel other than this room's.
    void ShowChannel(const std::string& channelName);

    const std::deque<std::string>& Lines() const { return lines; }

private:
    void Received(const std::string& sender, const std::string& text);

    Ref<ui::InputField> inputText;
    Ref<ui::Text> chatText, inGameChatText;
    std::string userName;
    std::string channelName;
    std::deque<std::string> lines;
    float elapsedTimeToDissapearChat = 0;
};

} // namespace fc
