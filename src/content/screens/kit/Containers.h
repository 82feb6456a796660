#pragma once

#include "content/screens/kit/Node.h"

namespace fc::content::kit {

/// An invisible holder.
Node Group(Node parent, std::string name = "Group");
/// Children from left to right, centred.
Node Row(Node parent, float gap = kGapSmall);
/// Children from the top down, each as wide as the column.
Node Column(Node parent, float gap = kGapSmall);
/// Cells of automatic size share out the grid's own.
Node Grid(Node parent, int columns, Vec2 cellSize = {kAuto, kAuto}, float gap = kGapSmall);
/// Pushes its neighbours in a row or column apart.
Node Spacer(Node parent);
/// A hairline across a column.
Node Divider(Node parent);

// Each of these is a padded column; AsRow, Pad and At change that.

/// Dark glass over the 3D view. Presses stop at it.
Node Panel(Node parent, std::string name = "Panel");
/// A raised tile inside a panel or popup.
Node Card(Node parent, std::string name = "Card");
/// A sunken area inside a panel or popup.
Node Well(Node parent, std::string name = "Well");

struct ScrollParts {
    Node view;    ///< Give it a height, or Flex.
    Node content; ///< Add the entries to this column or row.
};
ScrollParts ScrollList(Node parent, float gap = kGapSmall);
ScrollParts ScrollRow(Node parent, float gap = kGapSmall);
/// Content of a fixed size, dragged both ways; its local position is zero when its centre is in the middle.
ScrollParts ScrollArea(Node parent, Vec2 contentSize);

} // namespace fc::content::kit
