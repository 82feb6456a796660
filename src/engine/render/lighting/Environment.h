#pragma once

#include "engine/core/Color.h"
#include "engine/render/Listed.h"

#include <array>
#include <memory>

namespace fc {

class CubeMap;
class LightMap;
class Material;

/// Ambient light as second-order spherical harmonics, in linear light: 9 coefficients each for red, green and blue.
/// The renderer uses the constant term (0) and the vertical one (1).
struct LightProbe {
    std::array<float, 27> coefficients{};

    static LightProbe FromHemisphere(Color sky, Color ground);
};

/// Sky, fog and ambient light. The defaults are a fine midday.
struct Atmosphere {
    /// From Sky::ToMaterial; without one, the default Sky.
    std::shared_ptr<Material> skybox;
    /// What lights surfaces that face up and down, and everything in shadow.
    Color ambientSky{0.62f, 0.69f, 0.82f, 1};
    Color ambientGround{0.52f, 0.49f, 0.45f, 1};
    /// When there are any, their mean replaces the two colours above.
    std::vector<LightProbe> lightProbes;
    float exposure = 1;

    /// Fog has the colour of the sky's horizon. It thickens to `fogOpacity` at `fogEnd`, and slowly on beyond that.
    bool fog = true;
    float fogStart = 30;
    float fogEnd = 300;
    float fogOpacity = 0.55f;

    std::shared_ptr<const LightMap> lightMap;
    /// What glossy materials without a cube map of their own reflect, instead of the sky: a showroom's lamps.
    std::shared_ptr<CubeMap> reflection;
    /// 0..1: darkens the ground and makes it mirror the sky and the halos, whatever its material.
    float wetness = 0;
};

/// Gives its scene an atmosphere. The one enabled last is in force.
class Environment : public Listed<Environment>, public Atmosphere {
public:
    /// With no Environment enabled, a default that can be edited all the same.
    static Atmosphere& Current();

    void OnEnable() override;

private:
    int sequence = 0;
};

} // namespace fc
