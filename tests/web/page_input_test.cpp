#include <gtest/gtest.h>

#include <cmath>
#include <tuple>

#include "platform/web/dom_key_names.h"
#include "platform/web/orientation_tilt.h"
#include "platform/web/page_input.h"

namespace ot {
namespace {

TEST(PageKeysTest, BrowserKeysHaveTheGamesNames) {
  struct Case {
    const char* key;
    const char* name;
  };
  for (Case c :
       {Case{"Escape", "escape"}, Case{"GoBack", "escape"}, Case{"ArrowLeft", "left"}, Case{"ArrowRight", "right"},
        Case{"ArrowUp", "up"}, Case{"ArrowDown", "down"}, Case{" ", "space"}, Case{"c", "c"}, Case{"C", "c"},
        Case{"P", "p"}, Case{"Backspace", "backspace"}, Case{"a", ""}, Case{"Enter", ""}, Case{"", ""}})
    EXPECT_EQ(keyNameForDomKey(c.key), c.name) << c.key;
}

// Steering right is the screen's right edge dipping, whichever way the phone is turned.
TEST(OrientationTiltTest, TheScreensRightEdgeDippingSteersRight) {
  struct Case {
    double beta, gamma;
    int angle;
    float tilt;
  };
  const float half = static_cast<float>(0.5 / std::sin(kFullLockDegrees * 3.14159265358979 / 180));
  for (Case c : {
           Case{0, 0, 0, 0},         // flat on the table
           Case{0, 30, 0, half},     // portrait, right edge down by 30 degrees
           Case{0, -30, 0, -half},   // portrait, left edge down
           Case{0, 30, 180, -half},  // upside down: the same roll steers the other way
           Case{30, -90, 90, half},  // landscape, turned left, held upright, top edge up by 30
           Case{30, 0, 90, half},    // landscape, turned left, lying flat
           Case{30, 0, 270, -half},  // landscape, turned right: the other way
           Case{-30, 0, 90, -half},  //
           Case{0, 80, 0, 1},        // past full lock: clamped
           Case{0, -80, 0, -1},      //
           Case{80, 0, 270, -1},     //
       })
    EXPECT_NEAR(tiltFromOrientation(c.beta, c.gamma, c.angle), c.tilt, 1e-4)
        << c.beta << " " << c.gamma << " " << c.angle;
  EXPECT_EQ(tiltFromOrientation(std::nan(""), 0, 0), 0);
}

struct PageInputTest : ::testing::Test {
  Input input;
  PageInput page;

  std::vector<Touch> frame(double dt = 1.0 / 60) {
    page.prepareFrame(input, dt);
    std::vector<Touch> touches = input.touches;
    input.endFrame();
    return touches;
  }
};

TEST_F(PageInputTest, PointersAreFingersWithTheirPhases) {
  page.pointerDown(input, 7, true, {100, 50});
  EXPECT_TRUE(input.pointerPressed);
  std::vector<Touch> t = frame();
  ASSERT_EQ(t.size(), 1u);
  EXPECT_EQ(t[0].fingerId, 0);
  EXPECT_EQ(t[0].phase, TouchPhase::Began);
  EXPECT_TRUE(input.pointerHeld);
  page.pointerMoved(input, 7, true, {110, 60});
  t = frame();
  ASSERT_EQ(t.size(), 1u);
  EXPECT_EQ(t[0].phase, TouchPhase::Moved);
  EXPECT_EQ(t[0].deltaPosition, (Vec2{10, 10}));
  EXPECT_EQ(input.pointerPosition, (Vec2{110, 60}));
  page.pointerUp(input, 7, true, {110, 60});
  EXPECT_TRUE(input.pointerReleased);
  t = frame();
  ASSERT_EQ(t.size(), 1u);
  EXPECT_EQ(t[0].phase, TouchPhase::Ended);
  EXPECT_FALSE(input.pointerHeld);
  EXPECT_TRUE(frame().empty());
}

// Two fingers make the garage's pinch; only the first one is the pointer, and a finger the
// browser reports twice or never put down changes nothing.
TEST_F(PageInputTest, ASecondFingerTakesTheNextIdAndIsNotThePointer) {
  page.pointerDown(input, 41, true, {100, 100});
  page.pointerDown(input, 42, false, {300, 100});
  page.pointerDown(input, 42, false, {999, 999});
  std::vector<Touch> t = frame();
  ASSERT_EQ(t.size(), 2u);
  EXPECT_EQ(t[0].fingerId, 0);
  EXPECT_EQ(t[1].fingerId, 1);
  EXPECT_EQ(t[1].position, (Vec2{300, 100}));
  page.pointerMoved(input, 42, false, {350, 100});
  EXPECT_EQ(input.pointerPosition, (Vec2{100, 100}));
  page.pointerUp(input, 42, false, {350, 100});
  page.pointerUp(input, 99, true, {0, 0});
  EXPECT_FALSE(input.pointerReleased);
  t = frame();
  ASSERT_EQ(t.size(), 2u);
  EXPECT_EQ(t[1].phase, TouchPhase::Ended);
  EXPECT_TRUE(input.pointerHeld);
}

TEST_F(PageInputTest, HeldArrowsWinOverTheSensorUntilTheyEaseBack) {
  page.orientation(0, 30, 0);
  frame();
  const float sensor = input.tilt;
  EXPECT_GT(sensor, 0.5f);
  page.key(input, "ArrowLeft", true, false);
  EXPECT_TRUE(input.keyDown("left"));
  frame(0.1);
  EXPECT_LT(input.tilt, 0);
  page.key(input, "ArrowLeft", true, true);
  page.key(input, "ArrowLeft", false, false);
  EXPECT_FALSE(input.keyHeld("left"));
  frame(0.05);
  EXPECT_LT(input.tilt, 0);
  frame(1);
  EXPECT_FLOAT_EQ(input.tilt, sensor);
}

// Keys that write a character type it, repeats included; named keys and releases type nothing.
TEST_F(PageInputTest, PrintableKeysTypeTheirCharacter) {
  for (auto [key, down, repeat] :
       {std::tuple{"a", true, false}, std::tuple{"a", true, true}, std::tuple{"a", false, false},
        std::tuple{"Shift", true, false}, std::tuple{" ", true, false}, std::tuple{"Backspace", true, false},
        std::tuple{"B", true, false}, std::tuple{"\t", true, false}})
    page.key(input, key, down, repeat);
  EXPECT_EQ(input.typedText, "aa B");
  EXPECT_TRUE(input.keyDown("space"));
  EXPECT_TRUE(input.keyDown("backspace"));
  frame();
  EXPECT_EQ(input.typedText, "");
}

}  // namespace
}  // namespace ot
