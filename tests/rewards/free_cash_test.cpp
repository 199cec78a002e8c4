/*
 * Exercises the menu's fold-out of offers by pressing its button and watching the tweens that move
 * and fade its parts. One press plays all of them forwards and the next plays them backwards,
 * while a flag kept across scenes records whether the fold-out is open. The tests check the tweens
 * right after a press, in mid-run and after half a second, by which time they have finished.
 */
#include <gtest/gtest.h>

#include "menu_rewards.h"
#include "platform/engine/button.h"
#include "platform/engine/event_system.h"
#include "platform/engine/widget.h"
#include "platform/tween/alpha_tween.h"
#include "platform/tween/position_tween.h"
#include "platform/tween/rotation_tween.h"
#include "save/cross_scene_state.h"

namespace ot {
namespace {

// The seven tweens of the fold-out, in the order the button plays them.
std::vector<Tween*> tweensOf(FreeCash& foldOut) {
  // One rotation for the arrow, then a fade and a move for each of three offers, makes seven. The
  // order is fixed, so lists taken at different moments can be compared index by index.
  std::vector<Tween*> all{foldOut.arrow->gameObject().getComponent<RotationTween>()};
  for (Widget* offer : {foldOut.freeGift, foldOut.staticAD, foldOut.videoAD}) {
    all.push_back(offer->gameObject().getComponent<AlphaTween>());
    all.push_back(offer->gameObject().getComponent<PositionTween>());
  }
  return all;
}

struct FreeCashTest : ::testing::Test {
  test::MenuRewards menu;
  FreeCash& foldOut() { return menu.foldOut(); }
  // A negative progress leaves that check out, for moments when the tweens are somewhere in the
  // middle.
  void expectAll(bool forward, bool playing, float progress) {
    for (Tween* t : tweensOf(foldOut())) {
      SCOPED_TRACE(std::string(t->className()) + " of " + t->gameObject().name);
      EXPECT_EQ(t->forward(), forward);
      EXPECT_EQ(t->playing(), playing);
      if (progress >= 0) {
        EXPECT_FLOAT_EQ(t->progress(), progress);
      }
    }
  }
};

TEST(FreeCashStart, EveryMenuLoadStartsClosed) {
  test::MenuFixture game;
  // The flag has to be set before the menu loads to show that loading clears it, so this test
  // builds its own fixture rather than taking one whose menu is already up.
  crossScene().singletons.freeCashCheck = true;
  game.loadMenu();
  EXPECT_FALSE(FreeCash::check());
}

TEST_F(FreeCashTest, FirstPressOpensEverythingSecondClosesIt) {
  ASSERT_EQ(tweensOf(foldOut()).size(), 7u);
  foldOut().FreeCashButton();
  EXPECT_TRUE(FreeCash::check());
  // No frame has run since the press: the tweens are playing but still at 0. After closing they
  // likewise start at 1 and count down.
  expectAll(true, true, 0);
  menu.game.seconds(0.5);
  expectAll(true, false, 1);
  EXPECT_EQ(foldOut().freeGift->alpha, 1);
  foldOut().FreeCashButton();
  EXPECT_FALSE(FreeCash::check());
  expectAll(false, true, 1);
  menu.game.seconds(0.5);
  expectAll(false, false, 0);
  EXPECT_EQ(foldOut().videoAD->alpha, 0);
}

TEST_F(FreeCashTest, PressWhileRunningTurnsEveryTweenRound) {
  foldOut().FreeCashButton();
  menu.game.frames(6);
  std::vector<float> reached;
  for (Tween* t : tweensOf(foldOut())) reached.push_back(t->progress());
  foldOut().FreeCashButton();
  EXPECT_FALSE(FreeCash::check());
  expectAll(false, true, -1);
  menu.game.frames(1);
  auto tweens = tweensOf(foldOut());
  for (size_t i = 0; i < tweens.size(); ++i) {
    // Together the two bounds rule out a jump. A tween that had reached 0.4 must now lie between
    // 0.3 and 0.4, not start back from 1 or drop straight to 0.
    EXPECT_LT(tweens[i]->progress(), reached[i]) << "heading back";
    EXPECT_GT(tweens[i]->progress(), reached[i] - 0.1f) << "from where it was";
  }
  menu.game.seconds(0.5);
  expectAll(false, false, 0);
}

// The static offer's button: closed it waits faded out at (570, 345) on screen, open it
// stands at (570, 440).
TEST_F(FreeCashTest, ClosedOffersTakeNoTouches) {
  Engine& engine = menu.game.engine();
  // Something other than a button may lie at this point; the cast gives null for that as well as
  // for no hit.
  EXPECT_EQ(dynamic_cast<Button*>(EventSystem::hitTest(engine, {570, 345})), nullptr);
  foldOut().FreeCashButton();
  menu.game.seconds(0.5);
  auto* hit = dynamic_cast<Button*>(EventSystem::hitTest(engine, {570, 440}));
  ASSERT_NE(hit, nullptr);
  EXPECT_TRUE(hit->boundTo("SpinningWheel.ViewStaticAD"));
}

}  // namespace
}  // namespace ot
