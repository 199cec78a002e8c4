/*
 * Assembles the whole menu scene: the showroom, the MenuScript controller, the screens on three
 * canvases and a race director. The garage comes first because both the controller and the
 * director take objects from it. The controller is then created and given its data before any
 * panel is built, since the panels bind their buttons to it and store their widgets in it.
 */
#include "menu/menu_script.h"
#include "menu/swipe_detector.h"
#include "platform/engine/engine.h"
#include "platform/racing/race_director.h"
#include "scenes/content/cars.h"
#include "scenes/content/garage_prices.h"
#include "scenes/garage_set.h"
#include "scenes/menu_layout.h"
#include "scenes/player_cars.h"
#include "scenes/scene_builders.h"
#include "scenes/ui/ui_kit.h"

namespace ot {

namespace {

// Canvas layers: the menu's screens, the dialogs above them, and the two cash gifts above
// everything so they can be claimed whatever screen is up.
constexpr int kScreensSortOrder = 0;
constexpr int kDialogsSortOrder = 10;
constexpr int kGiftsSortOrder = 20;

constexpr const char* kPrivacyLink = "https://overtake-game.example.com/privacy";

void wireGarage(MenuScript& menu, const GarageSet& garage) {
  menu.cars.assign(garage.cars.begin(), garage.cars.end());
  menu.maincamera = garage.maincamera;
  menu.carSelectionCamera = garage.carSelectionCamera;
}

// The garage's race director only spawns the chosen car, out of view of the showroom.
void addRaceDirector(Scene& scene, MenuScript& menu, const GarageSet& garage) {
  GameObject* object = scene.createObject("SceneManager");
  auto* director = object->addComponent<RaceDirector>();
  // Marks this director as the menu's, as the same component type also serves races.
  director->menuScene = true;
  addPlayerCars(*director);
  director->spawnPoint = garage.playerCarSpawn;
  menu.sceneManager = object;
}

// A swipe runs the same handlers as the garage's next and previous buttons, so both ways of
// changing cars behave alike. The menu decides by the touch point whether a swipe counts.
void addSwipe(MenuScript& menu) {
  auto* swipe = menu.gameObject().addComponent<SwipeDetector>();
  swipe->nextCar = [&menu] { menu.NextCarButton(); };
  swipe->previousCar = [&menu] { menu.PreviousCarButton(); };
  swipe->acceptsSwipes = [&menu](Vec2 touch) { return menu.carViewOnTop(touch); };
}

}  // namespace

void buildMenuScene(Scene& scene) {
  scene.render.sky = {0.1f, 0.12f, 0.18f, 1};
  GarageSet garage = buildGarageSet(scene);

  GameObject* screens = ui::makeCanvas(scene, "MenuCanvas", kScreensSortOrder);
  auto* menu = screens->addComponent<MenuScript>();
  menu->privacyLink = kPrivacyLink;
  menu->Yellow = scene.engine().materials().get("Yellow");
  // Must be set before the panels: the upgrade slots turn these prices into label text while they
  // are built.
  menu->prices = garagePrices();
  menu->carCatalogue = carCatalogue();
  wireGarage(*menu, garage);
  addSwipe(*menu);

  buildMenuMainPanel(*menu, screens);
  buildMenuGaragePanel(*menu, screens);
  buildMenuRacePanels(*menu, screens);
  buildMenuLeaderboardPanel(*menu, screens);
  buildMenuLevelList(*menu, screens);
  // Comes after the screens on the same canvas, so the cash bar is drawn over their full-size
  // backdrops.
  buildMenuTopBar(*menu, screens);
  buildMenuDialogs(*menu, ui::makeCanvas(scene, "DialogCanvas", kDialogsSortOrder));
  buildMenuGifts(*menu, ui::makeCanvas(scene, "GiftCanvas", kGiftsSortOrder));
  addRaceDirector(scene, *menu, garage);
  buildSaveWarningBanner(scene);
}

}  // namespace ot
