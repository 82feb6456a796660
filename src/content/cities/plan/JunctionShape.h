#pragma once

namespace fc::content {
struct Junction;
}

namespace fc::content::plan {

/// Given its position and its arms' directions and widths, sorts the arms and finds their mouths, their signal posts
/// and the corners between them.
void ShapeJunction(Junction& junction, float pavementWidth);

} // namespace fc::content::plan
