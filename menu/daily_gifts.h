#pragma once
#include <array>

#include "menu/menu_part.h"

namespace ot {

class Button;

// The two cash gifts of the menu: the six-day daily bonus and the first-run cash.
class DailyGifts : MenuPart {
 public:
  static constexpr int kDayCount = 6;
  static constexpr int kFirstRunCash = 500;
  static constexpr std::array<int, kDayCount> kDayAmounts{50, 100, 200, 500, 800, 1000};

  explicit DailyGifts(MenuScript& menu) : MenuPart(menu) {}

  // Each frame: offers the bonus once a day has passed since the last offer.
  void checkDay();
  void claimDay(int day);
  void claimFirstRunCash();

 private:
  void offer(int days);
  void writePlayDate();
  Button* dayButton(int day) const;
};

}  // namespace ot
