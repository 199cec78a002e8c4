#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/inspector.h"
#include "support/engine_fixture.h"

namespace ot {
namespace {

std::vector<std::string> calls;

class Recorder : public Component {
 public:
  explicit Recorder(std::string tag) : tag_(std::move(tag)) {}
  std::string_view className() const override { return "Recorder"; }
  void awake() override { calls.push_back(tag_ + ".awake" + (peer ? "+peer" : "")); }
  void start() override { calls.push_back(tag_ + ".start"); }
  void update() override { calls.push_back(tag_ + ".update"); }
  void fixedUpdate() override { calls.push_back(tag_ + ".fixed"); }
  void lateUpdate() override { calls.push_back(tag_ + ".late"); }
  void onMessage(const std::string& m) override { calls.push_back(tag_ + "." + m); }
  Component* peer = nullptr;

 private:
  std::string tag_;
};

struct LifecycleTest : ::testing::Test {
  void SetUp() override { calls.clear(); }
};

TEST_F(LifecycleTest, AwakeWaitsForTheBuilderThenStartPrecedesTheFirstFrame) {
  test::EngineFixture f({{"s", [](Scene& s) {
                            auto* a = s.createObject("A")->addComponent<Recorder>("a");
                            auto* b = s.createObject("B")->addComponent<Recorder>("b");
                            a->peer = b;  // wired after addComponent: awake must already see it
                          }}});
  EXPECT_EQ(calls, (std::vector<std::string>{"a.awake+peer", "b.awake"}));
  calls.clear();
  f.frames(1);
  // 1/60 s is less than one physics step, so this frame has none.
  EXPECT_EQ(calls, (std::vector<std::string>{"a.start", "b.start", "a.update", "b.update", "a.late", "b.late"}));
  calls.clear();
  f.frames(1);
  EXPECT_EQ(calls.front(), "a.fixed");
}

TEST_F(LifecycleTest, InactiveObjectsWakeAndStartWhenActivated) {
  GameObject* hidden = nullptr;
  test::EngineFixture f({{"s", [&](Scene& s) {
                            GameObject* parent = s.createObject("Parent");
                            parent->setActive(false);
                            hidden = s.createObject("Child", parent);
                            hidden->addComponent<Recorder>("c");
                          }}});
  f.frames(3);
  EXPECT_TRUE(calls.empty());
  hidden->parent()->setActive(true);
  EXPECT_EQ(calls, (std::vector<std::string>{"c.awake"}));
  f.frames(1);
  EXPECT_EQ(calls[1], "c.start");
}

TEST_F(LifecycleTest, DisabledComponentGetsNoFrames) {
  Recorder* r = nullptr;
  test::EngineFixture f({{"s", [&](Scene& s) { r = s.createObject("A")->addComponent<Recorder>("a"); }}});
  r->setEnabled(false);
  f.frames(5);
  EXPECT_EQ(calls, (std::vector<std::string>{"a.awake"}));
  r->setEnabled(true);
  f.frames(1);
  EXPECT_EQ(calls[1], "a.start");
}

TEST_F(LifecycleTest, BroadcastReachesActiveChildrenOnly) {
  GameObject* root = nullptr;
  test::EngineFixture f({{"s", [&](Scene& s) {
                            root = s.createObject("Root");
                            root->addComponent<Recorder>("root");
                            s.createObject("On", root)->addComponent<Recorder>("on");
                            GameObject* off = s.createObject("Off", root);
                            off->addComponent<Recorder>("off");
                            off->setActive(false);
                          }}});
  calls.clear();
  root->broadcastMessage("Animate");
  EXPECT_EQ(calls, (std::vector<std::string>{"root.Animate", "on.Animate"}));
}

TEST_F(LifecycleTest, DestroyIsDeferredToTheEndOfTheFrameAndHandlesReadNull) {
  GameObject* doomed = nullptr;
  test::EngineFixture f({{"s", [&](Scene& s) {
                            doomed = s.createObject("Doomed");
                            s.createObject("Child", doomed)->addComponent<Recorder>("child");
                          }}});
  Handle<GameObject> handle(doomed);
  doomed->destroy();
  EXPECT_TRUE(handle);
  EXPECT_TRUE(doomed->destroyed());
  EXPECT_EQ(f.engine().find("Doomed"), nullptr);
  f.frames(1);
  EXPECT_FALSE(handle);
  EXPECT_EQ(f.scene().roots().size(), 0u);
}

TEST_F(LifecycleTest, FindsWalkActiveObjectsInHierarchyOrder) {
  test::EngineFixture f({{"s", [](Scene& s) {
                            GameObject* a = s.createObject("A");
                            a->tag = "Menu";
                            GameObject* hidden = s.createObject("Hidden");
                            hidden->tag = "Menu";
                            hidden->setActive(false);
                            s.createObject("B", a)->tag = "Menu";
                          }}});
  auto tagged = f.engine().findAllWithTag("Menu");
  ASSERT_EQ(tagged.size(), 2u);
  EXPECT_EQ(tagged[0]->name, "A");
  EXPECT_EQ(tagged[1]->name, "B");
  EXPECT_EQ(f.scene().findByPath("/A/B"), tagged[1]);
}

}  // namespace
}  // namespace ot
