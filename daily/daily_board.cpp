#include "daily/daily_board.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "daily/daily_road.h"
#include "daily/ghost_store.h"
#include "platform/definitions/save_keys.h"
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
  if (!std::isfinite(score)) return "0";
  return std::to_string(static_cast<long long>(std::clamp(std::floor(score), -1e15f, 1e15f)));
}

void show(Text* label, const std::string& text) {
  if (label && label->text != text) label->text = text;
}

}  // namespace

void DailyBoard::inspect(Inspector& in) {
  Component::inspect(in);
  in.field("roadLabel", roadLabel);
  in.field("bestLabel", bestLabel);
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
}

}  // namespace ot
