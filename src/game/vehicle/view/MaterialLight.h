/*
 * Writes 1 or 0 to the glow strength of one material or of a whole span, whose pointers must all
 * be set because each is dereferenced.
 */
#pragma once

#include "engine/render/Material.h"

#include <span>

/// Switches a material's own glow.
namespace fc::MaterialLight {

inline Material& SetLight(Material& material, bool on) {
    return material.SetFloat(property::kGlowStrength, on ? 1 : 0);
}

inline void SetLight(std::span<const std::shared_ptr<Material>> materials, bool on) {
    for (const auto& material : materials)
        SetLight(*material, on);
}

} // namespace fc::MaterialLight
