/*
 * Builds small scenes, draws them off screen and judges the picture by the colour of a few pixels.
 * In each test a scene builder places cameras and boxes, a Snapshot draws the engine and the
 * target it returns is sampled. Sample points are fixed pixels, worked out by hand, or found by
 * projecting a world point through a CameraView of the scene's camera. Such a view has to use the
 * 1280x720 size of the drawn picture, or the points would miss. Several tests change a material or
 * renderer between two draws to show that the change alone alters the picture.
 */
#include <gtest/gtest.h>

#include "platform/render/camera_view.h"
#include "render_fixture.h"

namespace ot {
namespace {

using test::RenderScene;

// Red, green and blue are equal, so the background favours none of the channels that the tests
// look for.
constexpr Color kGrey{0.5f, 0.5f, 0.5f, 1};

void greySky(Scene& s) {
  s.render.sky = kGrey;
  s.render.ground = kGrey;
}

// The middle of a 1280x720 picture, where the camera's viewing axis meets the screen.
Color centreOf(const OffscreenTarget& t) { return t.pixel(640, 360); }

TEST(SceneRenderTest, NearBoxHidesFarBoxWhateverTheCreationOrder) {
  for (bool nearFirst : {true, false}) {
    test::EngineFixture f({{"s", [&](Scene& s) {
                              greySky(s);
                              Material* red = s.engine().materials().get("Red", {1, 0, 0, 1});
                              Material* blue = s.engine().materials().get("Blue", {0, 0, 1, 1});
                              RenderScene::addCamera(s);
                              if (nearFirst) RenderScene::addBox(s, "Near", {0, 1, 6}, red);
                              // The far box's front face is at z 13 and reaches 4 units to each
                              // side. With 60 degrees of vertical view, one unit at depth 13
                              // covers about 360 / tan(30) / 13 = 48 pixels, so the face extends
                              // about 192 pixels from the centre and the sample at 160 falls on
                              // it.
                              RenderScene::addBox(s, "Far", {0, 1, 14}, blue, {8, 8, 2});
                              if (!nearFirst) RenderScene::addBox(s, "Near", {0, 1, 6}, red);
                            }}});
    test::Snapshot shot;
    const OffscreenTarget& t = shot.draw(f.engine());
    EXPECT_TRUE(test::isMostly(centreOf(t), 'r')) << "near box created first: " << nearFirst;
    EXPECT_TRUE(test::isMostly(t.pixel(640 + 160, 360), 'b')) << "the far box shows beside the near one";
  }
}

TEST(SceneRenderTest, EveryMeshKindDrawsAndQuadsShowFromAbove) {
  for (MeshKind kind : {MeshKind::Box, MeshKind::Wedge, MeshKind::Cylinder, MeshKind::Quad, MeshKind::Bevelled}) {
    test::EngineFixture f({{"s", [&](Scene& s) {
                              greySky(s);
                              // The camera hangs at the mesh's own x and z, so its axis runs down
                              // through the mesh's middle and the centre pixel shows the upper
                              // side.
                              Camera* camera = RenderScene::addCamera(s, "Camera", {0, 6, 8});
                              camera->transform().setLocalEulerAngles({90, 0, 0});  // looking straight down
                              RenderScene::addBox(s, "Mesh", {0, 1, 8},
                                                  s.engine().materials().get("Green", {0, 1, 0, 1}), {3, 2, 3}, kind);
                            }}});
    test::Snapshot shot;
    EXPECT_TRUE(test::isMostly(centreOf(shot.draw(f.engine())), 'g')) << static_cast<int>(kind);
  }
}

TEST(SceneRenderTest, SharedMaterialColourShowsOnEveryUser) {
  Material* paint = nullptr;
  test::EngineFixture f({{"s", [&](Scene& s) {
                            greySky(s);
                            paint = s.engine().materials().get("Yellow", {1, 1, 0, 1});
                            RenderScene::addCamera(s);
                            RenderScene::addBox(s, "Left", {-3, 1, 10}, paint);
                            RenderScene::addBox(s, "Right", {3, 1, 10}, paint);
                          }}});
  test::Snapshot shot;
  // The colour changes after the scene is built and neither renderer is touched, so both boxes
  // turn blue only if the material is read when drawing.
  paint->color = {0, 0, 1, 1};
  const OffscreenTarget& t = shot.draw(f.engine());
  // This gives 0.3 * 360 / 0.577, about 187 pixels, so the samples lie at x 453 and 827.
  float offset = 3.0f / 10.0f * 360.0f / std::tan(kPi / 6);  // 3 m aside at 10 m, in pixels
  EXPECT_TRUE(test::isMostly(t.pixel(640 - static_cast<int>(offset), 360), 'b'));
  EXPECT_TRUE(test::isMostly(t.pixel(640 + static_cast<int>(offset), 360), 'b'));
}

struct TwoCameraCase {
  float redDepth, blueDepth;
  bool blueEnabled;
  char expected;
};

// Each camera sees only its own box, as bit 8 or 9 of the mask matches the box's layer. The camera
// with the higher depth draws later and covers the other. In the first case blue wins although its
// box is farther away (z 8 against 6), so distance does not decide between cameras. In the last
// case the blue camera would win by depth but is disabled, leaving red.
TEST(SceneRenderTest, CamerasDrawInDepthOrderThroughTheirCullingMasks) {
  for (TwoCameraCase c :
       {TwoCameraCase{0, 1, true, 'b'}, TwoCameraCase{1, 0, true, 'r'}, TwoCameraCase{0, 1, false, 'r'}}) {
    test::EngineFixture f({{"s", [&](Scene& s) {
                              greySky(s);
                              Camera* red = RenderScene::addCamera(s, "RedCamera");
                              red->depth = c.redDepth;
                              red->cullingMask = 1u << 8;
                              Camera* blue = RenderScene::addCamera(s, "BlueCamera");
                              blue->depth = c.blueDepth;
                              blue->cullingMask = 1u << 9;
                              blue->setEnabled(c.blueEnabled);
                              RenderScene::addBox(s, "Red", {0, 1, 6}, s.engine().materials().get("R", {1, 0, 0, 1}))
                                  ->gameObject()
                                  .layer = 8;
                              RenderScene::addBox(s, "Blue", {0, 1, 8}, s.engine().materials().get("B", {0, 0, 1, 1}))
                                  ->gameObject()
                                  .layer = 9;
                            }}});
    test::Snapshot shot;
    EXPECT_TRUE(test::isMostly(centreOf(shot.draw(f.engine())), c.expected))
        << c.redDepth << " " << c.blueDepth << " " << c.blueEnabled;
  }
}

TEST(SceneRenderTest, HiddenObjectsAndDisabledRenderersAreNotDrawn) {
  MeshRenderer* box = nullptr;
  test::EngineFixture f(
      {{"s", [&](Scene& s) {
          greySky(s);
          RenderScene::addCamera(s);
          box = RenderScene::addBox(s, "Box", {0, 1, 6}, s.engine().materials().get("R", {1, 0, 0, 1}));
        }}});
  test::Snapshot shot;
  box->setEnabled(false);
  EXPECT_FALSE(test::isMostly(centreOf(shot.draw(f.engine())), 'r'));
  // The renderer is switched on again first, so that the second missing box can only be due to the
  // inactive object.
  box->setEnabled(true);
  box->gameObject().setActive(false);
  EXPECT_FALSE(test::isMostly(centreOf(shot.draw(f.engine())), 'r'));
}

TEST(SceneRenderTest, DistantFacesFadeIntoFogButEmissiveOnesGlow) {
  Material* plain = nullptr;
  test::EngineFixture f({{"s", [&](Scene& s) {
                            greySky(s);
                            s.render.fog = {0, 1, 0, 1};
                            s.render.fogStart = 10;
                            s.render.fogEnd = 50;
                            RenderScene::addCamera(s);
                            plain = s.engine().materials().get("Red", {1, 0, 0, 1});
                            // The front face stands at z 79, beyond fogEnd at 50, so fog replaces
                            // its colour completely. At 30 by 30 it is large enough to cover the
                            // centre pixel.
                            RenderScene::addBox(s, "Far", {0, 1, 80}, plain, {30, 30, 2});
                          }}});
  test::Snapshot shot;
  Color fogged = centreOf(shot.draw(f.engine()));
  EXPECT_NEAR(fogged.g, 1, 0.02);
  EXPECT_NEAR(fogged.r, 0, 0.02);
  // Fog and distance stay as they were; the emissive flag alone brings the red back.
  plain->emissive = true;
  Color glowing = centreOf(shot.draw(f.engine()));
  EXPECT_NEAR(glowing.r, 1, 0.02);
}

TEST(SceneRenderTest, FacesTurnedDifferentlyGetDifferentShades) {
  test::EngineFixture f(
      {{"s", [&](Scene& s) {
          greySky(s);
          Camera* camera = RenderScene::addCamera(s, "Camera", {-6, 6, -6});
          camera->transform().lookAt({0, 1, 0});
          RenderScene::addBox(s, "Box", {0, 1, 0}, s.engine().materials().get("W", {1, 1, 1, 1}), {3, 3, 3});
        }}});
  test::Snapshot shot;
  // The corner shared by the three visible faces, (-1.5, 2.5, -1.5), projects to about (640, 341).
  // The sample at y 250 is therefore above it on the top face, and the two at y 420 are below it
  // on either side.
  const OffscreenTarget& t = shot.draw(f.engine());
  // From above-left-front the top, the left side and the front all show.
  Color top = t.pixel(640, 250), left = t.pixel(560, 420), front = t.pixel(720, 420);
  EXPECT_NE(top, left);
  EXPECT_NE(left, front);
  EXPECT_NE(top, front);
}

// The floor's middle is 10 units ahead of the camera along z and the car's is 18. Ordering whole
// boxes by their middles, far to near, would paint the floor over the car.
TEST(SceneRenderTest, WhatStandsOnAFloorCoversItEvenBeyondTheFloorsMiddle) {
  test::EngineFixture f(
      {{"s", [&](Scene& s) {
          greySky(s);
          Camera* camera = RenderScene::addCamera(s, "Camera", {0, 3, -10});
          camera->transform().setLocalEulerAngles({10, 0, 0});
          // A thin garage floor whose middle is nearer than the car parked on its far half.
          RenderScene::addBox(s, "Floor", {0, -0.1f, 0}, s.engine().materials().get("Floor", {0, 1, 0, 1}),
                              {20, 0.2f, 20});
          RenderScene::addBox(s, "Car", {0, 0.75f, 8}, s.engine().materials().get("Car", {1, 0, 0, 1}), {2, 1.5f, 4});
        }}});
  test::Snapshot shot;
  const OffscreenTarget& t = shot.draw(f.engine());
  CameraView view(*f.engine().findObjectOfType<Camera>(), 1280, 720);
  // The car spans z 6 to 10 and stands on y 0, so this point is on its front face, just above the
  // floor.
  Vec2 carFoot = view.project(view.toCameraSpace({0, 0.2f, 6}));
  EXPECT_TRUE(test::isMostly(t.pixel(static_cast<int>(carFoot.x), static_cast<int>(carFoot.y)), 'r'));
}

TEST(SceneRenderTest, LongRoadsFadeIntoTheFogAlongTheirLength) {
  test::EngineFixture f({{"s", [&](Scene& s) {
                            greySky(s);
                            s.render.fog = {0, 0, 1, 1};
                            s.render.fogStart = 20;
                            s.render.fogEnd = 200;
                            Camera* camera = RenderScene::addCamera(s, "Camera", {0, 3, -10});
                            camera->transform().setLocalEulerAngles({10, 0, 0});
                            // The road runs from z -10, level with the camera, to z 790. It is a
                            // single quad with both clear and fully fogged parts, so one fog value
                            // for the whole face would fail one of the two samples.
                            RenderScene::addBox(s, "Road", {0, 0, 390},
                                                s.engine().materials().get("Road", {0, 1, 0, 1}), {10, 1, 800},
                                                MeshKind::Quad);
                          }}});
  test::Snapshot shot;
  const OffscreenTarget& t = shot.draw(f.engine());
  CameraView view(*f.engine().findObjectOfType<Camera>(), 1280, 720);
  // About 15 units from the camera, short of fogStart at 20, and within the road's half width of
  // 5.
  Vec2 nearRoad = view.project(view.toCameraSpace({3, 0, 5}));
  EXPECT_TRUE(test::isMostly(t.pixel(static_cast<int>(nearRoad.x), static_cast<int>(nearRoad.y)), 'g'))
      << "the near end of the road is clear of fog";
  Vec2 farRoad = view.project(view.toCameraSpace({0, 0, 600}));
  // The road at z 600 is only a few pixels below the horizon. One row further down keeps the
  // sample on the road, at a distance still well past fogEnd.
  EXPECT_TRUE(test::isMostly(t.pixel(static_cast<int>(farRoad.x), static_cast<int>(farRoad.y) + 1), 'b'))
      << "the far end is lost in the fog";
}

// A wall beside the camera that starts behind it and ends past the far clip has no corner
// within sight, yet its middle runs right past the camera; boxes wholly behind are skipped.
TEST(SceneRenderTest, LongFacesReachingBehindTheCameraAndPastTheFarClipStillShow) {
  test::EngineFixture f(
      {{"s", [&](Scene& s) {
          greySky(s);
          RenderScene::addCamera(s);
          // The wall spans z -1300 to 1700, and its inner face is at x 3.5, the side sampled
          // below.
          RenderScene::addBox(s, "Wall", {4, 1, 200}, s.engine().materials().get("Wall", {1, 0, 0, 1}), {1, 4, 3000});
          RenderScene::addBox(s, "Behind", {0, 1, -20}, s.engine().materials().get("Behind", {0, 0, 1, 1}),
                              {30, 30, 2});
        }}});
  test::Snapshot shot;
  const OffscreenTarget& t = shot.draw(f.engine());
  CameraView view(*f.engine().findObjectOfType<Camera>(), 1280, 720);
  for (float z : {6.0f, 20.0f, 60.0f}) {
    Vec2 wall = view.project(view.toCameraSpace({3.5f, 1, z}));
    EXPECT_TRUE(test::isMostly(t.pixel(static_cast<int>(wall.x), static_cast<int>(wall.y)), 'r')) << "z " << z;
  }
  // If points behind the eye were projected without clipping, this 30 unit wide box would land
  // across the centre of the picture.
  EXPECT_FALSE(test::isMostly(centreOf(t), 'b'));
}

// The two distances lie on either side of the limit of 40. The box is 8 deep, spanning 16 to 24 or
// 56 to 64, so the result is the same whether distance is taken to its middle or its nearest face.
TEST(SceneRenderTest, ADetailIsDrawnOnlyWithinItsDrawDistance) {
  for (float distance : {20.0f, 60.0f}) {
    SCOPED_TRACE(distance);
    test::EngineFixture f({{"s", [&](Scene& s) {
                              greySky(s);
                              RenderScene::addCamera(s);
                              RenderScene::addBox(s, "Detail", {0, 1, distance},
                                                  s.engine().materials().get("Red", {1, 0, 0, 1}), {8, 8, 8})
                                  ->drawDistance = 40;
                            }}});
    test::Snapshot shot;
    EXPECT_EQ(test::isMostly(centreOf(shot.draw(f.engine())), 'r'), distance < 40);
  }
}

}  // namespace
}  // namespace ot
