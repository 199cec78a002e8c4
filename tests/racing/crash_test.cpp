/*
 * Places traffic cars by hand around the player's car and checks crashes, near misses, recycling,
 * oncoming traffic and the time-trial clock. A crash travels from the car to its PlayerTracker,
 * then to the game's flags and the RaceDirector, which opens the end screen a second later. The
 * tests therefore look at several of these objects after one impact. Cases where the race ends
 * without a crash check that the game-over flag stays clear.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/store/save_store.h"
#include "racing/race_rig.h"

namespace ot {
namespace {

// The game's near-miss trigger on the player's car, as the race scripts build it.
class NearMissZone : public Component {
 public:
  std::string_view className() const override { return "NearMissZone"; }
  void onTriggerExit(BoxCollider& other) override {
    // The collider sits two levels below the TrafficCar, so the walk goes up exactly two parents;
    // anything with a shorter chain or another grandparent is ignored. Clearing the allowance
    // before registering makes one car count once, however often its colliders leave the zone.
    // Whether the pass is fast enough is left to registerNearMiss.
    if (other.isTrigger) return;
    GameObject* parent = other.gameObject().parent();
    GameObject* grandparent = parent ? parent->parent() : nullptr;
    auto* car = grandparent ? grandparent->getComponent<TrafficCar>() : nullptr;
    if (!car || !car->nearMissAllowed) return;
    car->nearMissAllowed = false;
    gameObject().getComponentInParent<PlayerTracker>()->registerNearMiss();
  }
};

struct Crashing : ::testing::Test {
  test::RaceFixture f;
  VehicleController* car = nullptr;

  void SetUp() override {
    // The director needs these frames to spawn the car; before that there is no vehicle to take
    // hold of.
    f.frames(2);
    car = f.race.vehicle();
    ASSERT_NE(car, nullptr);
    car->externalInput = true;
    car->gas = 1;
  }
  Scene& scene() { return f.fixture.scene(); }
};

TEST_F(Crashing, DrivingIntoACarEndsTheRaceWithAGameOver) {
  test::trafficCarAt(scene(), {3.6f, 0, 25}, 0);  // in the next lane: passed safely
  test::trafficCarAt(scene(), {0, 0, 40}, 0);
  f.seconds(6);
  ASSERT_TRUE(f.flags.gameOver);
  PlayerTracker* tracker = f.race.tracker();
  EXPECT_TRUE(tracker->crashed);
  EXPECT_TRUE(tracker->raceEnded);
  EXPECT_TRUE(car->getComponent<Rigidbody>()->isKinematic);
  EXPECT_FALSE(car->canControl);
  EXPECT_TRUE(f.race.director->raceEnded);
  // The car in the next lane stands at z = 25 and the one straight ahead at z = 40, so a stop
  // beyond 25 rules out the first as the cause.
  float z = car->transform().position().z;
  EXPECT_GT(z, 25) << "the crash happened at the second car, not the one alongside";
  f.seconds(1);
  EXPECT_FLOAT_EQ(car->transform().position().z, z) << "a crashed car stays put";
}

TEST_F(Crashing, TheCarIsShuntedAndSpinsToRestWhileTheCarItHitIsKnockedAside) {
  // The top speed is raised together with the speed, so that the car can hold 157 km/h until it
  // hits.
  car->topSpeed = 157;
  car->setSpeedKmh(157);
  // Half a metre right of the player's line, which decides the directions below: the player is
  // thrown to the left and the hit car to the right.
  TrafficCar* hit = test::trafficCarAt(scene(), {0.5f, 0, 30}, 80);
  while (!f.flags.gameOver) f.frames(1);
  ASSERT_TRUE(f.race.director->raceEnded) << "the race ends at the impact, as before";
  Vec3 impact = car->transform().position();
  float hitX = hit->transform().position().x;
  f.seconds(0.2);
  EXPECT_GT(car->speedKmh(), 40) << "no dead stop from 157 km/h";
  EXPECT_GT(car->transform().position().z, impact.z + 3);
  EXPECT_GT(std::fabs(car->transform().localEulerAngles().y), 20) << "the car spins";
  // Together with the 0.2 s above this is 0.9 s after the impact, by which time both cars must
  // have stopped.
  f.seconds(0.7);
  EXPECT_EQ(car->speedKmh(), 0) << "at rest in under a second";
  Vec3 rest = car->transform().position();
  EXPECT_LT(rest.x, impact.x) << "thrown away from the car it hit";
  EXPECT_GT(hit->transform().position().x, hitX + 1) << "the hit car is knocked aside";
  EXPECT_EQ(hit->speedKmh, 0);
  float hitZ = hit->transform().position().z;
  f.seconds(1);
  EXPECT_EQ(car->transform().position().z, rest.z);
  EXPECT_EQ(hit->transform().position().z, hitZ) << "and stays where it stopped";
}

TEST_F(Crashing, NothingHappensOnceTheLevelIsComplete) {
  test::trafficCarAt(scene(), {0, 0, 30}, 0);
  // Set before the cars meet, so the impact finds the level already complete: the race ends and
  // control is taken away, but neither the crash nor the game over is recorded.
  f.flags.levelComplete = true;
  f.seconds(4);
  EXPECT_FALSE(f.flags.gameOver);
  EXPECT_FALSE(f.race.tracker()->crashed);
  EXPECT_FALSE(car->getComponent<Rigidbody>()->isKinematic);
  EXPECT_TRUE(f.race.director->raceEnded) << "a met target ends the race all the same";
  EXPECT_FALSE(car->canControl);
}

TEST_F(Crashing, TheEndScreenOpensOneSecondLaterAndResultsComeOnce) {
  // Replaces the results display with a counter, which would show a second call.
  f.race.director->displayResults = [this] { ++f.flags.results; };
  test::trafficCarAt(scene(), {0, 0, 15}, 0);
  while (!f.flags.gameOver) f.frames(1);
  f.frames(1);
  ASSERT_TRUE(f.race.director->raceEnded);
  // The screen is still closed after 0.9 s and open after 1.1 s, which brackets the one-second
  // delay.
  f.seconds(0.9);
  EXPECT_FALSE(f.race.director->gameOverCanvas->activeSelf());
  EXPECT_EQ(f.flags.results, 0);
  f.seconds(0.2);
  EXPECT_TRUE(f.race.director->gameOverCanvas->activeSelf());
  EXPECT_FALSE(f.race.director->raceHud->activeSelf());
  f.seconds(3);
  EXPECT_EQ(f.flags.results, 1);
}

TEST_F(Crashing, ACarPassingCloseCountsOnceUntilItsAllowanceIsSetAgain) {
  GameObject* zone = car->gameObject().createChild("NearMissZone");
  auto* trigger = zone->addComponent<BoxCollider>();
  trigger->isTrigger = true;
  // Half of 5.6 is 2.8 m to each side, beyond the centre of the passed car at x = 2.6, so that car
  // enters the zone and leaves it again without touching the player.
  trigger->size = {5.6f, 1.4f, 5};
  trigger->center = {0, 0.7f, 0};
  zone->addComponent<NearMissZone>();
  TrafficCar* passed = test::trafficCarAt(scene(), {2.6f, 0, 15}, 0);
  car->setSpeedKmh(100);  // near misses count at speed only
  auto passAgain = [&] {
    // Moves the same car ahead once more without touching its allowance, so a second pass differs
    // from the first in that flag alone.
    passed->transform().localPosition = {2.6f, 0, car->transform().position().z + 30};
    f.seconds(3);
  };
  f.seconds(4);
  PlayerTracker* tracker = f.race.tracker();
  EXPECT_FALSE(f.flags.gameOver);
  EXPECT_EQ(tracker->nearMisses, 1);
  EXPECT_FALSE(passed->nearMissAllowed);
  passAgain();
  EXPECT_EQ(tracker->nearMisses, 1);
  passed->nearMissAllowed = true;
  passAgain();
  EXPECT_EQ(tracker->nearMisses, 2);
  // Strictly more than two bonuses, because the score also grows from other sources than near
  // misses.
  EXPECT_GT(tracker->score, 2 * PlayerTracker::kNearMissBonus);
}

TEST(TrafficRecycling, CarsLeftBehindComeBackAheadWithAFreshAllowance) {
  test::RaceFixture f({.trafficCars = 12});
  f.frames(2);
  TrafficManager* traffic = f.race.traffic;
  ASSERT_EQ(traffic->cars().size(), 12u);
  // With every allowance used up, a true value later on can come only from recycling.
  for (TrafficCar* car : traffic->cars()) car->nearMissAllowed = false;
  TrafficCar* first = traffic->cars().front();
  // Far behind the player, so the manager has to bring this car forward, while the last car in the
  // list stays as it was and serves as the comparison.
  first->transform().localPosition.z = -500;
  f.frames(2);
  float playerZ = f.race.car()->transform().position().z;
  EXPECT_GT(first->transform().position().z, playerZ + traffic->spawnAhead * 0.5f);
  EXPECT_TRUE(first->nearMissAllowed);
  EXPECT_FALSE(traffic->cars().back()->nearMissAllowed);
}

TEST(TrafficModes, TwoWayRoadsSendOncomingCarsDownTheLeftLanes) {
  test::RaceFixture f({.mode = RaceDirector::TwoWay, .trafficCars = 40, .spawn = {-5.4f, 0, 0}});
  f.frames(2);
  TrafficManager* traffic = f.race.traffic;
  ASSERT_TRUE(traffic->twoWay());
  int oncoming = 0;
  for (TrafficCar* car : traffic->cars()) {
    float x = car->transform().position().x;
    EXPECT_EQ(car->oncoming, x < 0);
    oncoming += car->oncoming;
  }
  // Wide limits on purpose: of 40 cars, 6 to 34 may be oncoming, so the test asks for a mix and
  // not for an exact split.
  EXPECT_GT(oncoming, 5);
  EXPECT_LT(oncoming, 35);
  EXPECT_TRUE(f.race.tracker()->onOncomingSide) << "the player starts on the left";
  f.race.vehicle()->externalInput = true;
  f.race.vehicle()->setSpeedKmh(80);
  f.race.vehicle()->gas = 1;
  f.frames(30);
  EXPECT_GT(f.race.tracker()->opposite, 0);
}

TEST(TimeTrial, RunningOutOfTimeEndsTheRaceWithoutACrash) {
  test::RaceFixture f({.mode = RaceDirector::TimeTrial});
  // The starting allowance and the running clock are set to the same value, so the race begins
  // with 3 s whichever of them the director uses.
  f.race.director->timeTrialSeconds = 3;
  f.race.director->timeLeft = 3;
  f.frames(2);
  PlayerTracker* tracker = f.race.tracker();
  tracker->force(PlayerTracker::Stat::Distance, 1.05f);  // past the first checkpoint
  f.frames(2);
  EXPECT_NEAR(f.race.director->timeLeft, 3 + f.race.director->checkpointSeconds, 0.1);
  // Gives the distance back to the tracker once the checkpoint has been paid out.
  tracker->releaseForced();
  // Not over after 22 s but over after 23.5 s: without the checkpoint's extra time the clock would
  // have run out after 3 s.
  f.seconds(22);
  EXPECT_FALSE(f.race.director->raceEnded);
  f.seconds(1.5);
  EXPECT_TRUE(f.race.director->raceEnded);
  EXPECT_EQ(f.race.director->timeLeft, 0);
  EXPECT_FALSE(f.flags.gameOver);
  EXPECT_FALSE(tracker->crashed);
  tracker->crash();
  EXPECT_FALSE(f.flags.gameOver) << "a race that is over cannot crash";
  f.seconds(1.2);
  EXPECT_TRUE(f.race.director->gameOverCanvas->activeSelf());
}

}  // namespace
}  // namespace ot
