/*
 * Dresses one challenge row for its state. A single call to Initialize switches the groups,
 * colours and captions together, so that exactly one of the three looks applies: in progress,
 * ready to claim or claimed.
 */
#include "game/menus/ChallengeScript.h"
#include "game/core/text/NumberFormat.h"

#include "engine/core/Strings.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/Text.h"
#include "game/core/input/MyButton.h"
#include "game/core/text/TextLoaderManager.h"
#include "game/core/widgets/WidgetSetters.h"

namespace fc {
using widgets::SetText;
using widgets::Show;

void ChallengeScript::Initialize(const std::string& challengeName, const std::string& challengeDescription,
                                 int coinsValue, const std::string& stats, const std::string& statsDescription,
                                 ChallengeState state) {
    const bool ready = state == ChallengeState::ReadyToClaim;
    const bool claimed = state == ChallengeState::Claimed;
    // A row in progress or already claimed cannot be pressed, which keeps its tap from starting a
    // claim.
    if (auto* button = Owner().GetComponent<MyButton>())
        button->interactable = ready;
    Show(claimGroup, ready);
    Show(statsGroup, state == ChallengeState::InProgress);
    if (background)
        background->color = ready ? readyToClaimState : claimed ? claimedState : inProgressState;
    if (state == ChallengeState::InProgress)
        SetText(statsText, stats);
    // Claimed rows get this text as well; only a row that is ready leaves it as it was.
    if (!ready)
        SetText(statsDescriptionText, statsDescription);
    // The prize disappears once it is paid.
    Show(coinsIcon, !claimed);
    Show(coinsValueText, !claimed);
    if (ready) {
        SetText(claimText, TextLoaderManager::GetText(TextIds::Claim));
        SetText(rewardText, TextLoaderManager::GetText(TextIds::Rewards));
    }
    Show(claimedText, claimed);
    if (claimed)
        SetText(claimedText, TextLoaderManager::GetText(TextIds::Claimed));
    Show(cup, !claimed);
    // The cup is lit only while the prize waits; in progress it has the inactive colour.
    if (cup)
        cup->color = ready ? activeCup : inactiveCup;
    SetText(challengeNameText, challengeName);
    SetText(challengeDescriptionText, challengeDescription);
    SetText(coinsValueText, FormatNumber(coinsValue));
}

} // namespace fc
