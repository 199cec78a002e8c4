/*
 * Loads the real menu scene and drives its button handlers in order to reach the free-cash panel,
 * then gives tests access to the reward components found there.
 */
#pragma once
#include "rewards/free_cash.h"
#include "rewards/lucky_wheel_panel.h"
#include "rewards/spinning_wheel.h"
#include "tests/menu/menu_fixture.h"

namespace ot::test {

// The real menu scene with the free-cash panel open on the main panel.
struct MenuRewards {
  explicit MenuRewards(uint64_t seed = 1) : game(Culture::EnUS, {2026, 12, 23, 9, 0, 0}, seed) {
    game.loadMenu();
    game.seconds(0.3);
    game.menu().ClaimCashButton();
    game.menu().GarageBacktoMainButton();
    game.menu().GetFreeCashButton();
    game.frames(1);
  }
  // Searches again on each call and dereferences the result unchecked, so the component has to
  // exist by then.
  SpinningWheel& wheel() { return *game.engine().findObjectOfType<SpinningWheel>(); }
  FreeCash& foldOut() { return *game.engine().findObjectOfType<FreeCash>(); }
  LuckyWheelPanel& wheelPanel() { return *game.engine().findObjectOfType<LuckyWheelPanel>(); }

  MenuFixture game;
};

}  // namespace ot::test
