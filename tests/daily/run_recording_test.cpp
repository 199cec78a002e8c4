/*
 * Checks that a recorded run survives being packed into base64 text and read back, that damaged
 * text is refused with a fitting reason, and that the save store keeps the better run of a day and
 * drops days long past. Most tests start from sampleRun(), damage or extend its result, and hand
 * it to decodeRecording() or to the store. The checksum is tested before the contents, so a test
 * that aims at the contents has to sign its damaged bytes again.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "daily/base64.h"
#include "daily/ghost_store.h"
#include "daily/run_recording.h"
#include "platform/definitions/save_keys.h"
#include "platform/engine/log.h"
#include "platform/store/save_store.h"
#include "support/signed_recording.h"

namespace ot {
namespace {

using daily::RunRecording;
using daily::TrackSample;

// A car that pulls away, weaves, stands still a while and jumps once (a crash's throw).
RunRecording sampleRun(size_t steps = 3000) {
  RunRecording run;
  run.race = {2, 1, 0x1234567890abcdefull};
  run.car = 7;
  run.upgradeLevels = {5, 0, 3};
  run.day = 20261224;
  run.score = 1234.5f;
  float z = 0, speed = 0;
  for (size_t i = 0; i < steps; ++i) {
    // Speed grows by 0.01 a step and reaches its cap of 1.6 after about 160 steps. It is set to 0
    // at step 1000 and this condition keeps it there through step 1500, so the car stands for 501
    // samples and then pulls away again. Runs of 1000 steps or fewer contain no stop.
    if (i < 1000 || i > 1500) speed = std::min(speed + 0.01f, 1.6f);
    if (i == 1000) speed = 0;
    z += speed;
    float x = 1.8f * std::sin(static_cast<float>(i) * 0.01f);
    float y = i == 2000 ? 3.0f : 0.0f;
    run.samples.push_back(daily::quantise({x, y, z}, 2.0f * std::cos(static_cast<float>(i) * 0.01f)));
  }
  return run;
}

// Compares field by field, so that a failure names the field that differs.
void expectSameRun(const RunRecording& a, const RunRecording& b) {
  EXPECT_EQ(a.race, b.race);
  EXPECT_EQ(a.car, b.car);
  EXPECT_EQ(a.upgradeLevels, b.upgradeLevels);
  EXPECT_EQ(a.day, b.day);
  EXPECT_EQ(a.score, b.score);
  EXPECT_EQ(a.samples, b.samples);
}

TEST(RunRecording, ARunReadsBackExactlyAndSmall) {
  for (size_t steps : {size_t{0}, size_t{1}, size_t{2}, size_t{3000}}) {
    RunRecording run = sampleRun(steps);
    std::string why;
    std::optional<RunRecording> back = daily::decodeRecording(daily::encodeRecording(run), why);
    ASSERT_TRUE(back) << steps << " steps: " << why;
    expectSameRun(*back, run);
  }
  // A minute of physics steps, in base64, stays a few KB.
  EXPECT_LT(daily::encodeRecording(sampleRun(3000)).size(), 4000u);
}

// A race that opened under an ad held for minutes: its paused frames pack to runs of a few
// bytes, and one frame past the cap is not believed.
TEST(RunRecording, APausedOpeningOfMinutesReadsBackAndNoMore) {
  RunRecording run = sampleRun(10);
  // The zeros and the one real frame after them make exactly kMostOpeningFrames, the longest
  // opening that is still accepted; the second push_back further down goes one past it.
  run.openingFrames.assign(RunRecording::kMostOpeningFrames - 1, 0.0);
  run.openingFrames.push_back(1.0 / 60);
  std::string why;
  std::optional<RunRecording> back = daily::decodeRecording(daily::encodeRecording(run), why);
  ASSERT_TRUE(back) << why;
  EXPECT_EQ(back->openingFrames, run.openingFrames);
  EXPECT_LT(daily::encodeRecording(run).size(), 2000u);

  run.openingFrames.push_back(1.0 / 60);
  EXPECT_FALSE(daily::decodeRecording(daily::encodeRecording(run), why));
}

TEST(RunRecording, ExtremeMovesSurviveTheRoundTrip) {
  RunRecording run = sampleRun(4);
  run.samples[1] = daily::quantise({-5e6f, 5e6f, 1e9f}, -1e9f);  // clamped where it is written
  run.samples[2] = {};
  std::string why;
  std::optional<RunRecording> back = daily::decodeRecording(daily::encodeRecording(run), why);
  ASSERT_TRUE(back) << why;
  EXPECT_EQ(back->samples, run.samples);
}

TEST(RunRecording, DamagedOrForeignRecordingsAreRefusedWithAReason) {
  const std::string good = daily::encodeRecording(sampleRun(500));
  const std::string bytes = *daily::fromBase64(good);
  auto changed = [&](size_t at, char value) {
    // Works on a copy, so each case carries its own damage only.
    std::string b = bytes;
    b[at] = value;
    return b;
  };
  struct Case {
    const char* name;
    std::string text;
    const char* why;
  };
  // The sum is 35. The step count takes the four bytes from 27 on, lowest first: 500 is F4 01 00
  // 00, so 7F in byte 27 claims 383 steps, fewer than the track holds, while 7F in byte 30 claims
  // over two thousand million.
  const size_t trackStart = 4 + 7 + 8 + 4 + 4 + 4 + 4;
  // Cases through toBase64() keep the old checksum and stop there; those through signedText() get
  // past it to the check they name. Offsets from the end work because sampleRun() has no inputs
  // and no opening frames, which makes the tail a fixed length: the last track byte is at size -
  // 31, the input count at size - 30 to size - 27, and the checksum in the last four bytes. A new
  // field in the tail shifts them all.
  const Case cases[] = {
      {"empty", "", "not a recording"},
      {"not base64", "!!!!", "not a recording"},
      {"cut short", good.substr(0, good.size() - 8), "checksum failed"},
      {"one byte flipped", daily::toBase64(changed(30, static_cast<char>(bytes[30] ^ 0x10))), "checksum failed"},
      {"the checksum cut off", daily::toBase64(bytes.substr(0, bytes.size() - 4)), "checksum failed"},
      {"another version", test::signedText(changed(4, 3)), "version 3, this game reads versions up to 2"},
      {"a car past the last", test::signedText(changed(7, 40)), "damaged facts"},
      {"a mode past time trial", test::signedText(changed(6, 3)), "damaged facts"},
      {"a step count past an hour", test::signedText(changed(4 + 7 + 8 + 4 + 4 + 3, 0x7f)), "damaged facts"},
      {"a step count short of the track", test::signedText(changed(4 + 7 + 8 + 4 + 4, 0x7f)), "damaged track"},
      {"a track byte that opens a long number", test::signedText(changed(bytes.size() - 31, static_cast<char>(255))),
       "damaged track"},
      {"a track that runs past its steps", test::signedText(changed(trackStart, static_cast<char>(254))),
       "damaged track"},
      {"inputs claimed that are not there", test::signedText(changed(bytes.size() - 30, 5)), "damaged inputs"},
      {"an input count past an hour", test::signedText(changed(bytes.size() - 27, 0x7f)), "damaged facts"},
      {"a backlog that is no number", test::signedText(changed(bytes.size() - 7, 0x7f)), "damaged facts"},
      {"opening frames claimed that are not there", test::signedText(changed(bytes.size() - 6, 1)), "damaged facts"},
  };
  for (const Case& c : cases) {
    std::string why;
    EXPECT_FALSE(daily::decodeRecording(c.text, why)) << c.name;
    EXPECT_EQ(why, c.why) << c.name;
  }
}

TEST(RunRecording, RandomDamageNeverCrashesTheReader) {
  const std::string bytes = *daily::fromBase64(daily::encodeRecording(sampleRun(800)));
  uint32_t state = 12345;
  // A fixed starting state gives the same damage on each run, so a failure can be repeated; the
  // unsigned arithmetic wraps without undefined behaviour.
  auto next = [&state] { return state = state * 1664525u + 1013904223u; };
  for (int round = 0; round < 400; ++round) {
    std::string b = bytes;
    for (int flips = 1 + static_cast<int>(next() % 4); flips > 0; --flips)
      b[next() % b.size()] = static_cast<char>(next());
    if (round % 3 == 0) b.resize(next() % b.size());
    std::string why;
    // The result is ignored, since some damage may still read as a valid run; the test asks only
    // that the reader returns. Bytes cut to fewer than eight are swapped for the undamaged ones.
    daily::decodeRecording(test::signedText(b.size() >= 8 ? b : bytes), why);
  }
}

TEST(GhostStore, AKeptRunIsReplacedOnlyByABetterOneAndADamagedOneIsIgnoredWithALogLine) {
  auto prefs = SaveStore::openInMemory();
  Log log;
  RunRecording first = sampleRun(100);
  daily::keepRun(*prefs, first);
  RunRecording worse = first;
  worse.score = 10;
  daily::keepRun(*prefs, worse);
  std::optional<RunRecording> kept = daily::ghostFor(*prefs, log, first.race, first.day);
  ASSERT_TRUE(kept);
  EXPECT_EQ(kept->score, first.score);
  RunRecording other = first;
  other.race.seed = 1;
  EXPECT_FALSE(daily::ghostFor(*prefs, log, other.race, first.day)) << "another seed's race has no ghost";

  std::string key = keys::dailyGhost(first.day);
  std::string text = prefs->getString(key);
  // Swaps the middle character for another one of the base64 alphabet, so the text still decodes
  // to bytes and the log line is about the checksum.
  text[text.size() / 2] = text[text.size() / 2] == 'A' ? 'B' : 'A';
  prefs->setString(key, text);
  EXPECT_FALSE(daily::ghostFor(*prefs, log, first.race, first.day));
  bool logged = false;
  for (const auto& line : log.lines())
    logged = logged || line.text.find("ignored: checksum failed") != std::string::npos;
  EXPECT_TRUE(logged);
  daily::keepRun(*prefs, worse);
  EXPECT_TRUE(daily::ghostFor(*prefs, log, first.race, first.day)) << "a damaged ghost gives way to any run";
}

TEST(GhostStore, OnlyBestsAndGhostsOfLongPastDaysGo) {
  auto prefs = SaveStore::openInMemory();
  // 20261229 is seven days back and stays, 20261228 is eight days back and goes. Days have to be
  // counted on the calendar: subtracted as plain numbers, 20270105 - 20261229 is 8876.
  constexpr int kToday = 20270105;
  // A week and a day back across the new year, yesterday, and a day a clock moved back
  // has left in the future.
  for (int day : {20261228, 20261229, 20270104, kToday, 20270106}) {
    // The scores are 28, 29, 4, 5 and 6, different for each day, and the highest belongs to
    // 20261229.
    daily::recordDailyScore(*prefs, day, static_cast<float>(day % 100));
    prefs->setString(keys::dailyGhost(day), "run of " + std::to_string(day));
    prefs->setInt(keys::dailyRank(day), 3);
    prefs->setString(keys::dailyBoardGhost(day), "board run");
    prefs->setString(keys::dailyBoardGhostName(day), "Ann");
  }
  // Lower than the 5 already recorded for today, so the day's best must stay 5.
  daily::recordDailyScore(*prefs, kToday, 2);
  prefs->setInt("DAILYXBEST", 1);
  prefs->setInt("DAILY2026BEST", 1);
  daily::removeLongPastDays(*prefs, kToday);
  EXPECT_FALSE(prefs->hasKey(keys::dailyBest(20261228)));
  EXPECT_FALSE(prefs->hasKey(keys::dailyGhost(20261228)));
  for (const std::string& key :
       {keys::dailyRank(20261228), keys::dailyBoardGhost(20261228), keys::dailyBoardGhostName(20261228)})
    EXPECT_FALSE(prefs->hasKey(key)) << key;
  for (int day : {20261229, 20270104, 20270106}) {
    EXPECT_TRUE(prefs->hasKey(keys::dailyBest(day))) << day;
    EXPECT_TRUE(prefs->hasKey(keys::dailyBoardGhost(day))) << day;
    EXPECT_EQ(prefs->getString(keys::dailyGhost(day)), "run of " + std::to_string(day));
  }
  EXPECT_EQ(daily::dailyBest(*prefs, kToday), 5);
  EXPECT_EQ(daily::dailyBestEver(*prefs), 29) << "the best of all days outlives its day";
  EXPECT_TRUE(prefs->hasKey("DAILYXBEST")) << "a key of another shape is not the daily run's";
  EXPECT_TRUE(prefs->hasKey("DAILY2026BEST"));
}

}  // namespace
}  // namespace ot
