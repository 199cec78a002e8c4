#pragma once
#include <cstddef>
#include <vector>

#include "platform/engine/math.h"

namespace ot {

class TrafficCar;

// The traffic cars of each lane, kept sorted along the road, so a car finds the cars near it
// in its own lane without looking at every other car. Cars are known by their index in the
// traffic's pool; a lane is a lane number and a direction.
class TrafficLanes {
 public:
  // Every car's lane and world position, index by index. Cars seldom pass each other within
  // a lane, so re-sorting the order of the last call is close to linear.
  void update(const std::vector<TrafficCar*>& cars, const std::vector<Vec3>& positions);
  // One car moved (recycled ahead, perhaps into another lane).
  void move(size_t car, int lane, bool oncoming, float z);

  // Visits, nearest first, the cars of `car`'s lane that are ahead of it (further along
  // `direction`, +1 or -1) by more than 0 and less than `reach` metres.
  template <class Visit>
  void forEachAhead(size_t car, float direction, float reach, Visit visit) const;
  // Some car other than `self` in the lane lies closer than `gap` to z.
  bool anyNear(int lane, bool oncoming, float z, float gap, size_t self) const;

 private:
  struct Entry {
    float z;
    size_t car;
  };
  struct Lane {
    int number;
    bool oncoming;
    std::vector<Entry> cars;  // by z, ascending
  };
  static constexpr size_t kNowhere = static_cast<size_t>(-1);
  struct Place {
    size_t lane = kNowhere;
    size_t index = 0;
  };

  size_t laneFor(int number, bool oncoming);
  size_t laneOf(size_t car, const TrafficCar& c);
  void take(size_t car);
  void insert(size_t car, size_t lane, float z);
  void renumber(size_t lane, size_t from);

  std::vector<Lane> lanes_;
  std::vector<Place> places_;  // by car
};

template <class Visit>
void TrafficLanes::forEachAhead(size_t car, float direction, float reach, Visit visit) const {
  const Place& at = places_[car];
  if (at.lane == kNowhere) return;
  const std::vector<Entry>& cars = lanes_[at.lane].cars;
  const float z = cars[at.index].z;
  // Along the lane `ahead` only grows, so the walk stops at the first car out of reach.
  auto look = [&](size_t k) {
    float ahead = (cars[k].z - z) * direction;
    if (ahead >= reach) return false;
    if (ahead > 0) visit(cars[k].car);
    return true;
  };
  if (direction > 0) {
    for (size_t k = at.index + 1; k < cars.size(); ++k)
      if (!look(k)) break;
  } else {
    for (size_t k = at.index; k > 0; --k)
      if (!look(k - 1)) break;
  }
}

}  // namespace ot
