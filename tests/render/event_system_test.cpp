/*
 * Drives an event system with scripted touches and checks which widget receives them and what that
 * widget then does. The fixture builds a one-canvas scene, and each test adds its own widgets to
 * it. Touch lists go through the event system first and the engine frame second, one list per
 * frame, while button handlers append their names to a shared click list that the tests read back.
 * Hit tests are also asked directly, without a touch. Positions are canvas pixels, and rectangles
 * are given as x, y, width and height.
 */
#include <gtest/gtest.h>

#include "platform/engine/button.h"
#include "platform/engine/canvas.h"
#include "platform/engine/event_system.h"
#include "platform/engine/image.h"
#include "platform/engine/scroll_rect.h"
#include "platform/engine/slider.h"
#include "support/engine_fixture.h"
#include "widget_placement.h"

namespace ot {
namespace {

using test::place;

struct EventSystemTest : ::testing::Test {
  Scene* scene = nullptr;
  GameObject* canvas = nullptr;
  // The scene builder runs while this member is being constructed and writes to scene and canvas,
  // so both must be declared above it. Declared below, their nullptr initialisers would run
  // afterwards and wipe out what the builder stored.
  test::EngineFixture f{{{"s", [this](Scene& s) {
                            scene = &s;
                            canvas = s.createObject("Canvas");
                            canvas->addComponent<Canvas>();
                          }}}};
  EventSystem events;
  std::vector<std::string> clicks;

  Button* button(GameObject* parent, const std::string& name, UiRect r) {
    Button* b = place<Button>(parent, name, r);
    // The handler keeps its own copy of the name, since it runs long after this call has returned.
    // The order and number of entries in clicks therefore mirror the handler calls.
    b->addHandler(name, [this, name] { clicks.push_back(name); });
    return b;
  }
  // One frame of touches: the event system acts, then the engine runs the frame.
  void touch(std::vector<Touch> touches) {
    f.engine().input().touches = std::move(touches);
    events.process(f.engine());
    f.frames(1);
  }
  void tap(Vec2 p) {
    touch({{0, TouchPhase::Began, p, {}}});
    touch({{0, TouchPhase::Ended, p, {}}});
  }
  // Moves in equal steps and ends where the last move ended. From x 100 to 400 in 3 steps the
  // finger is seen at 200, 300 and 400, with a delta of 100 each time, and is then released at
  // 400.
  void drag(Vec2 from, Vec2 to, int steps = 4) {
    touch({{0, TouchPhase::Began, from, {}}});
    Vec2 last = from;
    for (int i = 1; i <= steps; ++i) {
      Vec2 p = from + (to - from) * (static_cast<float>(i) / steps);
      // The delta is measured from the previous step, not from the start, so the deltas of a whole
      // drag add up to to - from.
      touch({{0, TouchPhase::Moved, p, p - last}});
      last = p;
    }
    touch({{0, TouchPhase::Ended, to, {}}});
  }
};

TEST_F(EventSystemTest, TheTopMostUsableWidgetTakesTheTouch) {
  Button* under = button(canvas, "Under", {100, 100, 300, 200});
  Button* over = button(canvas, "Over", {150, 150, 100, 100});
  GameObject* upper = scene->createObject("Upper");
  // The point {370, 270} lies inside both Under (x 100 to 400, y 100 to 300) and OnTopCanvas (x
  // 350 to 450, y 250 to 350), so that case is settled between canvases. {200, 200} lies in Under
  // and Over, which share one canvas.
  upper->addComponent<Canvas>()->sortOrder = 3;
  Button* onTopCanvas = button(upper, "OnTopCanvas", {350, 250, 100, 100});
  // Created first but on a higher canvas: still on top.
  struct Case {
    Vec2 point;
    Widget* expected;
  };
  for (Case c :
       {Case{{120, 120}, under}, Case{{200, 200}, over}, Case{{370, 270}, onTopCanvas}, Case{{600, 600}, nullptr}})
    EXPECT_EQ(EventSystem::hitTest(f.engine(), c.point), c.expected) << c.point.x << "," << c.point.y;

  over->interactable = false;
  EXPECT_EQ(EventSystem::hitTest(f.engine(), {200, 200}), under)
      << "a button that cannot be used lets the touch through";
  // Made usable again first, so that the next check depends on the inactive object alone.
  over->interactable = true;
  over->gameObject().setActive(false);
  EXPECT_EQ(EventSystem::hitTest(f.engine(), {200, 200}), under);
  // Over is still inactive here, so disabling Under leaves no widget at the point and the hit test
  // gives null.
  under->setEnabled(false);
  EXPECT_EQ(EventSystem::hitTest(f.engine(), {200, 200}), nullptr);
}

TEST_F(EventSystemTest, BlockingImagesStopTouchesButPlainOnesDoNot) {
  button(canvas, "Behind", {100, 100, 200, 200});
  // Placed after the button and over the same rectangle, so it lies in front. The first tap still
  // reaches the button because an image is no raycast target until told so.
  Image* decoration = place<Image>(canvas, "Decoration", {100, 100, 200, 200});
  tap({150, 150});
  EXPECT_EQ(clicks, std::vector<std::string>{"Behind"});
  decoration->raycastTarget = true;  // a modal backdrop
  tap({150, 150});
  // The count stays at the one click from the first tap.
  EXPECT_EQ(clicks.size(), 1u);
}

TEST_F(EventSystemTest, TapClicksOnceAndShowsThePressWhileHeld) {
  Button* b = button(canvas, "Go", {100, 100, 200, 100});
  touch({{0, TouchPhase::Began, {150, 150}, {}}});
  EXPECT_TRUE(b->pressed);
  EXPECT_TRUE(clicks.empty()) << "clicks on release, not on touch-down";
  // A held finger that does not move must neither click nor end the press.
  touch({{0, TouchPhase::Stationary, {150, 150}, {}}});
  touch({{0, TouchPhase::Ended, {150, 150}, {}}});
  EXPECT_FALSE(b->pressed);
  EXPECT_EQ(clicks, std::vector<std::string>{"Go"});
  EXPECT_EQ(events.clickCount(), 1);
}

TEST_F(EventSystemTest, NoClickWhenTheFingerLeavesIsCanceledOrVanishes) {
  Button* b = button(canvas, "Go", {100, 100, 200, 100});
  // Released at {600, 600}, far outside the button's x 100 to 300 and y 100 to 200. The two
  // gestures after it end without a proper release, and one check below covers all three.
  drag({150, 150}, {600, 600});
  touch({{0, TouchPhase::Began, {150, 150}, {}}});
  touch({{0, TouchPhase::Canceled, {150, 150}, {}}});
  touch({{0, TouchPhase::Began, {150, 150}, {}}});
  touch({});  // the finger is gone without an Ended
  EXPECT_TRUE(clicks.empty());
  EXPECT_FALSE(b->pressed);
  touch({{0, TouchPhase::Began, {150, 150}, {}}});
  // Changed between touch-down and release, so the click has to depend on the button's state at
  // release and not only on the state when the press began.
  b->interactable = false;
  touch({{0, TouchPhase::Ended, {150, 150}, {}}});
  EXPECT_TRUE(clicks.empty()) << "became unusable while held";
}

TEST_F(EventSystemTest, SlidersFollowTheFinger) {
  Slider* slider = place<Slider>(canvas, "Volume", {100, 100, 400, 40});
  std::vector<float> changes;
  slider->addHandler("Volume", [&](float v) { changes.push_back(v); });
  // The track runs from x 100 to 500, so a finger at 400 stands for (400 - 100) / 400 = 0.75.
  drag({100, 120}, {400, 120}, 3);
  EXPECT_NEAR(slider->value(), 0.75f, 1e-4);
  ASSERT_FALSE(changes.empty());
  EXPECT_NEAR(changes.back(), 0.75f, 1e-4);
  drag({300, 120}, {900, 120}, 2);
  EXPECT_NEAR(slider->value(), 1.0f, 1e-4) << "clamped at the end";
  slider->interactable = false;
  // Would bring the value down to 0 if the slider still followed the finger.
  drag({300, 120}, {100, 120}, 2);
  EXPECT_NEAR(slider->value(), 1.0f, 1e-4);
}

TEST_F(EventSystemTest, DragStartingOnAListButtonScrollsTheListInstead) {
  ScrollRect* list = place<ScrollRect>(canvas, "List", {100, 100, 400, 200});
  // The content is 1200 wide in a view of 400, which leaves 800 to scroll. Dragging 200 to the
  // left gives a normalized position of 200 / 800 = 0.25, and the item moves from x 100..400 to
  // -100..200. So x 150 is still on it and x 450 is not.
  list->contentSize = {1200, 200};
  Button* item = button(&list->gameObject(), "Item", {0, 0, 300, 200});
  drag({300, 200}, {100, 200});
  EXPECT_TRUE(clicks.empty());
  EXPECT_FALSE(item->pressed);
  EXPECT_NEAR(list->horizontalNormalizedPosition, 200.0f / 800.0f, 1e-3);
  tap({150, 200});  // a small touch on the now shifted item still clicks it
  EXPECT_EQ(clicks, std::vector<std::string>{"Item"});
  tap({450, 200});
  EXPECT_EQ(clicks.size(), 1u) << "the item's visible part has scrolled away from here";
}

TEST_F(EventSystemTest, ItemsScrolledOutOfViewCannotBeHit) {
  ScrollRect* list = place<ScrollRect>(canvas, "List", {100, 100, 400, 200});
  list->contentSize = {1200, 200};
  button(&list->gameObject(), "Far", {700, 0, 200, 200});  // beyond the view's right edge
  // Spans x 500 to 1200. Far starts out at x 800 to 1000, so {850, 200} lies in both rectangles,
  // but the list's view ends at 500 and Far must not be found there.
  Button* outside = button(canvas, "Outside", {500, 100, 700, 200});
  EXPECT_EQ(EventSystem::hitTest(f.engine(), {850, 200}), outside);
  // Scrolling by 600 of the 800 available gives 0.75 and brings Far to x 200 to 400, inside the
  // view.
  events.scrollAt(f.engine(), {300, 200}, {-600, 0});
  EXPECT_NEAR(list->horizontalNormalizedPosition, 0.75f, 1e-3);
  EXPECT_NE(EventSystem::hitTest(f.engine(), {350, 200}), nullptr);
}

}  // namespace
}  // namespace ot
