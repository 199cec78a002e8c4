/*
 * Checks how the daily bonus treats its stored date stamp in the de-DE culture, once with a stamp
 * that does not parse and once with one that does. Both tests write their keys before loadMenu(),
 * whose first frame reads them.
 */
#include <gtest/gtest.h>

#include "platform/engine/button.h"
#include "platform/engine/date_stamp.h"
#include "platform/engine/text.h"
#include "tests/menu/menu_fixture.h"

namespace ot::test {
namespace {

int errorLines(const Log& log) {
  int count = 0;
  // The comparison adds 1 for an error line and 0 for any other.
  for (const LogLine& line : log.lines()) count += line.level == LogLevel::Error;
  return count;
}

// A stamp written under en-US does not parse in de-DE: the wait starts again from now and
// the rest of the menu's frame still runs.
TEST(DailyBonusCulture, UnparsableStampRestartsTheWaitWithoutStoppingTheFrame) {
  LocalDateTime now{2026, 12, 23, 9, 0, 0};
  MenuFixture game(Culture::DeDE, now);
  game.store().setString("PlayDate", "12/23/2026 4:51:13 AM");
  game.store().setInt("Currency", 1500);
  game.loadMenu();
  EXPECT_EQ(errorLines(game.engine().log()), 1);
  EXPECT_FALSE(game.menu().dailyBonusPanel->activeSelf());
  std::optional<LocalDateTime> rewritten = parseGeneral(game.store().getString("PlayDate"), Culture::DeDE);
  ASSERT_TRUE(rewritten.has_value());
  EXPECT_EQ(rewritten->day, 23);
  // The filled label shows that the code after the failed parse still ran.
  EXPECT_EQ(game.menu().currencyLabel->text, "$ 1500");
  game.frames(3);
  EXPECT_EQ(errorLines(game.engine().log()), 1) << "the rewritten stamp parses on later frames";
}

TEST(DailyBonusCulture, StampOfTheCurrentCultureOffersTheStoredDay) {
  MenuFixture game(Culture::DeDE, {2026, 12, 23, 9, 0, 0});
  // This stamp is 30 hours older than the fixture's clock, 22 December 03:00 against 23 December
  // 09:00, so the bonus is due.
  game.store().setString("PlayDate", formatGeneral({2026, 12, 22, 3, 0, 0}, Culture::DeDE));
  game.store().setInt("BONUSDAY", 4);
  game.loadMenu();
  EXPECT_EQ(errorLines(game.engine().log()), 0);
  EXPECT_TRUE(game.menu().dailyBonusPanel->activeSelf());
  EXPECT_TRUE(game.menu().day4->interactable);
  EXPECT_FALSE(game.menu().day1->interactable);
  game.menu().DailyBonus(4);
  EXPECT_EQ(game.store().getInt("Currency"), 500);
  // Claiming day 4 moves the stored day on to 5.
  EXPECT_EQ(game.store().getInt("BONUSDAY"), 5);
}

}  // namespace
}  // namespace ot::test
