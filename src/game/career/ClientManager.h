#pragma once

#include "engine/core/Ref.h"
#include "game/career/ClientProfile.h"

#include <optional>

namespace fc {

/// Holds the card of the client who boarded last. The card is copied when he boards, so the ride keeps it however
/// long it lasts, whatever becomes of the person.
class ClientManager {
public:
    /// VIP one time in six.
    static SocialStatus GenerateSocialStatus();

    void SetClient(const ClientProfile& profile);
    /// Normal before the first client.
    Personality GetPersonality() const;
    SocialStatus GetSocialStatus() const;
    bool IsUndecided() const { return GetPersonality() == Personality::Undecided; }
    /// None before the first client.
    const ClientCard* GetClientProfile() const { return currentClient ? &*currentClient : nullptr; }

private:
    std::optional<ClientCard> currentClient;
};

} // namespace fc
