/*
 * Checks world positions and rotations worked out through parents, the collider boxes and triggers
 * that depend on them, and which addresses the application agrees to open. The transform tests
 * compare either with values worked out by hand or with a freshly built copy of the same chain.
 * The trigger test moves one box through another and counts the reports.
 */
#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

#include "platform/engine/application.h"
#include "platform/engine/box_collider.h"
#include "support/engine_fixture.h"

namespace ot {
namespace {

TEST(Transform, ChildFollowsParentPositionRotationAndScale) {
  test::EngineFixture f({{"s", [](Scene&) {}}});
  GameObject* parent = f.scene().createObject("P");
  GameObject* child = parent->createChild("C");
  parent->transform().localPosition = {10, 0, 0};
  parent->transform().setLocalEulerAngles({0, 90, 0});
  parent->transform().localScale = {2, 2, 2};
  child->transform().localPosition = {0, 0, 1};
  Vec3 p = child->transform().position();
  // The child's (0, 0, 1) is scaled to (0, 0, 2), turned by 90 degrees onto the x axis as (2, 0,
  // 0) and added to the parent's 10, which gives 12.
  EXPECT_NEAR(p.x, 12, 1e-4);
  EXPECT_NEAR(p.z, 0, 1e-4);
  child->transform().setPosition({10, 0, 4});
  // The same way backwards: (10, 0, 4) less the parent's position is (0, 0, 4), turning back gives
  // (-4, 0, 0), and halving for the scale gives -2.
  EXPECT_NEAR(child->transform().localPosition.x, -2, 1e-4);
  Vec3 e = child->transform().eulerAngles();
  EXPECT_NEAR(e.y, 90, 1e-3);
}

TEST(Transform, LocalEulerAnglesReadBackAsWritten) {
  test::EngineFixture f({{"s", [](Scene&) {}}});
  Transform& t = f.scene().createObject("T")->transform();
  t.setLocalEulerAngles({-9, 280, 0});
  // The local angles come back exactly as written, negative value included. The world angles are
  // brought into the range from 0 to 360, so -9 reads as 351.
  EXPECT_EQ(t.localEulerAngles(), (Vec3{-9, 280, 0}));
  Vec3 world = t.eulerAngles();
  EXPECT_NEAR(world.x, 351, 1e-3);
  EXPECT_NEAR(world.y, 280, 1e-3);
}

// Kept world frames and collider boxes must follow every change above them: each step is
// checked against a chain built fresh with the same local values.
TEST(Transform, KeptWorldFramesAndBoxesFollowEveryChangeAbove) {
  test::EngineFixture f({{"s", [](Scene&) {}}});
  Scene& scene = f.scene();
  GameObject* top = scene.createObject("Top");
  GameObject* middle = top->createChild("Middle");
  GameObject* other = scene.createObject("Other");
  GameObject* leaf = middle->createChild("Leaf");
  auto* box = leaf->addComponent<BoxCollider>();
  box->center = {0, 0.5f, 1};
  // Rebuilds the object's chain of parents from the root down with the same local values. The
  // copies are new, so they cannot hold a world frame kept from before the change.
  auto freshCopyOf = [&](GameObject* object) {
    std::vector<GameObject*> chain;
    // Each parent goes in at the front, which puts the root first, as the building loop needs it.
    for (GameObject* o = object; o; o = o->parent()) chain.insert(chain.begin(), o);
    GameObject* copy = nullptr;
    for (GameObject* o : chain) {
      copy = copy ? copy->createChild("Copy") : scene.createObject("Copy");
      copy->transform().localPosition = o->transform().localPosition;
      copy->transform().localScale = o->transform().localScale;
      copy->transform().setLocalRotation(o->transform().localRotation());
    }
    return copy;
  };
  // clang-format off
  const std::vector<std::pair<const char*, std::function<void()>>> changes = {
      {"first look", [] {}},
      {"top scaled", [&] { top->transform().localScale = {2, 1, 3}; }},
      {"top turned", [&] { top->transform().setLocalEulerAngles({0, 30, 0}); }},
      {"middle turned", [&] { middle->transform().setLocalRotation(Quat::fromEuler({10, 0, 5})); }},
      {"middle moved", [&] { middle->transform().localPosition = {1, 2, 3}; }},
      {"leaf scaled", [&] { leaf->transform().localScale = {0.5f, 2, 1}; }},
      {"box resized", [&] { box->size = {2, 1, 4}; }},
      {"moved to another parent", [&] { leaf->setParent(other); }},
      {"new parent scaled", [&] { other->transform().localScale = {3, 3, 3}; }},
      {"back under the middle", [&] { leaf->setParent(middle); }},
      {"top scaled back", [&] { top->transform().localScale = {1, 1, 1}; }},
  };
  // clang-format on
  for (const auto& [what, change] : changes) {
    // The changes add up, so each step starts from the state the earlier ones left. The first
    // changes nothing, but its checks read the frames and boxes once, so that the next steps have
    // kept values to bring up to date.
    change();
    GameObject* twin = freshCopyOf(leaf);
    auto* twinBox = twin->addComponent<BoxCollider>();
    twinBox->center = box->center;
    twinBox->size = box->size;
    Aabb kept = box->worldBounds(), made = twinBox->worldBounds();
    // Compared without tolerance: both chains hold identical local values and must give identical
    // results.
    EXPECT_EQ(kept.min, made.min) << what;
    EXPECT_EQ(kept.max, made.max) << what;
    EXPECT_EQ(leaf->transform().lossyScale(), twin->transform().lossyScale()) << what;
    Quat a = leaf->transform().rotation(), b = twin->transform().rotation();
    EXPECT_EQ((Vec3{a.x, a.y, a.z}), (Vec3{b.x, b.y, b.z})) << what;
    EXPECT_EQ(a.w, b.w) << what;
  }
}

class TriggerLog : public Component {
 public:
  std::string_view className() const override { return "TriggerLog"; }
  void onTriggerEnter(BoxCollider&) override { ++enters; }
  void onTriggerExit(BoxCollider&) override { ++exits; }
  int enters = 0, exits = 0;
};

TEST(Physics, TriggersReportEnterAndExitOncePerPass) {
  GameObject* mover = nullptr;
  TriggerLog* log = nullptr;
  test::EngineFixture f({{"s", [&](Scene& s) {
                            GameObject* zone = s.createObject("Zone");
                            zone->addComponent<BoxCollider>()->isTrigger = true;
                            log = zone->addComponent<TriggerLog>();
                            mover = s.createObject("Mover");
                            mover->addComponent<BoxCollider>();
                            mover->transform().localPosition = {0, 0, -5};
                          }}});
  // Going by z, the mover is outside, enters at 0, is still inside at 0.2, leaves at 5 and enters
  // again at 0: two enters and one exit. Staying inside must not report again.
  for (float z : {-5.0f, 0.0f, 0.2f, 5.0f, 0.0f}) {
    mover->transform().localPosition.z = z;
    // Two frames, because a single one can pass without a physics step and the position would not
    // be tested.
    f.frames(2);
  }
  EXPECT_EQ(log->enters, 2);
  EXPECT_EQ(log->exits, 1);
}

TEST(Application, OnlyWebAddressesOpen) {
  struct Case {
    const char* url;
    bool opens;
  };
  // The scheme may be in capitals, but an address with nothing after the scheme, or with a space
  // or line break in it, is refused.
  for (Case c : {Case{"https://example.com/privacy", true}, Case{"HTTP://example.com", true},
                 Case{"file:///etc/passwd", false}, Case{"javascript:alert(1)", false}, Case{"https://", false},
                 Case{"https://a b", false}, Case{"https://x\n--y", false}, Case{"", false}}) {
    Application app;
    std::string opened;
    app.setUrlOpener([&](const std::string& u) { opened = u; });
    EXPECT_EQ(app.openUrl(c.url), c.opens) << c.url;
    // The return value alone is not enough: a refused address must not reach the opener either.
    EXPECT_EQ(!opened.empty(), c.opens) << c.url;
  }
}

}  // namespace
}  // namespace ot
