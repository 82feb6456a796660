#include "content/cities/MeshPieces.h"

#include "engine/render/mesh/MeshParts.h"

#include <gtest/gtest.h>

#include <cstring>

namespace fc::content {
namespace {

/// A box in the given submesh at `x`: shapes of two kinds, so that index lists interleave.
void AddBox(MeshBuilder& builder, float x, int submesh) {
    builder.SetSubmesh(submesh).SetColor({x / 10, 0.5f, 0.2f, 1}).Box({x, 0, 0}, {1, 2, 3});
}

/// Parts made apart and absorbed in order must give the very mesh that one builder makes of everything in that order,
/// also when it is cut into parts for culling.
TEST(MeshPieces, AbsorbedPartsJoinIntoTheMeshThatOneBuilderMakes) {
    for (const float partMetres : {0.0f, 12.0f}) {
        SCOPED_TRACE(testing::Message() << "parts of " << partMetres << " m");
        MeshBuilder whole;
        MeshPieces joined;
        for (int part = 0; part < 5; ++part) {
            MeshPieces piece;
            for (int box = 0; box < part; ++box) {
                AddBox(whole, float(part * 10 + box), box % 2);
                AddBox(piece.open, float(part * 10 + box), box % 2);
            }
            piece.Close();
            joined.Absorb(std::move(piece));
            if (part == 2) { // something added to the joined mesh itself, between parts
                AddBox(whole, 99, 1);
                AddBox(joined.open, 99, 1);
            }
        }
        EXPECT_FALSE(joined.Empty());
        const std::shared_ptr<Mesh> expected = whole.Build();
        if (partMetres > 0)
            GroupIntoParts(*expected, partMetres);
        expected->Seal();
        const std::shared_ptr<Mesh> actual = joined.JoinSealed(partMetres);
        ASSERT_EQ(actual->Packed().size(), expected->Packed().size());
        EXPECT_EQ(0, std::memcmp(actual->Packed().data(), expected->Packed().data(),
                                 expected->Packed().size() * sizeof(PackedVertex)));
        EXPECT_EQ(actual->SealedIndices(), expected->SealedIndices());
        EXPECT_EQ(actual->parts, expected->parts);
        EXPECT_EQ(actual->partStarts, expected->partStarts);
        EXPECT_EQ(actual->parts.empty(), partMetres == 0);
        EXPECT_TRUE(joined.Empty());
    }
}

} // namespace
} // namespace fc::content
