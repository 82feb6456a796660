#include "game/career/ClientManager.h"

#include "engine/core/Log.h"
#include "game/career/GetEnumMember.h"

#include <array>

namespace fc {
namespace {

constexpr std::array kStatusWeights{50, 10};

} // namespace

SocialStatus ClientManager::GenerateSocialStatus() {
    return GetEnumMember::GetMemberUsingPercent<SocialStatus>(kStatusWeights);
}

void ClientManager::SetClient(const ClientProfile& profile) {
    currentClient = profile.card;
    Log::Info("{}    {}    {}", profile.card.clientName, EnumName(profile.card.gender),
              EnumName(profile.card.personality));
}

Personality ClientManager::GetPersonality() const {
    return currentClient ? currentClient->personality : Personality::Normal;
}

SocialStatus ClientManager::GetSocialStatus() const {
    return currentClient ? currentClient->socialStatus : SocialStatus::Regular;
}

} // namespace fc
