#include <gtest/gtest.h>

#include <memory>

#include "render_fixture.h"

namespace ot {
namespace {

using test::RenderScene;

Color texel(const Texture& t, int x, int y) {
  const unsigned char* p =
      &t.rgba[(static_cast<size_t>(y) * static_cast<size_t>(t.width) + static_cast<size_t>(x)) * 4];
  return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, 1};
}

// A mirror's camera looks back from the car: what stands behind shows in its texture, turned
// left to right when the camera is a mirror's, and the screen shows only what lies ahead.
TEST(TextureCameraTest, ACameraDrawsWhatItSeesIntoItsTextureAndNotOnScreen) {
  for (bool flipped : {false, true}) {
    SCOPED_TRACE(flipped);
    std::shared_ptr<Texture> texture = std::make_shared<Texture>(Texture{64, 32, {}});
    test::EngineFixture f(
        {{"s", [&](Scene& s) {
            s.render.sky = {0.5f, 0.5f, 0.5f, 1};
            s.render.ground = {0.5f, 0.5f, 0.5f, 1};
            RenderScene::addCamera(s, "Ahead");
            Camera* back = RenderScene::addCamera(s, "Behind");
            back->transform().setLocalEulerAngles({0, 180, 0});
            back->targetTexture = texture;
            back->flipped = flipped;
            // Behind the cameras and off to the world's right (-x seen from behind).
            RenderScene::addBox(s, "Behind", {3, 1, -8}, s.engine().materials().get("Red", {1, 0, 0, 1}), {3, 3, 3});
            RenderScene::addBox(s, "Ahead", {0, 1, 8}, s.engine().materials().get("Blue", {0, 0, 1, 1}));
          }}});
    test::Snapshot shot;
    const OffscreenTarget& screen = shot.draw(f.engine());
    EXPECT_TRUE(test::isMostly(screen.pixel(640, 360), 'b'));
    ASSERT_EQ(texture->rgba.size(), 64u * 32u * 4u);
    // Seen from behind, the world's +x lies on the picture's left; a mirror shows it right.
    const int redSide = flipped ? 42 : 21, otherSide = flipped ? 21 : 42;
    EXPECT_TRUE(test::isMostly(texel(*texture, redSide, 16), 'r'));
    EXPECT_FALSE(test::isMostly(texel(*texture, otherSide, 16), 'r'));
  }
}

}  // namespace
}  // namespace ot
