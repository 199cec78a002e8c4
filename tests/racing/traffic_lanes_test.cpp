#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/racing/traffic_car.h"
#include "platform/racing/traffic_lanes.h"

namespace ot {
namespace {

struct CarAt {
  int lane;
  bool oncoming;
  float z;
};

// Cars by pool index, as the traffic keeps them.
struct Pool {
  explicit Pool(const std::vector<CarAt>& cars) {
    for (const CarAt& at : cars) {
      owned.push_back(std::make_unique<TrafficCar>());
      owned.back()->lane = at.lane;
      owned.back()->oncoming = at.oncoming;
      raw.push_back(owned.back().get());
      positions.push_back({0, 0, at.z});
    }
    lanes.update(raw, positions);
  }
  std::vector<size_t> ahead(size_t car, float reach = 14) const {
    std::vector<size_t> seen;
    float direction = raw[car]->oncoming ? -1.0f : 1.0f;
    lanes.forEachAhead(car, direction, reach, [&](size_t other) { seen.push_back(other); });
    return seen;
  }

  std::vector<std::unique_ptr<TrafficCar>> owned;
  std::vector<TrafficCar*> raw;
  std::vector<Vec3> positions;
  TrafficLanes lanes;
};

using Cars = std::vector<size_t>;

TEST(TrafficLanes, ACarSeesOnlyTheCarsAheadInItsOwnLaneAndDirectionWithinReach) {
  Pool pool({{0, false, 100},   // 0
             {0, false, 110},   // 1: 10 m ahead of 0
             {0, false, 105},   // 2: between them
             {1, false, 104},   // 3: the next lane
             {0, true, 103},    // 4: the same lane number, oncoming
             {0, false, 114},   // 5: exactly 14 m ahead of 0: out of reach
             {0, false, 100},   // 6: level with 0: not ahead
             {0, true, 95},     // 7: 8 m ahead of 4 as oncoming cars go
             {0, true, 110}});  // 8: 7 m behind 4
  struct Case {
    size_t car;
    Cars ahead;
  };
  for (const Case& c : {Case{0, {2, 1}}, Case{6, {2, 1}}, Case{2, {1, 5}}, Case{1, {5}}, Case{3, {}}, Case{4, {7}},
                        Case{8, {4}}, Case{7, {}}})
    EXPECT_EQ(pool.ahead(c.car), c.ahead) << "car " << c.car;
}

TEST(TrafficLanes, OrderFollowsTheCarsAsTheyPassAndMove) {
  Pool pool({{0, false, 100}, {0, false, 110}, {0, false, 120}});
  EXPECT_EQ(pool.ahead(0, 30), (Cars{1, 2}));
  pool.positions[0].z = 115;  // car 0 has overtaken car 1
  pool.lanes.update(pool.raw, pool.positions);
  EXPECT_EQ(pool.ahead(1, 30), (Cars{0, 2}));
  EXPECT_EQ(pool.ahead(0, 30), (Cars{2}));
  pool.raw[2]->lane = 2;  // recycled into another lane
  pool.lanes.move(2, 2, false, 130);
  EXPECT_EQ(pool.ahead(1, 30), (Cars{0}));
  pool.raw[1]->lane = 2;  // a lane changed behind the index's back is found on the next update
  pool.lanes.update(pool.raw, pool.positions);
  EXPECT_EQ(pool.ahead(1, 30), (Cars{2}));
  EXPECT_EQ(pool.ahead(0, 30), Cars{});
}

TEST(TrafficLanes, ALaneIsNearlyFullOnlyForOtherCarsStrictlyInsideTheGap) {
  Pool pool({{1, false, 200}, {1, false, 240}, {2, true, 220}});
  struct Case {
    int lane;
    bool oncoming;
    float z;
    size_t self;
    bool near;
  };
  const Case cases[] = {
      {1, false, 210, 9, true},                              // 10 m from car 0
      {1, false, 218, 9, false},                             // exactly 18 m from car 0, 22 from car 1
      {1, false, 182, 9, false},                             // exactly 18 m behind car 0
      {1, false, 183, 9, true},  {1, false, 200, 0, false},  // only itself there
      {1, false, 238, 0, true},                              // car 1, not itself
      {2, false, 220, 9, false},                             // car 2 drives the other way
      {2, true, 225, 9, true},   {3, false, 200, 9, false},  // a lane nobody drives
  };
  for (const Case& c : cases)
    EXPECT_EQ(pool.lanes.anyNear(c.lane, c.oncoming, c.z, 18, c.self), c.near)
        << "lane " << c.lane << (c.oncoming ? " oncoming" : "") << " z " << c.z;
}

}  // namespace
}  // namespace ot
