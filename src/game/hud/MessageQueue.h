#pragma once

#include "game/core/sound/SoundNames.h"
#include "game/hud/MessageInfoType.h"

#include <optional>
#include <string>
#include <vector>

namespace fc {

/// One notice, already worded by whoever raised it.
struct MessageInfos {
    MessageInfoType type = MessageInfoType::None;
    std::string message;
    /// The key of the table when the notice is one whole text of it, so that it can be worded again in another
    /// language.
    std::string key;
};

/// The notices waiting for the HUD's message box, highest priority first and in order of arrival among equals.
class MessageQueue {
public:
    /// True when the new head of the queue is of a kind that pushes aside whatever is on show.
    bool Add(MessageInfos info);
    bool Empty() const { return waiting.empty(); }
    std::size_t Size() const { return waiting.size(); }
    const MessageInfos& Head() const { return waiting.front(); }
    MessageInfos PopHead();

    // What each kind looks and sounds like.

    static bool Interrupts(MessageInfoType type);
    static bool ShowsMoneySymbol(MessageInfoType type);
    static std::optional<SoundNames> SoundOf(MessageInfoType type);
    /// The line that the box shows.
    static std::string TextOf(const MessageInfos& info);

private:
    std::vector<MessageInfos> waiting;
};

} // namespace fc
