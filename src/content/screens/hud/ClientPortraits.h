#pragma once

#include "engine/ui/Sprite.h"
#include "game/career/ClientProfile.h"

namespace fc::content::hud {

/// The face on a client's card: a painted bust by gender, in street clothes or, for a VIP, in evening dress.
ui::Sprite ClientPortrait(Gender gender, SocialStatus status);

} // namespace fc::content::hud
