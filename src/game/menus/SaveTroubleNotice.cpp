#include "game/menus/SaveTroubleNotice.h"

#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/widgets/Text.h"
#include "game/core/text/TextLoaderManager.h"
#include "game/hud/InGameInterface.h"

namespace fc {
namespace {

/// Long enough to be read twice over.
constexpr float kNoticeSeconds = 6;

} // namespace

std::string_view SaveTroubleNotice::TextKeyOf(SaveTrouble trouble) {
    // In the order of the troubles; None is the word that saving works again.
    constexpr std::string_view kKeys[] = {"SavingAgain", "NotSavingDiskFull", "NotSavingReadOnly",
                                          "NotSavingCannotWrite"};
    static_assert(std::size(kKeys) == static_cast<std::size_t>(SaveTrouble::Other) + 1);
    return kKeys[static_cast<std::size_t>(trouble)];
}

void SaveTroubleNotice::Update() {
    if (notice && notice->IsActive() && (noticeSecondsLeft -= Time::UnscaledDeltaTime()) <= 0)
        notice->SetActive(false);
    // Every save retries, so the state is looked at rather than each failure: one word when it changes.
    const SaveTrouble now = SaveHealth::Trouble();
    if (now == told)
        return;
    told = now;
    Tell(TextLoaderManager::GetText(TextKeyOf(now)));
}

void SaveTroubleNotice::Tell(const std::string& text) {
    if (InGameInterface::onShowMessage.HasHandlers()) {
        InGameInterface::TriggerShowMessageEvent(text, MessageInfoType::SaveTrouble);
        return;
    }
    if (!notice)
        return;
    if (noticeText)
        noticeText->text = text;
    notice->SetActive(true);
    noticeSecondsLeft = kNoticeSeconds;
}

} // namespace fc
