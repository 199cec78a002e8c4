#include "daily/daily_board.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "daily/daily_road.h"
#include "daily/ghost_store.h"
#include "platform/definitions/save_keys.h"
#include "platform/engine/application.h"
#include "platform/engine/engine.h"
#include "platform/engine/inspector.h"
#include "platform/engine/text.h"
#include "platform/store/save_store.h"

namespace ot {

namespace {

constexpr std::array<const char*, 3> kModeNames{"ONE WAY", "TWO WAY", "TIME TRIAL"};

// Scores come from the save store, which a player can edit: anything not a plain number
// shows as 0.
std::string wholeNumber(float score) {
  // Must precede the cast: clamp lets NaN through, and converting NaN to an integer is undefined.
  if (!std::isfinite(score)) return "0";
  return std::to_string(static_cast<long long>(std::clamp(std::floor(score), -1e15f, 1e15f)));
}

// Assigns only on a change, and accepts a missing label.
void show(Text* label, const std::string& text) {
  if (label && label->text != text) label->text = text;
}

}  // namespace

void DailyBoard::inspect(Inspector& in) {
  Component::inspect(in);
  in.field("roadLabel", roadLabel);
  in.field("bestLabel", bestLabel);
  in.field("rankLabel", rankLabel);
}

void DailyBoard::update() {
  daily::DailyRoad road = daily::dailyRoad(engine().clock().now());
  auto environment = static_cast<size_t>(road.environment - 1);
  std::string name =
      environment < roadNames.size() ? roadNames[environment] : "ROAD " + std::to_string(road.environment);
  // The daily run opens its road for the day even when the player has not unlocked it.
  bool unlocked = road.environment == 1 || engine().prefs().getInt(keys::envUnlocked(road.environment)) == 1;
  show(roadLabel,
       name + ", " + kModeNames[static_cast<size_t>(road.mode) % kModeNames.size()] + (unlocked ? "" : ", TODAY ONLY"));
  show(bestLabel, "BEST TODAY " + wholeNumber(daily::dailyBest(engine().prefs(), road.day)) + "   ALL DAYS " +
                      wholeNumber(daily::dailyBestEver(engine().prefs())));
  // A frame missed means the screen was hidden and shows again.
  int64_t frame = engine().time().frameCount();
  if (frame != lastFrame_ + 1) askRank(road.day);
  lastFrame_ = frame;
  showRank(road.day);
}

void DailyBoard::askRank(int day) {
  LeaderboardReader* reader = engine().application().leaderboardReader();
  if (leaderboardButton) leaderboardButton->setActive(reader != nullptr);
  if (!reader) return;
  SaveStore& prefs = engine().prefs();
  // The save outlives the answer, which may come after the menu has gone.
  reader->readPage(day, 1, [&prefs, day](const LeaderboardPage& page) {
    if (!page.error.empty() || !page.reached) return;
    page.ownRank > 0 ? prefs.setInt(keys::dailyRank(day), static_cast<int>(page.ownRank))
                     : prefs.deleteKey(keys::dailyRank(day));
  });
}

// The rank kept for the day: the save is the player's to edit, so only a plain rank shows.
void DailyBoard::showRank(int day) {
  int rank = engine().prefs().getInt(keys::dailyRank(day));
  show(rankLabel, rank > 0 ? "RANK " + std::to_string(rank) : "");
}

}  // namespace ot
