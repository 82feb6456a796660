#pragma once

#include "content/cars/body/BodyShape.h"
#include "content/cars/body/CabinLayout.h"

namespace fc::content::cars {

/// The part of a body above the belt line: pillars, glass and roof.
class Greenhouse {
public:
    explicit Greenhouse(const BodyShape& shape);

    /// How far up the chart the window frames reach.
    static constexpr float kFrameTop = 0.85f;

    float RoofHeight(Vec2 plan) const;
    /// Where it stands on the deck, and the edge of the roof: (x, z) from the front centre round to the rear centre.
    const std::vector<Vec2>& Foot() const { return foot; }
    const std::vector<Vec2>& Eaves() const { return eaves; }
    /// The front and the rear end of the straight part of the eaves, on the roof.
    Vec3 FrontRoofCorner() const;
    Vec3 RearRoofCorner() const;

    /// The right half, with its windows.
    Surface Build(const CabinLayout& layout) const;

private:
    Surface Loft() const;
    void CutScreens(Surface& skin) const;
    void CutSideWindows(Surface& skin, const CabinLayout& layout) const;
    void CutWindow(Surface& skin, const Region& frame, const Region& pane, Finish frameFinish) const;

    const BodyShape& shape;
    PlanOutline::Steps steps;
    float roofFront, roofRear, roofHalfWidth;
    /// Of the walls, for the chart.
    float wallHeight;
    std::vector<Vec2> foot, eaves;
    std::vector<float> distances;
};

} // namespace fc::content::cars
