#pragma once

#include "content/cars/CarDimensions.h"
#include "content/cars/body/Dome.h"
#include "content/cars/design/BodyDesign.h"

namespace fc::content::cars {

/// How finely a body is made: as a speck down the street, as passing traffic, or as the player's car.
enum class Detail { Far, Traffic, Full };

/// The curves of a design, in car space, and the lower body lofted from them.
class BodyShape {
public:
    BodyShape(const BodyDesign& design, Detail detail);

    const BodyDesign design;
    const Detail detail;
    const CarDimensions size;
    const float halfWidth, frontAxle, rearAxle;
    /// Of the wheel openings, which are centred on the wheels.
    const float archRadius;

    float HalfWidthAt(float z) const;
    float SillHeight(float z) const;
    /// The top of the lower body: bonnet, window sills and boot lid.
    float DeckHeight(Vec2 plan) const;
    /// The x at which the deck meets the shoulder.
    float DeckHalfWidthAt(float z) const;
    /// From the sill to the edge of the deck.
    float WallHeight(float z) const;
    /// Metres round the right half, which is where the chart ends.
    float Girth() const { return distances.back(); }

    Surface LoftLowerBody() const;

private:
    float BeltHeight(float z) const;

    std::vector<Vec2> plan;
    std::vector<float> distances;
    Dome lowerBody;
};

} // namespace fc::content::cars
