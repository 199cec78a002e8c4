/*
 * Keeps two views of the same cars in step: each lane's entries sorted by z, and for each car the
 * lane and index of its entry. A whole-pool update refreshes positions and sorts afterwards, while
 * a single move takes the car out and inserts it in order. Lanes are added on first use and not
 * removed, so stored lane indexes stay valid.
 */
#include "platform/racing/traffic_lanes.h"

#include <algorithm>

#include "platform/racing/traffic_car.h"

namespace ot {

size_t TrafficLanes::laneFor(int number, bool oncoming) {
  for (size_t i = 0; i < lanes_.size(); ++i)
    if (lanes_[i].number == number && lanes_[i].oncoming == oncoming) return i;
  lanes_.push_back({number, oncoming, {}});
  return lanes_.size() - 1;
}

// Most cars stay in their lane from step to step: look there before searching.
size_t TrafficLanes::laneOf(size_t car, const TrafficCar& c) {
  size_t kept = places_[car].lane;
  if (kept != kNowhere && lanes_[kept].number == c.lane && lanes_[kept].oncoming == c.oncoming) return kept;
  return laneFor(c.lane, c.oncoming);
}

void TrafficLanes::update(const std::vector<TrafficCar*>& cars, const std::vector<Vec3>& positions) {
  places_.resize(cars.size());
  for (size_t car = 0; car < cars.size(); ++car) {
    const TrafficCar* c = cars[car];
    size_t lane = c ? laneOf(car, *c) : kNowhere;
    if (places_[car].lane != lane) {
      // Removal goes by stored index, so it works while the z values are out of order. The car is
      // then appended at the end, and the sort below brings it into place.
      take(car);
      if (lane != kNowhere) {
        places_[car] = {lane, lanes_[lane].cars.size()};
        lanes_[lane].cars.push_back({positions[car].z, car});
      }
    } else if (lane != kNowhere) {
      lanes_[lane].cars[places_[car].index].z = positions[car].z;
    }
  }
  for (size_t lane = 0; lane < lanes_.size(); ++lane) {
    std::vector<Entry>& entries = lanes_[lane].cars;
    // Insertion sort: the order of the last step is nearly right.
    for (size_t i = 1; i < entries.size(); ++i)
      for (size_t k = i; k > 0 && entries[k].z < entries[k - 1].z; --k) std::swap(entries[k], entries[k - 1]);
    // The swaps above leave the stored indexes stale, so the whole lane is renumbered.
    renumber(lane, 0);
  }
}

void TrafficLanes::move(size_t car, int lane, bool oncoming, float z) {
  if (car >= places_.size()) places_.resize(car + 1);
  // Without this the car would have entries in two places.
  take(car);
  insert(car, laneFor(lane, oncoming), z);
}

bool TrafficLanes::anyNear(int lane, bool oncoming, float z, float gap, size_t self) const {
  for (const Lane& l : lanes_) {
    if (l.number != lane || l.oncoming != oncoming) continue;
    // The distance from z only grows along the lane: skip those too far behind, then look
    // until one is too far ahead.
    auto first = std::partition_point(l.cars.begin(), l.cars.end(), [&](const Entry& e) { return e.z - z <= -gap; });
    // With z 100 and gap 18, entries from just above 82 to just below 118 count, so a car exactly
    // 18 away is not near.
    for (auto it = first; it != l.cars.end() && it->z - z < gap; ++it)
      if (it->car != self) return true;
    return false;
  }
  return false;
}

void TrafficLanes::take(size_t car) {
  Place& at = places_[car];
  if (at.lane == kNowhere) return;
  std::vector<Entry>& entries = lanes_[at.lane].cars;
  entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(at.index));
  // Copied first, because clearing the place also clears what renumber needs.
  size_t lane = at.lane;
  size_t from = at.index;
  at = {};
  renumber(lane, from);
}

void TrafficLanes::insert(size_t car, size_t lane, float z) {
  std::vector<Entry>& entries = lanes_[lane].cars;
  // Needs a sorted lane; a car with an equal z goes after those already there.
  auto at = std::upper_bound(entries.begin(), entries.end(), z, [](float v, const Entry& e) { return v < e.z; });
  size_t index = static_cast<size_t>(at - entries.begin());
  entries.insert(at, {z, car});
  renumber(lane, index);
}

void TrafficLanes::renumber(size_t lane, size_t from) {
  const std::vector<Entry>& entries = lanes_[lane].cars;
  for (size_t k = from; k < entries.size(); ++k) places_[entries[k].car] = {lane, k};
}

}  // namespace ot
