/*
 * Checks turning, fading and hit testing of widgets by drawing the engine's scene offscreen and
 * looking at single pixels or counting them. The fixture builds a scene with one canvas, tests
 * place widgets on it in reference pixels, and each check draws again, so a property changed
 * between two checks shows up in the second without stepping a frame.
 */
#include <gtest/gtest.h>

#include "platform/engine/button.h"
#include "platform/engine/canvas.h"
#include "platform/engine/event_system.h"
#include "platform/engine/image.h"
#include "platform/engine/text.h"
#include "render_fixture.h"
#include "widget_placement.h"

namespace ot {
namespace {

using test::place;

constexpr Color kRed{1, 0, 0, 1};

struct TurnedWidgets : ::testing::Test {
  // Must stay declared before f: building f runs the scene function that sets this pointer, and a
  // later declaration would reset it to null afterwards.
  GameObject* canvas = nullptr;
  test::EngineFixture f{{{"s", [this](Scene& s) {
                            canvas = s.createObject("Canvas");
                            canvas->addComponent<Canvas>();
                          }}}};
  test::Snapshot shot;

  Image* bar(GameObject* parent, UiRect rect) {
    Image* image = place<Image>(parent, "Bar", rect);
    image->color = kRed;
    return image;
  }
  bool red(int x, int y) { return test::isMostly(shot.draw(f.engine()).pixel(x, y), 'r'); }
};

// A bar 300 wide and 40 high about the point (640, 360).
TEST_F(TurnedWidgets, ImageTurnsCounterClockwiseAboutItsPivot) {
  Image* image = bar(canvas, {490, 340, 300, 40});
  EXPECT_TRUE(red(760, 360));
  EXPECT_FALSE(red(640, 480));
  // The bar spans x 490 to 790 and y 340 to 380. Turned by 90 degrees about its centre it spans x
  // 620 to 660 and y 210 to 510, so (760, 360) falls outside while (640, 480) and (640, 240) fall
  // inside.
  image->transform().setLocalEulerAngles({0, 0, 90});
  EXPECT_FALSE(red(760, 360)) << "the long side no longer lies along x";
  EXPECT_TRUE(red(640, 480));
  EXPECT_TRUE(red(640, 240));
  // The pivot is a fraction of the widget's size, so this is the middle of the left edge, (490,
  // 360). The turned bar now reaches from there up to y 60 and leaves nothing below.
  image->pivot = {0, 0.5f};
  EXPECT_TRUE(red(490, 240)) << "about its left end the bar stands up from there";
  EXPECT_FALSE(red(490, 480));
}

TEST_F(TurnedWidgets, ChildrenTurnWithTheirParent) {
  Image* parent = bar(canvas, {490, 340, 300, 40});
  // A blue parent makes sure that a red pixel can only come from the child.
  parent->color = {0, 0, 1, 1};
  // The position counts from the parent's top left corner, so the child covers x 750 to 790 and
  // its centre (770, 360) lies 130 right of the parent's pivot. After the turn that centre is 130
  // above the pivot, at (640, 230).
  Image* tip = bar(&parent->gameObject(), {260, 0, 40, 40});
  EXPECT_TRUE(red(770, 360));
  parent->transform().setLocalEulerAngles({0, 0, 90});
  EXPECT_FALSE(red(770, 360));
  EXPECT_TRUE(red(640, 230)) << "the right end goes to the top when turned counter-clockwise";
  tip->transform().setLocalEulerAngles({0, 0, 45});
  EXPECT_TRUE(red(640, 230)) << "a child turns about its own centre on top of its parent's turn";
}

TEST_F(TurnedWidgets, TurnedTextStillDraws) {
  Text* label = place<Text>(canvas, "Label", {440, 330, 400, 60});
  label->text = "WWWWWWWW";
  label->fontSize = 44;
  label->color = kRed;
  auto redIn = [&](UiRect r) {
    const OffscreenTarget& t = shot.draw(f.engine());
    int count = 0;
    for (int y = static_cast<int>(r.y); y < r.y + r.h; ++y)
      for (int x = static_cast<int>(r.x); x < r.x + r.w; ++x) count += test::isMostly(t.pixel(x, y), 'r');
    return count;
  };
  const UiRect across{440, 330, 400, 60}, upright{610, 160, 60, 400};
  int flat = redIn(across);
  // Without a solid count here, the comparison of the two counts below could pass with no text
  // drawn at all.
  EXPECT_GT(flat, 1000);
  label->transform().setLocalEulerAngles({0, 0, 90});
  // This strip ends at x 590, left of the upright text's box that starts at 610, so the turned
  // glyphs cannot reach it.
  EXPECT_EQ(redIn({440, 330, 150, 60}), 0) << "nothing left where the text lay";
  EXPECT_NEAR(redIn(upright), flat, flat * 0.1) << "the same glyphs, standing up";
}

TEST_F(TurnedWidgets, AlphaFadesTheObjectAndEverythingUnderIt) {
  Image* backdrop = bar(canvas, {0, 0, 1280, 720});
  // Over opaque black, the red channel of a pure red bar equals the alpha it was drawn with: 0.5
  // on the group gives 0.5 in the pixel.
  backdrop->color = {0, 0, 0, 1};
  auto* group = place<Panel>(canvas, "Group", {400, 200, 400, 300});
  bar(&group->gameObject(), {100, 100, 200, 100});
  EXPECT_NEAR(shot.draw(f.engine()).pixel(600, 350).r, 1.0f, 0.01f);
  group->alpha = 0.5f;
  EXPECT_NEAR(shot.draw(f.engine()).pixel(600, 350).r, 0.5f, 0.02f);
  group->alpha = 0;
  EXPECT_NEAR(shot.draw(f.engine()).pixel(600, 350).r, 0.0f, 0.01f);
}

TEST_F(TurnedWidgets, FadedOutButtonsTakeNoTouches) {
  Button* button = place<Button>(canvas, "Button", {500, 300, 200, 100});
  EXPECT_EQ(EventSystem::hitTest(f.engine(), {600, 350}), button);
  button->alpha = 0;
  EXPECT_EQ(EventSystem::hitTest(f.engine(), {600, 350}), nullptr);
  button->alpha = 0.3f;
  EXPECT_EQ(EventSystem::hitTest(f.engine(), {600, 350}), button) << "fading in, it can be pressed";
}

}  // namespace
}  // namespace ot
