/*
 * Keeps the HUD's waiting notices sorted by the number of their kind and answers how each kind
 * behaves. Add puts a notice in its place and reports on the resulting head, and PopHead hands
 * that head over. The static lookups read one constant table and do not touch the queue.
 */
#include "game/hud/MessageQueue.h"

#include "game/core/text/TextLoaderManager.h"

#include <algorithm>

namespace fc {
namespace {

struct MessageKind {
    MessageInfoType type;
    /// Shown at once when it reaches the head of the queue.
    bool interrupts;
    bool moneySymbol;
    std::optional<SoundNames> sound;
};

// None must stay first, because KindOf falls back to this entry for a kind that is not listed: no
// interruption, no sound, money symbol shown.
constexpr MessageKind kKinds[] = {
    {MessageInfoType::None, false, true, std::nullopt},
    {MessageInfoType::RedLight, true, false, std::nullopt},
    {MessageInfoType::PedestrianHit, true, true, std::nullopt},
    {MessageInfoType::Accident, true, true, std::nullopt},
    {MessageInfoType::PedestrianKill, true, true, std::nullopt},
    {MessageInfoType::HighSpeed, true, true, std::nullopt},
    {MessageInfoType::DamageWarnings, true, true, SoundNames::FuelWarning},
    {MessageInfoType::FuelWarnings, true, true, SoundNames::FuelWarning},
    {MessageInfoType::Challenge, false, true, SoundNames::AchievementNotification},
    {MessageInfoType::LevelUnlock, false, false, std::nullopt},
    {MessageInfoType::LevelUp, false, false, std::nullopt},
    {MessageInfoType::DestinationChanged, true, false, std::nullopt},
    {MessageInfoType::MissionCanceled, true, false, std::nullopt},
    {MessageInfoType::SaveTrouble, true, false, std::nullopt},
};

const MessageKind& KindOf(MessageInfoType type) {
    const auto found = std::ranges::find(kKinds, type, &MessageKind::type);
    return found != std::end(kKinds) ? *found : kKinds[0];
}

} // namespace

// The stable sort puts a notice behind waiting ones of the same number. With LevelUp (40) and
// Challenge (10) waiting, adding RedLight (100) makes it the head, and the result is true.
bool MessageQueue::Add(MessageInfos info) {
    waiting.push_back(std::move(info));
    std::ranges::stable_sort(waiting, std::greater{}, [](const MessageInfos& each) { return ToInt(each.type); });
    return Interrupts(Head().type);
}

// The queue must not be empty. Erasing the front leaves the others in order.
MessageInfos MessageQueue::PopHead() {
    MessageInfos head = std::move(waiting.front());
    waiting.erase(waiting.begin());
    return head;
}

bool MessageQueue::Interrupts(MessageInfoType type) {
    return KindOf(type).interrupts;
}

bool MessageQueue::ShowsMoneySymbol(MessageInfoType type) {
    return KindOf(type).moneySymbol;
}

std::optional<SoundNames> MessageQueue::SoundOf(MessageInfoType type) {
    return KindOf(type).sound;
}

// A key wins over the stored message, and a challenge's text is set into the achievement sentence.
std::string MessageQueue::TextOf(const MessageInfos& info) {
    std::string message = info.key.empty() ? info.message : TextLoaderManager::GetText(info.key);
    return info.type == MessageInfoType::Challenge ? TextLoaderManager::GetText("AchievementReached", message)
                                                   : message;
}

} // namespace fc
