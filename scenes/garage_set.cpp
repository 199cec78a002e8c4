/*
 * Lays out the menu's three separate places: the garage at the origin, the backdrop road far off
 * in x, and a spawn point far down z. Each step fills in fields of one GarageSet that later steps
 * read, so their order matters. The garage camera and the menu camera are both built here, but
 * only the menu camera is left active.
 */
#include "scenes/garage_set.h"

#include <string>

#include "menu/cam_main_menu.h"
#include "menu/main_menu_camera_control.h"
#include "menu/main_menu_car_script.h"
#include "menu/main_screen_car.h"
#include "menu/selection_camera_script.h"
#include "platform/engine/camera.h"
#include "platform/engine/engine.h"
#include "platform/racing/chase_camera.h"
#include "scenes/content/car_models.h"
#include "scenes/content/garage_backdrop.h"
#include "scenes/content/menu_road.h"
#include "scenes/content/showroom_cars.h"

namespace ot {
namespace {

// The camera looks along -x towards the turntable at the origin, which is why the cars are turned
// by a yaw below.
constexpr Vec3 kGarageCameraAt{9.0f, 2.6f, 0};
constexpr Vec3 kGarageCameraAims{0, 1.5f, 0};
constexpr float kGarageFieldOfView = 36;
constexpr float kShowroomYaw = 35;  // side and front in view of the garage camera
// Far enough to the side that the road and its blocks stay apart from the garage set.
constexpr Vec3 kMenuRoadAt{2000, 0, 0};
// Far down the z axis: the kit keeps a car within the road's width in x, but not in z.
constexpr Vec3 kPlayerCarSpawnAt{0, 0, -5000};
constexpr float kMenuFieldOfView = 30;
constexpr float kMenuCameraHeight = 3.5f;
constexpr float kMenuCameraDistance = 12;

GameObject* point(GameObject* parent, const std::string& name, Vec3 at) {
  GameObject* p = parent->createChild(name);
  p->transform().localPosition = at;
  return p;
}

void addShowroomCars(GarageSet& set) {
  GameObject* stand = set.root->createChild("ShowroomCars");
  // All showroom cars stand on this same spot, so they overlap unless just one is shown.
  stand->transform().localPosition = {0, kTurntableTop, 0};
  for (int i = 0; i < GarageSet::kCarCount; ++i) {
    MainMenuCarScript* script = buildShowroomCar(set.root->scene(), stand, i);
    script->transform().setLocalEulerAngles({0, kShowroomYaw, 0});
    // Object and script are stored under the same index, so cars[i] and carScripts[i] always mean
    // the same car.
    set.cars[i] = &script->gameObject();
    set.carScripts[i] = script;
  }
}

// Close-up points lie near the camera's line of sight: it glides without turning.
void addCloseUpPoints(GarageSet& set) {
  GameObject* points = set.root->createChild("CameraPoints");
  set.spoilerPosition = point(points, "spoilerPosition", {7.0f, 1.9f, 0});
  set.SmallPos = point(points, "SmallPos", {6.0f, 1.6f, 0});
  set.TruckSpoiler = point(points, "TruckSpoiler", {8.2f, 2.8f, 0});
  set.neonPosition = point(points, "neonPosition", {8.5f, 1.2f, 0});
  // Lower and closer than the other points, and moved along z by 1.4 towards one end of the car.
  set.rimPosition = point(points, "rimPosition", {4.5f, 0.9f, -1.4f});
}

void addGarageCamera(GarageSet& set) {
  set.carSelectionCamera = point(set.root, "GarageCamera", kGarageCameraAt);
  // Aims once, after the position is set, since the direction depends on where the camera stands.
  set.carSelectionCamera->transform().lookAt(kGarageCameraAims);
  set.carSelectionCamera->addComponent<Camera>()->fieldOfView = kGarageFieldOfView;
  SelectionCameraScript* glide = set.carSelectionCamera->addComponent<SelectionCameraScript>();
  // The glide script gets copies of these pointers, so the points must already exist; built the
  // other way round, it would hold nulls.
  glide->spoilerPosition = set.spoilerPosition;
  glide->SmallPos = set.SmallPos;
  glide->TruckSpoiler = set.TruckSpoiler;
  glide->neonPosition = set.neonPosition;
  glide->rimPosition = set.rimPosition;
  set.selectionCamera = glide;
  // Switched off so that the menu camera is the one in use when the scene opens.
  set.carSelectionCamera->setActive(false);
}

void addMenuBackdrop(GarageSet& set) {
  Scene& scene = set.root->scene();
  GameObject* backdrop = point(set.root, "MenuBackdrop", kMenuRoadAt);
  buildMenuRoad(backdrop, scene.engine().materials());
  // Shows the last car of the catalogue: index 11 of twelve.
  CarModel car = buildCarModel(scene, backdrop, GarageSet::kCarCount - 1);
  car.root->name = "MenuBackdropCar";
  // Uses the camera script's own constant, so the tag the camera looks for and the tag on the car
  // cannot differ.
  car.root->tag = CamMainMenu::kFollowedTag;
  auto* drive = car.root->addComponent<MainScreenCar>();
  // The driving script gets the model's own four tyres, so it can turn the wheels that are seen.
  drive->FL = car.tyreFL;
  drive->FR = car.tyreFR;
  drive->RL = car.tyreRL;
  drive->RR = car.tyreRR;
  set.backdropCar = car.root;

  // Starts 3 above and 7.5 behind the backdrop car, which is built at the road's origin.
  set.maincamera = point(set.root, "MenuCamera", kMenuRoadAt + Vec3{0, 3, -7.5f});
  set.maincamera->addComponent<Camera>()->fieldOfView = kMenuFieldOfView;
  set.maincamera->addComponent<MainMenuCameraControl>();
  auto* chase = set.maincamera->addComponent<ChaseCamera>();
  // Sets the height and distance the chase camera keeps, which differ from the starting offset
  // above.
  chase->height = kMenuCameraHeight;
  chase->distance = kMenuCameraDistance;
  set.maincamera->addComponent<CamMainMenu>();
}

}  // namespace

GarageSet buildGarageSet(Scene& scene) {
  GarageSet set;
  set.root = scene.createObject("Garage");
  buildGarageBackdrop(set.root, scene.engine().materials());
  addShowroomCars(set);
  // Must come before the garage camera, which takes over the points created here.
  addCloseUpPoints(set);
  addGarageCamera(set);
  addMenuBackdrop(set);
  // A bare point under the garage root; nothing is spawned here.
  set.playerCarSpawn = point(set.root, "MenuPlayerCarSpawn", kPlayerCarSpawnAt);
  return set;
}

}  // namespace ot
