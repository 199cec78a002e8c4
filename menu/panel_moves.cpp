/*
 * Plays each fixed change of the menu's screens from one compile-time table. movePanels uses the
 * PanelMove value as an index into kMoves and runs that row's steps from left to right, each
 * showing or hiding one panel. The table names panels as pointers to members of MenuScript, so it
 * holds no objects itself: the menu passed in supplies them. Because rows are found by position,
 * table and enum must keep the same order, which the two static_asserts check at compile time.
 */
#include "menu/panel_moves.h"

#include <array>

#include "menu/menu_script.h"
#include "menu/set_shown.h"
#include "menu/table_order.h"

namespace ot {

namespace {

using M = MenuScript;
using Panel = GameObject* MenuScript::*;

// A default step has a null panel, and that null marks the end of a row's used steps. It is a null
// pointer to member, not a menu field that happens to be unset.
struct PanelStep {
  Panel panel = nullptr;
  bool shown = false;
};

constexpr PanelStep show(Panel panel) { return {panel, true}; }
constexpr PanelStep hide(Panel panel) { return {panel, false}; }

// The longest move closes every garage panel at once.
constexpr int kMostSteps = 11;

// Slots a row doesn't fill are default steps: GarageToMain lists 4, so the other 7 of its 11 stay
// null. A row with a twelfth step would not compile until kMostSteps grows.
struct PanelMoveRow {
  PanelMove move;
  std::array<PanelStep, kMostSteps> steps;
};

// A row changes just the panels it lists and leaves the others as they are. OpenUpgrades, for
// example, doesn't touch the suspension and brakes sprites, while CloseUpgrades hides them too. A
// new move needs its row at the same position as its enumerator.
constexpr PanelMoveRow kMoves[] = {
    {PanelMove::GarageToMain,
     {show(&M::mainPanel), hide(&M::carsSelectionPanel), show(&M::maincamera), hide(&M::carSelectionCamera)}},
    {PanelMove::OpenSettings, {show(&M::settingsSprite)}},
    {PanelMove::CloseSettings, {hide(&M::settingsSprite)}},
    {PanelMove::OpenQuit, {show(&M::quitgamePanel)}},
    {PanelMove::CloseQuit, {hide(&M::quitgamePanel)}},
    {PanelMove::OpenFreeCash, {show(&M::getFreeCashPanel)}},
    {PanelMove::CloseFreeCash, {hide(&M::getFreeCashPanel)}},
    {PanelMove::OpenGarage,
     {hide(&M::mainPanel), hide(&M::gameModeSelection), show(&M::carsSelectionPanel), hide(&M::maincamera),
      show(&M::carSelectionCamera)}},
    {PanelMove::CloseGaragePanels,
     {hide(&M::buyCustomizeButton), hide(&M::customizeSprite), hide(&M::colorsSprite), hide(&M::engineUpgradeSprite),
      hide(&M::suspensionUpgradeSprite), hide(&M::brakesUpgradeSprite), hide(&M::upgradesSprite), hide(&M::hoodsSprite),
      hide(&M::neonsSprite), hide(&M::rimsSprite), hide(&M::spoilersSprite)}},
    {PanelMove::GarageToModeChoice, {hide(&M::carsSelectionPanel), hide(&M::mainPanel), show(&M::gameModeSelection)}},
    {PanelMove::OpenUpgrades,
     {show(&M::upgradesSprite), show(&M::engineUpgradeSprite), hide(&M::customizeSprite), hide(&M::colorsSprite),
      hide(&M::hoodsSprite), hide(&M::neonsSprite), hide(&M::spoilersSprite), hide(&M::rimsSprite)}},
    {PanelMove::CloseUpgrades,
     {hide(&M::upgradesSprite), hide(&M::engineUpgradeSprite), hide(&M::customizeSprite), hide(&M::colorsSprite),
      hide(&M::hoodsSprite), hide(&M::neonsSprite), hide(&M::rimsSprite), hide(&M::spoilersSprite),
      hide(&M::suspensionUpgradeSprite), hide(&M::brakesUpgradeSprite), hide(&M::buyCustomizeButton)}},
    {PanelMove::OpenCustomisation,
     {show(&M::customizeSprite), hide(&M::upgradesSprite), hide(&M::colorsSprite), hide(&M::engineUpgradeSprite),
      hide(&M::suspensionUpgradeSprite), hide(&M::brakesUpgradeSprite)}},
    {PanelMove::CloseCustomisation,
     {hide(&M::customizeSprite), hide(&M::upgradesSprite), hide(&M::engineUpgradeSprite),
      hide(&M::suspensionUpgradeSprite), hide(&M::brakesUpgradeSprite), hide(&M::buyCustomizeButton),
      hide(&M::spoilersSprite), hide(&M::neonsSprite), hide(&M::hoodsSprite), hide(&M::colorsSprite),
      hide(&M::rimsSprite)}},
    {PanelMove::ModeChoiceToEnvironments, {hide(&M::gameModeSelection), show(&M::envSelectionPanel)}},
    {PanelMove::ModeChoiceToLevels, {show(&M::challangesSelection), hide(&M::gameModeSelection)}},
    {PanelMove::ModeChoiceToMain, {hide(&M::gameModeSelection), show(&M::mainPanel)}},
    {PanelMove::EnvironmentsToModeChoice, {hide(&M::envSelectionPanel), show(&M::gameModeSelection)}},
    {PanelMove::EnvironmentsToMain, {show(&M::mainPanel), hide(&M::envSelectionPanel)}},
    {PanelMove::EnvironmentsToTrafficModes, {hide(&M::envSelectionPanel), show(&M::modeSelection)}},
    {PanelMove::TrafficModesToEnvironments, {show(&M::envSelectionPanel), hide(&M::modeSelection)}},
    {PanelMove::LevelsToModeChoice, {hide(&M::challangesSelection), show(&M::gameModeSelection)}},
    {PanelMove::LevelsToLevelTrafficModes, {hide(&M::challangesSelection), show(&M::trafficModeSelection)}},
    {PanelMove::LevelTrafficModesToLevels, {show(&M::challangesSelection), hide(&M::trafficModeSelection)}},
    {PanelMove::BackFromCompletedLevel, {hide(&M::mainPanel), show(&M::challangesSelection)}},
    {PanelMove::OfferDailyBonus, {show(&M::dailyBonusPanel)}},
    {PanelMove::CloseDailyBonus, {hide(&M::dailyBonusPanel)}},
    {PanelMove::CloseFirstRunCash, {hide(&M::firstTimeCashSprite)}},
    {PanelMove::ModeChoiceToLeaderboard, {hide(&M::gameModeSelection), show(&M::leaderboardPanel)}},
    {PanelMove::LeaderboardToModeChoice, {hide(&M::leaderboardPanel), show(&M::gameModeSelection)}},
};

// Without this check two swapped rows would still compile, and each handler would then play the
// other's move.
static_assert(rowsInIdOrder(kMoves, &PanelMoveRow::move), "a move is found at its own position");
// The order check alone would pass for a table that stops too early, and movePanels would then
// read past its end. The count is taken from the last enumerator, so one added after it has to be
// named here instead.
static_assert(std::size(kMoves) == static_cast<size_t>(PanelMove::LeaderboardToModeChoice) + 1, "every move has a row");

}  // namespace

void movePanels(MenuScript& menu, PanelMove move) {
  for (const PanelStep& step : kMoves[static_cast<size_t>(move)].steps) {
    // The first empty slot ends the move. A row that fills all 11 slots has none and ends with the
    // loop.
    if (!step.panel) return;
    // A panel the scene left unset is skipped by setShown, and the steps after it still run.
    setShown(menu.*step.panel, step.shown);
  }
}

}  // namespace ot
