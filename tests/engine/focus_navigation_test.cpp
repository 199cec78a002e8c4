/*
 * Plays keys, pad taps and touches against small canvases and checks which widget then has the
 * focus and which buttons were clicked. A press goes into the engine's input, the navigator
 * processes it, and one engine frame follows; the key and pad helpers keep that order. The buttons
 * count their clicks in one map keyed by object name, so focus and clicks are read by the same
 * names.
 */
#include <gtest/gtest.h>

#include <map>

#include "platform/engine/button.h"
#include "platform/engine/canvas.h"
#include "platform/engine/focus_navigator.h"
#include "platform/engine/image.h"
#include "platform/engine/scroll_rect.h"
#include "platform/engine/slider.h"
#include "support/engine_fixture.h"

namespace ot {
namespace {

// Canvases of plain buttons that count their clicks; every frame runs the navigator first,
// as the window and the console do.
struct FocusNavigation : ::testing::Test {
  test::EngineFixture f{{{"s", [](Scene&) {}}}};
  // Reading a missing name with [] adds it with a count of 0, so a check of the map's size has to
  // come before other names are looked up.
  std::map<std::string, int> clicks;

  Scene& scene() { return f.scene(); }
  FocusNavigator& navigator() { return FocusNavigator::of(f.engine()); }
  // Gives an empty string when nothing has the focus, so tests can compare names without a null
  // check.
  std::string focused() {
    const Widget* w = navigator().focused();
    return w ? w->gameObject().name : "";
  }

  GameObject* canvas(const std::string& name, int order) {
    GameObject* o = scene().createObject(name);
    o->addComponent<Canvas>()->sortOrder = order;
    return o;
  }
  Button* button(GameObject* parent, const std::string& name, UiRect r) {
    GameObject* o = parent->createChild(name);
    auto* b = o->addComponent<Button>();
    b->position = {r.x, r.y};
    b->size = {r.w, r.h};
    // The name is captured by value because the handler runs long after the parameter is gone.
    b->addHandler("Test." + name, [this, name] { ++clicks[name]; });
    return b;
  }
  Image* blocker(GameObject* parent) {
    auto* image = parent->createChild("Blocker")->addComponent<Image>();
    image->size = {Widget::kCanvasWidth, Widget::kCanvasHeight};
    image->raycastTarget = true;
    return image;
  }
  // A grid: A B C on top, D E F below.
  GameObject* grid() {
    GameObject* c = canvas("Grid", 0);
    const char* names[] = {"A", "B", "C", "D", "E", "F"};
    for (int i = 0; i < 6; ++i) {
      const int column = i % 3;
      const int row = i / 3;
      // Rows and columns are 300 apart, leaving a gap of 100 between neighbours across: i = 4
      // gives column 1, row 1, so E sits at (400, 400).
      button(c, names[i], {100.0f + column * 300, 100.0f + row * 300, 200, 100});
    }
    return c;
  }
  // The key is let go after the frame, so that using the same key again counts as a new press. A
  // pad tap needs no release, as it lasts one frame only.
  void key(const std::string& name) {
    f.engine().input().pressKey(name);
    frame();
    f.engine().input().releaseKey(name);
  }
  void pad(const std::string& name) {
    f.engine().input().pad.tap(name);
    frame();
  }
  void frame() {
    // The navigator must come before the engine frame: a tap ends with the frame and would be gone
    // afterwards.
    navigator().process(f.engine());
    f.frames(1);
  }
};

TEST_F(FocusNavigation, ArrowsAndTheDPadMoveToTheNearestButtonThatWayAndEnterOrAPress) {
  grid();
  frame();
  EXPECT_EQ(navigator().ringAround(), nullptr);
  key("right");  // the first press shows the focus on the first button, and moves nothing
  EXPECT_EQ(focused(), "A");
  EXPECT_NE(navigator().ringAround(), nullptr);
  struct Step {
    const char* control;
    bool isKey;
    const char* focus;
  };
  // The walk goes round the grid: A, B, C, then F, E, D and back to A. The second press to the
  // right on C and the last one up on A have no button that way, so the focus stays without
  // wrapping round.
  for (Step s :
       {Step{"right", true, "B"}, Step{"dpright", false, "C"}, Step{"right", true, "C"}, Step{"down", true, "F"},
        Step{"dpleft", false, "E"}, Step{"left", true, "D"}, Step{"dpup", false, "A"}, Step{"up", true, "A"}}) {
    s.isKey ? key(s.control) : pad(s.control);
    EXPECT_EQ(focused(), s.focus) << s.control;
  }
  key("enter");
  pad("a");
  EXPECT_EQ(clicks["A"], 2);
  EXPECT_EQ(clicks.size(), 1u);
}

TEST_F(FocusNavigation, OnlyTheTopCanvasWithReachableButtonsTakesTheFocus) {
  grid();
  GameObject* banner = canvas("Banner", 50);  // no buttons: never takes the focus
  // With its raycast target off, the full-size image does not cover the dialog, although the
  // banner is sorted above it.
  blocker(banner)->raycastTarget = false;
  GameObject* dialog = canvas("Dialog", 10);
  blocker(dialog);
  button(dialog, "Close", {500, 500, 200, 100});
  pad("dpright");
  EXPECT_EQ(focused(), "Close");
  // Grid buttons lie in several of these directions, but none can be reached while the dialog is
  // on top.
  for (const char* move : {"dpright", "dpup", "dpleft", "dpdown"}) pad(move);
  EXPECT_EQ(focused(), "Close");
  dialog->setActive(false);
  frame();
  EXPECT_EQ(focused(), "A");  // the focus moves to the screen left on top
  // A button hidden under a blocker of its own canvas is out of reach too.
  GameObject* grid2 = f.engine().find("Grid");
  Image* cover = blocker(grid2->createChild("Cover"));
  // At 700 by 720 the cover hides A (x 100 to 300), B (400 to 600) and the D and E below them,
  // while C and F start at x 700. The press therefore clicks nothing and moves the focus from A to
  // C.
  cover->size = {700, 720};
  pad("a");
  EXPECT_EQ(focused(), "C");
  EXPECT_EQ(clicks["A"], 0);
}

TEST_F(FocusNavigation, BackAndPauseShortcutsPressTheTopMostButtonAnsweringOnce) {
  GameObject* hud = canvas("Hud", 0);
  // This takes the canvas out of focus movement only; the shortcuts of its buttons still work, as
  // the two presses of Pause show.
  hud->getComponent<Canvas>()->focusNavigation = false;
  button(hud, "Pedal", {100, 500, 100, 100});
  button(hud, "Pause", {1100, 100, 80, 80})->shortcuts = {Shortcut::Pause};
  pad("dpright");
  EXPECT_EQ(focused(), "");  // the race's controls take no focus
  pad("a");
  EXPECT_EQ(clicks["Pedal"], 0);
  pad("start");
  key("escape");
  EXPECT_EQ(clicks["Pause"], 2);

  GameObject* panel = canvas("Panel", 20);
  button(panel, "Resume", {100, 100, 200, 100})->shortcuts = {Shortcut::Back, Shortcut::Pause};
  button(panel, "No", {600, 400, 200, 100})->shortcuts = {Shortcut::Back};
  // Escape is both Back and Pause. "No" answers Back, and the Pause half must not go on to press
  // Resume as well.
  key("escape");
  EXPECT_EQ(clicks["No"], 1);  // the later one is drawn on top
  EXPECT_EQ(clicks["Resume"], 0);
  f.engine().find("No")->setActive(false);
  key("escape");  // back and pause at once: one press
  pad("b");
  // Escape, B and Start each press Resume once, which makes 3. The Pause button underneath stays
  // at its earlier 2, because the panel's button answers first.
  pad("start");
  EXPECT_EQ(clicks["Resume"], 3);
  EXPECT_EQ(clicks["Pause"], 2);
}

TEST_F(FocusNavigation, AFocusedSliderMovesByATenthSidewaysAndLetsGoUpAndDown) {
  GameObject* c = canvas("Settings", 0);
  auto* slider = c->createChild("Volume")->addComponent<Slider>();
  slider->position = {100, 100};
  slider->size = {600, 60};
  slider->maxValue = 2;
  // Starts outside the slider's range, so the later check can pass only if the handler was called.
  float heard = -1;
  slider->addHandler("Test.Volume", [&heard](float v) { heard = v; });
  button(c, "Close", {100, 400, 200, 100});
  pad("dpdown");
  ASSERT_EQ(focused(), "Volume");
  // A tenth of the range up to 2 is 0.2, so two presses give 0.4 and one back leaves 0.2. The
  // press down before them only showed the focus.
  pad("dpright");
  pad("dpright");
  EXPECT_FLOAT_EQ(slider->value(), 0.4f);
  EXPECT_FLOAT_EQ(heard, 0.4f);
  key("left");
  EXPECT_FLOAT_EQ(slider->value(), 0.2f);
  pad("dpdown");
  EXPECT_EQ(focused(), "Close");
}

TEST_F(FocusNavigation, AButtonScrolledOutOfItsViewIsReachedAndScrolledIn) {
  GameObject* c = canvas("Levels", 0);
  GameObject* view = c->createChild("View");
  auto* scroll = view->addComponent<ScrollRect>();
  scroll->position = {0, 100};
  scroll->size = {500, 200};
  scroll->contentSize = {1500, 200};
  for (int i = 0; i < 5; ++i) button(view, "L" + std::to_string(i), {i * 300.0f + 10, 50, 200, 100});
  pad("dpright");
  for (int i = 0; i < 4; ++i) pad("dpright");
  EXPECT_EQ(focused(), "L4");
  // L4 spans 1210 to 1410 in the content. Showing its right edge in a view 500 wide takes an
  // offset of 910, out of 1500 - 500 = 1000 that can be scrolled, hence 0.91.
  EXPECT_NEAR(scroll->horizontalNormalizedPosition, 0.91f, 1e-4);  // just far enough to show it whole
  pad("a");
  EXPECT_EQ(clicks["L4"], 1);
}

TEST_F(FocusNavigation, ATouchHidesTheRingUntilTheNextPress) {
  grid();
  pad("dpdown");
  ASSERT_NE(navigator().ringAround(), nullptr);
  // The touch lands at (5, 5), outside the buttons, so it is the touch itself that hides the ring
  // and not a click.
  f.engine().input().touches = {Touch{0, TouchPhase::Began, {5, 5}, {}}};
  frame();
  f.engine().input().touches.clear();
  EXPECT_EQ(navigator().ringAround(), nullptr);
  pad("dpdown");  // shows the ring again where the focus was
  EXPECT_EQ(focused(), "A");
  pad("dpdown");
  EXPECT_EQ(focused(), "D");
}

}  // namespace
}  // namespace ot
