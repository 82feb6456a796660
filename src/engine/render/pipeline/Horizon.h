#pragma once

#include "engine/render/Bounds.h"
#include "engine/render/Occluders.h"

#include <vector>

namespace fc {

struct View;

/// How high the Occluders stand in each direction round an eye, for several distances.
class Horizon {
public:
    explicit Horizon(const View& view);

    bool Hides(const Bounds& bounds) const;

private:
    void Raise(const Occluders::Prism& prism);

    Vec3 eye;
    /// For each band of distance and each ray: the steepest rise, per metre, of what stands nearer than the band's end.
    /// Empty while there is nothing to hide behind.
    std::vector<float> slopes;
};

} // namespace fc
