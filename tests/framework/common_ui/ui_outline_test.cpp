/*
 * Builds the mesh of an outline around a 200 by 100 rectangle, once as an outer band and once as a
 * filled inner one, and checks counts, chosen vertices and triangle indices.
 */
#include "framework/common_ui/ui_outline.h"

#include <gtest/gtest.h>

namespace {

constexpr Rect AREA{{0, 0}, {200, 100}};

void ExpectAt(const MeshVertex& vertex, Vec2 position, Vec2 uv) {
    EXPECT_LT(glm::distance(vertex.position, position), 1e-3f) << vertex.position.x << ", " << vertex.position.y;
    EXPECT_LT(glm::distance(vertex.uv, uv), 1e-4f) << vertex.uv.x << ", " << vertex.uv.y;
}

TEST(UiOutlineTest, AnOuterBandRunsOnceAroundClockwise) {
    UiOutline outline;
    outline.outlineWidth = 10;
    outline.cornerRadius = 80;
    outline.mappingBias = 3;
    const auto [vertices, triangles] = outline.BuildMesh(AREA);
    ASSERT_EQ(vertices.size(), 18u);
    // The radius of 80 is cut to 50, half the height, so the outer edge turns at 50 + 10 = 60.
    // Four corners of two points and a closing pair make 9 pairs, or 18 vertices, joined by 8
    // quads, or 48 indices.
    const float quarter = Math::PI / 2 * 60 / (200 + 2 * Math::PI * 60);
    ExpectAt(vertices[0], {50, 0}, {0, 0});
    ExpectAt(vertices[3], {-10, 50}, {quarter, 1});
    ExpectAt(vertices[8], {150, 100}, {0.5f, 0});
    ExpectAt(vertices[17], {50, -10}, {1, 1});
    ASSERT_EQ(triangles.size(), 48u);
    EXPECT_EQ(std::vector(triangles.end() - 6, triangles.end()), (std::vector{14, 15, 17, 14, 17, 16}));
}

TEST(UiOutlineTest, AFilledInnerBandFansToTheCentre) {
    UiOutline outline;
    outline.outlineType = UiOutline::Type::INNER;
    outline.outlineWidth = 30;
    outline.cornerRadius = 20;
    outline.fillCenter = true;
    const auto [vertices, triangles] = outline.BuildMesh(AREA);
    ASSERT_EQ(vertices.size(), 27u);
    ExpectAt(vertices[0], {30, 20}, {0, 1});
    ExpectAt(vertices[1], {20, 0}, {0, 0});
    ExpectAt(vertices[2], {100, 50}, {0, 1});
    // Vertex 2 is the centre: after the band's two triangles, 2, 0, 3 is the first slice of the
    // fan.
    EXPECT_EQ(std::vector(triangles.begin(), triangles.begin() + 12),
              (std::vector{0, 1, 4, 0, 4, 3, 2, 0, 3, 2, 3, 5}));
}

} // namespace
