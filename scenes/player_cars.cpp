/*
 * Builds the cars the player races and registers them with the race director as factories, so a
 * car is made only when its entry is called. Each factory starts from the shared car model and
 * adds layers, driving, collision, scripts, mirrors and effects to it. The body and the tail
 * lights swap their materials for race-only ones, fetched by name from the engine's material
 * library.
 */
#include "scenes/player_cars.h"

#include <string>

#include "platform/engine/audio_source.h"
#include "platform/engine/box_collider.h"
#include "platform/engine/engine.h"
#include "platform/engine/mesh_renderer.h"
#include "platform/racing/player_tracker.h"
#include "platform/racing/vehicle_controller.h"
#include "race/car_effects.h"
#include "race/car_script.h"
#include "race/update_near_miss.h"
#include "scenes/content/car_models.h"
#include "scenes/content/cars.h"
#include "scenes/content/mesh_piece.h"

namespace ot {

namespace {

const Vec3 kHull{2.0f, 1.4f, 4.4f};
// A close pass leaves at most this many metres between the two cars' sides: the zone
// reaches that far beyond the hull on either side.
constexpr float kNearMissGap = 1.0f;
// The width comes to 2.0 + 2 * 1.0 = 4.0, and the 6.0 length passes the 4.4 hull by 0.8 at each
// end.
const Vec3 kNearMissZone{kHull.x + 2 * kNearMissGap, 1.6f, 6.0f};

// Driving starts from the stock figures; the matching maxima go to CarScript in addCarScript.
void configureVehicle(VehicleController& vehicle, const CarPerformance& performance) {
  vehicle.topSpeed = performance.stockTopSpeed;
  vehicle.highSpeedSteerAngle = performance.stockHighSpeedSteerAngle;
  vehicle.brakeTorque = performance.stockBrakeTorque;
}

// Both boxes are centred at half their own height, so they stand on the car's origin instead of
// sinking halfway below it. The zone is a trigger, so it detects a close pass without blocking it,
// while the hull stays solid.
void addCollision(GameObject& car) {
  auto* hull = car.addComponent<BoxCollider>();
  hull->size = kHull;
  hull->center = {0, kHull.y / 2, 0};
  car.addComponent<Rigidbody>();
  GameObject* zone = car.createChild("NearMissZone");
  auto* trigger = zone->addComponent<BoxCollider>();
  trigger->isTrigger = true;
  trigger->size = kNearMissZone;
  trigger->center = {0, kNearMissZone.y / 2, 0};
  zone->addComponent<Update_NearMiss>();
}

// The hood view's mirrors hang in front of its camera, inside its field of view: the
// rear-view mirror at the top of the windscreen, a wing mirror low in each corner.
void addMirrors(Scene& scene, GameObject& car, const GameObject& hoodMount) {
  GameObject* mirrors = car.createChild("Mirrors");
  // Copying the local position lines the mirrors up with the camera only while the mount's
  // position is measured from the car's root too.
  mirrors->transform().localPosition = hoodMount.transform().localPosition;
  MaterialLibrary& materials = scene.engine().materials();
  Material* frame = sharedMaterial(materials, "PlayerCar/MirrorFrame", {0.08f, 0.08f, 0.1f, 1});
  Material* glass = sharedMaterial(materials, "PlayerCar/Mirror", {0.7f, 0.8f, 0.9f, 1});
  struct Mirror {
    Vec3 at, size;
  };
  for (const Mirror& m :
       {Mirror{{0, 0.3f, 0.9f}, {0.32f, 0.075f, 0.02f}}, Mirror{{-0.62f, -0.1f, 0.9f}, {0.16f, 0.09f, 0.02f}},
        Mirror{{0.62f, -0.1f, 0.9f}, {0.16f, 0.09f, 0.02f}}}) {
    // The frame shows a border of 0.015 on each side of the glass. It also sits 0.015 farther from
    // the camera, so the glass covers its middle.
    addPiece(mirrors, "MirrorFrame", MeshKind::Box, frame,
             PiecePlacement{m.at + Vec3{0, 0, 0.015f}, m.size + Vec3{0.03f, 0.03f, 0}});
    addPiece(mirrors, "Mirror", MeshKind::Box, glass, PiecePlacement{m.at, m.size});
  }
  mirrors->setActive(false);
}

// The race body wears its own material, so tinting it with the garage colour never changes
// the showroom cars that share the stock one.
void giveRaceBodyMaterial(Scene& scene, GameObject& body) {
  auto* renderer = body.getComponent<MeshRenderer>();
  if (!renderer || !renderer->material) return;
  Material* race = playerBodyMaterial(scene.engine());
  // Colour and gloss are copied before the swap, while the renderer still points at the stock
  // material.
  race->color = renderer->material->color;
  race->gloss = renderer->material->gloss;
  renderer->material = race;
}

// The race car's tail lights are its own, so its brake lights leave the showroom's alone.
void addEffects(Scene& scene, GameObject& car, const CarLook& look) {
  MaterialLibrary& materials = scene.engine().materials();
  auto* effects = car.addComponent<CarEffects>();
  if (GameObject* tail = car.findChild("TailLights"))
    if (auto* renderer = tail->getComponent<MeshRenderer>()) {
      // The component has to exist by now, because its tailDim gives the material its first
      // colour. Renderer and component then share one material, so a change made through
      // tailLights shows on the car.
      renderer->material = sharedMaterial(materials, "PlayerTailLight", effects->tailDim, true);
      effects->tailLights = renderer->material;
    }
  effects->smoke = sharedMaterial(materials, "Effects/TyreSmoke", {0.78f, 0.78f, 0.8f, 1});
  effects->spark = sharedMaterial(materials, "Effects/Spark", {1, 0.78f, 0.25f, 1}, true);
  effects->debris = sharedMaterial(materials, "Effects/Debris", {0.1f, 0.1f, 0.11f, 1});
  effects->rearAxle = -look.wheelBase / 2;
  // Distance from the centre line to the middle of a wheel whose outer face is flush with the
  // body: a width of 2.0 and wheels 0.3 wide give 0.85.
  effects->track = look.width / 2 - look.wheelWidth / 2;
  auto source = [&car](const char* clip) {
    auto* sound = car.createChild(std::string(clip) + "Sound")->addComponent<AudioSource>();
    sound->clip = clip;
    return sound;
  };
  // These two pointers are not kept; the sources remain as the children "whooshSound" and
  // "crashSound".
  source("whoosh");
  source("crash");
  effects->squeal = source("squeal");
  effects->horn = source("horn");
}

void addCarScript(GameObject& car, const CarModel& model, int carIndex, const CarPerformance& performance) {
  auto* script = car.addComponent<CarScript>();
  // The cast assigns only the CarParts base, so the script's other fields keep their values.
  static_cast<CarParts&>(*script) = carParts(model, carIndex);
  script->maxUpgradeSpeed = performance.maxTopSpeed;
  script->maxUpgradeHandling = performance.maxHighSpeedSteerAngle;
  script->maxUpgradeBrake = performance.maxBrakeTorque;
}

// The model must supply a root and a hood mount, since both are dereferenced here; the body may be
// null.
GameObject* buildPlayerCar(Scene& scene, GameObject* parent, int carIndex) {
  CarModel model = buildCarModel(scene, parent, carIndex);
  GameObject& car = *model.root;
  car.layer = layerNamed("Player");
  if (model.body) {
    model.body->layer = layerNamed("WindowCamera");
    giveRaceBodyMaterial(scene, *model.body);
  }
  const CarPerformance& performance = carContent(carIndex).performance;
  configureVehicle(*car.addComponent<VehicleController>(), performance);
  addCollision(car);
  car.addComponent<PlayerTracker>();
  addCarScript(car, model, carIndex, performance);
  addMirrors(scene, car, *model.hoodMount);
  addEffects(scene, car, carContent(carIndex).look);
  return &car;
}

}  // namespace

// One name means one material per engine, so the spawned car and General's body field refer to the
// same object.
Material* playerBodyMaterial(Engine& engine) { return engine.materials().get("PlayerCarBody"); }

void addPlayerCars(RaceDirector& director) {
  // Clearing first keeps a second call from listing the cars twice. A car's place in this list is
  // its index, which the lambda captures by value.
  director.playerCars.clear();
  for (int i = 0; i < kCarCount; ++i)
    director.playerCars.push_back([i](Scene& scene, GameObject* parent) { return buildPlayerCar(scene, parent, i); });
  director.baseTopSpeed = baseTopSpeeds();
  director.rangeTopSpeed = topSpeedRanges();
}

}  // namespace ot
