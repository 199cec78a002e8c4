/*
 * Adds console commands that steer a race from a script: driving by bot, forcing statistics,
 * causing a crash and starting the daily run. The handlers look up the live player tracker each
 * time they need it, because races come and go while the console stays. They answer with an empty
 * string on success and with the error text otherwise.
 */
#include "app/racing_commands.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <map>

#include "app/console/console.h"
#include "app/game_session.h"
#include "daily/daily_run.h"
#include "platform/racing/player_tracker.h"
#include "platform/racing/race_bot.h"
#include "platform/racing/traffic_car.h"
#include "platform/racing/vehicle_controller.h"

namespace ot {

namespace {

// Returns the first live tracker, or null when there is none, as may happen outside a race;
// callers must check.
PlayerTracker* findTracker(const Console& console) {
  for (Component* c : console.reader().liveComponents("PlayerTracker"))
    if (auto* tracker = dynamic_cast<PlayerTracker*>(c)) return tracker;
  return nullptr;
}

// Accepts text only if all of it is one finite number: "1e3" gives 1000, "5km" is refused. The
// isfinite test is needed because from_chars also reads "inf" and "nan".
bool parseNumber(const std::string& text, float& out) {
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return ec == std::errc() && end == text.data() + text.size() && std::isfinite(out);
}

std::string autopilot(Console& console, const std::vector<Token>& a) {
  if (a.size() != 1 || (a[0].text != "on" && a[0].text != "off")) return "autopilot needs on or off";
  PlayerTracker* tracker = findTracker(console);
  auto* vehicle = tracker ? tracker->getComponent<VehicleController>() : nullptr;
  if (!vehicle) return "no player car";
  bool on = a[0].text == "on";
  // The bot is added the first time it is switched on and afterwards only enabled or disabled, so
  // repeated "on" commands do not stack up bots. "off" without a bot adds none.
  auto* bot = vehicle->getComponent<RaceBot>();
  if (!bot && on) bot = vehicle->gameObject().addComponent<RaceBot>();
  if (bot) bot->setEnabled(on);
  // Set together with the bot's state, so the car takes outside input exactly while the bot is
  // enabled.
  vehicle->externalInput = on;
  return "";
}

std::string trackerCommand(Console& console, const std::vector<Token>& a) {
  static const std::map<std::string, PlayerTracker::Stat> kStats = {
      {"speed", PlayerTracker::Stat::Speed},         {"distance", PlayerTracker::Stat::Distance},
      {"score", PlayerTracker::Stat::Score},         {"nearMisses", PlayerTracker::Stat::NearMisses},
      {"highSpeed", PlayerTracker::Stat::HighSpeed}, {"opposite", PlayerTracker::Stat::Opposite},
  };
  PlayerTracker* tracker = findTracker(console);
  if (a.size() == 1 && a[0].text == "release") {
    if (!tracker) return "no player tracker";
    tracker->releaseForced();
    return "";
  }
  // Two words, such as "set speed", fit the registered range of one to three but are refused here.
  // The words are checked before the tracker, so a typing mistake is reported even when no race is
  // running.
  if (a.size() != 3 || a[0].text != "set") return "tracker set STAT VALUE or tracker release";
  auto stat = kStats.find(a[1].text);
  if (stat == kStats.end()) return "unknown statistic " + a[1].text;
  float value = 0;
  if (!parseNumber(a[2].text, value)) return "bad number";
  if (!tracker) return "no player tracker";
  tracker->force(stat->second, value);
  return "";
}

// Brings the nearest traffic car into contact with the player's car, then lets the crash
// take its ordinary course.
std::string crash(Console& console) {
  PlayerTracker* tracker = findTracker(console);
  if (!tracker) return "no player car";
  // Copied before any car moves; both the distances and the new place of the car are measured from
  // this point.
  Vec3 at = tracker->transform().position();
  TrafficCar* nearest = nullptr;
  float best = std::numeric_limits<float>::max();
  for (Component* c : console.reader().liveComponents("TrafficCar")) {
    auto* car = dynamic_cast<TrafficCar*>(c);
    // Inactive cars are passed over, since they take no part in the scene.
    if (!car || !car->gameObject().activeInHierarchy()) continue;
    float d = (car->transform().position() - at).length();
    if (d < best) {
      best = d;
      nearest = car;
    }
  }
  if (!nearest) return "no traffic car";
  // The car takes the player's x and y and sits half a car length further along z. With a kLength
  // of 4 and the player at z 100, its position becomes z 102. It must be moved before crash is
  // called, so that the tracker meets it at the place of contact.
  nearest->transform().setPosition({at.x, at.y, at.z + TrafficCar::kLength / 2});
  tracker->crash(nearest);
  return "";
}

}  // namespace

// The handlers hold the console by reference, so it must stay at the same address for as long as
// they can be called.
void addRacingCommands(Console& console) {
  auto pilot = [&console](const std::vector<Token>& a) { return autopilot(console, a); };
  auto tracker = [&console](const std::vector<Token>& a) { return trackerCommand(console, a); };
  auto crashNow = [&console](const std::vector<Token>&) { return crash(console); };
  auto dailyRun = [&console](const std::vector<Token>&) {
    daily::startDailyRun(console.session().engine());
    return std::string();
  };
  // clang-format off
  console.addCommand({"autopilot", {{"on|off", "the race bot drives the player's car (on) or hands it back (off)"}},
                      {1, 1}, pilot});
  console.addCommand({"tracker", {{"set STAT VALUE", "force a player-tracker statistic (speed, distance, score, "
                                                     "nearMisses, highSpeed, opposite); holds until tracker release"},
                                  {"release", "let the player tracker count for itself again"}},
                      {1, 3}, tracker});
  console.addCommand({"crash", {{"", "the player's car hits the nearest traffic car"}}, {0, 0}, crashNow});
  console.addCommand({"daily", {{"", "start today's daily run (by the local clock) with the chosen car"}}, {0, 0},
                      dailyRun});
  // clang-format on
}

}  // namespace ot
