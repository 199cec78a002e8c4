#pragma once
#include <optional>
#include <vector>

#include "platform/engine/component.h"

namespace ot {

class BoxCollider;
class TrafficCar;
class VehicleController;

// The race statistics of the player's car. Units: speed km/h, distance km, score points,
// near misses a count, highSpeed seconds driven above kHighSpeedKmh, opposite seconds
// driven on the oncoming side of a two-way road above kOppositeMinKmh.
class PlayerTracker : public Component {
 public:
  static constexpr float kHighSpeedKmh = 100;
  static constexpr float kOppositeMinKmh = 50;
  static constexpr float kNearMissBonus = 100;  // score points per near miss
  enum class Stat { Speed, Distance, Score, NearMisses, HighSpeed, Opposite };

  std::string_view className() const override { return "PlayerTracker"; }
  void inspect(Inspector& in) override;
  void start() override;
  void fixedUpdate() override;

  float speed = 0;
  float distance = 0;
  float score = 0;
  int nearMisses = 0;
  float highSpeed = 0;
  float opposite = 0;
  bool onOncomingSide = false;  // set by the traffic of a two-way road
  bool raceEnded = false;       // statistics stop changing
  bool crashed = false;         // the race ended in a crash (the director polls it)

  // A traffic car passed close: count it, with a bonus, sound and a pop-up, when the car
  // is faster than the kit's near-miss speed.
  void registerNearMiss();
  // The player's car hit traffic (`struck`, when known) hard enough to end the race.
  void crash(TrafficCar* struck = nullptr);

  // The console's `tracker set`: the value holds until release.
  void force(Stat stat, float value);
  void releaseForced();

 private:
  void applyForced();
  void accumulate(float dt);
  TrafficCar* trafficTouched();
  std::vector<BoxCollider*> ownColliders_;
  void play(const std::string& clip);
  VehicleController* vehicle_ = nullptr;
  std::optional<float> forced_[6];
};

}  // namespace ot
