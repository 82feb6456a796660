/*
 * Declares a two-way social standing through FC_ENUM, with Regular ahead of VIP.
 */
#pragma once

#include "engine/core/Enum.h"

namespace fc {

FC_ENUM(SocialStatus, Regular, VIP);

} // namespace fc
