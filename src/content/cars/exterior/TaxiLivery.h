#pragma once

#include "content/cars/body/Body.h"

#include <memory>

namespace fc {
class GameObject;
class Material;
class TaxiSign;
} // namespace fc

namespace fc::content::cars {

/// The checkered band along the right side, to be drawn with CheckerMaterial.
Surface CheckerBand(const Body& body);
std::shared_ptr<Material> CheckerMaterial();

TaxiSign& AddTaxiSign(const Body& body, GameObject& parent);

} // namespace fc::content::cars
