#pragma once
#include <array>

#include "platform/engine/game_object.h"
#include "platform/engine/scene.h"
#include "scenes/content/cars.h"

namespace ot {

class MainMenuCarScript;
class SelectionCameraScript;

// The garage of the menu scene: backdrop, the twelve showroom cars, the two menu cameras,
// the close-up points of the garage camera and the backdrop car. The menu scene wires
// these to MenuScript; nothing here knows MenuScript.
struct GarageSet {
  static constexpr int kCarCount = ot::kCarCount;

  // Parent of everything below (floor, walls, lights, turntable, cars, cameras).
  GameObject* root = nullptr;

  // MenuScript.cars: the showroom car objects in catalogue order (index = car index). Each
  // is created active and carries a MainMenuCarScript, so it dresses itself from the save
  // store and hides itself in the menu's first frame; the garage then shows one.
  std::array<GameObject*, kCarCount> cars{};
  // The MainMenuCarScript of cars[i] (colors, body, item lists, current/min/max values).
  std::array<MainMenuCarScript*, kCarCount> carScripts{};

  // MenuScript.carSelectionCamera: the garage camera object (Camera + SelectionCameraScript),
  // created INACTIVE; GarageButton activates it and deactivates maincamera.
  GameObject* carSelectionCamera = nullptr;
  SelectionCameraScript* selectionCamera = nullptr;

  // MenuScript.maincamera: the menu camera object, created ACTIVE. It carries a Camera,
  // MainMenuCameraControl (pinch zoom), CamMainMenu and the kit's ChaseCamera, and follows
  // the object tagged "Respawn" (the backdrop car).
  GameObject* maincamera = nullptr;

  // The backdrop car behind the main panel (MainScreenCar, tagged "Respawn"): drives along
  // its own forward axis on a long backdrop road, wheels turning.
  GameObject* backdropCar = nullptr;

  // Where the menu scene's race director may put the player's car it spawns (out of view of
  // both cameras, so the spawned car never covers the showroom).
  GameObject* playerCarSpawn = nullptr;

  // The garage camera's close-up points (SelectionCameraScript fields of the same names).
  GameObject* spoilerPosition = nullptr;
  GameObject* SmallPos = nullptr;
  GameObject* TruckSpoiler = nullptr;
  GameObject* neonPosition = nullptr;
  GameObject* rimPosition = nullptr;
};

// Lays out the garage in `scene`. The caller adds SwipeDetector to MenuScript's own object
// and sets its nextCar/previousCar to MenuScript.NextCarButton/PreviousCarButton.
GarageSet buildGarageSet(Scene& scene);

}  // namespace ot
