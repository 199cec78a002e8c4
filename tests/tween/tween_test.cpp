/*
 * Drives a fade, a slide and a turn on one object through simulated frames and reads the results
 * back from its image and button. The fixture builds the scene, one frame lets the tweens start
 * and show their first values, and only then do the tests play them forward or in reverse. The
 * last test checks the easing curves by themselves, without a scene.
 */
#include <gtest/gtest.h>

#include "platform/engine/button.h"
#include "platform/engine/image.h"
#include "platform/tween/alpha_tween.h"
#include "platform/tween/position_tween.h"
#include "platform/tween/rotation_tween.h"
#include "support/engine_fixture.h"

namespace ot {
namespace {

// A widget object carrying the three kinds of tween, 0.5 s each, linear so steps are even.
struct TweenTest : ::testing::Test {
  Image* image = nullptr;
  Button* button = nullptr;
  AlphaTween* fade = nullptr;
  PositionTween* slide = nullptr;
  RotationTween* turn = nullptr;
  // Declared after the pointers its lambda fills: members are initialized in order, so a later
  // nullptr default can't overwrite what the scene setup stored.
  test::EngineFixture f{{{"s", [this](Scene& s) {
                            GameObject* o = s.createObject("Offer");
                            image = o->addComponent<Image>();
                            button = o->addComponent<Button>();
                            fade = o->addComponent<AlphaTween>();
                            slide = o->addComponent<PositionTween>();
                            slide->from = {100, 50};
                            slide->to = {300, 250};
                            turn = o->addComponent<RotationTween>();
                            for (Tween* t : tweens()) {
                              t->duration = 0.5f;
                              t->ease = Ease::Linear;
                            }
                          }}}};

  std::vector<Tween*> tweens() const { return {fade, slide, turn}; }
  float angle() const { return image->transform().localEulerAngles().z; }
};

TEST_F(TweenTest, ForwardThenReverseReachTheSetValues) {
  f.frames(1);
  EXPECT_EQ(image->alpha, 0) << "a tween shows its start value when it starts";
  EXPECT_EQ(image->position, (Vec2{100, 50}));
  for (Tween* t : tweens()) t->playForward();
  // Half of the 0.5 s, so half the fade and 90 of 180 degrees. One frame is worth 6 degrees, so
  // being a frame off would fail.
  f.seconds(0.25);
  EXPECT_NEAR(image->alpha, 0.5f, 0.02f);
  EXPECT_NEAR(angle(), 90, 2);
  // 0.25 + 0.3 s runs past the 0.5 s end, where values must be exact, not merely near.
  f.seconds(0.3);
  EXPECT_EQ(image->alpha, 1);
  EXPECT_EQ(image->position, (Vec2{300, 250}));
  EXPECT_EQ(button->position, image->position) << "the button moves with its image";
  EXPECT_EQ(angle(), 180);
  for (Tween* t : tweens()) EXPECT_FALSE(t->playing());
  for (Tween* t : tweens()) t->playReverse();
  f.seconds(0.55);
  EXPECT_EQ(image->alpha, 0);
  EXPECT_EQ(image->position, (Vec2{100, 50}));
  EXPECT_EQ(angle(), 0);
}

TEST_F(TweenTest, TurningRoundMidFlightHasNoJump) {
  // A curve is needed to expose a jump. At progress 0.4 OutQuad gives 0.64, but starting the
  // return at the mirrored progress 0.6 would show 1 - 0.84 = 0.16. With Linear both give 0.4.
  for (Tween* t : tweens()) t->ease = Ease::OutQuad;
  f.frames(1);
  for (Tween* t : tweens()) t->playForward();
  f.seconds(0.2);
  float alphaBefore = image->alpha, angleBefore = angle();
  Vec2 positionBefore = image->position;
  for (Tween* t : tweens()) t->playReverse();
  f.frames(1);
  // One frame of a 0.5 s tween is 1/30 of the way; the steepest part of the curve doubles it.
  EXPECT_LT(image->alpha, alphaBefore);
  EXPECT_GT(image->alpha, alphaBefore - 0.07f);
  EXPECT_LT(angle(), angleBefore);
  EXPECT_GT(angle(), angleBefore - 180 * 0.07f);
  // The slide covers 200 both across and down, about 283 in a straight line; 0.07 leaves a little
  // room over 2/30.
  EXPECT_LT((image->position - positionBefore).length(), 283 * 0.07f);
  // The way out took 0.2 s, so this is enough to get back, yet too short for a return that always
  // lasts the full 0.5 s.
  f.seconds(0.3);
  EXPECT_EQ(image->alpha, 0) << "it goes back only as far as it had come";
}

TEST_F(TweenTest, RunsOnUnscaledTimeWhileTheGameIsPaused) {
  f.engine().time().setTimeScale(0);
  f.frames(1);
  fade->playForward();
  f.seconds(0.55);
  EXPECT_EQ(image->alpha, 1);
}

TEST_F(TweenTest, OvershootingCurveKeepsOpacityInRange) {
  fade->ease = Ease::OutBack;
  turn->ease = Ease::OutBack;
  f.frames(1);
  fade->playForward();
  turn->playForward();
  float widest = 0;
  // Thirty frames cover the whole 0.5 s. Each is sampled because the overshoot happens on the way
  // and is gone by the end.
  for (int i = 0; i < 30; ++i) {
    f.frames(1);
    EXPECT_LE(image->alpha, 1);
    widest = std::max(widest, angle());
  }
  EXPECT_GT(widest, 180) << "the arrow swings past its end before it settles";
  EXPECT_EQ(angle(), 180);
}

TEST(Ease, EveryCurveRunsFromStartToEnd) {
  for (Ease ease : {Ease::Linear, Ease::OutQuad, Ease::InOutQuad, Ease::OutBack}) {
    EXPECT_NEAR(applyEase(ease, 0), 0, 1e-6);
    EXPECT_NEAR(applyEase(ease, 1), 1, 1e-6);
    EXPECT_NEAR(applyEase(ease, -1), 0, 1e-6) << "progress outside 0..1 is held at the ends";
    EXPECT_NEAR(applyEase(ease, 2), 1, 1e-6);
  }
}

}  // namespace
}  // namespace ot
