#pragma once
#include <functional>
#include <optional>
#include <vector>

#include "platform/definitions/race_modes.h"
#include "platform/engine/component.h"
#include "platform/engine/handle.h"
#include "platform/engine/random.h"
#include "platform/racing/traffic_lanes.h"

namespace ot {

class Scene;
class PlayerTracker;
class TrafficCar;
class VehicleController;

// Builds one traffic car model under `parent` (a style index picks its look).
using TrafficPrefab = std::function<GameObject*(Scene& scene, GameObject* parent, int style)>;

// Keeps a pool of traffic cars around the player's car: one-way traffic in the player's
// direction, or two-way with oncoming lanes on the left. Cars left behind are recycled
// ahead with a fresh near-miss allowance. Seeded: the same seed gives the same traffic.
class TrafficManager : public Component {
 public:
  std::string_view className() const override { return "TrafficManager"; }
  void inspect(Inspector& in) override;
  void start() override;
  void fixedUpdate() override;

  TrafficPrefab prefab;
  int styles = 6;
  int carCount = 40;
  int lanesPerDirection = 3;
  float laneWidth = 3.6f;  // metres
  float spawnAhead = 420;  // metres ahead of the player where cars appear
  float keepBehind = 60;   // metres behind the player before a car is recycled
  int mode = modes::OneWay;
  // A race of its own seed draws its traffic from its own generator; without one the traffic
  // draws from the engine's.
  std::optional<uint64_t> seed;

  float laneCentre(int lane, bool oncoming) const;
  bool twoWay() const { return mode == modes::TwoWay; }
  // How far either side of the road's centre line the tarmac goes.
  float roadHalfWidth() const;
  const std::vector<TrafficCar*>& cars() const { return cars_; }
  // A crashed car stops for good (until recycled), and the cars behind it stop for it.
  void knockOut(TrafficCar& car);

 private:
  Random& random();
  void ensurePool();
  GameObject* buildCar(int index);
  void findCars();
  void place(size_t car, float fromZ, float toZ);
  void followLeaders();
  void recycle();

  std::vector<TrafficCar*> cars_;
  std::vector<float> desiredKmh_;
  std::vector<Vec3> carPositions_;  // world positions, read once per step
  TrafficLanes lanes_;
  std::optional<Random> ownRandom_;
  Handle<GameObject> player_;
  // The player's components read every step.
  Handle<PlayerTracker> playerTracker_;
  Handle<VehicleController> playerVehicle_;
};

}  // namespace ot
