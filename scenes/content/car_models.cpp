/*
 * Assembles one car as a tree of game objects from its catalogue row. The body, item groups,
 * wheels and camera mounts all hang from one root, and CarModel keeps pointers to them so callers
 * need not search the tree. A second step copies the dressable parts out of a built model.
 */
#include "scenes/content/car_models.h"

#include <string>

#include "platform/definitions/car_prefab.h"
#include "platform/engine/engine.h"
#include "platform/racing/camera_mounts.h"
#include "scenes/content/car_body.h"
#include "scenes/content/car_items.h"
#include "scenes/content/car_wheels.h"
#include "scenes/content/cars.h"
#include "scenes/content/mesh_piece.h"
#include "scenes/content/paint_colors.h"

namespace ot {
namespace {

// Both mounts are children of the root, so they follow the car; the hood view sits 0.1 m under the
// cabin top, at the cabin's front.
void addCameraMounts(CarModel& m, const CarLook& look) {
  const BodyFrame f = bodyFrame(look);
  m.hoodMount = m.root->createChild("HoodMount");
  m.hoodMount->transform().localPosition = {0, f.cabinTop - 0.1f, f.cabinFront};
  m.hoodMount->addComponent<HoodCameraMount>();
  m.chaseMount = m.root->createChild("ChaseMount");
  m.chaseMount->transform().localPosition = {0, f.cabinTop, 0};
  m.chaseMount->addComponent<ChaseCameraMount>();
}

}  // namespace

CarModel buildCarModel(Scene& scene, GameObject* parent, int carIndex) {
  // An index outside the catalogue gets car 0's look, but the names below keep the raw index: 12
  // builds car 0's shape as "Car12".
  const CarLook& look = carContent(carIndex).look;
  MaterialLibrary& materials = scene.engine().materials();
  CarModel m;
  m.root = scene.createObject("Car" + std::to_string(carIndex), parent);
  m.body =
      buildCarBody(m.root, look, sharedMaterial(materials, "CarBody" + std::to_string(carIndex), look.body), materials);
  m.chassis = m.root->createChild("Car" + std::string(prefab::kChassisName));
  // Keep these three in this order: the groups are known by child index, 0 to 2.
  m.hood = m.chassis->createChild("Hoods");
  m.spoiler = m.chassis->createChild("Spoilers");
  m.neon = m.chassis->createChild("Neons");
  buildHoodItems(m.hood, look, materials);
  buildSpoilerItems(m.spoiler, look, materials);
  buildNeonItems(m.neon, look, materials);
  m.transforms = m.root->createChild("Wheel" + std::string(prefab::kWheelsName));
  const auto wheels = buildWheels(m.transforms, look, materials);
  m.tyreFL = wheels[0];
  m.tyreFR = wheels[1];
  m.tyreRL = wheels[2];
  m.tyreRR = wheels[3];
  for (int i = 0; i < kPaintCount; ++i) m.colors.push_back(paintMaterial(materials, carIndex, i));
  addCameraMounts(m, look);
  return m;
}

// Copies pointers only, so the parts refer to the model's own objects. Pass the index the model
// was built with; it is not checked.
CarParts carParts(const CarModel& model, int carIndex) {
  CarParts parts;
  parts.body = model.body;
  parts.colors = model.colors;
  parts.spoiler = model.spoiler;
  parts.hood = model.hood;
  parts.neon = model.neon;
  parts.tyreFL = model.tyreFL;
  parts.tyreFR = model.tyreFR;
  parts.tyreRL = model.tyreRL;
  parts.tyreRR = model.tyreRR;
  parts.carIndex = carIndex;
  return parts;
}

}  // namespace ot
