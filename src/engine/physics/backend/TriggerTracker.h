#pragma once

#include "engine/physics/backend/Report.h"
#include "engine/physics/backend/ShapeIndex.h"

namespace fc::physics {

/// Keeps every shape's `overlaps`. Only shapes that have moved are looked at, so only they get stay reports.
class TriggerTracker {
public:
    void NoteMoved(Shape& shape);
    /// Ends the shape's overlaps.
    void Remove(Shape& shape, std::vector<Report>& reports);
    void Update(const ShapeIndex& index, std::vector<Report>& reports);

private:
    void Scan(Shape& shape, const ShapeIndex& index, std::vector<Report>& reports);

    std::vector<Shape*> moved;
    /// Scratch space, kept for its memory.
    std::vector<Shape*> touching, ended;
    std::uint32_t step = 0;
};

} // namespace fc::physics
