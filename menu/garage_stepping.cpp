/*
 * Runs the garage's car on show. The shared carcounter says which car that is: step moves it round
 * the catalogue, showOnlyCarOnShow activates the matching showroom object, and showCarOnShow
 * writes name, price and lock, both after a step and from the menu's update. chooseCarOnShow turns
 * the car on show into the selected one, saves it and has it spawned for the race.
 */
#include "menu/garage_stepping.h"

#include "menu/garage_messages.h"
#include "menu/main_menu_car_script.h"
#include "menu/menu_script.h"
#include "menu/panel_moves.h"
#include "menu/set_shown.h"
#include "menu/upgrade_shop.h"
#include "platform/definitions/save_keys.h"
#include "platform/engine/engine.h"
#include "platform/engine/event_system.h"
#include "platform/engine/image.h"
#include "platform/engine/text.h"
#include "platform/racing/player_tracker.h"
#include "platform/racing/race_director.h"
#include "platform/store/save_store.h"
#include "save/cross_scene_state.h"

namespace ot {

void GarageStepping::openGarage() {
  movePanels(menu(), PanelMove::OpenGarage);
  if (MainMenuCarScript* car = menu().showroomCar()) car->gameObject().setActive(true);
  upgrades_.showFillBars();
}

void GarageStepping::step(int step) {
  movePanels(menu(), PanelMove::CloseGaragePanels);
  auto& state = crossScene().menu;
  // The showroom car takes its viewing angle from these flags, so they are cleared along with the
  // panels.
  state.spoiler = state.hood = state.color = state.rim = state.neon = false;
  if (step > 0) {
    // Wraps at both ends: with twelve cars, forward from 11 gives 0 and back from 0 gives 11.
    state.carcounter = state.carcounter >= menu().carCatalogue.count() - 1 ? 0 : state.carcounter + 1;
  } else if (state.carcounter <= 0) {
    state.carcounter = menu().carCatalogue.count() - 1;
  } else {
    state.carcounter -= 1;
    engine().log().info("prev");
  }
  showOnlyCarOnShow();
  menu().CarGarageVisuals();
  upgrades_.showFillBars();
  // The name and price follow at once, not only on the next frame.
  showCarOnShow();
}

void GarageStepping::showOnlyCarOnShow() {
  for (GameObject* car : menu().cars) setShown(car, false);
  // A negative counter becomes a huge size_t, so the bound check below rejects it as well and no
  // car is shown.
  size_t shown = static_cast<size_t>(crossScene().menu.carcounter);
  if (shown < menu().cars.size() && menu().cars[shown]) menu().cars[shown]->setActive(true);
}

void GarageStepping::showCarOnShow() {
  int car = crossScene().menu.carcounter;
  const catalogue::CatalogueCar* entry = menu().carCatalogue.find(car);
  if (!entry) return;
  if (menu().carNameLabel) menu().carNameLabel->text = std::string(entry->name);
  // Car 0 is the free one and is not locked, whatever the save says about it.
  bool locked = car != 0 && !ownsCarOnShow();
  setShown(menu().unlockButton, locked);
  if (menu().lockSprite) menu().lockSprite->setEnabled(locked);
  if (menu().carPriceLabel) menu().carPriceLabel->text = locked ? std::string(entry->priceLabel) : "";
}

bool GarageStepping::carViewOnTop(Vec2 touch) const {
  const MenuScript& m = menu();
  if (!m.carsSelectionPanel || !m.carsSelectionPanel->activeInHierarchy()) return false;
  for (const GameObject* above : {m.mainPanel, m.gameModeSelection, m.envSelectionPanel, m.modeSelection,
                                  m.challangesSelection, m.trafficModeSelection, m.settingsSprite, m.quitgamePanel,
                                  m.getFreeCashPanel, m.firstTimeCashSprite, m.dailyBonusPanel, m.leaderboardPanel})
    if (above && above->activeInHierarchy()) return false;
  // Any other screen that takes the touch (the reward panels, for one) lies above the garage.
  const Widget* hit = EventSystem::hitTest(engine(), touch);
  // Climbs from the widget hit through its parents: a touch on something inside the garage panel
  // still counts as the car view, one on a widget elsewhere does not.
  for (const GameObject* o = hit ? &hit->gameObject() : nullptr; o; o = o->parent())
    if (o == m.carsSelectionPanel) return true;
  return !hit;
}

void GarageStepping::chooseCarOnShow() {
  // Ownership comes first: a refused choice leaves the panels, the save and the race car as they
  // were.
  if (!ownsCarOnShow()) {
    messages_.showError();
    return;
  }
  movePanels(menu(), PanelMove::GarageToModeChoice);
  auto& state = crossScene().menu;
  state.selectedCar = state.carcounter;
  prefs().setInt(keys::kLastSelectedCar, state.selectedCar);
  // The tracker found in the scene is told to go before the director spawns the new car, and
  // selectedCar is already set by then.
  if (auto* tracker = engine().findObjectOfType<PlayerTracker>()) tracker->gameObject().destroy();
  GameObject* sceneManager = menu().sceneManager;
  if (RaceDirector* director = sceneManager ? sceneManager->getComponent<RaceDirector>() : nullptr)
    director->spawnPlayerCar();
  takeSavedPaintForRace();
}

// The race paints the body with the colour of the chosen car's saved paint.
void GarageStepping::takeSavedPaintForRace() {
  auto& state = crossScene().menu;
  std::string paintKey = keys::carKey(state.carcounter, keys::kPaintSuffix);
  // Without a saved paint SelectedColor keeps the value it had.
  if (!prefs().hasKey(paintKey)) return;
  MainMenuCarScript* car = menu().showroomCar();
  int paint = prefs().getInt(paintKey);
  // The stored paint index comes from the save file: only a material of the car counts.
  if (car && paint >= 0 && static_cast<size_t>(paint) < car->colors.size() && car->colors[static_cast<size_t>(paint)])
    state.SelectedColor = car->colors[static_cast<size_t>(paint)]->color;
}

}  // namespace ot
