#pragma once

#include "content/screens/kit/Kit.h"

#include <span>

namespace fc::content {

struct Emblem {
    const char* icon;
    Color color;
};

/// The company emblems and the drivers' faces of the logo chooser, in the order of their numbers.
std::span<const Emblem> CompanyLogos();
std::span<const Emblem> DriverAvatars();

/// One medallion for each choice, stacked in one place, all hidden: the screen shows the chosen one.
std::vector<Ref<GameObject>> EmblemPreviews(kit::Node parent, std::span<const Emblem> emblems, float size);

} // namespace fc::content
