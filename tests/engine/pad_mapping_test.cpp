/*
 * Checks how pad controls and keys become menu actions, and how the pad becomes steering, gas and
 * brake. Menu actions are worked out from the input and two readings of the stick directions,
 * because a stick press is the change from one reading to the next. Driving needs only the pad's
 * present state.
 */
#include <gtest/gtest.h>

#include "platform/engine/pad_mapping.h"

namespace ot {
namespace {

// Plays one control on a fresh input and returns the resulting actions. The first stick reading
// must be taken before the axis moves; with two equal readings a stick would press nothing. The
// control has to be one that padBinding knows, since its result is used without a check.
std::vector<UiAction> padPress(const std::string& control, float value) {
  Input input;
  StickDirections before = stickDirections(input.pad);
  if (padBinding(control)->axis)
    input.pad.setAxis(control, value);
  else
    input.pad.tap(control);
  return uiActionsPressed(input, before, stickDirections(input.pad));
}

std::vector<UiAction> keyPress(const std::string& key) {
  Input input;
  input.pressKey(key);
  // The same reading serves as before and after, so the stick adds nothing and the actions come
  // from the key alone.
  StickDirections still = stickDirections(input.pad);
  return uiActionsPressed(input, still, still);
}

// Each pad control does on a menu what its key does; the triggers and Start have no key.
TEST(PadMapping, PadControlsMoveAndPressLikeTheirKeys) {
  struct Case {
    const char* control;
    float value;
    const char* key;  // empty: no key does the same
    std::vector<UiAction> actions;
  };
  // Negative values are left and up, positive ones right and down. A push of 0.5 already counts as
  // a press while 0.4 does not, so the threshold lies above 0.4 and no higher than 0.5.
  for (const Case& c : {
           Case{"dpup", 1, "up", {UiAction::Up}},
           Case{"dpdown", 1, "down", {UiAction::Down}},
           Case{"dpleft", 1, "left", {UiAction::Left}},
           Case{"dpright", 1, "right", {UiAction::Right}},
           Case{"leftx", -0.8f, "left", {UiAction::Left}},
           Case{"leftx", 0.6f, "right", {UiAction::Right}},
           Case{"lefty", -1, "up", {UiAction::Up}},
           Case{"lefty", 0.5f, "down", {UiAction::Down}},
           Case{"leftx", 0.4f, "", {}},
           Case{"a", 1, "enter", {UiAction::Confirm}},
           Case{"b", 1, "", {UiAction::Back}},
           Case{"start", 1, "", {UiAction::Pause}},
           Case{"lefttrigger", 1, "", {}},
           Case{"righttrigger", 1, "", {}},
       }) {
    EXPECT_EQ(padPress(c.control, c.value), c.actions) << c.control << " " << c.value;
    if (*c.key) {
      EXPECT_EQ(keyPress(c.key), c.actions) << c.key;
    }
  }
  // Esc is B and Start at once: back, then pause.
  EXPECT_EQ(keyPress("escape"), (std::vector<UiAction>{UiAction::Back, UiAction::Pause}));
}

TEST(PadMapping, AStickHeldOverPressesOnceUntilItComesBack) {
  Input input;
  StickDirections sticks = stickDirections(input.pad);
  auto step = [&](float x) {
    input.pad.setAxis("leftx", x);
    StickDirections now = stickDirections(input.pad);
    std::vector<UiAction> actions = uiActionsPressed(input, sticks, now);
    // This reading becomes the "before" of the next step. Without it the move from 0.9 to 1.0
    // would count as a second press.
    sticks = now;
    return actions.size();
  };
  EXPECT_EQ(step(0.9f), 1u);
  EXPECT_EQ(step(1.0f), 0u);
  EXPECT_EQ(step(0.1f), 0u);
  EXPECT_EQ(step(0.7f), 1u);
  // Going from 0.7 straight to -0.7 is a new direction and presses once, without a stop in the
  // middle.
  EXPECT_EQ(step(-0.7f), 1u);
}

TEST(PadMapping, ButtonsAndAxesGiveTheCarsShareInProportion) {
  struct Case {
    const char* control;
    float value;
    PadDrive drive;
  };
  // The expected values are steer, gas and brake. Buttons give a full 1, while the triggers and
  // the stick pass on how far they are pushed; a trigger below zero counts as 0, and the stick's
  // vertical axis does not drive.
  for (const Case& c : {
           Case{"a", 1, {0, 1, 0}},
           Case{"b", 1, {0, 0, 1}},
           Case{"righttrigger", 0.4f, {0, 0.4f, 0}},
           Case{"righttrigger", -1, {0, 0, 0}},
           Case{"lefttrigger", 0.75f, {0, 0, 0.75f}},
           Case{"dpleft", 1, {-1, 0, 0}},
           Case{"dpright", 1, {1, 0, 0}},
           Case{"leftx", -0.5f, {-0.5f, 0, 0}},
           Case{"lefty", 1, {0, 0, 0}},
           Case{"dpup", 1, {0, 0, 0}},
           Case{"start", 1, {0, 0, 0}},
       }) {
    Pad pad;
    if (padBinding(c.control)->axis)
      pad.setAxis(c.control, c.value);
    else
      pad.press(c.control);
    PadDrive drive = padDrive(pad);
    EXPECT_FLOAT_EQ(drive.steer, c.drive.steer) << c.control;
    EXPECT_FLOAT_EQ(drive.gas, c.drive.gas) << c.control;
    EXPECT_FLOAT_EQ(drive.brake, c.drive.brake) << c.control;
  }
  Pad both;
  // Simply added up, the two would give 1.8.
  both.setAxis("leftx", 0.8f);
  both.press("dpright");
  EXPECT_FLOAT_EQ(padDrive(both).steer, 1);  // the stick and the d-pad together stay at full lock
}

TEST(PadMapping, ATapLastsOneFrameAndAnAxisHoldsUntilItMoves) {
  Input input;
  input.pad.tap("a");
  input.pad.setAxis("leftx", -0.5f);
  EXPECT_TRUE(input.pad.buttonDown("a"));
  EXPECT_TRUE(input.pad.buttonHeld("a"));
  // Ending the frame clears the tapped button, both down and held, but leaves the axis where it
  // was set.
  input.endFrame();
  EXPECT_FALSE(input.pad.buttonDown("a"));
  EXPECT_FALSE(input.pad.buttonHeld("a"));
  EXPECT_FLOAT_EQ(input.pad.axis("leftx"), -0.5f);
  input.pad.press("b");
  input.endFrame();
  EXPECT_TRUE(input.pad.buttonHeld("b"));  // a held button stays down until let go
  input.pad.release("b");
  EXPECT_FALSE(input.pad.buttonHeld("b"));
}

}  // namespace
}  // namespace ot
