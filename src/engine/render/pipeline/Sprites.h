#pragma once

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/pipeline/DrawList.h"

namespace fc {

class ParticleSystem;
struct Lighting;

/// Gathers a view's contact shadows, particles and halos into three meshes.
class Sprites {
public:
    Sprites();

    void Gather(const View& view, const Lighting& lighting);
    /// To be drawn before other blended things, and after them. Valid until the next Gather.
    std::vector<Draw> OnGround() const;
    std::vector<Draw> InAir() const;

private:
    struct Batch {
        Mesh mesh;
        Material material;

        /// `cell` is a picture of the atlas; `right` and `up` reach from the centre to the edges.
        void Add(int cell, Vec3 centre, Vec3 right, Vec3 up, Color color);
        void AppendTo(std::vector<Draw>& draws) const;
    };

    void AddContactShadows(const View& view, const Frustum& frustum);
    void AddHalos(const View& view, const Frustum& frustum, float wetness);
    void AddStreak(const View& view, Vec3 lamp, float radius, Color color);
    void AddParticles(const ParticleSystem& system, const View& view, const Frustum& frustum, Color light);

    Batch shadows, covering, shining;
};

} // namespace fc
