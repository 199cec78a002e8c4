#pragma once
#include <vector>

#include "platform/engine/component.h"

namespace ot {

// Keeps a short stretch of road and scenery around the player's car by moving each segment
// that falls behind to the front, so an endless road needs only a few objects.
class RoadLooper : public Component {
 public:
  std::string_view className() const override { return "RoadLooper"; }
  void inspect(Inspector& in) override;
  void lateUpdate() override;

  std::vector<GameObject*> segments;  // consecutive, segmentLength apart along +z
  float segmentLength = 40;
  float keepBehind = 60;  // metres behind the car a segment may reach before it moves ahead
  int moves = 0;
};

}  // namespace ot
