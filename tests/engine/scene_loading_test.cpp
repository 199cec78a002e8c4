/*
 * Checks that a scene load takes effect only at the end of the frame, which objects survive it,
 * and that unknown scenes are refused. The fixture has two scenes whose objects count their
 * updates, so a count tells how many frames an object lived through.
 */
#include <gtest/gtest.h>

#include "support/engine_fixture.h"

namespace ot {
namespace {

class Counter : public Component {
 public:
  std::string_view className() const override { return "Counter"; }
  void update() override { ++updates; }
  int updates = 0;
};

struct SceneLoading : ::testing::Test {
  // Must stay declared before the fixture: the scene builder sets it while f is constructed, and a
  // later initialiser would reset it to null.
  GameObject* kept = nullptr;
  test::EngineFixture f{{
      {"first",
       [this](Scene& s) {
         kept = s.createObject("Kept");
         kept->addComponent<Counter>();
         s.createObject("Local")->addComponent<Counter>();
       }},
      {"second", [](Scene& s) { s.createObject("Fresh")->addComponent<Counter>(); }},
  }};
};

TEST_F(SceneLoading, LoadSwapsAtTheEndOfTheFrameAndKeepsMarkedObjects) {
  f.engine().keepAcrossLoads(*kept);
  f.frames(1);
  Handle<GameObject> local(f.engine().find("Local"));
  ASSERT_TRUE(local);
  ASSERT_TRUE(f.engine().scenes().loadScene("second"));
  EXPECT_EQ(f.scene().name(), "first");  // still the old scene until the frame ends
  f.frames(1);
  EXPECT_EQ(f.scene().name(), "second");
  EXPECT_EQ(f.scene().buildIndex(), 1);
  EXPECT_FALSE(local);
  ASSERT_NE(f.engine().find("Kept"), nullptr);
  // One update comes from the first frame and one from the frame that ends with the swap.
  EXPECT_EQ(kept->getComponent<Counter>()->updates, 2);
  EXPECT_NE(f.engine().find("Fresh"), nullptr);
  EXPECT_NEAR(f.engine().time().timeSinceLevelLoad(), 0, 1e-9);
}

TEST_F(SceneLoading, UnknownScenesAreRefusedWithALogLine) {
  EXPECT_FALSE(f.engine().scenes().loadScene("nowhere"));
  // Only indices 0 and 1 exist here.
  EXPECT_FALSE(f.engine().scenes().loadScene(99));
  EXPECT_TRUE(f.engine().log().contains("nowhere"));
  f.frames(1);
  EXPECT_EQ(f.scene().name(), "first");
}

}  // namespace
}  // namespace ot
