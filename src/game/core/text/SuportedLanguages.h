#pragma once

#include "engine/core/Enum.h"

namespace fc {

/// Each name is also the language's attribute in the text table.
FC_ENUM(SuportedLanguages, EN, FR, ES, DE, IT, PT, RU, TR, CN, KR);

} // namespace fc
