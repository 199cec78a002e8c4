/*
 * Broadcasts the animation messages to hand-built labels and sliding panels and samples them
 * midway and after the end. Labels take their target from their own text and sliders from their
 * own panel position, so the helpers set those values before any message is sent.
 */
#include <gtest/gtest.h>

#include "platform/engine/text.h"
#include "platform/racing/canvas_animations.h"
#include "racing/race_rig.h"

namespace ot {
namespace {

struct Canvas : ::testing::Test {
  test::RaceFixture f;
  Text* label(const std::string& text) {
    GameObject* o = f.fixture.scene().createObject("Label");
    auto* t = o->addComponent<Text>();
    t->text = text;
    o->addComponent<CountingLabel>();
    return t;
  }
  SlidingElement* slider(const std::string& name) {
    GameObject* o = f.fixture.scene().createObject(name);
    o->addComponent<Panel>()->position = {100, 200};
    return o->addComponent<SlidingElement>();
  }
};

TEST_F(Canvas, CountingLabelsCountUpToTheNumberTheyHeld) {
  Text* whole = label("1234");
  Text* decimals = label("12.35");
  Text* words = label("GAMEOVER");
  f.frames(1);
  for (Text* t : {whole, decimals, words}) t->gameObject().broadcastMessage("GetNumber");
  EXPECT_EQ(whole->text, "0");
  EXPECT_EQ(words->text, "GAMEOVER");
  f.seconds(0.75);
  double halfway = std::stod(whole->text);
  EXPECT_GT(halfway, 200);
  EXPECT_LT(halfway, 1234);
  // The distance from the dot to the end counts the dot itself: for "12.35" it is 5 - 2 = 3, so
  // two decimals are kept even while counting.
  EXPECT_EQ(decimals->text.size() - decimals->text.find('.'), 3u) << decimals->text;
  f.seconds(1);
  EXPECT_EQ(whole->text, "1234");
  EXPECT_EQ(decimals->text, "12.35");
}

TEST_F(Canvas, ALabelWrittenWhileItCountsKeepsTheNewText) {
  Text* total = label("1725");
  f.frames(1);
  total->gameObject().broadcastMessage("GetNumber");
  f.seconds(0.5);
  // The write lands in mid-count. A label that went on counting would overwrite it and finish at
  // 1725.
  total->text = "3450";
  f.seconds(2);
  EXPECT_EQ(total->text, "3450");
}

TEST_F(Canvas, SlidingElementsSlideInAndTheMoneyOneStopsTheDing) {
  SlidingElement* money = slider("TotalMoneyButton");
  SlidingElement* other = slider("ScoreButton");
  f.frames(1);
  money->gameObject().broadcastMessage("Animate");
  other->gameObject().broadcastMessage("Animate");
  auto* panel = money->getComponent<Panel>();
  // The slide starts 900 units left of the resting place, at x = -800, with y unchanged.
  EXPECT_EQ(panel->position, (Vec2{100 - 900, 200}));
  f.seconds(0.2);
  EXPECT_GT(panel->position.x, -800);
  EXPECT_FALSE(money->arrived);
  f.seconds(0.4);
  EXPECT_TRUE(money->arrived);
  EXPECT_TRUE(other->arrived);
  EXPECT_EQ(panel->position, (Vec2{100, 200}));
  // Both sliders have arrived by now, yet the count is one, so the second slider did not stop the
  // ding as well.
  EXPECT_EQ(f.flags.dingsStopped, 1);
}

}  // namespace
}  // namespace ot
