#include "content/cities/plan/JunctionShape.h"

#include "content/cities/plan/CityPlan.h"

#include <algorithm>
#include <cmath>

namespace fc::content::plan {
namespace {

constexpr float kRoundingMetres = 6.0f; ///< How far from a sharp corner the kerb starts to curve.
constexpr float kShortestMouthMetres = 5.0f;
constexpr float kTaperDegrees = 35.0f; ///< Kerbs this near to a straight line blend instead of meeting.
constexpr float kTaperPerMetreOfWidth = 1.5f;
constexpr float kDegreesPerKerbStone = 18.0f;
constexpr float kSignalInsetMetres = 0.7f;

/// Two neighbouring arms and the pavement between them.
struct Wedge {
    Vec2 centre;
    const JunctionArm& first;
    const JunctionArm& second;

    /// 0 for a straight kerb; positive round an ordinary corner, negative round the outside of a bend.
    float Turn() const { return TurnDegrees(-first.direction, second.direction); }
    bool IsTaper() const { return std::abs(Turn()) < kTaperDegrees; }

    Vec2 FirstSide(float along, float inset) const {
        return centre + first.direction * along - RightOf(first.direction) * (first.halfWidth + inset);
    }
    Vec2 SecondSide(float along, float inset) const {
        return centre + second.direction * along + RightOf(second.direction) * (second.halfWidth + inset);
    }

    /// The sharp corner of the line that runs `inset` behind the kerb.
    Vec2 Apex(float inset) const {
        if (!IsTaper())
            return *IntersectLines(FirstSide(0, inset), first.direction, SecondSide(0, inset), second.direction);
        const Vec2 outwards = Normalized(RightOf(second.direction) - RightOf(first.direction));
        const float width = (first.halfWidth + second.halfWidth) / 2 + inset;
        return centre + outwards * (width / Dot(outwards, RightOf(second.direction)));
    }

    /// How far up one of the two arms this corner reaches.
    float Reach(const JunctionArm& arm, float pavementWidth) const {
        const float taper = IsTaper() ? std::abs(first.halfWidth - second.halfWidth) * kTaperPerMetreOfWidth : 0;
        return std::max(Dot(Apex(0) - centre, arm.direction) + std::max(kRoundingMetres, taper),
                        Dot(Apex(pavementWidth) - centre, arm.direction) + 0.5f);
    }
};

JunctionCorner MakeCorner(const Wedge& wedge, float pavementWidth) {
    const Vec2 start = wedge.FirstSide(wedge.first.mouth, 0), finish = wedge.SecondSide(wedge.second.mouth, 0);
    const Vec2 apex = wedge.Apex(0);
    const float room = std::min(Distance(start, apex), Distance(finish, apex));
    // Rounding an ordinary corner narrows its pavement; the outside of a bend can sweep as wide as there is room.
    const float rounding = wedge.Turn() > 0 ? std::min(room, kRoundingMetres) : room;
    const Vec2 curveStart = apex + Normalized(start - apex) * rounding;
    const Vec2 curveFinish = apex + Normalized(finish - apex) * rounding;
    const int stones = 2 * std::max(1, static_cast<int>(std::ceil(std::abs(wedge.Turn()) / kDegreesPerKerbStone / 2)));

    JunctionCorner corner;
    const auto add = [&](Vec2 kerb, Vec2 buildingLine) {
        corner.kerb.push_back(kerb);
        corner.buildingLine.push_back(buildingLine);
    };
    add(start, wedge.FirstSide(wedge.first.mouth, pavementWidth));
    for (int stone = 0; stone <= stones; ++stone) {
        const float t = static_cast<float>(stone) / static_cast<float>(stones);
        add(CurvePoint(curveStart, apex, curveFinish, t), wedge.Apex(pavementWidth));
    }
    add(finish, wedge.SecondSide(wedge.second.mouth, pavementWidth));
    return corner;
}

} // namespace

void ShapeJunction(Junction& junction, float pavementWidth) {
    std::vector<JunctionArm>& arms = junction.arms;
    std::ranges::sort(arms, {}, [](const JunctionArm& arm) { return std::atan2(arm.direction.y, arm.direction.x); });
    const auto wedgeAfter = [&](size_t arm) {
        return Wedge{junction.position, arms[arm], arms[(arm + 1) % arms.size()]};
    };

    for (size_t i = 0; i < arms.size(); ++i) {
        JunctionArm& arm = arms[i];
        arm.mouth = std::max({kShortestMouthMetres, wedgeAfter(i).Reach(arm, pavementWidth),
                              wedgeAfter((i + arms.size() - 1) % arms.size()).Reach(arm, pavementWidth)});
        arm.signalPost = junction.Point(arm, arm.mouth + kStopLineSetbackMetres, -arm.halfWidth - kSignalInsetMetres);
    }
    for (size_t i = 0; i < arms.size(); ++i)
        junction.corners.push_back(MakeCorner(wedgeAfter(i), pavementWidth));
}

} // namespace fc::content::plan
