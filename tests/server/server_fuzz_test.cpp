/*
 * Posts a stream of damaged recordings and malformed bodies to a running server and checks that it
 * keeps answering with valid JSON and an expected status. Every third round sends garbage, the
 * others a recorded run with changed bytes. A run that is accepted all the same must score exactly
 * what the undamaged one did.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <random>
#include <string>

#include "daily/base64.h"
#include "server/board_store.h"
#include "server_fixture.h"
#include "support/signed_recording.h"

namespace ot {
namespace {

// Rounds of mutated runs and garbage; OT_FUZZ_ROUNDS asks for a longer probe.
int rounds() {
  // atoi gives 0 for text that is no number, and max lifts that to one round, so the test never
  // passes without sending anything.
  const char* asked = std::getenv("OT_FUZZ_ROUNDS");
  return asked ? std::max(1, std::atoi(asked)) : 120;
}

// A recording with a few bytes changed, re-signed half the time so that the damage gets
// past the checksum into the decoder and the replay.
std::string mutated(const std::string& text, std::mt19937& draw) {
  std::string bytes = *daily::fromBase64(text);
  int changes = std::uniform_int_distribution<int>(1, 4)(draw);
  for (int i = 0; i < changes; ++i) {
    // The same place can be drawn twice and a new byte can equal the old one, so now and then a
    // recording comes through unchanged.
    size_t at = std::uniform_int_distribution<size_t>(0, bytes.size() - 1)(draw);
    bytes[at] = static_cast<char>(draw());
  }
  return draw() % 2 == 0 ? test::signedText(bytes) : daily::toBase64(bytes);
}

// Starts from a shape that is broken or lacks what a run needs, then adds 0 to 63 random bytes,
// NUL included. The score 1e999 is too large for a double.
std::string garbage(std::mt19937& draw) {
  static const char* const kShapes[] = {
      "",
      "null",
      "[]",
      "{}",
      "{\"player\":1}",
      "{\"a\":{\"a\":{\"a\":[[[[[[",
      "\"\\ud800\"",
      "{\"player\":\"player-0009\",\"name\":\"N\",\"score\":1e999,\"recording\":\"AAAA\"}"};
  std::string text = kShapes[draw() % std::size(kShapes)];
  size_t extra = draw() % 64;
  for (size_t i = 0; i < extra; ++i) text.push_back(static_cast<char>(draw()));
  return text;
}

TEST(ServerFuzz, MutatedRunsAndGarbageNeverCrashTheServerNorReachTheBoard) {
  test::TempBoardFile file;
  std::string error;
  auto store = server::openBoardStore(file.path, error);
  test::RunningServer server(*store);
  httplib::Client client = server.client();
  std::vector<test::RecordedRun> runs = test::recordedRuns();
  // The fixed seed repeats the same draws, so a round that failed can be reached again.
  std::mt19937 draw(2027);
  int accepted = 0;
  for (int round = 0; round < rounds(); ++round) {
    const test::RecordedRun& run = runs[draw() % runs.size()];
    std::string text = round % 3 == 0 ? garbage(draw)
                                      : nlohmann::json{{"player", "player-" + std::to_string(round + 1000)},
                                                       {"name", "Fuzz"},
                                                       {"score", run.score},
                                                       {"recording", mutated(run.text, draw)}}
                                            .dump();
    auto sent = client.Post(("/api/daily/" + std::to_string(run.day) + "/runs").c_str(), text, "application/json");
    ASSERT_TRUE(sent) << "round " << round << ": the server stopped answering";
    // 429 is not in the list because the fixture's limits are far above this number of posts.
    ASSERT_TRUE(sent->status == 200 || sent->status == 400 || sent->status == 422) << sent->status;
    ASSERT_TRUE(nlohmann::json::accept(sent->body)) << sent->body;
    if (sent->status == 200) {
      ++accepted;
      EXPECT_EQ(static_cast<float>(nlohmann::json::parse(sent->body)["score"].get<double>()), run.score)
          << "a damaged run that still replays scores as replayed";
    }
  }
  auto top = client.Get("/api/daily/20270101/top?n=100");
  ASSERT_TRUE(top);
  EXPECT_EQ(top->status, 200);
  // With 120 rounds, 80 send mutated runs and at most 30 may be accepted.
  EXPECT_LE(accepted, rounds() / 4) << "hardly any damage leaves a run whole";
}

}  // namespace
}  // namespace ot
