#pragma once

namespace fc {

enum class AntiAliasing {
    None,
    Edges,       ///< One pass that blurs along edges.
    Multisample, ///< Four samples a pixel: cheap on a GPU, dear in software.
};

struct QualityPreset {
    int shadowMapSize; ///< 0: no real-time shadows.
    bool softShadows;
    int lightsPerDraw; ///< Point and spot lights: 2 or 4.
    float lodBias;     ///< Multiplies the distances of levels of detail.
    bool blendMipmaps;
    bool glossyWindows; ///< Whether the glow texture's alpha gives reflections.
    bool largeCubeMaps; ///< Whether "_Cube" is sampled.
    AntiAliasing softwareAntiAliasing;
    AntiAliasing hardwareAntiAliasing;
};

/// What the player's graphics settings control.
class Quality {
public:
    static constexpr int kLevels = 4;

    /// 0 Low, 1 Medium, 2 High (the default), 3 Ultra.
    static void SetLevel(int level);
    static int Level();
    static const QualityPreset& Preset();

    /// The 3D view's size as a share of the window's, 0.25..1. The interface is always drawn at full size.
    static void SetRenderScale(float scale);
    static float RenderScale();
    /// The 3D view's pixels along a side of so many of the window's: scaled and cut toward zero, at least 1.
    static int RenderPixels(int windowPixels);
};

} // namespace fc
