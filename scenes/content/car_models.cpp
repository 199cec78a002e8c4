#include "scenes/content/car_models.h"

#include "platform/engine/engine.h"
#include "platform/engine/mesh_renderer.h"

namespace ot {

CarModel buildCarModel(Scene& scene, GameObject* parent, int carIndex) {
  CarModel m;
  m.root = scene.createObject("Car" + std::to_string(carIndex), parent);
  m.body = m.root->createChild("Body");
  auto* renderer = m.body->addComponent<MeshRenderer>();
  renderer->material = scene.engine().materials().get("CarBody" + std::to_string(carIndex));
  m.chassis = m.root->createChild("CarChassis");
  m.hood = m.chassis->createChild("Hoods");
  m.spoiler = m.chassis->createChild("Spoilers");
  m.neon = m.chassis->createChild("Neons");
  m.transforms = m.root->createChild("WheelTransforms");
  GameObject** wheels[] = {&m.tyreFL, &m.tyreFR, &m.tyreRL, &m.tyreRR};
  for (GameObject** w : wheels) *w = m.transforms->createChild("Wheel");
  for (GameObject* group : {m.hood, m.spoiler, m.neon, m.tyreFL, m.tyreFR, m.tyreRL, m.tyreRR})
    for (int i = 0; i < 10; ++i) group->createChild("Item" + std::to_string(i));
  for (int i = 0; i < 10; ++i)
    m.colors.push_back(scene.engine().materials().get("Paint" + std::to_string(carIndex) + "_" + std::to_string(i)));
  m.hoodMount = m.root->createChild("HoodMount");
  return m;
}

}  // namespace ot
