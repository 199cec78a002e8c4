#pragma once
#include <string>
#include <vector>

#include "platform/engine/component.h"

namespace ot {

class Text;

// The game-mode screen's card of today's daily run: its road and mode (and "today only"
// when the road is not one the player has unlocked), the day's best and the best of all
// days, refreshed each frame so a new day shows at once.
class DailyBoard : public Component {
 public:
  std::string_view className() const override { return "DailyBoard"; }
  void inspect(Inspector& in) override;
  void update() override;

  std::vector<std::string> roadNames;  // environment e at e - 1
  Text* roadLabel = nullptr;
  Text* bestLabel = nullptr;
};

}  // namespace ot
