/*
 * Builds a small race scene by hand and checks how the brake buttons, the near-miss zone, the race
 * camera, the far mountains and the scenery variants react, frame by frame. The scene builder
 * leaves pointers to its objects in a shared struct, and the fixture tests read and poke those
 * objects directly. Settings reach the components through the save store and the cross-scene
 * state, so a test changes a value, plays a frame and then looks at the result. The last two tests
 * build tiny scenes of their own, one per seed to sample the random choice and one to turn an
 * orbiting camera.
 */
#include <gtest/gtest.h>

#include <set>

#include "platform/definitions/save_keys.h"
#include "platform/engine/box_collider.h"
#include "platform/engine/button.h"
#include "platform/engine/camera.h"
#include "platform/racing/pedal_button.h"
#include "platform/racing/player_tracker.h"
#include "platform/racing/traffic_car.h"
#include "race/brake.h"
#include "race/camera_selection.h"
#include "race/envoirnment_spawning_levels.h"
#include "race/far_mountains.h"
#include "race/secondary_brake.h"
#include "race/smooth_camera.h"
#include "race/update_near_miss.h"
#include "support/engine_fixture.h"

namespace ot {
namespace {

// Borrowed pointers into the running scene. They are null until buildRig has run and are not to be
// used once the fixture is gone.
struct Rig {
  Button* brake = nullptr;
  Button* secondBrake = nullptr;
  GameObject* car = nullptr;
  Update_NearMiss* nearMiss = nullptr;
  SmoothCamera* camera = nullptr;
  GameObject* hood = nullptr;
  GameObject* mirrors = nullptr;
  GameObject* mountains = nullptr;
  EnvoirnmentSpawningLevels* variants = nullptr;
};

Button* brakeButton(Scene& scene, const std::string& name) {
  GameObject* o = scene.createObject(name);
  auto* button = o->addComponent<Button>();
  // The image sits on the same object and is also the button's targetGraphic, so the tests can
  // follow both colour and visibility through that one pointer.
  button->targetGraphic = o->addComponent<Image>();
  o->addComponent<PedalButton>()->role = PedalButton::Role::Brake;
  return button;
}

void buildRig(Scene& scene, Rig& rig) {
  rig.brake = brakeButton(scene, "Brake");
  rig.brake->gameObject().addComponent<Brake>();
  rig.secondBrake = brakeButton(scene, "SecondBrake");
  rig.secondBrake->gameObject().addComponent<SecondaryBrake>();
  rig.car = scene.createObject("Car");
  rig.car->addComponent<PlayerTracker>();
  // The car stands away from the origin on x and z so that following it gives numbers a camera
  // left at the origin could not produce.
  rig.car->transform().localPosition = {1, 0, 100};
  rig.hood = rig.car->createChild("Hood");
  rig.hood->transform().localPosition = {0, 1.2f, 1};
  rig.mirrors = rig.car->createChild("Mirrors");
  // Starts hidden, so the camera test can see the hood view switch the mirrors on.
  rig.mirrors->setActive(false);
  rig.nearMiss = rig.car->createChild("Zone")->addComponent<Update_NearMiss>();
  GameObject* cam = scene.createObject("RaceCamera");
  cam->tag = "NewCamera";
  // Starts disabled, so that takeOver has to enable it.
  cam->addComponent<Camera>()->setEnabled(false);
  rig.camera = cam->addComponent<SmoothCamera>();
  rig.mountains = scene.createObject("Mountains");
  // The x and y are values the mountains must keep, while z is the one expected to be replaced as
  // the camera moves.
  rig.mountains->transform().localPosition = {5, 40, 0};
  rig.mountains->addComponent<FarMountains>()->cameraMain = cam;
  GameObject* scenery = scene.createObject("Scenery");
  rig.variants = scenery->addComponent<EnvoirnmentSpawningLevels>();
  for (int i = 0; i < 5; ++i) {
    GameObject* v = scenery->createChild("Variant" + std::to_string(i));
    // All the variants start inactive, so whichever is active later was switched on by the
    // component.
    v->setActive(false);
    rig.variants->envoirnment.push_back(v);
  }
}

class Controls : public ::testing::Test {
 protected:
  // Has to stay above game: members are initialised in order, and the lambda handed to the fixture
  // writes into rig.
  Rig rig;
  test::EngineFixture game{{{"Race", [this](Scene& s) { buildRig(s, rig); }}}};
  // One frame is played before each test body, so whatever the components set up on their first
  // frame is in place.
  void SetUp() override { game.frames(1); }
  Image* image(Button* b) { return b->targetGraphic; }
  PedalButton* pedal(Button* b) { return b->gameObject().getComponent<PedalButton>(); }
};

// Only the value 1 makes the buttons live. The two hide in different ways: the first turns its
// graphic fully transparent, the second disables its image.
TEST_F(Controls, BrakeButtonsLiveOnlyWithAutomaticGas) {
  game.store().setInt(keys::kAutoRace, 1);
  game.frames(1);
  EXPECT_TRUE(rig.brake->interactable);
  EXPECT_EQ(image(rig.brake)->color, (Color{1, 1, 1, 1}));
  EXPECT_TRUE(pedal(rig.brake)->enabled());
  EXPECT_TRUE(rig.secondBrake->interactable);
  EXPECT_TRUE(image(rig.secondBrake)->enabled());
  EXPECT_TRUE(pedal(rig.secondBrake)->enabled());
  // The values run on from the live state above, so 0 has to switch the buttons off and 2 has to
  // leave them off.
  for (int other : {0, 2}) {
    game.store().setInt(keys::kAutoRace, other);
    game.frames(1);
    EXPECT_FALSE(rig.brake->interactable);
    EXPECT_EQ(image(rig.brake)->color, (Color{0, 0, 0, 0}));
    EXPECT_FALSE(pedal(rig.brake)->enabled());
    EXPECT_FALSE(rig.secondBrake->interactable);
    EXPECT_FALSE(image(rig.secondBrake)->enabled());
    EXPECT_FALSE(pedal(rig.secondBrake)->enabled());
  }
}

TEST_F(Controls, SecondBrakeImageHidesWhilePaused) {
  game.store().setInt(keys::kAutoRace, 1);
  crossScene().race.ISPaused = true;
  game.frames(1);
  EXPECT_FALSE(image(rig.secondBrake)->enabled());
  // Pausing hides only the picture; interactable still follows the gas setting alone.
  EXPECT_TRUE(rig.secondBrake->interactable);
  crossScene().race.ISPaused = false;
  game.frames(1);
  EXPECT_TRUE(image(rig.secondBrake)->enabled());
}

TEST_F(Controls, ATrafficCarCountsOneNearMissPerAllowance) {
  GameObject* traffic = game.scene().createObject("Traffic");
  auto* car = traffic->addComponent<TrafficCar>();
  // The collider hangs two levels below the object with the TrafficCar, which is where the zone
  // looks for it.
  auto* hull = traffic->createChild("Body")->createChild("Collider")->addComponent<BoxCollider>();
  auto* trigger = game.scene().createObject("OtherTrigger")->addComponent<BoxCollider>();
  trigger->isTrigger = true;
  auto* tracker = rig.car->getComponent<PlayerTracker>();
  ASSERT_EQ(rig.nearMiss->playerHandler, tracker);
  tracker->force(PlayerTracker::Stat::Speed, 100);  // near misses count at speed only
  rig.nearMiss->onTriggerExit(*trigger);
  rig.nearMiss->onTriggerExit(*hull);
  rig.nearMiss->onTriggerExit(*hull);
  // Three exits give one near miss: the trigger collider adds nothing, the first hull exit counts
  // and clears nearMissAllowed, and the second hull exit finds it cleared.
  EXPECT_EQ(tracker->nearMisses, 1);
  EXPECT_FALSE(car->nearMissAllowed);
  // Giving the allowance back by hand lets the same car count once more, from 1 to 2.
  car->nearMissAllowed = true;
  rig.nearMiss->onTriggerExit(*hull);
  EXPECT_EQ(tracker->nearMisses, 2);
}

TEST_F(Controls, AColliderWithoutATrafficCarTwoLevelsUpIsIgnored) {
  GameObject* traffic = game.scene().createObject("Traffic");
  traffic->addComponent<TrafficCar>();
  // This collider has its traffic car just one level up and the loose one below has no parent, so
  // two steps up from either there is no TrafficCar to find.
  auto* shallow = traffic->createChild("Collider")->addComponent<BoxCollider>();
  auto* root = game.scene().createObject("Loose")->addComponent<BoxCollider>();
  rig.nearMiss->onTriggerExit(*shallow);
  rig.nearMiss->onTriggerExit(*root);
  EXPECT_EQ(rig.car->getComponent<PlayerTracker>()->nearMisses, 0);
}

// Walks through the whole view cycle, 1 to 2 to 0 and back to 1, with a placement taken over on
// the way. Switches such as the mirrors act at once, while the position is checked only after
// another frame.
TEST_F(Controls, SmoothCameraFollowsInEachView) {
  crossScene().singletons.smoothCameraTarget.reset(rig.car);
  EXPECT_EQ(rig.camera->CurrentCamera, 1);
  game.frames(1);
  Vec3 at = rig.camera->transform().position();
  // View 1 shares the car's x and trails it: the car at (1, 0, 100) puts the camera at height 2.5
  // and z 94.2.
  EXPECT_FLOAT_EQ(at.x, 1);
  EXPECT_FLOAT_EQ(at.y, 2.5f);
  EXPECT_FLOAT_EQ(at.z, 100 - 5.8f);
  CameraPlacement placement;
  placement.height = 3;
  placement.width = -2;
  placement.distance = 7;
  placement.rotation = Quat::fromEuler({10, 0, 0});
  placement.hoodMount = &rig.hood->transform();
  placement.mirrors = rig.mirrors;
  placement.fieldOfView = 55;
  // The camera is enabled and gets its field of view inside this call, without waiting for a
  // frame.
  rig.camera->takeOver(placement);
  auto* camera = rig.camera->getComponent<Camera>();
  EXPECT_TRUE(camera->enabled());
  EXPECT_FLOAT_EQ(camera->fieldOfView, 55);
  rig.camera->ChangeCamera();  // 2: the hood
  EXPECT_TRUE(rig.mirrors->activeSelf());
  game.frames(1);
  // The hood mount is a child of the car, so its offset (0, 1.2, 1) adds to the car's position and
  // the camera ends at (1, 1.2, 101).
  EXPECT_EQ(rig.camera->transform().position(), rig.hood->transform().position());
  EXPECT_FALSE(camera->seesLayer(layerNamed("WindowCamera")));
  rig.camera->ChangeCamera();  // 0: where the chase camera was
  EXPECT_FALSE(rig.mirrors->activeSelf());
  game.frames(1);
  at = rig.camera->transform().position();
  // In this view x is the placement's width itself: -2 although the car is at x = 1, so it is not
  // added to the car's x. The distance does count from the car: 100 - 7 = 93.
  EXPECT_FLOAT_EQ(at.x, -2);
  EXPECT_FLOAT_EQ(at.y, 3);
  EXPECT_FLOAT_EQ(at.z, 100 - 7);
  EXPECT_TRUE(camera->seesLayer(layerNamed("WindowCamera")));
  rig.camera->ChangeCamera();
  EXPECT_EQ(rig.camera->CurrentCamera, 1) << "three presses come back to the start";
}

TEST_F(Controls, WithoutATargetTheCameraStaysPut) {
  crossScene().singletons.smoothCameraTarget.reset(nullptr);
  Vec3 before = rig.camera->transform().position();
  game.frames(2);
  EXPECT_EQ(rig.camera->transform().position(), before);
  // Even with nothing to follow the camera keeps a downward pitch of about 13 degrees. The
  // tolerance allows for rounding in the angle conversion.
  EXPECT_NEAR(rig.camera->transform().eulerAngles().x, 13, 1e-3);
}

TEST_F(Controls, FarMountainsStayAheadOfTheCamera) {
  crossScene().singletons.smoothCameraTarget.reset(rig.car);
  // The car stands still, so by the second frame the camera has settled and the result does not
  // depend on whether camera or mountains update first. With the camera at z 94.2 the mountains
  // stand at 324.2.
  game.frames(2);
  Vec3 at = rig.mountains->transform().position();
  EXPECT_FLOAT_EQ(at.x, 5);
  EXPECT_FLOAT_EQ(at.y, 40);
  EXPECT_FLOAT_EQ(at.z, rig.camera->transform().position().z + 230);
}

TEST_F(Controls, ExactlyOneSceneryVariantIsShown) {
  int active = 0;
  // Each true adds 1, so the sum is the number of active variants. The check after it ties the
  // active one to the index in chosen.
  for (GameObject* v : rig.variants->envoirnment) active += v->activeSelf();
  EXPECT_EQ(active, 1);
  EXPECT_TRUE(rig.variants->envoirnment[static_cast<size_t>(rig.variants->chosen)]->activeSelf());
}

// The seeds are fixed, so the outcome is repeatable. Comparing with the exact set also catches an
// index outside 0 to 4, not just a variant that is never picked.
TEST(SceneryVariants, EveryVariantComesUpForSomeSeed) {
  std::set<int> seen;
  for (uint64_t seed = 1; seed <= 40; ++seed) {
    EnvoirnmentSpawningLevels* variants = nullptr;
    test::EngineFixture game({{"Race",
                               [&](Scene& s) {
                                 variants = s.createObject("V")->addComponent<EnvoirnmentSpawningLevels>();
                                 for (int i = 0; i < 5; ++i) variants->envoirnment.push_back(s.createObject("E"));
                               }}},
                             seed);
    // Read inside the loop while this seed's fixture is alive, because the component belongs to
    // its scene. No frame has been played, so the choice must already be made when the scene is
    // up.
    seen.insert(variants->chosen);
  }
  EXPECT_EQ(seen, (std::set<int>{0, 1, 2, 3, 4}));
}

TEST(CameraSelection, OrbitsItsPivotAndTurnsWithADrag) {
  cameraSelection* orbit = nullptr;
  GameObject* pivot = nullptr;
  test::EngineFixture game({{"Credits", [&](Scene& s) {
                               pivot = s.createObject("Pivot");
                               pivot->transform().localPosition = {0, 1, 0};
                               GameObject* cam = s.createObject("Cam");
                               cam->transform().localPosition = {0, 2, -8};
                               orbit = cam->addComponent<cameraSelection>();
                               orbit->pivotPoint = pivot;
                             }}});
  game.frames(1);
  // The component makes this parent itself, places it on the pivot and hangs the camera under it,
  // so turning the parent swings the camera round the pivot.
  ASSERT_NE(orbit->camParent, nullptr);
  EXPECT_EQ(orbit->gameObject().parent(), orbit->camParent);
  EXPECT_EQ(orbit->camParent->transform().position(), (Vec3{0, 1, 0}));
  Vec3 before = orbit->transform().position();
  game.seconds(1);
  EXPECT_GT((orbit->transform().position() - before).length(), 0.5f) << "it drifts round on its own";
  Input& input = game.engine().input();
  input.pointerPressed = true;
  input.pointerHeld = true;
  input.pointerPosition = {100, 300};
  // The first frame with the pointer down only fixes where the drag starts; the movement is
  // measured in the next one.
  game.frames(1);
  input.pointerPosition = {300, 300};
  game.frames(1);
  // The yaw is the drag alone: 200 pixels at 0.05 degrees each give 10 degrees, with nothing added
  // from the drift before.
  EXPECT_NEAR(orbit->camParent->transform().localEulerAngles().y, 200 * 0.05f, 1e-3);
}

}  // namespace
}  // namespace ot
