/*
 * Takes the loading service through its whole path: loadLevel shows the loading scene, the target
 * is prepared in the background, and the switch needs both the finished preparation and a call to
 * activate. The tests give these two in either order and also try names that are not in the build
 * list.
 */
#include <gtest/gtest.h>

#include "platform/loading/loading_screen_service.h"
#include "support/engine_fixture.h"

namespace ot {
namespace {

struct LoadingScreen : ::testing::Test {
  test::EngineFixture f{{
      {"first", [](Scene&) {}},
      {"LoadScreen", [](Scene&) {}},
      {"target", [](Scene&) {}},
  }};
  LoadingScreenService& service() { return LoadingScreenService::of(f.engine()); }
  std::string scene() { return f.scene().name(); }
};

TEST_F(LoadingScreen, ShowsTheLoadingSceneAtOnceAndSwitchesWhenActivatedAndPrepared) {
  ASSERT_TRUE(service().loadLevel("target", false, "LoadScreen"));
  f.frames(1);
  EXPECT_EQ(scene(), "LoadScreen");
  f.seconds(0.4);
  EXPECT_GT(service().progress(), 0.3f);
  EXPECT_LT(service().progress(), 1);
  service().activate();  // asked early: it waits until the scene is prepared
  f.frames(1);
  EXPECT_EQ(scene(), "LoadScreen");
  f.seconds(0.5);
  EXPECT_EQ(scene(), "target");
  EXPECT_FALSE(service().busy());
  EXPECT_EQ(&service(), &LoadingScreenService::of(f.engine())) << "one service, kept across loads";
}

TEST_F(LoadingScreen, WaitsOnTheLoadingSceneUntilActivated) {
  f.engine().time().setTimeScale(0);  // preparing runs on real time
  ASSERT_TRUE(service().loadLevel("target", true, "LoadScreen"));
  // Far longer than the preparation takes, so what holds the switch back is the missing activate,
  // and progress rests at 1.
  f.seconds(5);
  EXPECT_EQ(scene(), "LoadScreen");
  EXPECT_FLOAT_EQ(service().progress(), 1);
  service().activate();
  f.frames(2);
  EXPECT_EQ(scene(), "target");
}

TEST_F(LoadingScreen, UnknownScenesAreRefusedWithAnError) {
  EXPECT_FALSE(service().loadLevel("nowhere", false, "LoadScreen"));
  // The target exists here, but a missing loading scene is reason enough to refuse.
  EXPECT_FALSE(service().loadLevel("target", false, "NoLoadScreen"));
  EXPECT_FALSE(service().loadLevel("", false, "LoadScreen"));
  EXPECT_TRUE(f.engine().log().contains("nowhere"));
  EXPECT_FALSE(service().busy());
  // A refused request must leave nothing pending that could change the scene later.
  f.seconds(1);
  EXPECT_EQ(scene(), "first");
}

}  // namespace
}  // namespace ot
