/*
 * Checks the car's physics and its input handling in races without traffic. One fixture takes the
 * car over through externalInput and writes gas, brake and steer directly; the other sets saved
 * options, tilt and buttons and reads what the car made of them. In both, frames have to run
 * between a change of input and the speed, position or pedal value it should cause. The automatic
 * gas test builds a new race for each option value.
 */
#include <gtest/gtest.h>

#include "platform/engine/button.h"
#include "platform/engine/image.h"
#include "platform/store/save_store.h"
#include "racing/race_rig.h"

namespace ot {
namespace {

// A race with no traffic where the test drives the car itself.
struct Driving : ::testing::Test {
  test::RaceFixture f;
  VehicleController* car = nullptr;

  void SetUp() override {
    f.seconds(1.5);  // past the director's dressing
    car = f.race.vehicle();
    // A fatal failure here ends SetUp before the pointer is used and keeps the test body from
    // running.
    ASSERT_NE(car, nullptr);
    car->externalInput = true;
  }
  // Speed in km/h after `seconds` of full gas from standstill.
  float speedAfter(float seconds) {
    // Each measurement starts from rest; without this the second would inherit the speed of the
    // first.
    car->stop();
    car->gas = 1;
    car->brake = 0;
    f.seconds(seconds);
    return car->speedKmh();
  }
};

TEST_F(Driving, EngineTorqueAcceleratesUpToTheTopSpeedAndNoFurther) {
  car->engineTorque = 4200;
  float weak = speedAfter(3);
  car->engineTorque = 7500;
  float strong = speedAfter(3);
  EXPECT_GT(weak, 40);
  // The torque grows by 7500 / 4200, about 1.79 times, so a gain of 1.4 leaves room for drag.
  EXPECT_GT(strong, weak * 1.4f);

  car->topSpeed = 150;
  float top = speedAfter(60);
  EXPECT_NEAR(top, 150, 0.01);
  car->topSpeed = 120;  // a lowered top speed slows the car down to it, never past it
  f.seconds(20);
  EXPECT_NEAR(car->speedKmh(), 120, 0.01);
}

TEST_F(Driving, BrakeTorqueSetsTheStoppingDistance) {
  auto stoppingDistance = [&](float torque) {
    car->brakeTorque = torque;
    car->setSpeedKmh(100);
    car->gas = 0;
    car->brake = 1;
    float from = car->transform().position().z;
    // The distance counts only if the car has come to rest by now, which the check below makes
    // sure of.
    f.seconds(12);
    EXPECT_EQ(car->speedKmh(), 0) << "stops and never rolls backwards";
    return car->transform().position().z - from;
  };
  float soft = stoppingDistance(2500);
  float hard = stoppingDistance(5000);
  EXPECT_GT(soft, hard * 1.5f);
  // A full brake decelerates by torque / (wheel radius × mass); drag shortens it a little.
  float v = 100 / kKmhPerMetrePerSecond;
  // Stopping distance is v² / (2a), here for the soft brake's torque of 2500.
  float brakeOnly = v * v / (2 * 2500 / (car->wheelRadius * car->mass));
  EXPECT_LT(soft, brakeOnly);
  EXPECT_GT(soft, brakeOnly * 0.8f);
}

TEST_F(Driving, SteeringNarrowsTowardsTheHighSpeedAngle) {
  car->topSpeed = 200;
  car->highSpeedSteerAngle = 12;
  car->lowSpeedSteerAngle = 35;
  car->stop();
  EXPECT_FLOAT_EQ(car->currentSteerAngle(), 35);
  // Half the top speed of 200, so the angle lies halfway between the limits: 35 - (35 - 12) / 2 =
  // 23.5.
  car->setSpeedKmh(100);
  EXPECT_FLOAT_EQ(car->currentSteerAngle(), 23.5f);
  car->setSpeedKmh(200);
  EXPECT_FLOAT_EQ(car->currentSteerAngle(), 12);

  auto driftAtTopSpeed = [&](float highAngle) {
    car->highSpeedSteerAngle = highAngle;
    // Both runs start from x = 0, so the returned x is the drift itself; z is kept.
    car->transform().localPosition = {0, 0, car->transform().position().z};
    car->setSpeedKmh(200);
    car->gas = 1;
    car->steer = 1;
    f.seconds(0.5);
    car->steer = 0;
    return car->transform().position().x;
  };
  float stock = driftAtTopSpeed(12);
  float upgraded = driftAtTopSpeed(20);
  EXPECT_GT(stock, 0.5f) << "full lock to the right moves the car right";
  // The angle grows by 20 / 12, about 1.67 times, and the drift has to follow by at least 1.4.
  EXPECT_GT(upgraded, stock * 1.4f);
}

TEST_F(Driving, TheRoadEdgeHoldsTheCar) {
  car->setSpeedKmh(150);
  car->gas = 1;
  car->steer = -1;
  f.seconds(5);
  EXPECT_FLOAT_EQ(car->transform().position().x, -car->roadHalfWidth);
}

struct Controls : ::testing::Test {
  test::RaceFixture f;
  VehicleController* car() { return f.race.vehicle(); }
};

TEST_F(Controls, ControlTypeChoosesTiltOrButtonsInMobileMode) {
  struct Case {
    bool mobile;
    int controllerType;
    bool tilt;
  };
  // Types 1 and 2 both mean tilt and 0 means buttons, but without mobile input even type 1 does
  // not tilt.
  for (Case c : {Case{true, 1, true}, Case{true, 0, false}, Case{true, 2, true}, Case{false, 1, false}}) {
    f.kit().mobileInput = c.mobile;
    f.store().setInt("ControllerType", c.controllerType);
    f.frames(2);
    car()->readControlType();
    EXPECT_EQ(car()->steerByTilt, c.tilt) << c.mobile << " " << c.controllerType;
  }
}

TEST_F(Controls, TiltAndButtonsSteerAndThePedalsDrive) {
  f.store().setInt("ControllerType", 1);
  f.frames(2);
  car()->readControlType();
  f.engine().input().tilt = -0.5f;
  f.race.gas->getComponent<Button>()->pressed = true;
  f.frames(2);
  // No calibration is saved, so the tilt arrives as it is.
  EXPECT_FLOAT_EQ(car()->steer, -0.5f);
  EXPECT_EQ(car()->gas, 1);
  EXPECT_EQ(car()->brake, 0);

  f.store().setInt("ControllerType", 0);
  car()->readControlType();
  f.race.right->getComponent<Button>()->pressed = true;
  f.race.gas->getComponent<Button>()->pressed = false;
  f.race.brake->getComponent<Button>()->pressed = true;
  f.frames(2);
  // The tilt is still -0.5 from above, so a steer of 1 shows that the buttons alone decide now.
  EXPECT_EQ(car()->steer, 1);
  EXPECT_EQ(car()->gas, 0);
  EXPECT_EQ(car()->brake, 1);

  f.race.brake->setEnabled(false);  // a brake button switched off does not brake
  f.frames(2);
  EXPECT_EQ(car()->brake, 0);
}

TEST(AutomaticGas, TheGasPedalHoldsItselfDownAndHides) {
  struct Case {
    int autoRace;
    bool held;
  };
  // Just the value 1 turns automatic gas on; 2 counts as off.
  for (Case c : {Case{1, true}, Case{0, false}, Case{2, false}}) {
    test::RaceFixture f;
    f.store().setInt("AutoRace", c.autoRace);
    f.frames(3);
    PedalButton* gas = f.race.gas;
    EXPECT_EQ(gas->held, c.held);
    EXPECT_EQ(gas->getComponent<Button>()->interactable, !c.held);
    // Hiding works through the colour: fully transparent when held, plain white otherwise.
    Color expected = c.held ? Color{0, 0, 0, 0} : Color{1, 1, 1, 1};
    EXPECT_EQ(gas->getComponent<Image>()->color, expected);
    f.seconds(2);
    // Nobody touches a pedal here, so the car passes 10 km/h only if the gas holds itself.
    EXPECT_EQ(f.race.vehicle()->speedKmh() > 10, c.held) << "AutoRace " << c.autoRace;
  }
}

}  // namespace
}  // namespace ot
