#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/leaderboard_reader.h"
#include "platform/engine/math.h"

namespace ot {

class Button;
class Text;

// The `count` rows centred on the player's own, or the first ones when it is not there.
std::vector<LeaderboardRow> rowsAroundOwn(const std::vector<LeaderboardRow>& rows, size_t count);

// The LEADERBOARD screen: today's top and the player's neighbourhood (their row marked),
// each row a run to race as the ghost. Picking one fetches its recording, keeps it for the
// day when it is a run of today's road and starts today's run against it. Answers may land
// after the menu has gone, so they go to a shared slot, taken up each frame.
class LeaderboardScreen : public Component {
 public:
  // Rows a finger can pick on a phone: the top five, and the player's row amid its
  // nearest neighbours.
  static constexpr size_t kTopRows = 5;
  static constexpr size_t kNearRows = 5;

  std::string_view className() const override { return "LeaderboardScreen"; }
  void inspect(Inspector& in) override;
  void update() override;

  // Asks for today's board; the rows empty meanwhile.
  void open();
  // Slot 0..kTopRows-1 is the top, then the player's neighbourhood.
  void pickRow(size_t slot);
  // The player's own best drives again as the ghost.
  void MyGhostButton();

  // Scene set-up: kTopRows + kNearRows rows, their captions showing the runs.
  std::vector<Button*> rows;
  Text* statusLabel = nullptr;
  Text* ghostLabel = nullptr;
  Color rowColor;
  Color ownRowColor;

  std::string status;  // "LOADING", the board's trouble, or a hint over the rows
  bool picking = false;

 private:
  struct Landed {
    std::optional<LeaderboardPage> page;
    std::optional<LeaderboardGhost> ghost;
  };
  void showPage(const LeaderboardPage& page);
  void showRows(const std::vector<LeaderboardRow>& list, size_t first, size_t count);
  void raceGhost(const LeaderboardGhost& ghost);
  void showStatus(std::string text);
  void showGhostChoice();

  std::shared_ptr<Landed> landed_ = std::make_shared<Landed>();
  std::vector<int64_t> slotRanks_;
};

}  // namespace ot
