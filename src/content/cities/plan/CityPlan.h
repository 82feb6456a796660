#pragma once

#include "content/cities/plan/PlanGeometry.h"

#include <string>
#include <vector>

// The layout of a city as plain data: both the meshes and the traffic network are made from it.
// Everything is in metres on the map (see PlanGeometry.h). Roads lie at y = 0; pavements and everything inside or
// beyond them lie at kKerbHeightMetres. Traffic keeps right.
namespace fc::content {

constexpr float kKerbHeightMetres = 0.12f;
/// A crossing starts at the mouth of its arm and reaches this far up the street.
constexpr float kCrossingWidthMetres = 3.5f;
/// From the mouth of an arm to its stop line.
constexpr float kStopLineSetbackMetres = 5.0f;
/// From the kerb to the line that people walk along; street furniture stays clear of it.
constexpr float kWalkLineInsetMetres = 2.4f;
/// From the kerb to where a client waits.
constexpr float kClientInsetMetres = 1.0f;

enum class StreetClass { Alley, Street, Avenue, Boulevard };

/// Half of a street, from its centre line outwards: half the median, the lanes, the shoulder, then the kerb.
struct StreetProfile {
    int lanesEachWay = 1;
    float laneWidth = 3.8f;
    /// Whole width. Level with the road; it ends at the stop lines. 0: only a centre line.
    float medianWidth = 0.0f;
    /// The bicycle lane, in cities that have them.
    float shoulderWidth = 1.5f;

    float HalfWidth() const { return medianWidth / 2 + static_cast<float>(lanesEachWay) * laneWidth + shoulderWidth; }
    /// From the centre line to the middle of a lane; lane 0 is the one at the kerb.
    float LaneOffset(int lane) const {
        return HalfWidth() - shoulderWidth - (static_cast<float>(lane) + 0.5f) * laneWidth;
    }
    float ShoulderOffset() const { return HalfWidth() - shoulderWidth / 2; }
};

/// A straight two-way street. Its own surface is the rectangle from `begin` to `end`; the rest is its junctions'.
struct Street {
    int from = 0; ///< Junction.
    int to = 0;
    StreetClass streetClass = StreetClass::Street;
    StreetProfile profile;
    Vec2 origin{};      ///< The position of `from`.
    Vec2 direction{};   ///< Unit, towards `to`.
    float length = 0;   ///< Between the junctions' positions.
    float begin = 0;    ///< Distance from `origin` of the mouth at `from`.
    float end = 0;      ///< Distance from `origin` of the mouth at `to`.
    int leftBlock = -1; ///< -1: the outskirts.
    int rightBlock = -1;
    /// Distances from `origin` of the centres of its road tiles. Clients wait there, on both pavements.
    std::vector<float> tileCentres;

    Vec2 Point(float along, float toRight = 0) const {
        return origin + direction * along + RightOf(direction) * toRight;
    }
};

/// A street as seen from one of its junctions. Arriving traffic is on the LEFT of `direction`.
struct JunctionArm {
    int street = 0;
    Vec2 direction{};    ///< Unit, away from the junction.
    float mouth = 0;     ///< From the junction's position to where the street's rectangle starts.
    float halfWidth = 0; ///< Of the street, to the kerb.
    Vec2 signalPost{};   ///< On the pavement beside the stop line; used at signalled junctions.
};

/// The pavement from the left side of one arm's mouth to the right side of the next arm's.
struct JunctionCorner {
    std::vector<Vec2> kerb;         ///< Rounded.
    std::vector<Vec2> buildingLine; ///< As many points as `kerb`, paired with them; points may repeat.
};

/// Where streets meet. With two arms it is a bend or a change of width.
struct Junction {
    Vec2 position{};
    std::vector<JunctionArm> arms;       ///< Counter-clockwise.
    std::vector<JunctionCorner> corners; ///< corners[i] lies between arms[i] and arms[i + 1].
    /// Signals, with a crossing and a stop line on every arm. Other junctions have none of these.
    bool signalled = false;

    /// The road surface: all the corners' kerbs in a row. A fan from `position` covers it.
    Polygon Outline() const;
    Vec2 Point(const JunctionArm& arm, float along, float toRight = 0) const {
        return position + arm.direction * along + RightOf(arm.direction) * toRight;
    }
};

enum class LandUse { Downtown, MidRise, LowRise, Suburb, Park, Plaza, Beach, Water, Landmark, Ruins, Hills };

/// What the streets enclose. Its polygons are counter-clockwise and may be concave.
struct Block {
    LandUse use = LandUse::LowRise;
    std::string landmark;      ///< Which landmark stands here ("Arena"); set on some parks and plazas too.
    Polygon kerb;              ///< Rounded corners.
    Polygon buildingLine;      ///< The back of the pavement: sharp corners, no repeated or collinear points.
    Vec2 centre{};             ///< The point inside that is farthest from the building line ...
    float clearRadius = 0;     ///< ... and how far that is.
    std::vector<int> stations; ///< Their sites are to be left free of buildings.
};

/// A straight piece of the outer pavement's back edge, and what lies beyond it (on the right, going `from` to `to`).
struct RimSegment {
    Vec2 from{};
    Vec2 to{};
    LandUse use = LandUse::LowRise;
    float reach = 0; ///< How far out a car can go: the width of the sand on a beach, else 0.
};

enum class StationKind { Gas, Service, Wash };

/// A forecourt on a block's building line. Cars cross the pavement anywhere along its front and drive through the bay
/// parallel to the street, so only posts beside the bay may stand in the first `kApronDepthMetres`.
struct StationSite {
    static constexpr float kWidthMetres = 44.0f; ///< Along the street.
    static constexpr float kDepthMetres = 24.0f;
    static constexpr float kApronDepthMetres = 8.5f;
    static constexpr float kBayDepthMetres = 4.5f;

    StationKind kind = StationKind::Gas;
    int block = 0;
    int street = 0;
    int tile = 0;   ///< Index into the street's `tileCentres`.
    Vec2 front{};   ///< The middle of the site's edge on the building line.
    Vec2 heading{}; ///< Unit: the way traffic passes. The site lies to the right of it.

    Vec2 Point(float along, float inwards) const { return front + heading * along + RightOf(heading) * inwards; }
    Vec2 Bay() const { return Point(0, kBayDepthMetres); }
    Polygon Footprint() const;
};

enum class SpotKind { Lamp, Tree, Furniture };

/// A free place on a pavement near the kerb: clear of crossings, clients, forecourts and the walking line.
struct Spot {
    SpotKind kind = SpotKind::Lamp;
    Vec2 position{};
    Vec2 facing{}; ///< Unit, towards the road.
    int street = 0;
    int block = -1; ///< -1: the outskirts.
};

/// Where the sound of a place comes from: surf for Beach, birds for Park, a crowd for Plaza, city hum for Downtown.
struct SoundSpot {
    LandUse use = LandUse::Downtown;
    Vec2 position{};
    float radius = 0; ///< Audible this far.
};

struct CityPlan {
    std::string name;
    unsigned seed = 0;
    float size = 0; ///< Side of the square map, which is centred on the origin.
    float pavementWidth = 0;
    bool bicycleLanes = false;

    std::vector<Junction> junctions;
    std::vector<Street> streets;
    std::vector<Block> blocks;
    std::vector<RimSegment> rim; ///< Counter-clockwise round the whole city.
    Polygon boundary;            ///< The invisible wall: the rim moved out by its reach.
    std::vector<StationSite> stations;
    std::vector<Spot> spots;
    std::vector<SoundSpot> sounds;
};

/// The plan of "Miami", "Rome", "NewYork" or "LosAngeles", made from data/cities/plans on first use and then kept.
const CityPlan& GetCityPlan(const std::string& cityName);

} // namespace fc::content
