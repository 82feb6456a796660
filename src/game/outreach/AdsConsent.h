#pragma once

#include "game/core/util/ComponentSingleton.h"

namespace fc {

/// Asks for consent to advertising where that is needed. The ads do not wait for the answer.
class AdsConsent final : public Util::ComponentSingleton<AdsConsent> {
public:
    void Init();
    bool UserHasGDPRConsent() const;
    /// The tracking question of one phone system; no platform of the game asks it.
    static void AskForATT() {}
};

} // namespace fc
