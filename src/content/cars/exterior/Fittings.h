#pragma once

#include "content/cars/body/Body.h"

namespace fc {
class MeshBuilder;
}

namespace fc::content::cars {

/// Adds the door mirrors and every fixed fitting that the design's trim names: spoilers, rails, steps and the like.
void AddFittings(MeshBuilder& mesh, const Body& body);

/// Whether the name is that of a fixed fitting.
bool IsFitting(std::string_view name);

/// The right half of an aerofoil, with its leading edge on the x axis.
void AddAerofoil(MeshBuilder& mesh, float halfSpan, float chord);

/// A point on the deck.
Vec3 OnDeck(const Body& body, float x, float z);
/// z of the rear edge of the boot lid, on the centre line.
float DeckEnd(const Body& body);

} // namespace fc::content::cars
