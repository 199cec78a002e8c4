#pragma once
#include <vector>

#include "platform/engine/component.h"

namespace ot {

class Image;
class RaceDirector;

// Near top speed, thin light streaks race past the edges of the view, outwards from its
// middle; below that speed they are hidden. They run on the race's clock, so a pause holds
// them still.
class SpeedStreaks : public Component {
 public:
  static constexpr float kFromShare = 0.8f;  // of the top speed

  std::string_view className() const override { return "SpeedStreaks"; }
  void inspect(Inspector& in) override;
  void update() override;

  RaceDirector* director = nullptr;
  std::vector<Image*> streaks;
  float strength = 0;  // 0 hidden .. 1 at top speed

 private:
  double clock_ = 0;
};

}  // namespace ot
