#include "game/hud/InGameInterface.h"

#include "engine/core/Time.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/Text.h"
#include "game/core/text/TextLoaderManager.h"
#include "game/core/util/TweenManager.h"

// The message box and its queue.
namespace fc {
namespace {

constexpr float kDisplaySeconds = 5;
constexpr float kSlideSeconds = 0.2f;

} // namespace

void InGameInterface::AddMessage(const std::string& msg, MessageInfoType type) {
    if (messageList.Add({type, msg, TextLoaderManager::KeyOf(msg)}))
        ShowMessage();
}

void InGameInterface::ShowMessage() {
    if (messageList.Empty() || clientCallIsActive || !messageBox)
        return;
    if (!messageBox->IsActive())
        messageBox->SetActive(true);
    hideBoxMessage.Stop();

    const MessageInfos& head = messageList.Head();
    shownNotice = head;
    if (messageText)
        messageText->text = MessageQueue::TextOf(head);
    if (const std::optional<SoundNames> sound = MessageQueue::SoundOf(head.type))
        PlaySound(*sound);
    if (messageImage) {
        const auto icon = std::ranges::find(messageSprites, head.type, &MessageSprites::type);
        messageImage->sprite = icon != messageSprites.end() ? icon->sprite : ui::Sprite{};
    }
    if (moneySymbol)
        moneySymbol->SetActive(MessageQueue::ShowsMoneySymbol(head.type));
    if (!std::exchange(boxMessageActive, true))
        MoveBox(*messageBox, messageBoxFinalPosition, true);

    messageList.PopHead();
    hideBoxMessage = StartRoutine(HideBoxMessage());
}

Routine InGameInterface::HideBoxMessage() {
    // Game time, so that a notice waits out a pause.
    float shown = 0;
    while (shown < kDisplaySeconds) {
        co_await NextFrame{};
        shown += Time::DeltaTime();
    }
    if (!messageList.Empty()) {
        // The next notice starts a countdown of its own, and this one is over.
        hideBoxMessage = {};
        ShowMessage();
        co_return;
    }
    if (messageBox)
        MoveBox(*messageBox, messageBoxInitialPosition, false);
    boxMessageActive = false;
}

void InGameInterface::MoveBox(GameObject& box, Vec3 to, bool showing) {
    Tween::KillAll(box);
    TweenManager::MakeTween(MoveTween::MoveTo, box, to, kSlideSeconds, showing ? Ease::OutExpo : Ease::InBack, true);
}

} // namespace fc
