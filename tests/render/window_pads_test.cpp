/*
 * Checks how raw controller input becomes pad state, first the axis arithmetic alone, then the
 * whole path with a virtual SDL controller. Changes made to the virtual device reach the pad only
 * through pump, which has SDL turn them into events and hands those to WindowPads.
 */
#include <gtest/gtest.h>

#include "platform/render/window_pads.h"

namespace ot {
namespace {

TEST(WindowPads, SticksAndTriggersRestInsideADeadZoneAndReachFullPastIt) {
  struct Case {
    SDL_GameControllerAxis axis;
    Sint16 raw;
    float value;
  };
  // What lies past the dead zone is stretched to fill 0 to 1, so output starts at 0 without a
  // jump. With a dead zone of 0.25, for example, half deflection would give 0.25 / 0.75, about
  // 0.33.
  const float half = (0.5f - WindowPads::kStickDeadZone) / (1 - WindowPads::kStickDeadZone);
  for (Case c : {Case{SDL_CONTROLLER_AXIS_LEFTX, 0, 0}, Case{SDL_CONTROLLER_AXIS_LEFTX, 7000, 0},
                 Case{SDL_CONTROLLER_AXIS_LEFTX, -7000, 0}, Case{SDL_CONTROLLER_AXIS_LEFTX, 32767, 1},
                 Case{SDL_CONTROLLER_AXIS_LEFTX, -32768, -1}, Case{SDL_CONTROLLER_AXIS_LEFTY, 16384, half},
                 Case{SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 3000, 0}, Case{SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 32767, 1}})
    EXPECT_NEAR(WindowPads::axisValue(c.axis, c.raw), c.value, 1e-3) << c.axis << " " << c.raw;
}

// A virtual controller plugged in, pressed and pulled out: the pad state follows, by
// SDL's names, and lets go of what the controller held when it goes.
struct VirtualPad : ::testing::Test {
  WindowPads pads;
  Pad pad;
  int device = -1;
  SDL_Joystick* stick = nullptr;

  void SetUp() override {
    // A skip in SetUp leaves out the test body, but TearDown still runs, so it must cope with a
    // stick that was never opened.
    if (!pads.open()) GTEST_SKIP() << "no game-controller support here: " << SDL_GetError();
    device = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                       SDL_CONTROLLER_BUTTON_MAX, 0);
    if (device < 0) GTEST_SKIP() << "no virtual controllers: " << SDL_GetError();
    stick = SDL_JoystickOpen(device);
    // Delivers the event for the newly attached device before a test starts pressing anything.
    pump();
  }
  void TearDown() override {
    if (stick) SDL_JoystickClose(stick);
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
  }
  void pump() {
    // Reads the devices' current state; without it the values set on the virtual stick would not
    // yet be queued as events.
    SDL_GameControllerUpdate();
    SDL_Event e;
    while (SDL_PollEvent(&e)) pads.handle(e, pad);
  }
};

TEST_F(VirtualPad, ButtonsAndAxesReachThePadAndAPulledPadLetsGo) {
  SDL_JoystickSetVirtualButton(stick, SDL_CONTROLLER_BUTTON_A, 1);
  SDL_JoystickSetVirtualAxis(stick, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 32767);
  SDL_JoystickSetVirtualAxis(stick, SDL_CONTROLLER_AXIS_LEFTX, -32768);
  pump();
  EXPECT_TRUE(pad.buttonDown("a"));
  EXPECT_TRUE(pad.buttonHeld("a"));
  EXPECT_FLOAT_EQ(pad.axis("righttrigger"), 1);
  // Dividing -32768 by 32767 gives about -1.00003, which this comparison would reject, so the
  // lowest raw value has to land on -1 itself.
  EXPECT_FLOAT_EQ(pad.axis("leftx"), -1);
  SDL_JoystickSetVirtualButton(stick, SDL_CONTROLLER_BUTTON_A, 0);
  SDL_JoystickSetVirtualButton(stick, SDL_CONTROLLER_BUTTON_START, 1);
  pump();
  EXPECT_FALSE(pad.buttonHeld("a"));
  EXPECT_TRUE(pad.buttonHeld("start"));
  SDL_JoystickClose(stick);
  // Null tells TearDown that the stick is already closed.
  stick = nullptr;
  // Start is still held and both axes are still deflected here, so letting go has to come from the
  // removal.
  SDL_JoystickDetachVirtual(device);
  pump();
  EXPECT_FALSE(pad.buttonHeld("start"));
  EXPECT_EQ(pad.axis("leftx"), 0);
  EXPECT_EQ(pad.axis("righttrigger"), 0);
}

}  // namespace
}  // namespace ot
