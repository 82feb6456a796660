#pragma once

#include "content/sounds/Sequencer.h"

namespace fc::content::sounds {

/// The garage's music: an easy groove in D minor, in four sections, about a minute before it comes round again.
Song MenuMusic();

} // namespace fc::content::sounds
