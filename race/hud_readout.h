#pragma once
#include "platform/engine/component.h"
#include "race/number_label.h"

namespace ot {

class RaceDirector;
class Text;

// Writes the player tracker's speed, distance and score, and the time-trial clock, into the
// race HUD's labels every frame.
class HudReadout : public Component {
 public:
  std::string_view className() const override { return "HudReadout"; }
  void inspect(Inspector& in) override;
  void update() override;

  RaceDirector* director = nullptr;
  Text* speedLabel = nullptr;
  Text* distanceLabel = nullptr;
  Text* scoreLabel = nullptr;
  Text* timeLabel = nullptr;

 private:
  NumberLabel speed_{"%.0f", 0};
  NumberLabel distance_{"%.2f KM", 2};
  NumberLabel score_{"%.0f", 0};
  NumberLabel time_{"%.1f", 1};
};

}  // namespace ot
