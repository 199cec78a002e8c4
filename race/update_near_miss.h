#pragma once
#include "platform/engine/component.h"

namespace ot {

class PlayerTracker;
class TrafficCar;

// The trigger volume around the player's car: a traffic car leaving it while its near-miss
// allowance is set counts as one near miss.
class Update_NearMiss : public Component {
 public:
  std::string_view className() const override { return "Update_NearMiss"; }
  void inspect(Inspector& in) override;
  void start() override;
  void onTriggerExit(BoxCollider& other) override;

  PlayerTracker* playerHandler = nullptr;
  TrafficCar* temp = nullptr;
};

}  // namespace ot
