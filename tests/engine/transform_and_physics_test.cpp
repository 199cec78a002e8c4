#include <gtest/gtest.h>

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
  EXPECT_NEAR(p.x, 12, 1e-4);
  EXPECT_NEAR(p.z, 0, 1e-4);
  child->transform().setPosition({10, 0, 4});
  EXPECT_NEAR(child->transform().localPosition.x, -2, 1e-4);
  Vec3 e = child->transform().eulerAngles();
  EXPECT_NEAR(e.y, 90, 1e-3);
}

TEST(Transform, LocalEulerAnglesReadBackAsWritten) {
  test::EngineFixture f({{"s", [](Scene&) {}}});
  Transform& t = f.scene().createObject("T")->transform();
  t.setLocalEulerAngles({-9, 280, 0});
  EXPECT_EQ(t.localEulerAngles(), (Vec3{-9, 280, 0}));
  Vec3 world = t.eulerAngles();
  EXPECT_NEAR(world.x, 351, 1e-3);
  EXPECT_NEAR(world.y, 280, 1e-3);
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
  for (float z : {-5.0f, 0.0f, 0.2f, 5.0f, 0.0f}) {
    mover->transform().localPosition.z = z;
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
  for (Case c : {Case{"https://example.com/privacy", true}, Case{"HTTP://example.com", true},
                 Case{"file:///etc/passwd", false}, Case{"javascript:alert(1)", false}, Case{"https://", false},
                 Case{"https://a b", false}, Case{"https://x\n--y", false}, Case{"", false}}) {
    Application app;
    std::string opened;
    app.setUrlOpener([&](const std::string& u) { opened = u; });
    EXPECT_EQ(app.openUrl(c.url), c.opens) << c.url;
    EXPECT_EQ(!opened.empty(), c.opens) << c.url;
  }
}

}  // namespace
}  // namespace ot
