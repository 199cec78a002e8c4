/*
 * Builds a car model, puts the menu script on its root and fills that script with the model's
 * parts and the car's upgrade limits.
 */
#include "scenes/content/showroom_cars.h"

#include "menu/main_menu_car_script.h"
#include "scenes/content/car_models.h"
#include "scenes/content/cars.h"

namespace ot {

MainMenuCarScript* buildShowroomCar(Scene& scene, GameObject* parent, int carIndex) {
  CarModel model = buildCarModel(scene, parent, carIndex);
  model.root->name = "ShowroomCar" + std::to_string(carIndex);
  auto* script = model.root->addComponent<MainMenuCarScript>();
  // Assigns only the CarParts base of the script, so the part references are set in one go and the
  // script's other fields stay as they were.
  static_cast<CarParts&>(*script) = carParts(model, carIndex);
  const ShowroomStats& stats = carContent(carIndex).showroom;
  script->mintUpgradeSpeed = stats.minSpeed;
  script->maxUpgradeSpeed = stats.maxSpeed;
  script->minUpgradeHandling = stats.minHandling;
  script->maxUpgradeHandling = stats.maxHandling;
  script->minUpgradeBrake = stats.minBrake;
  script->maxUpgradeBrake = stats.maxBrake;
  return script;
}

}  // namespace ot
