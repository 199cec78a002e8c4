/*
 * Keeps one picked run per day as two save entries, the encoded recording and its player's name.
 * The recording's key alone decides whether a pick exists, and the name is read only after that
 * check. A recording is decoded and checked when it is picked, and again each time it is loaded.
 */
#include "daily/board_ghost.h"

#include "platform/definitions/save_keys.h"
#include "platform/engine/log.h"
#include "platform/store/save_store.h"

namespace ot::daily {

namespace {

// At least one sample is required because the ghost car is first placed from the front one.
bool isRunOf(const RunRecording& run, const DailyRoad& road) {
  return run.day == road.day && run.race.mode == road.mode && run.race.seed == road.seed && !run.samples.empty();
}

}  // namespace

std::string pickBoardGhost(SaveStore& prefs, const DailyRoad& today, const std::string& name,
                           const std::string& recording) {
  std::string why;
  std::optional<RunRecording> run = decodeRecording(recording, why);
  if (!run) return "THAT RUN DOES NOT READ";
  if (!isRunOf(*run, today)) return "THAT RUN IS NOT OF TODAY'S ROAD";
  prefs.setString(keys::dailyBoardGhost(today.day), recording);
  prefs.setString(keys::dailyBoardGhostName(today.day), name);
  return "";
}

void forgetBoardGhost(SaveStore& prefs, int day) {
  prefs.deleteKey(keys::dailyBoardGhost(day));
  prefs.deleteKey(keys::dailyBoardGhostName(day));
}

std::optional<BoardGhost> boardGhostFor(const SaveStore& prefs, Log& log, const RaceKey& race, int today) {
  std::string key = keys::dailyBoardGhost(today);
  if (!prefs.hasKey(key)) return std::nullopt;
  std::string why;
  std::optional<RunRecording> run = decodeRecording(prefs.getString(key), why);
  if (!run) log.error("Ghost recording " + key + " ignored: " + why);
  // A readable run of another race or day is dropped without a log line, and its entry stays in
  // the save.
  if (!run || run->race != race || run->day != today || run->samples.empty()) return std::nullopt;
  return BoardGhost{std::move(*run), boardGhostName(prefs, today)};
}

std::string boardGhostName(const SaveStore& prefs, int day) {
  return prefs.hasKey(keys::dailyBoardGhost(day)) ? prefs.getString(keys::dailyBoardGhostName(day)) : "";
}

}  // namespace ot::daily
