#pragma once

#include "game/core/util/ComponentSingleton.h"

namespace fc {

/// Asks for consent to advertising where that is needed. The ads do not wait for the answer.
class AdsConsent final : public Util::ComponentSingleton<AdsConsent> {
public:
    void Init();
    bool UserHasGDPRConsent() const;
};

} // namespace fc
