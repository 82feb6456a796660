/*
 * Gives car surfaces their look and turns them into triangles. Emit walks the faces of a surface,
 * lets a brush function set up the builder for each face's finish, and then adds the vertices and
 * triangles. The two brush functions here, Dip and Use, read the same table of looks; Use also
 * picks a submesh, which stands for a place in the list from BodyMaterials.
 */
#include "content/cars/CarMaterials.h"

#include "engine/render/Material.h"
#include "engine/scene/Resources.h"

#include <array>
#include <map>

namespace fc::content::cars {
namespace {

// The values are positions in the list that BodyMaterials returns, so the two must keep the same
// order: kChrome is 2, and the third material there is the metallic one.
enum Submesh { kMainPaint, kSecondPaint, kChrome };

struct Look {
    Finish finish;
    std::uint32_t rgb;
    float gloss;
    float paint = 0;
    /// A lens gathers light even when its lamp is off.
    float emission = 0;
    Submesh submesh = kMainPaint;
};

constexpr Look kLooks[] = {
    {Finish::Paint, 0xFFFFFF, 1, 1},
    {Finish::Second, 0xFFFFFF, 1, 1, 0, kSecondPaint},
    {Finish::Seam, 0x505050, 0, 1},
    {Finish::White, 0xE9E7E0, 1},
    {Finish::Gloss, 0x111215, 0.7f},
    {Finish::Plastic, 0x26272B, 0.12f},
    {Finish::Mesh, 0x3C3E44, 0.3f},
    {Finish::Void, 0x09090B, 0},
    {Finish::Lining, 0x25262B, 0},
    {Finish::Silver, 0xA9ADB4, 0.6f},
    {Finish::Chrome, 0xE2E5EA, 1, 0, 0, kChrome},
    {Finish::Glass, 0x16222E, 1},
    {Finish::Panorama, 0x10161F, 1},
    {Finish::Smoke, 0x191B21, 0.9f},
    {Finish::Lens, 0xC9D0D6, 1},
    {Finish::Ruby, 0x70090F, 0.9f},
    {Finish::Led, 0xEEF4FF, 0.6f, 0, 0.35f},
    {Finish::Beam, 0xB9C9D8, 1, 0, 0.15f},
    {Finish::Red, 0xC8121A, 0.8f, 0, 0.15f},
    {Finish::Amber, 0xD9760F, 0.8f, 0, 0.05f},
    {Finish::Clear, 0xC4C6C8, 0.8f},
    {Finish::Checker, 0xFFFFFF, 0.5f},
};

// The finish must have a row in kLooks, since the result of the search is dereferenced without a
// test.
const Look& LookOf(Finish finish) {
    return *std::ranges::find(kLooks, finish, &Look::finish);
}

using VertexKey = std::array<int, 7>;

// Corners become one vertex when they round to the same quarter millimetre and the same sixtieth
// of each normal component: x = 1.0001 gives 4000.4 and so 4000, as 1.0 does. A crease keeps
// separate vertices because its normals differ. The chart is not in the key, so the first corner's
// chart holds for those that join it.
VertexKey KeyOf(const Corner& corner, Finish finish) {
    const glm::ivec3 position{glm::round(corner.position * 4000.0f)}, normal{glm::round(corner.normal * 60.0f)};
    return {position.x, position.y, position.z, normal.x, normal.y, normal.z, ToInt(finish)};
}

/// Points along the side from which the face's corners run clockwise.
Vec3 Winding(const Face& face) {
    Vec3 sum;
    const Vec3 first = face.corners.front().position;
    for (std::size_t i = 1; i + 1 < face.corners.size(); ++i)
        sum += Cross(face.corners[i].position - first, face.corners[i + 1].position - first);
    return sum;
}

} // namespace

std::vector<std::shared_ptr<Material>> BodyMaterials() {
    const auto shared = [](std::string name, float metallic) {
        return Resources::Cached<Material>(name, [&] {
            Material material(name);
            // The shell has no thickness, and its back shows through the windows and the open doors.
            material.twoSided = true;
            material.SetFloat(property::kMetallic, metallic);
            return material;
        });
    };
    return {shared("Car_Body", 0), shared("Car_Body_1", 0), shared("CarChrome", 0.75f)};
}

std::shared_ptr<Material> GlassMaterial() {
    return Resources::Cached<Material>("Car_Windshield", [] {
        Material material("Car_Windshield", Shader::Lit, Blend::Alpha);
        material.SetFloat(property::kReflectionStrength, 0.4f);
        return material;
    });
}

MeshBuilder& Dip(MeshBuilder& builder, Finish finish) {
    const Look& look = LookOf(finish);
    return builder.SetColor(Color::Hex(look.rgb)).SetGloss(look.gloss).SetPaint(look.paint).SetEmission(look.emission);
}

MeshBuilder& Use(MeshBuilder& builder, Finish finish) {
    return Dip(builder, finish).SetSubmesh(LookOf(finish).submesh);
}

void Emit(MeshBuilder& builder, const Surface& surface, const ChooseBrush& choose) {
    // Compared with the length of the summed cross products, which is twice the area of a flat
    // face, so faces under about two square millimetres are dropped.
    constexpr float kSliverSquareMetres = 4e-6f;
    std::map<VertexKey, std::uint32_t> known;
    std::vector<std::uint32_t> indices;
    for (const Face& face : surface.faces) {
        const Vec3 winding = Winding(face);
        if (Length(winding) < kSliverSquareMetres)
            continue;
        // Must come before the vertices, which take the colour and shine that the builder holds
        // when they are added. That is also why the finish is part of the key.
        choose(builder, face.finish);
        indices.clear();
        for (const Corner& corner : face.corners) {
            const auto [entry, isNew] = known.try_emplace(KeyOf(corner, face.finish));
            if (isNew)
                entry->second = builder.AddVertex(corner.position, corner.normal, corner.chart);
            // Corners that fell together count once: a quad with two equal corners becomes a
            // triangle, and a face left with two indices adds none.
            if (std::ranges::find(indices, entry->second) == indices.end())
                indices.push_back(entry->second);
        }
        // The order of the corners may run against the face's normal; it is then reversed, so that
        // the triangles face the way the normal points.
        if (Dot(winding, face.Normal()) < 0)
            std::ranges::reverse(indices);
        for (std::size_t i = 1; i + 1 < indices.size(); ++i)
            builder.AddTriangle(indices.front(), indices[i], indices[i + 1]);
    }
}

} // namespace fc::content::cars
