#include "platform/racing/chase_camera.h"

#include "platform/engine/camera.h"
#include "platform/engine/engine.h"
#include "platform/engine/inspector.h"
#include "platform/racing/camera_hand_over.h"
#include "platform/racing/camera_mounts.h"

namespace ot {

namespace {
const Vec3 kAimAbove{0, 1, 0};  // without a mount, aim a metre above the car's origin

// Looks through the whole tree, hidden objects too: a car keeps its mirrors hidden until the
// hood view shows them.
GameObject* findNamed(GameObject& root, const std::string& name) {
  if (root.name == name) return &root;
  for (const auto& child : root.children())
    if (GameObject* found = findNamed(*child, name)) return found;
  return nullptr;
}
}  // namespace

void ChaseCamera::inspect(Inspector& in) {
  Component::inspect(in);
  in.field("height", height);
  in.field("distance", distance);
  in.field("handedOver", handedOver);
  in.field("target", target);
}

void ChaseCamera::start() {
  mirrors_.reset(engine().find("Mirrors"));
  invoke("HandOver", kHandOverDelay, [this] { handOver(); });
}

void ChaseCamera::lateUpdate() {
  GameObject* car = target.get();
  if (handedOver || !car) return;
  Vec3 at = car->transform().position();
  transform().setPosition({at.x, at.y + height, at.z - distance});
  ChaseCameraMount* mount = mountOf(*car);
  transform().lookAt(mount ? mount->transform().position() : at + kAimAbove);
}

// The car's tree is large: search it for the mount once per car, not every frame.
ChaseCameraMount* ChaseCamera::mountOf(GameObject& car) {
  if (mountCar_.get() != &car) {
    mountCar_.reset(&car);
    mount_.reset(car.getComponentInChildren<ChaseCameraMount>(true));
  }
  return mount_.get();
}

// The race camera takes over from where this one stands; without one this camera stays.
void ChaseCamera::handOver() {
  GameObject* next = engine().findWithTag("NewCamera");
  if (!next) return;
  handedOver = true;
  Vec3 own = transform().position();
  GameObject* car = target.get();
  CameraPlacement placement;
  placement.height = own.y;
  placement.width = own.x;
  placement.distance = car ? car->transform().position().z - own.z : distance;
  placement.rotation = transform().rotation();
  if (car)
    if (auto* hood = car->getComponentInChildren<HoodCameraMount>(true)) placement.hoodMount = &hood->transform();
  GameObject* carMirrors = car ? findNamed(*car, "Mirrors") : nullptr;
  placement.mirrors = carMirrors ? carMirrors : mirrors_.get();
  auto* ownCamera = getComponent<Camera>();
  if (ownCamera) placement.fieldOfView = ownCamera->fieldOfView;

  next->transform().setRotation(placement.rotation);
  for (const auto& c : next->components())
    if (auto* taker = dynamic_cast<CameraHandOverTarget*>(c.get())) taker->takeOver(placement);
  if (auto* camera = next->getComponent<Camera>()) {
    camera->fieldOfView = placement.fieldOfView;
    camera->setEnabled(true);
  }
  if (ownCamera) ownCamera->setEnabled(false);
}

}  // namespace ot
