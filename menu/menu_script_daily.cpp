#include <array>

#include "menu/menu_script.h"
#include "menu/set_shown.h"
#include "platform/engine/button.h"
#include "platform/engine/date_stamp.h"
#include "platform/engine/engine.h"
#include "platform/store/save_store.h"
#include "save/save_keys.h"

namespace ot {

namespace {

constexpr std::array<int, MenuScript::kDayCount> kDailyAmounts{50, 100, 200, 500, 800, 1000};
constexpr int kFirstRunCash = 500;
constexpr int64_t kSecondsPerDay = int64_t{24} * 60 * 60;

bool isDay(int day) { return day >= 1 && day <= MenuScript::kDayCount; }

}  // namespace

Button* MenuScript::dayButton(int day) const {
  switch (day) {
    case 1: return day1;
    case 2: return day2;
    case 3: return day3;
    case 4: return day4;
    case 5: return day5;
    case 6: return day6;
    default: return nullptr;
  }
}

void MenuScript::dayCheck() {
  if (!prefs().hasKey(keys::kPlayDate)) {
    writePlayDate();
    return;
  }
  std::string stamp = prefs().getString(keys::kPlayDate);
  std::optional<LocalDateTime> playDate = parseGeneral(stamp, engine().culture());
  if (!playDate) {
    // Written under another culture (or damaged): start the wait again from now.
    engine().log().error("PlayDate \"" + stamp + "\" is not a date of this culture; the daily bonus waits from now");
    writePlayDate();
    return;
  }
  int64_t elapsed = toSerialSeconds(engine().clock().now()) - toSerialSeconds(*playDate);
  int64_t days = elapsed / kSecondsPerDay;
  if (days >= 1) offerDailyBonus(static_cast<int>(days));
}

void MenuScript::offerDailyBonus(int days) {
  setShown(dailyBonusPanel, true);
  // A missed day restarts the ladder at day 1.
  int offered = days == 1 ? prefs().getInt(keys::kBonusDay) : 1;
  // Every button is set, not only locked: a menu left open across two offers must not keep
  // the previous offer's locks and leave nothing to claim.
  for (int day = 1; day <= kDayCount; ++day)
    if (Button* button = dayButton(day)) button->interactable = !isDay(offered) || day == offered;
  writePlayDate();
}

void MenuScript::writePlayDate() {
  prefs().setString(keys::kPlayDate, formatGeneral(engine().clock().now(), engine().culture()));
}

void MenuScript::DailyBonus(int day) {
  if (!isDay(day)) return;
  addCash(kDailyAmounts[static_cast<size_t>(day - 1)]);
  setShown(dailyBonusPanel, false);
  prefs().setInt(keys::kBonusDay, day + 1);
}

void MenuScript::CloseDaily() {
  setShown(dailyBonusPanel, false);
}

void MenuScript::ClaimCashButton() {
  // The panel goes whatever happens, so it can never stay up over every other button.
  setShown(firstTimeCashSprite, false);
  // The gift is paid once per installation, even if the handler is reached twice.
  if (prefs().getInt(keys::kFirstTime) == 1) return;
  addCash(kFirstRunCash);
  prefs().setInt(keys::kFirstTime, 1);
}

}  // namespace ot
