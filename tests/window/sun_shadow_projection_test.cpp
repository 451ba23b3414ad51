// Where the sun's shadow map puts the scene: each point where its shadow falls on the
// ground, nearer the sun in depth the higher it is, the faces turned to the sun wound
// counter-clockwise, and the shadow of an edge along a street along a row of texels.
#include <gtest/gtest.h>

#include <glm/glm.hpp>

#include "backends/gl/sun_shadow_projection.h"

namespace {

glm::vec3 Map(const glm::mat4& m, glm::vec3 p) {
    glm::vec4 q = m * glm::vec4(p, 1);
    return glm::vec3(q) / q.w;
}

// Twice the signed area of a triangle on the map: positive when counter-clockwise.
float Winding(const glm::mat4& m, glm::vec3 a, glm::vec3 b, glm::vec3 c) {
    glm::vec3 p = Map(m, a), q = Map(m, b), r = Map(m, c);
    return (q.x - p.x) * (r.y - p.y) - (q.y - p.y) * (r.x - p.x);
}

struct Sky {
    const char* what;
    glm::vec3 toSun;
};

class SunShadowProjection : public ::testing::TestWithParam<Sky> {};

TEST_P(SunShadowProjection, PutsThingsOverTheirShadowsAndKeepsTheSunsSideFacingIt) {
    const glm::vec3 toSun = glm::normalize(GetParam().toSun);
    const glm::vec3 centre{40, 0, -25};
    const float half = 45;
    const glm::mat4 m = backends::SunShadowProjection(toSun, centre, half);

    // The square's centre is the map's; a point on the ground the square's side away
    // along x or z is on the map's edge.
    EXPECT_NEAR(glm::length(glm::vec2(Map(m, centre))), 0, 1e-4f);
    // A roof corner 30 m up lies on the map over the spot its shadow falls on, and
    // nearer the sun; both stay within the depth range.
    const glm::vec3 ground = centre + glm::vec3(10, 0, 12), roof = ground + toSun * 40.0f;
    const glm::vec3 g = Map(m, ground), r = Map(m, roof);
    EXPECT_NEAR(g.x, r.x, 1e-4f);
    EXPECT_NEAR(g.y, r.y, 1e-4f);
    EXPECT_LT(r.z, g.z);
    EXPECT_GT(r.z, -1);
    EXPECT_LT(g.z, 1);
    // The map's shadow pass draws only faces wound counter-clockwise: those turned to
    // the sun. A roof (facing up) and the wall facing the sun.
    EXPECT_GT(Winding(m, {0, 10, 0}, {0, 10, 4}, {4, 10, 0}), 0) << "a roof";
    const glm::vec3 up{0, 1, 0}, out = glm::normalize(glm::vec3(toSun.x, 0, toSun.z));  // the wall's outside
    EXPECT_GT(Winding(m, {0, 0, 0}, glm::cross(up, out) * 4.0f, up * 4.0f), 0)
        << "the sunny wall";
}

INSTANTIATE_TEST_SUITE_P(Skies, SunShadowProjection,
                         ::testing::Values(Sky{"the game's afternoon sun", {-0.4f, 0.8f, -0.35f}},
                                           Sky{"a morning sun in the east", {0.9f, 0.5f, 0.1f}},
                                           Sky{"almost overhead", {0.05f, 1, 0.02f}},
                                           Sky{"low, mapped from the sun instead", {0.6f, 0.15f, -0.8f}}),
                         [](const auto& info) { return std::to_string(info.index); });

// The reason for the ground mapping: a roof edge along a street (along x or along z)
// casts its shadow along one row or one column of texels, so its edge has no steps.
TEST(SunShadowProjectionGrid, AStreetLongEdgeShadowsAlongOneRowOfTexels) {
    const glm::vec3 toSun = glm::normalize(glm::vec3(-0.4f, 0.8f, -0.35f));
    const glm::mat4 m = backends::SunShadowProjection(toSun, {0, 0, 0}, 45);
    const glm::vec3 alongX0 = Map(m, {-20, 18, 7}), alongX1 = Map(m, {20, 18, 7});
    EXPECT_NEAR(alongX0.y, alongX1.y, 1e-5f);
    const glm::vec3 alongZ0 = Map(m, {7, 18, -20}), alongZ1 = Map(m, {7, 18, 20});
    EXPECT_NEAR(alongZ0.x, alongZ1.x, 1e-5f);
    // A ball's shadow is longest along the sun's bearing: 1 / (the sun's height) of
    // its width.
    EXPECT_NEAR(backends::ShadowStretch(toSun), 1 / toSun.y, 1e-5f);
}

}  // namespace
