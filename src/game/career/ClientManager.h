#pragma once

#include "engine/core/Ref.h"
#include "game/career/ClientProfile.h"

#include <optional>

namespace fc {

/// Holds the card of the client who boarded last. The card lives on the person: once it is gone his personality
/// reads Normal, while his name and status keep what the card said.
class ClientManager {
public:
    /// VIP one time in six.
    static SocialStatus GenerateSocialStatus();

    /// A client without a card rides as a Normal one.
    void SetClient(const ClientProfile* profile);
    /// Normal before the first client and once his card is gone.
    Personality GetPersonality() const;
    SocialStatus GetSocialStatus() const;
    bool IsUndecided() const { return GetPersonality() == Personality::Undecided; }
    /// None before the first client; the personality as GetPersonality reads it.
    std::optional<ClientCard> GetClientProfile() const;

private:
    Ref<const ClientProfile> currentClient;
    /// What his card said when he boarded.
    std::optional<ClientCard> lastCard;
};

} // namespace fc
