/*
 * Records the callbacks components get from the engine and compares them with the expected order:
 * awake once the scene is built, start before the first update, then the fixed, update and late
 * phases of each frame. Recorders add tagged lines to one list shared by the whole file, and tests
 * empty it midway to look at a single stretch. Other tests destroy, hide or disable objects at
 * different moments and check that just those stop getting calls.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/engine/box_collider.h"
#include "platform/engine/inspector.h"
#include "support/engine_fixture.h"

namespace ot {
namespace {

// One list for all recorders, so that the order between objects can be checked as well as the
// order within one.
std::vector<std::string> calls;

// Overrides each of the frame hooks and writes a line for it; the check against kAllHooks further
// down depends on that.
class Recorder : public Component {
 public:
  explicit Recorder(std::string tag) : tag_(std::move(tag)) {}
  std::string_view className() const override { return "Recorder"; }
  // The suffix shows whether the peer pointer was already set at the time of the call.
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
  // The list outlives a test. It has to be emptied here, before the test body builds its fixture,
  // because building the scene already adds awake lines.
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
  // The time left over from the first frame and that of the second add up to a physics step, and
  // fixed updates come before the ordinary ones.
  EXPECT_EQ(calls.front(), "a.fixed");
}

TEST_F(LifecycleTest, InactiveObjectsWakeAndStartWhenActivated) {
  GameObject* hidden = nullptr;
  test::EngineFixture f({{"s", [&](Scene& s) {
                            GameObject* parent = s.createObject("Parent");
                            // Only the parent is switched off; the child is active itself but
                            // counts as inactive through its parent.
                            parent->setActive(false);
                            hidden = s.createObject("Child", parent);
                            hidden->addComponent<Recorder>("c");
                          }}});
  f.frames(3);
  EXPECT_TRUE(calls.empty());
  hidden->parent()->setActive(true);
  // Awake runs inside setActive, without waiting for a frame, whereas start comes with the next
  // frame.
  EXPECT_EQ(calls, (std::vector<std::string>{"c.awake"}));
  f.frames(1);
  EXPECT_EQ(calls[1], "c.start");
}

TEST_F(LifecycleTest, DisabledComponentGetsNoFrames) {
  Recorder* r = nullptr;
  test::EngineFixture f({{"s", [&](Scene& s) { r = s.createObject("A")->addComponent<Recorder>("a"); }}});
  // The component is already awake but has not started, so its start is put off until it is
  // enabled again.
  r->setEnabled(false);
  f.frames(5);
  EXPECT_EQ(calls, (std::vector<std::string>{"a.awake"}));
  r->setEnabled(true);
  f.frames(1);
  // Index 1 comes right after the awake line, which shows that no update slipped in before start.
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
  // Drops the awake lines, leaving only what the broadcast adds. It delivers at once, to the
  // root's own component first and then to its children.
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
  // Until the frame ends the object still exists and the handle still reads as set, though it is
  // marked destroyed and find already passes over it.
  EXPECT_TRUE(handle);
  EXPECT_TRUE(doomed->destroyed());
  EXPECT_EQ(f.engine().find("Doomed"), nullptr);
  f.frames(1);
  EXPECT_FALSE(handle);
  // The child goes with its parent and does not become a root of its own.
  EXPECT_EQ(f.scene().roots().size(), 0u);
}

// Objects leaving at every stage (before starting, running, asleep while inactive, with a
// delayed call pending) take only their own entries with them.
TEST_F(LifecycleTest, ObjectsLeavingAtAnyStageLeaveTheOthersRunning) {
  std::vector<GameObject*> objects;
  test::EngineFixture f({{"s", [&](Scene& s) {
                            for (const char* name : {"a", "b", "c", "d", "e", "f", "g"}) {
                              GameObject* o = s.createObject(name);
                              o->addComponent<Recorder>(name);
                              o->addComponent<BoxCollider>();
                              objects.push_back(o);
                            }
                            // Switched off while the scene is still being built, so e never gets
                            // its awake.
                            objects[4]->setActive(false);
                          }}});
  // Disabling b keeps it in the state between awake and start while it is destroyed.
  objects[1]->getComponent<Recorder>()->setEnabled(false);
  objects[1]->destroy();  // woken, waiting to start
  objects[4]->destroy();  // never woken
  objects[6]->getComponent<Recorder>()->invoke("later", 5, [] { calls.push_back("g.later"); });
  f.frames(1);
  objects[3]->destroy();  // running
  objects[6]->destroy();  // with its delayed call pending
  f.frames(1);
  // The two frames before this took b and e, then d and g, away. From here the list holds one full
  // frame of the remaining a, c and f.
  calls.clear();
  f.frames(1);
  std::vector<std::string> expected;
  // Each phase runs over all objects before the next phase begins, so the expected lines are
  // grouped by phase and not by object.
  for (const char* phase : {".fixed", ".update", ".late"})
    for (const char* name : {"a", "c", "f"}) expected.push_back(name + std::string(phase));
  EXPECT_EQ(calls, expected);
  // Three objects are left with a Recorder and a BoxCollider each, making 6 components and 3
  // colliders.
  EXPECT_EQ(f.engine().componentCount(), 6u);
  EXPECT_EQ(f.engine().physics().colliderCount(), 3u);
  // 400 frames of 1/60 s are about 6.7 s, well past the 5 s delay, so a call that had outlived g
  // would have run by now.
  f.frames(400);
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "g.later"), 0);
}

class Counting : public Component {
 public:
  std::string_view className() const override { return "Counting"; }
  void update() override { ++updates; }
  int updates = 0;
};
class InheritsItsUpdate : public Counting {
 public:
  void fixedUpdate() override { ++steps; }
  int steps = 0;
};
// The set of hooks is worked out at compile time from what a class overrides. An override
// inherited from a base class must count too, otherwise InheritsItsUpdate would lose its updates.
static_assert(Component::hooksOf<Counting>() == Component::kUpdateHook);
static_assert(Component::hooksOf<InheritsItsUpdate>() == (Component::kUpdateHook | Component::kFixedHook));
static_assert(Component::hooksOf<Recorder>() == Component::kAllHooks);

TEST_F(LifecycleTest, HooksInheritedFromABaseClassStillRun) {
  InheritsItsUpdate* c = nullptr;
  test::EngineFixture f({{"s", [&](Scene& s) { c = s.createObject("O")->addComponent<InheritsItsUpdate>(); }}});
  f.frames(6);
  EXPECT_EQ(c->updates, 6);
  // The first frame is shorter than a physics step and has none, so six frames bring six updates
  // but five steps.
  EXPECT_EQ(c->steps, 5);
}

TEST_F(LifecycleTest, FindsWalkActiveObjectsInHierarchyOrder) {
  test::EngineFixture f({{"s", [](Scene& s) {
                            GameObject* a = s.createObject("A");
                            a->tag = "Menu";
                            GameObject* hidden = s.createObject("Hidden");
                            hidden->tag = "Menu";
                            hidden->setActive(false);
                            // Created after Hidden but placed under A. The search must return A
                            // and then its child, and leave out Hidden although its tag matches.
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
