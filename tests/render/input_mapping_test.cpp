/*
 * Feeds hand-made SDL events to WindowInput and checks what reaches the engine's input state as
 * touches, held and pressed keys, tilt, typed text and wheel pinch. Events go in through the
 * fixture's send helpers. Its frame() then prepares the input, copies the touches and runs one
 * engine frame, so events sent between two calls count as arriving in the same frame. The key name
 * table is checked by itself, without an engine.
 */
#include <gtest/gtest.h>

#include "platform/render/key_names.h"
#include "platform/render/window_input.h"
#include "support/engine_fixture.h"

namespace ot {
namespace {

// Two keycodes may share one name: Escape and the Android back key both give "escape", and the
// main and keypad Enter keys both give "enter".
TEST(KeyNamesTest, GameKeysHaveTheirNamesAndOthersNone) {
  struct Case {
    SDL_Keycode key;
    const char* name;
  };
  for (Case c : {Case{SDLK_ESCAPE, "escape"}, Case{SDLK_AC_BACK, "escape"}, Case{SDLK_LEFT, "left"},
                 Case{SDLK_RIGHT, "right"}, Case{SDLK_UP, "up"}, Case{SDLK_DOWN, "down"}, Case{SDLK_SPACE, "space"},
                 Case{SDLK_c, "c"}, Case{SDLK_p, "p"}, Case{SDLK_RETURN, "enter"}, Case{SDLK_KP_ENTER, "enter"},
                 Case{SDLK_BACKSPACE, "backspace"}, Case{SDLK_a, ""}, Case{SDLK_F12, ""}, Case{SDLK_TAB, ""}})
    EXPECT_EQ(keyNameFor(c.key), c.name) << c.key;
}

struct WindowInputTest : ::testing::Test {
  test::EngineFixture f{{{"s", [](Scene&) {}}}};
  EventSystem events;
  WindowInput input;
  // A 640x360 window showing the 1280x720 screen: window points double on the canvas.
  void send(SDL_Event e) { input.handle(e, f.engine(), events, {2, 2}, {640, 360}); }
  // SDL_Event is a union, so the coordinates must go into the member that matches the type: motion
  // for moves, button for presses and releases.
  void mouse(Uint32 type, int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
      e.motion.x = x;
      e.motion.y = y;
      e.motion.which = which;
    } else {
      e.button.x = x;
      e.button.y = y;
      e.button.button = SDL_BUTTON_LEFT;
      e.button.which = which;
    }
    send(e);
  }
  void key(Uint32 type, SDL_Keycode sym) {
    SDL_Event e{};
    e.type = type;
    e.key.type = type;
    e.key.keysym.sym = sym;
    send(e);
  }
  // prepareFrame must run before the touches are read, as it turns the waiting events into this
  // frame's phases. The list is copied before the engine frame runs, so a test sees what that
  // frame was given.
  std::vector<Touch> frame(double dt = 1.0 / 60) {
    input.prepareFrame(f.engine().input(), dt);
    std::vector<Touch> touches = f.engine().input().touches;
    f.frames(1);
    return touches;
  }
};

TEST_F(WindowInputTest, TheMouseIsFingerZeroInCanvasPixels) {
  mouse(SDL_MOUSEMOTION, 100, 50);
  mouse(SDL_MOUSEBUTTONDOWN, 100, 50);
  std::vector<Touch> t = frame();
  ASSERT_EQ(t.size(), 1u);
  EXPECT_EQ(t[0].fingerId, 0);
  EXPECT_EQ(t[0].phase, TouchPhase::Began);
  EXPECT_EQ(t[0].position, (Vec2{200, 100}));
  EXPECT_TRUE(f.engine().input().pointerHeld);
  EXPECT_EQ(frame()[0].phase, TouchPhase::Stationary);
  // Ten window points to the right become 20 canvas pixels of delta.
  mouse(SDL_MOUSEMOTION, 110, 50);
  t = frame();
  EXPECT_EQ(t[0].phase, TouchPhase::Moved);
  EXPECT_EQ(t[0].deltaPosition, (Vec2{20, 0}));
  mouse(SDL_MOUSEBUTTONUP, 110, 50);
  EXPECT_EQ(frame()[0].phase, TouchPhase::Ended);
  EXPECT_TRUE(frame().empty());
}

// Both events arrive before the first frame, so the release has to wait: one frame reports Began,
// the next Ended.
TEST_F(WindowInputTest, AClickInsideOneFrameStillBeginsThenEnds) {
  mouse(SDL_MOUSEBUTTONDOWN, 10, 10);
  mouse(SDL_MOUSEBUTTONUP, 10, 10);
  EXPECT_EQ(frame()[0].phase, TouchPhase::Began);
  EXPECT_EQ(frame()[0].phase, TouchPhase::Ended);
  EXPECT_TRUE(frame().empty());
}

TEST_F(WindowInputTest, MouseEventsMadeFromTouchesAreIgnored) {
  mouse(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_TOUCH_MOUSEID);
  EXPECT_TRUE(frame().empty());
}

// SDL's finger ids 7 and 9 are renumbered 0 and 1. SDL gives finger positions as fractions of the
// window, so 0.25 lands at 0.25 * 640 * 2 = 320 and 0.75 at 960.
TEST_F(WindowInputTest, TwoTouchFingersGiveTwoTouches) {
  for (SDL_FingerID id : {7, 9}) {
    SDL_Event e{};
    e.type = SDL_FINGERDOWN;
    e.tfinger.fingerId = id;
    e.tfinger.x = id == 7 ? 0.25f : 0.75f;
    e.tfinger.y = 0.5f;
    send(e);
  }
  std::vector<Touch> t = frame();
  ASSERT_EQ(t.size(), 2u);
  EXPECT_EQ(t[0].fingerId, 0);
  EXPECT_EQ(t[1].fingerId, 1);
  EXPECT_NEAR(t[0].position.x, 320, 1e-3);
  EXPECT_NEAR(t[1].position.x, 960, 1e-3);
}

TEST_F(WindowInputTest, ArrowsTiltGraduallyAndAreHeldAsKeys) {
  key(SDL_KEYDOWN, SDLK_RIGHT);
  EXPECT_TRUE(f.engine().input().keyDown("right"));
  frame(0.1);
  float early = f.engine().input().tilt;
  EXPECT_GT(early, 0);
  EXPECT_LT(early, 1);
  frame(1.0);
  EXPECT_FLOAT_EQ(f.engine().input().tilt, 1);
  EXPECT_TRUE(f.engine().input().keyHeld("right"));
  // Tilt is at 1 when the direction changes. After 0.1 s it must still be above 0, and only the
  // long frame takes it to -1.
  key(SDL_KEYUP, SDLK_RIGHT);
  key(SDL_KEYDOWN, SDLK_LEFT);
  frame(0.1);
  EXPECT_LT(f.engine().input().tilt, 1);
  EXPECT_GT(f.engine().input().tilt, 0) << "eases over, does not jump";
  frame(2.0);
  EXPECT_FLOAT_EQ(f.engine().input().tilt, -1);
  EXPECT_FALSE(f.engine().input().keyHeld("right"));
}

// The release comes before the frame, yet the press must stay visible until that frame has run.
TEST_F(WindowInputTest, GameKeysArePressedByNameForOneFrame) {
  key(SDL_KEYDOWN, SDLK_ESCAPE);
  key(SDL_KEYUP, SDLK_ESCAPE);
  EXPECT_TRUE(f.engine().input().keyDown("escape"));
  frame();
  EXPECT_FALSE(f.engine().input().keyDown("escape"));
}

TEST_F(WindowInputTest, TypedTextLastsOneFrame) {
  // The second text is one character of two UTF-8 bytes. Both events fall in one frame, so their
  // texts are joined in order.
  for (const char* text : {"a", "\xc3\xa9"}) {
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    SDL_strlcpy(e.text.text, text, sizeof(e.text.text));
    send(e);
  }
  EXPECT_EQ(f.engine().input().typedText, "a\xc3\xa9");
  frame();
  EXPECT_EQ(f.engine().input().typedText, "");
}

TEST_F(WindowInputTest, CtrlWheelPinchesAndThePlainWheelDoesNot) {
  SDL_Event wheel{};
  wheel.type = SDL_MOUSEWHEEL;
  wheel.wheel.preciseY = 2;
  SDL_SetModState(KMOD_LCTRL);
  send(wheel);
  EXPECT_FLOAT_EQ(f.engine().input().wheelPinch, 2 * WindowInput::kWheelPinch);
  frame();
  // The modifier state is global to SDL, so it is cleared here both for the plain wheel and for
  // the tests that run afterwards.
  SDL_SetModState(KMOD_NONE);
  send(wheel);
  EXPECT_FLOAT_EQ(f.engine().input().wheelPinch, 0);
}

}  // namespace
}  // namespace ot
