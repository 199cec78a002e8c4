#include "menu/daily_gifts.h"

#include "menu/menu_script.h"
#include "menu/panel_moves.h"
#include "platform/definitions/save_keys.h"
#include "platform/engine/button.h"
#include "platform/engine/date_stamp.h"
#include "platform/engine/engine.h"
#include "platform/store/save_store.h"
#include "save/cash.h"

namespace ot {

namespace {

constexpr int64_t kSecondsPerDay = int64_t{24} * 60 * 60;

bool isDay(int day) { return day >= 1 && day <= DailyGifts::kDayCount; }

}  // namespace

Button* DailyGifts::dayButton(int day) const {
  const MenuScript& m = menu();
  const std::array<Button*, kDayCount> buttons{m.day1, m.day2, m.day3, m.day4, m.day5, m.day6};
  return isDay(day) ? buttons[static_cast<size_t>(day - 1)] : nullptr;
}

void DailyGifts::checkDay() {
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
  if (days >= 1) offer(static_cast<int>(days));
}

void DailyGifts::offer(int days) {
  movePanels(menu(), PanelMove::OfferDailyBonus);
  // A missed day restarts the ladder at day 1.
  int offered = days == 1 ? prefs().getInt(keys::kBonusDay) : 1;
  // Every button is set, not only locked: a menu left open across two offers must not keep
  // the previous offer's locks and leave nothing to claim.
  for (int day = 1; day <= kDayCount; ++day)
    if (Button* button = dayButton(day)) button->interactable = !isDay(offered) || day == offered;
  writePlayDate();
}

void DailyGifts::writePlayDate() {
  prefs().setString(keys::kPlayDate, formatGeneral(engine().clock().now(), engine().culture()));
}

void DailyGifts::claimDay(int day) {
  if (!isDay(day)) return;
  creditCash(prefs(), kDayAmounts[static_cast<size_t>(day - 1)]);
  movePanels(menu(), PanelMove::CloseDailyBonus);
  prefs().setInt(keys::kBonusDay, day + 1);
}

void DailyGifts::claimFirstRunCash() {
  // The panel goes whatever happens, so it can never stay up over every other button.
  movePanels(menu(), PanelMove::CloseFirstRunCash);
  // The gift is paid once per installation, even if the handler is reached twice.
  if (prefs().getInt(keys::kFirstTime) == 1) return;
  creditCash(prefs(), kFirstRunCash);
  prefs().setInt(keys::kFirstTime, 1);
}

}  // namespace ot
