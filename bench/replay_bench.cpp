/*
 * Times three costs around one recorded daily run: simulating it again from its inputs, checking
 * it as a submission, and reading the board's top list while more copies are posted. The recording
 * is driven once, on first use, and shared by the benchmarks, so they measure the same run. Each
 * one skips itself when the recording has no inputs. The first two work in-process; the last
 * starts a real HTTP server with its own threads, which must be wound down in order before the
 * locals they use go away.
 */
#include <benchmark/benchmark.h>
#include <httplib.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <thread>
#include <vector>

#include "daily/ghost.h"
#include "daily/run_recording.h"
#include "daily_race_start.h"
#include "platform/definitions/save_keys.h"
#include "platform/engine/engine.h"
#include "platform/racing/player_tracker.h"
#include "platform/racing/race_bot.h"
#include "platform/racing/race_director.h"
#include "platform/racing/vehicle_controller.h"
#include "platform/store/save_store.h"
#include "replay/run_replay.h"
#include "save/cross_scene_state.h"
#include "server/board_store.h"
#include "server/leaderboard_server.h"
#include "server/run_verifier.h"
#include "tests/server/postgres_cluster.h"

namespace ot {
namespace {

// The date as year * 10000 + month * 100 + day. It must agree with the clock start in
// fiveMinuteRun() and with the day spelled out in the request paths below.
constexpr int kDay = 20261225;

// The daily run of 25 December 2026 on autopilot for five minutes, then straight on at full
// gas into the traffic, as the game keeps it.
const daily::RunRecording& fiveMinuteRun() {
  // A function-local static, so the drive happens on the first call only; callers fetch it before
  // their timed loop, which keeps it out of the measurements.
  static const daily::RunRecording run = [] {
    auto store = SaveStore::openInMemory();
    crossScene().reset();
    EngineConfig config;
    config.store = store.get();
    config.clockStart = {2026, 12, 25, 10, 0, 0};
    Engine engine(config);
    RaceDirector* director = bench::startDailyRace(engine);
    if (!director) return daily::RunRecording{};
    GameObject* car = director->playerCar();
    auto* vehicle = car->getComponent<VehicleController>();
    vehicle->externalInput = true;
    auto* bot = car->addComponent<RaceBot>();
    // At most 18,000 frames of 1/60 s, which is 300 simulated seconds; an earlier end of the race
    // stops the loop.
    for (int frame = 0; frame < 5 * 60 * 60 && !director->raceEnded; ++frame) engine.frame(1.0 / 60.0);
    // The bot goes off first so that it no longer drives; the controls below are then set once and
    // held for up to another 3,600 frames.
    bot->setEnabled(false);
    vehicle->gas = 1;
    vehicle->steer = vehicle->brake = 0;
    for (int frame = 0; frame < 60 * 60 && !director->raceEnded; ++frame) engine.frame(1.0 / 60.0);
    engine.frame(1.0 / 60.0);
    std::string why;
    // A recording that does not decode becomes an empty one, which callers recognise by its empty
    // inputs; the reason in `why` is dropped.
    return daily::decodeRecording(store->getString(keys::dailyGhost(kDay)), why).value_or(daily::RunRecording{});
  }();
  return run;
}

// Driving a five-minute daily run again from its inputs, as the server does for every run.
void BM_ReplayFiveMinuteRun(benchmark::State& state) {
  const daily::RunRecording& run = fiveMinuteRun();
  if (run.inputs.empty()) return state.SkipWithError("no daily race");
  replay::ReplayOutcome outcome;
  for (auto _ : state) {
    outcome = replay::replayRun(run);
    benchmark::DoNotOptimize(outcome.stateHash);
  }
  if (!outcome.ok) return state.SkipWithError(outcome.error.c_str());
  std::string text = daily::encodeRecording(run);
  state.counters["steps"] = static_cast<double>(outcome.steps);
  state.counters["recordingBytes"] = static_cast<double>(text.size());
  state.counters["inputBytes"] = static_cast<double>(daily::encodeInputs(run.inputs).size());
}
BENCHMARK(BM_ReplayFiveMinuteRun)->Unit(benchmark::kMillisecond);

// Claims the score held in the recording itself, so claim and recording agree. The recording is
// encoded again on each call.
server::Submission submissionOf(const daily::RunRecording& run, const std::string& player) {
  return {run.day, player, "Bench", static_cast<double>(run.score), daily::encodeRecording(run)};
}

// What the server does with one run before it reaches the board: decode, replay, compare;
// one iteration per run, on one core.
void BM_ServerVerifiesFiveMinuteRun(benchmark::State& state) {
  const daily::RunRecording& run = fiveMinuteRun();
  if (run.inputs.empty()) return state.SkipWithError("no daily race");
  // Built ahead of the loop, so encoding the recording is not part of the measured time.
  server::Submission sent = submissionOf(run, "bench-player");
  for (auto _ : state) {
    server::Verdict verdict = verifyRun(sent, {kDay, kDay});
    if (!verdict.accepted) return state.SkipWithError(verdict.error.c_str());
  }
  // The 1 counts once per iteration and is divided by the elapsed time: 20 iterations in 2 s
  // report 10 runs per second.
  state.counters["runsPerSecondPerCore"] = benchmark::Counter(1, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_ServerVerifiesFiveMinuteRun)->Unit(benchmark::kMillisecond)->UseRealTime();

// GET top while four clients post runs as fast as the server takes them; the p99 of the
// reads is the counter. Argument 0: SQLite, 1: PostgreSQL on a throwaway cluster.
void BM_TopUnderLoad(benchmark::State& state) {
  const daily::RunRecording& run = fiveMinuteRun();
  if (run.inputs.empty()) return state.SkipWithError("no daily race");
  std::filesystem::path dir = std::filesystem::temp_directory_path() / "overtake-bench-board";
  std::filesystem::create_directories(dir);
  // Declared before the store and the server so that it is destroyed after them.
  std::unique_ptr<test::PostgresCluster> cluster;
  std::string database = (dir / "board.db").string();
  if (state.range(0) == 1) {
    cluster = std::make_unique<test::PostgresCluster>();
    if (cluster->address.empty()) return state.SkipWithError("no PostgreSQL cluster");
    database = cluster->address;
  }
  std::string error;
  auto store = server::openBoardStore(database, error);
  if (!store) return state.SkipWithError(error.c_str());
  server::ServerConfig config;
  // Port 0 lets the system choose a free port; bind() returns the one the clients then use.
  config.port = 0;
  // Set far above what this load can reach, so the rate limits do not distort it.
  config.runsPerMinute = config.readsPerMinute = 1e9;
  config.openDays = [] { return server::DayWindow{kDay, kDay}; };
  server::LeaderboardServer http(*store, config);
  int port = http.bind();
  std::thread serving([&http] { http.serve(); });
  std::atomic<bool> done{false};
  std::vector<std::thread> posters;
  posters.reserve(4);
  for (int p = 0; p < 4; ++p)
    posters.emplace_back([&, p] {
      httplib::Client client("127.0.0.1", port);
      for (int i = 0; !done; ++i) {
        // A different player for every post, such as "poster-2-17" for the eighteenth run of the
        // third thread.
        server::Submission s = submissionOf(run, "poster-" + std::to_string(p) + "-" + std::to_string(i));
        nlohmann::json body{
            {"player", s.player}, {"name", s.name}, {"score", s.claimedScore}, {"recording", s.recording}};
        client.Post("/api/daily/20261225/runs", body.dump(), "application/json");
      }
    });
  httplib::Client reader("127.0.0.1", port);
  std::vector<double> millis;
  for (auto _ : state) {
    auto began = std::chrono::steady_clock::now();
    auto got = reader.Get("/api/daily/20261225/top?n=10");
    millis.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - began).count());
    if (!got || got->status != 200) state.SkipWithError("top failed");
  }
  // Posters finish their current request and are joined while the server still runs; only then is
  // it stopped and its thread joined. Destroying a thread that is still joinable would end the
  // program.
  done = true;
  for (std::thread& t : posters) t.join();
  http.stop();
  serving.join();
  std::sort(millis.begin(), millis.end());
  // With the 300 iterations fixed below, the index is 300 * 99 / 100 = 297, the 298th fastest
  // read.
  state.counters["p99ms"] = millis.empty() ? 0 : millis[std::min(millis.size() - 1, millis.size() * 99 / 100)];
  state.counters["boardRows"] = static_cast<double>(store->top(kDay, 100).size());
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_TopUnderLoad)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(300);

}  // namespace
}  // namespace ot
