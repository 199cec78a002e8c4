/*
 * Exercises the garage and menu controls through scripted input and whole frames: the close-up
 * camera, swiping between cars, pinch zoom, the driving backdrop car and the camera that follows a
 * tagged object. Each fixture builds a small scene with just the objects its component refers to.
 * Input goes into the engine's touch list before a frame runs, and the result is read from
 * positions, counters or the field of view. The close-up camera takes its category from state
 * shared across scenes, so its test switches the flags back.
 */
#include <gtest/gtest.h>

#include "menu/cam_main_menu.h"
#include "menu/main_menu_camera_control.h"
#include "menu/main_screen_car.h"
#include "menu/selection_camera_script.h"
#include "menu/swipe_detector.h"
#include "platform/engine/camera.h"
#include "platform/racing/chase_camera.h"
#include "support/engine_fixture.h"

namespace ot {
namespace {

// A garage camera with its five close-up points at distinct places.
struct SelectionCameraTest : ::testing::Test {
  // Declared before the fixture, whose scene builder assigns it.
  SelectionCameraScript* cam = nullptr;
  test::EngineFixture f{{{"garage", [this](Scene& s) {
                            GameObject* camera = s.createObject("GarageCamera");
                            camera->transform().localPosition = {10, 2, 0};
                            cam = camera->addComponent<SelectionCameraScript>();
                            auto at = [&](const char* name, Vec3 p) {
                              GameObject* o = s.createObject(name);
                              o->transform().localPosition = p;
                              return o;
                            };
                            cam->spoilerPosition = at("spoilerPosition", {4, 2, 0});
                            cam->SmallPos = at("SmallPos", {3, 1, 0});
                            cam->TruckSpoiler = at("TruckSpoiler", {5, 3, 0});
                            cam->neonPosition = at("neonPosition", {5, 0.5f, 0});
                            cam->rimPosition = at("rimPosition", {3, 0.5f, -1});
                          }}}};
  Vec3 position() { return cam->transform().position(); }
};

TEST_F(SelectionCameraTest, TheCloseUpPointDependsOnTheCategoryAndTheCar) {
  struct Case {
    bool spoiler, hood, neon, rim;
    int car;
    const char* point;
  } cases[] = {
      {true, false, false, false, 0, "SmallPos"},        {true, false, false, false, 4, "TruckSpoiler"},
      {true, false, false, false, 7, "spoilerPosition"}, {false, true, false, false, 0, "SmallPos"},
      {false, true, false, false, 4, "spoilerPosition"}, {false, false, true, false, 0, "neonPosition"},
      {false, false, false, true, 4, "rimPosition"},     {true, true, true, true, 4, "TruckSpoiler"},
      {false, false, false, false, 4, nullptr},
  };
  for (const Case& c : cases) {
    CrossSceneState::Menu flags;
    flags.spoiler = c.spoiler;
    flags.hood = c.hood;
    flags.neon = c.neon;
    flags.rim = c.rim;
    flags.carcounter = c.car;
    GameObject* point = cam->closeUpPoint(flags);
    if (!c.point)
      EXPECT_EQ(point, nullptr);
    else
      EXPECT_EQ(point ? point->name : "none", c.point);
  }
}

TEST_F(SelectionCameraTest, GlidesToThePointAndSnapsBackWhenNoneIsOpen) {
  // This frame lets the camera store its starting position, which it needs later to return to,
  // before a category is opened.
  f.frames(1);
  EXPECT_EQ(cam->InitialPosition, (Vec3{10, 2, 0}));
  crossScene().menu.color = false;
  crossScene().menu.neon = true;
  f.frames(6);  // 0.1 s: five physics steps
  // The camera travels from x = 10 to the neon point at x = 5. A value strictly between them shows
  // that it glides there and does not jump.
  const float firstStepX = position().x;
  EXPECT_LT(firstStepX, 10);
  EXPECT_GT(firstStepX, 5);
  f.seconds(5);
  EXPECT_NEAR(position().x, 5, 0.01);
  EXPECT_NEAR(position().y, 0.5, 0.01);
  crossScene().menu.neon = false;
  crossScene().menu.color = true;
  // Two frames last about 33 ms and so contain at least one 20 ms physics step, while a single
  // frame may contain none. The exact comparison that follows leaves no room for a glide back.
  f.frames(2);
  EXPECT_EQ(position(), (Vec3{10, 2, 0}));
}

struct SwipeTest : ::testing::Test {
  int next = 0, previous = 0;
  SwipeDetector* swipe = nullptr;
  test::EngineFixture f{{{"menu", [this](Scene& s) {
                            swipe = s.createObject("Menu")->addComponent<SwipeDetector>();
                            swipe->minSwipeDistX = 100;
                            swipe->nextCar = [this] { ++next; };
                            swipe->previousCar = [this] { ++previous; };
                          }}}};
  // Plays one finger over three frames: down, halfway, up. The fourth frame has no touches, so the
  // next drag starts from a clean state.
  void drag(Vec2 from, Vec2 to) {
    f.engine().input().touches = {Touch{0, TouchPhase::Began, from, {}}};
    f.frames(1);
    f.engine().input().touches = {Touch{0, TouchPhase::Moved, (from + to) * 0.5f, (to - from) * 0.5f}};
    f.frames(1);
    f.engine().input().touches = {Touch{0, TouchPhase::Ended, to, (to - from) * 0.5f}};
    f.frames(1);
    f.engine().input().touches.clear();
    f.frames(1);
  }
};

TEST_F(SwipeTest, OnlyAHorizontalSwipeLongerThanTheMinimumChangesCar) {
  // Moving 150 to the right selects the next car; the drag after it moves 200 to the left for the
  // previous one, and its vertical drift of 20 does no harm.
  drag({300, 400}, {450, 400});
  EXPECT_EQ(next, 1);
  drag({800, 400}, {600, 380});
  EXPECT_EQ(previous, 1);
  drag({300, 400}, {400, 400});  // exactly the minimum is not enough
  drag({300, 100}, {330, 600});  // vertical
  EXPECT_EQ(next, 1);
  EXPECT_EQ(previous, 1);
}

TEST_F(SwipeTest, ASwipeCountsOnlyIfItBeganAndEndedWhereSwipesAreAccepted) {
  // Swipes are accepted on the left half of the screen only, as if a panel covered the rest.
  swipe->acceptsSwipes = [](Vec2 at) { return at.x < 640; };
  drag({100, 400}, {500, 400});
  EXPECT_EQ(next, 1);
  // Both of these drags are 600 long, far above the minimum, so it is the end lying at x = 900,
  // beyond 640, that rules each of them out.
  drag({900, 400}, {300, 400});  // began on the covered side
  drag({300, 400}, {900, 400});  // ended there
  EXPECT_EQ(next, 1);
  EXPECT_EQ(previous, 0);
}

struct PinchTest : ::testing::Test {
  Camera* camera = nullptr;
  test::EngineFixture f{{{"menu", [this](Scene& s) {
                            GameObject* o = s.createObject("MenuCamera");
                            camera = o->addComponent<Camera>();
                            camera->fieldOfView = 22;
                            o->addComponent<MainMenuCameraControl>();
                          }}}};
  // Two fingers about the screen centre whose distance goes from d0 to d1 in one frame.
  void pinch(float d0, float d1) {
    const float c = 640;
    // Each finger covers half of the change. The positions are those after the move and the deltas
    // lead back to the start: for 200 to 240 the fingers end at 520 and 760, having moved by -20
    // and +20.
    const float moved = (d1 - d0) / 2;
    f.engine().input().touches = {Touch{0, TouchPhase::Moved, {c - d1 / 2, 360}, {-moved, 0}},
                                  Touch{1, TouchPhase::Moved, {c + d1 / 2, 360}, {moved, 0}}};
    f.frames(1);
    f.engine().input().touches.clear();
  }
};

// Each step continues from the previous result, at a tenth of a degree per unit of distance. From
// 18, spreading by 700 would go far below zero and stops at 15; closing by 50 then adds 5, and
// closing by 990 stops at 30.
TEST_F(PinchTest, PinchingChangesTheFieldOfViewWithinFifteenToThirty) {
  pinch(200, 240);  // apart by 40: zoom in by 4 degrees
  EXPECT_FLOAT_EQ(camera->fieldOfView, 18);
  pinch(300, 1000);
  EXPECT_FLOAT_EQ(camera->fieldOfView, 15);
  pinch(1000, 950);
  EXPECT_FLOAT_EQ(camera->fieldOfView, 20);
  pinch(1000, 10);
  EXPECT_FLOAT_EQ(camera->fieldOfView, 30);
  // A wheel value of 30 acts like fingers moving 30 apart, taking 3 degrees off.
  f.engine().input().wheelPinch = 30;  // Ctrl+wheel on the desktop
  f.frames(1);
  EXPECT_FLOAT_EQ(camera->fieldOfView, 27);
}

TEST_F(PinchTest, OneFingerLeavesTheFieldOfView) {
  f.engine().input().touches = {Touch{0, TouchPhase::Moved, {100, 100}, {50, 0}}};
  f.frames(3);
  EXPECT_FLOAT_EQ(camera->fieldOfView, 22);
}

TEST(MainScreenCarTest, DrivesTenUnitsASecondWithWheelsTurning) {
  MainScreenCar* car = nullptr;
  test::EngineFixture f({{"menu", [&](Scene& s) {
                            GameObject* o = s.createObject("BackdropCar");
                            // Turned by 90 degrees about y, the car faces along world x, so one
                            // second of 60 frames moves it 10 in x and leaves z at 0.
                            o->transform().setLocalEulerAngles({0, 90, 0});
                            car = o->addComponent<MainScreenCar>();
                            car->FL = o->createChild("FL");
                            car->FR = o->createChild("FR");
                            car->RL = o->createChild("RL");
                            car->RR = o->createChild("RR");
                          }}});
  f.frames(60);
  const Vec3 at = car->transform().position();
  EXPECT_NEAR(at.x, 10, 1e-3);
  EXPECT_NEAR(at.z, 0, 1e-3);
  EXPECT_FLOAT_EQ(car->RR->transform().localEulerAngles().x, 120);
}

TEST(CamMainMenuTest, HandsTheRespawnObjectToTheRaceCameraAndFindsANewOne) {
  ChaseCamera* chase = nullptr;
  CamMainMenu* follow = nullptr;
  GameObject* first = nullptr;
  test::EngineFixture f({{"menu", [&](Scene& s) {
                            first = s.createObject("First");
                            // The follower finds its object by this tag; the two objects in this
                            // test have different names.
                            first->tag = "Respawn";
                            GameObject* cam = s.createObject("MenuCamera");
                            chase = cam->addComponent<ChaseCamera>();
                            follow = cam->addComponent<CamMainMenu>();
                          }}});
  f.frames(1);
  EXPECT_EQ(chase->target.get(), first);
  first->destroy();
  // The replacement appears after the first object was destroyed, so the follower has to notice
  // the loss, search again and pass the new object on to the chase camera.
  GameObject* second = f.scene().createObject("Second");
  second->tag = "Respawn";
  f.frames(2);
  EXPECT_EQ(follow->temp.get(), second);
  EXPECT_EQ(chase->target.get(), second);
}

}  // namespace
}  // namespace ot
