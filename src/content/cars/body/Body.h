#pragma once

#include "content/cars/body/Greenhouse.h"

#include <memory>

namespace fc::content::cars {

/// A design made into a shell, with the shapes and places that its fittings are measured from.
struct Body {
    Body(const BodyDesign& design, Detail detail);
    Body(const Body&) = delete;

    const BodyShape shape;
    const CabinLayout layout;
    const Greenhouse greenhouse;
    /// The right half, with glass, lamps and trim. At full detail the cabin is hollow.
    Surface shell;
};

/// A player's car at full detail, shared by its exterior and its cockpit.
std::shared_ptr<const Body> LoadBody(CarName car);

} // namespace fc::content::cars
