#include <gtest/gtest.h>

#include "platform/render/camera_view.h"
#include "platform/render/polygon.h"
#include "render_fixture.h"

namespace ot {
namespace {

struct ProjectionTest : ::testing::Test {
  Camera* camera = nullptr;  // before the fixture: its builder sets it
  test::EngineFixture f{{{"s", [this](Scene& s) { camera = test::RenderScene::addCamera(s, "Camera", {0, 0, 0}); }}}};
};

TEST_F(ProjectionTest, PointsAheadLandWhereTheCameraLooks) {
  CameraView view(*camera, 1280, 720);
  Vec2 centre = view.project(view.toCameraSpace({0, 0, 10}));
  EXPECT_NEAR(centre.x, 640, 1e-3);
  EXPECT_NEAR(centre.y, 360, 1e-3);
  Vec2 rightUp = view.project(view.toCameraSpace({1, 1, 10}));
  EXPECT_GT(rightUp.x, 640);
  EXPECT_LT(rightUp.y, 360);
  // 60 degrees vertical: a point at tan(30) * depth above the axis sits on the top edge.
  Vec2 top = view.project(view.toCameraSpace({0, std::tan(kPi / 6) * 10, 10}));
  EXPECT_NEAR(top.y, 0, 0.05);
}

TEST_F(ProjectionTest, FollowsTheCameraPositionRotationAndFieldOfView) {
  camera->transform().localPosition = {5, 0, 0};
  camera->transform().setLocalEulerAngles({0, 90, 0});  // now looking along +x
  CameraView turned(*camera, 1280, 720);
  Vec3 ahead = turned.toCameraSpace({15, 0, 0});
  EXPECT_NEAR(ahead.z, 10, 1e-4);
  EXPECT_NEAR(ahead.x, 0, 1e-4);
  camera->transform().setLocalEulerAngles({0, 0, 0});
  camera->transform().localPosition = {0, 0, 0};
  Vec2 wide = CameraView(*camera, 1280, 720).project({1, 0, 10});
  camera->fieldOfView = 20;
  Vec2 narrow = CameraView(*camera, 1280, 720).project({1, 0, 10});
  EXPECT_GT(narrow.x - 640, (wide.x - 640) * 2.5f);
}

// From 16:9 up the height of the view stays and wider screens see more at the sides; on
// narrower screens the view opens up so they still see the whole width of the 16:9 one.
TEST_F(ProjectionTest, TheViewFollowsTheScreensAspect) {
  const float up = std::tan(kPi / 6) * 10, across = up * 16 / 9;
  struct Case {
    float width, height;
    bool heightKept, widthKept;
  };
  for (Case c : {Case{1280, 720, true, true}, Case{2400, 1080, true, false}, Case{2520, 1080, true, false},
                 Case{1024, 768, false, true}, Case{1440, 1080, false, true}}) {
    CameraView view(*camera, c.width, c.height);
    float topY = view.project({0, up, 10}).y, sideX = view.project({across, 0, 10}).x;
    EXPECT_EQ(std::fabs(topY) < 0.05f, c.heightKept) << c.width << "x" << c.height << " top at " << topY;
    EXPECT_EQ(std::fabs(sideX - c.width) < 0.05f, c.widthKept) << c.width << "x" << c.height << " side at " << sideX;
    EXPECT_GE(topY, -0.05f) << "never less than 16:9's height";
    EXPECT_LE(sideX, c.width + 0.05f) << "never less than 16:9's width";
  }
}

TEST_F(ProjectionTest, OnlyBallsWhollyOffASideOfTheViewCountAsOutside) {
  CameraView view(*camera, 1280, 720);
  // 60 degrees vertical over 16:9: the view's edges at depth 10 lie this far off the axis.
  float up = std::tan(kPi / 6) * 10, across = up * 1280 / 720;
  struct Case {
    Vec3 centre;
    float radius;
    bool outside;
  };
  const Case cases[] = {
      {{0, 0, 10}, 1, false},              // straight ahead
      {{across + 2, 0, 10}, 1, true},      // off the right edge
      {{-across - 2, 0, 10}, 1, true},     // off the left edge
      {{0, up + 2, 10}, 1, true},          // above the top
      {{0, -up - 2, 10}, 1, true},         // below the bottom
      {{across + 0.5f, 0, 10}, 1, false},  // straddles the right edge: partly seen
      {{0, -up - 0.5f, 10}, 1, false},     // straddles the bottom edge
      {{0, 0, 0}, 0.5f, false},            // holds the eye
      {{across + 2, 0, -10}, 1, true},     // behind and to the right: nothing of it shows either
  };
  for (const Case& c : cases)
    EXPECT_EQ(view.outsideSides(c.centre, c.radius), c.outside) << c.centre.x << " " << c.centre.y << " " << c.centre.z;
}

TEST(PolygonClipTest, NearPlaneKeepsOnlyWhatIsInFront) {
  Polygon3 square;
  for (Vec3 p : {Vec3{-1, -1, -1}, Vec3{1, -1, -1}, Vec3{1, 1, 3}, Vec3{-1, 1, 3}}) square.add(p);
  Polygon3 clipped = clipNear(square, 1);
  ASSERT_EQ(clipped.count, 4);
  for (int i = 0; i < clipped.count; ++i) EXPECT_GE(clipped.corners[i].z, 1 - 1e-5);
  Polygon3 behind;
  for (Vec3 p : {Vec3{0, 0, -2}, Vec3{1, 0, -2}, Vec3{0, 1, -3}}) behind.add(p);
  EXPECT_EQ(clipNear(behind, 0.3f).count, 0);
}

TEST(PolygonClipTest, ScreenClipStaysInsideTheRectangle) {
  Polygon2 huge;
  for (Vec2 p : {Vec2{-5000, -5000}, Vec2{5000, -5000}, Vec2{5000, 5000}, Vec2{-5000, 5000}}) huge.add(p);
  Polygon2 clipped = clipToRect(huge, 0, 0, 1280, 720);
  ASSERT_EQ(clipped.count, 4);
  for (int i = 0; i < clipped.count; ++i) {
    EXPECT_GE(clipped.corners[i].x, 0);
    EXPECT_LE(clipped.corners[i].x, 1280);
    EXPECT_GE(clipped.corners[i].y, 0);
    EXPECT_LE(clipped.corners[i].y, 720);
  }
}

}  // namespace
}  // namespace ot
