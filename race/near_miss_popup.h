#pragma once
#include "platform/engine/component.h"

namespace ot {

class RaceDirector;
class Text;

// Flashes "+NEAR MISS $ N" over the race for a moment each time the player's car earns a
// near miss, N being the cash it paid. It counts on the unscaled clock, so a pause right
// after a close call neither hides nor freezes it.
class NearMissPopup : public Component {
 public:
  static constexpr float kShownSeconds = 1.2f;

  std::string_view className() const override { return "NearMissPopup"; }
  void inspect(Inspector& in) override;
  void start() override;
  void update() override;

  RaceDirector* director = nullptr;
  Text* label = nullptr;

 private:
  void show();

  int seenNearMisses_ = 0;
  float shownFor_ = -1;  // < 0: hidden
};

}  // namespace ot
