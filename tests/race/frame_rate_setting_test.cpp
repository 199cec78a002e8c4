/*
 * Checks that the saved frame rate choice decides how often the game draws, and that drawing less
 * often does not change the race. A table covers the choice itself. The second test then plays the
 * same seeded race at two rates, notes the state at moments both rates reach, and compares the
 * notes as text.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "platform/definitions/frame_rates.h"
#include "platform/definitions/save_keys.h"
#include "platform/racing/player_tracker.h"
#include "platform/racing/race_director.h"
#include "platform/racing/traffic_car.h"
#include "platform/racing/traffic_manager.h"
#include "race/seeded_race.h"
#include "scenes/build_list.h"
#include "support/engine_fixture.h"

namespace ot {
namespace {

TEST(FrameRateSetting, TheSavedChoiceSetsTheDrawingRate) {
  struct Case {
    bool saved;
    int choice, gameTarget, displayRefresh, rate;
  };
  // A known saved choice wins over the game's target: the smooth choice gives 60 although the
  // target is 30. Following the display gives 144 when it reports 144, and 60 when it reports 0.
  const Case cases[] = {
      {false, 0, 60, 144, 60},                         // no choice: the game's own target
      {false, 0, 0, 144, frameRates::kFallback},       // nor a target
      {true, frameRates::kBatterySaver, 60, 144, 30},  //
      {true, frameRates::kSmooth, 30, 144, 60},        //
      {true, frameRates::kDisplayRefresh, 60, 144, 144},
      {true, frameRates::kDisplayRefresh, 60, 0, 60},  // a display that does not say
      {true, 45, 60, 144, 60},                         // a value no button writes
  };
  for (const Case& c : cases) {
    auto prefs = SaveStore::openInMemory();
    // With saved false the key stays absent, which is not the same as a stored 0.
    if (c.saved) prefs->setInt(keys::kFrameRate, c.choice);
    EXPECT_EQ(frameRates::renderRate(*prefs, c.gameTarget, c.displayRefresh), c.rate)
        << "choice " << c.choice << " target " << c.gameTarget << " display " << c.displayRefresh;
  }
}

constexpr int kSampleRate = 30;  // both rates draw a frame at each 1/30 s
constexpr double kRaceSeconds = 20;

struct PacedRace {
  int framesDrawn = 0;
  std::vector<std::string> samples;  // tracker statistics and car positions every 1/30 s
};

// Writes numbers with %a, which prints a float exactly in hexadecimal, so two equal strings mean
// equal values without any rounding. The text grows with the number of traffic cars, so a car too
// many or too few shows as well.
std::string sample(const GameObject& car, const TrafficManager& traffic) {
  const auto* t = car.getComponent<PlayerTracker>();
  char line[200];
  Vec3 p = car.transform().position();
  std::snprintf(line, sizeof line, "%a %a %a %a %a %d %d | %a %a", t->speed, t->distance, t->score, t->highSpeed,
                t->opposite, t->nearMisses, t->crashed ? 1 : 0, p.x, p.z);
  std::string s = line;
  for (const TrafficCar* other : traffic.cars()) {
    Vec3 q = other->transform().position();
    std::snprintf(line, sizeof line, " %a %a", q.x, q.z);
    s += line;
  }
  return s;
}

// A seeded two-way race driven the way the window drives it: one frame of 1/rate seconds
// per drawn frame, at the rate the saved choice gives.
PacedRace raceWithFrameRate(int choice, bool autopilot) {
  test::EngineFixture game(gameBuildList(), 7);
  game.store().setInt(keys::kFrameRate, choice);
  GameObject* car = test::startSeededRace(game, 5, RaceDirector::TwoWay, autopilot);
  const auto* traffic = game.engine().findObjectOfType<TrafficManager>();
  // The display refresh is passed as 0 because neither of the two choices raced here depends on
  // it.
  int rate = frameRates::renderRate(game.store(), game.engine().application().targetFrameRate, 0);
  PacedRace race;
  for (int frame = 1; frame <= static_cast<int>(kRaceSeconds * rate); ++frame) {
    // The step is the inverse of the rate, so 600 frames at 30 and 1200 at 60 both cover 20
    // seconds.
    game.engine().frame(1.0 / rate);
    ++race.framesDrawn;
    // Every frame is noted at 30 and every second one at 60, giving 600 samples either way. The
    // rate has to be a multiple of kSampleRate, since a lower one would make the divisor zero.
    if (frame % (rate / kSampleRate) == 0) race.samples.push_back(sample(*car, *traffic));
  }
  return race;
}

TEST(FrameRateSetting, ThirtyDrawsHalfAsOftenAsSixtyButRacesTheSame) {
  for (bool autopilot : {true, false}) {
    PacedRace slow = raceWithFrameRate(frameRates::kBatterySaver, autopilot);
    PacedRace smooth = raceWithFrameRate(frameRates::kSmooth, autopilot);
    EXPECT_EQ(slow.framesDrawn * 2, smooth.framesDrawn);
    // Must hold before the loop, which indexes both lists by the length of the first.
    ASSERT_EQ(slow.samples.size(), smooth.samples.size());
    // Stops at the first sample that differs, so the message names the moment the races part:
    // index 0 is 1/30 s and index 29 is 1 s.
    for (size_t i = 0; i < slow.samples.size(); ++i)
      ASSERT_EQ(slow.samples[i], smooth.samples[i])
          << (autopilot ? "autopilot" : "full gas") << " race, at " << (i + 1.0) / kSampleRate << " s";
  }
}

}  // namespace
}  // namespace ot
