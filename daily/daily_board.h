#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/component.h"

namespace ot {

class Text;

// The game-mode screen's card of today's daily run: its road and mode (and "today only"
// when the road is not one the player has unlocked), the day's best and the best of all
// days, refreshed each frame so a new day shows at once; with a leaderboard server, the
// player's rank on today's board, asked each time the screen shows and kept in the save for
// the day, so it still shows off-line.
class DailyBoard : public Component {
 public:
  std::string_view className() const override { return "DailyBoard"; }
  void inspect(Inspector& in) override;
  void update() override;

  std::vector<std::string> roadNames;  // environment e at e - 1
  Text* roadLabel = nullptr;
  Text* bestLabel = nullptr;
  Text* rankLabel = nullptr;
  GameObject* leaderboardButton = nullptr;  // shown only with a server

 private:
  void askRank(int day);
  void showRank(int day);

  int64_t lastFrame_ = -1;
};

}  // namespace ot
