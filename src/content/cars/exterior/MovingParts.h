#pragma once

#include "content/cars/exterior/Coachwork.h"

namespace fc::content::cars {

/// Cuts the passengers' doors out of the right half of the shell, hangs them, and adds all the rest to the coachwork.
void HangDoors(Coachwork& work, Surface shell);

/// Returns the right-hand lens as it stands when the lamps are up.
Surface AddPopUpLamps(Coachwork& work);

/// A wing that rises at speed or tilts under braking, if the design has one.
void AddActiveWing(Coachwork& work);

/// Lays two wipers on the windscreen and gives them to a view.
void AddWipers(const Body& body, GameObject& parent, GenericCarGraphics& view);

} // namespace fc::content::cars
