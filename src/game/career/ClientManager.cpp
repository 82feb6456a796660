/*
 * Draws a client's status and remembers who boarded last, with a live pointer for his personality
 * and a copied card for the rest.
 */
#include "game/career/ClientManager.h"

#include "engine/core/Log.h"
#include "game/career/GetEnumMember.h"

#include <array>

namespace fc {
namespace {

// In the order SocialStatus declares its values: draws 0 to 49 of 60 give the first, 50 to 59 the
// second.
constexpr std::array kStatusWeights{50, 10};

} // namespace

SocialStatus ClientManager::GenerateSocialStatus() {
    return GetEnumMember::GetMemberUsingPercent<SocialStatus>(kStatusWeights);
}

void ClientManager::SetClient(const ClientProfile* profile) {
    currentClient = profile;
    // Filled even for a null profile, so the log line may dereference it.
    lastCard = profile ? profile->card : ClientCard{};
    Log::Info("{}    {}    {}", lastCard->clientName, EnumName(lastCard->gender), EnumName(GetPersonality()));
}

Personality ClientManager::GetPersonality() const {
    return currentClient ? currentClient->card.personality : Personality::Normal;
}

SocialStatus ClientManager::GetSocialStatus() const {
    return lastCard ? lastCard->socialStatus : SocialStatus::Regular;
}

std::optional<ClientCard> ClientManager::GetClientProfile() const {
    std::optional<ClientCard> card = lastCard;
    if (card)
        card->personality = GetPersonality();
    return card;
}

} // namespace fc
