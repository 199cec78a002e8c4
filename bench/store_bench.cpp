#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "platform/store/save_store.h"

namespace ot {
namespace {

// About the key count of a save well into the game.
void fillLikeAPlayedSave(SaveStore& store) {
  store.setInt("Currency", 12000);
  store.setFloat("SOUND", 0.8f);
  store.setString("PlayDate", "12/23/2026 4:51:13 AM");
  for (int car = 0; car < 12; ++car) {
    const std::string prefix = "CAR" + std::to_string(car);
    for (const char* suffix : {"SPEEDLEVEL", "HANDLINGLEVEL", "BRAKELEVEL", "PAINT", "RIM"}) {
      store.setInt(prefix + suffix, 3);
    }
    for (const char* suffix : {"SPEED", "HANDLING", "BRAKES"}) {
      store.setFloat(prefix + suffix, 200.0f);
    }
    if (car % 3 == 0) {
      store.setInt(prefix, 1);
    }
  }
  for (int level = 2; level <= 20; ++level) {
    store.setInt("lvl" + std::to_string(level), 1);
  }
  for (int item = 1; item <= 10; ++item) {
    store.setInt("SPOILER" + std::to_string(item), 1);
  }
}

// What the menu reads each frame: cash, car locks, environment and level locks, scores;
// many of them absent.
std::vector<std::string> menuFrameKeys() {
  std::vector<std::string> keys = {"Currency", "bestScoreOneWay", "bestScoreTwoWay", "bestScoreTimeAttack"};
  for (int car = 0; car < 12; ++car) {
    keys.push_back("CAR" + std::to_string(car));
  }
  for (int env = 2; env <= 10; ++env) {
    keys.push_back("ENV" + std::to_string(env));
  }
  for (int level = 2; keys.size() < 60; ++level) {
    keys.push_back("lvl" + std::to_string(level));
  }
  return keys;
}

void BM_StoreReadHit(benchmark::State& state) {
  auto store = SaveStore::openInMemory();
  fillLikeAPlayedSave(*store);
  const std::string key = "CAR5SPEEDLEVEL";
  for (auto _ : state) {
    benchmark::DoNotOptimize(store->getInt(key));
  }
}
BENCHMARK(BM_StoreReadHit);

void BM_StoreReadMiss(benchmark::State& state) {
  auto store = SaveStore::openInMemory();
  fillLikeAPlayedSave(*store);
  const std::string key = "CAR5SPOILER";
  for (auto _ : state) {
    benchmark::DoNotOptimize(store->getInt(key));
  }
}
BENCHMARK(BM_StoreReadMiss);

void BM_StoreMenuFrameReads(benchmark::State& state) {
  auto store = SaveStore::openInMemory();
  fillLikeAPlayedSave(*store);
  const std::vector<std::string> keys = menuFrameKeys();
  for (auto _ : state) {
    for (const std::string& key : keys) {
      benchmark::DoNotOptimize(store->getInt(key));
    }
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(keys.size()));
}
BENCHMARK(BM_StoreMenuFrameReads);

// A save folder for one benchmark, removed afterwards.
class BenchSaveDir {
 public:
  BenchSaveDir() : dir_((std::filesystem::temp_directory_path() / "ot-store-bench-XXXXXX").string()) {
    ok_ = ::mkdtemp(dir_.data()) != nullptr;
  }
  ~BenchSaveDir() {
    std::error_code ignored;
    std::filesystem::remove_all(dir_, ignored);
  }
  bool ok() const { return ok_; }
  std::string savePath() const { return dir_ + "/save.db"; }

 private:
  std::string dir_;
  bool ok_ = false;
};

// A played save on disk, flushed; empty (with the benchmark skipped) if it cannot be made.
std::unique_ptr<SaveStore> openPlayedSave(const BenchSaveDir& dir, benchmark::State& state) {
  OpenResult opened = dir.ok() ? SaveStore::openFile(dir.savePath()) : OpenResult{};
  if (!opened.store) {
    state.SkipWithError("cannot open a save");
    return nullptr;
  }
  fillLikeAPlayedSave(*opened.store);
  opened.store->flush();
  return std::move(opened.store);
}

// The main thread's share of a frame that changed ten keys, on a real file, frames back to
// back. Commits made while the worker checkpoints are put off, at the cost of writing the
// whole save beside the file, so their share is reported beside the time.
void BM_StoreCommitFrameTenKeys(benchmark::State& state) {
  BenchSaveDir dir;
  std::unique_ptr<SaveStore> store = openPlayedSave(dir, state);
  if (!store) {
    return;
  }
  int32_t value = 0;
  int64_t deferred = 0;
  for (auto _ : state) {
    ++value;
    for (int car = 0; car < 10; ++car) {
      store->setInt("CAR" + std::to_string(car) + "SPEEDLEVEL", value);
    }
    store->commitFrame();
    deferred += store->hasUnsavedChanges();
  }
  state.counters["deferred"] = benchmark::Counter(static_cast<double>(deferred), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_StoreCommitFrameTenKeys);

double percentile(std::vector<double> samples, double fraction) {
  std::sort(samples.begin(), samples.end());
  return samples[std::min(samples.size() - 1, static_cast<size_t>(fraction * static_cast<double>(samples.size())))];
}

// Runs one commit per 1/60 s, asleep in between as the game is, and reports the median, the
// 99th percentile and the longest.
template <typename CommitOneFrame>
void commitAt60Hz(benchmark::State& state, CommitOneFrame commitOneFrame) {
  using Clock = std::chrono::steady_clock;
  constexpr auto kFrame = std::chrono::microseconds(16667);
  std::vector<double> micros;
  int32_t frame = 0;
  Clock::time_point tick = Clock::now();
  for (auto _ : state) {
    tick += kFrame;
    std::this_thread::sleep_until(tick);
    const std::chrono::duration<double, std::micro> took = commitOneFrame(++frame);
    state.SetIterationTime(took.count() / 1e6);
    micros.push_back(took.count());
  }
  state.counters["median_us"] = percentile(micros, 0.5);
  state.counters["p99_us"] = percentile(micros, 0.99);
  state.counters["max_us"] = percentile(micros, 1.0);
}

// Frame commits as the game makes them: ten changed keys, one frame every 1/60 s, with the
// worker's timed syncs and checkpoints running beside them. Only the commit is timed; how
// many commits were put off is reported beside it.
void BM_StoreCommitAt60Hz(benchmark::State& state) {
  using Clock = std::chrono::steady_clock;
  BenchSaveDir dir;
  std::unique_ptr<SaveStore> opened = openPlayedSave(dir, state);
  if (!opened) {
    return;
  }
  SaveStore& store = *opened;
  int deferred = 0;
  commitAt60Hz(state, [&](int32_t frame) {
    for (int car = 0; car < 10; ++car) {
      store.setInt("CAR" + std::to_string(car) + "SPEEDLEVEL", frame);
    }
    const Clock::time_point start = Clock::now();
    store.commitFrame();
    const std::chrono::duration<double, std::micro> took = Clock::now() - start;
    deferred += store.hasUnsavedChanges();
    return took;
  });
  state.counters["deferred"] = deferred;
}
BENCHMARK(BM_StoreCommitAt60Hz)->Iterations(900)->UseManualTime()->Unit(benchmark::kMicrosecond);

// The floor under the store's commit: the same transaction straight through SQLite on one
// connection (WAL, synchronous=NORMAL, prepared statements), with no store, no worker and
// no checkpoints.
void BM_BareSqliteCommitAt60Hz(benchmark::State& state) {
  using Clock = std::chrono::steady_clock;
  BenchSaveDir dir;
  sqlite3* db = nullptr;
  if (!dir.ok() || sqlite3_open(dir.savePath().c_str(), &db) != SQLITE_OK) {
    sqlite3_close(db);
    state.SkipWithError("cannot open a database");
    return;
  }
  sqlite3_exec(db,
               "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL; PRAGMA wal_autocheckpoint=0;"
               "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value) WITHOUT ROWID",
               nullptr, nullptr, nullptr);
  sqlite3_stmt* begin = nullptr;
  sqlite3_stmt* upsert = nullptr;
  sqlite3_stmt* commit = nullptr;
  sqlite3_prepare_v2(db, "BEGIN", -1, &begin, nullptr);
  sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO prefs(key, type, value) VALUES(?1, 0, ?2)", -1, &upsert, nullptr);
  sqlite3_prepare_v2(db, "COMMIT", -1, &commit, nullptr);
  std::vector<std::string> keys;
  keys.reserve(10);
  for (int car = 0; car < 10; ++car) {
    keys.push_back("CAR" + std::to_string(car) + "SPEEDLEVEL");
  }
  commitAt60Hz(state, [&](int32_t frame) {
    const Clock::time_point start = Clock::now();
    sqlite3_step(begin);
    sqlite3_reset(begin);
    for (const std::string& key : keys) {
      sqlite3_bind_text(upsert, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
      sqlite3_bind_int(upsert, 2, frame);
      sqlite3_step(upsert);
      sqlite3_reset(upsert);
    }
    sqlite3_step(commit);
    sqlite3_reset(commit);
    return std::chrono::duration<double, std::micro>(Clock::now() - start);
  });
  sqlite3_finalize(begin);
  sqlite3_finalize(upsert);
  sqlite3_finalize(commit);
  sqlite3_close(db);
}
BENCHMARK(BM_BareSqliteCommitAt60Hz)->Iterations(900)->UseManualTime()->Unit(benchmark::kMicrosecond);

// Opening runs the full integrity check; this is its cost on a save of a played game.
void BM_StoreOpenPlayedSave(benchmark::State& state) {
  BenchSaveDir dir;
  if (!openPlayedSave(dir, state)) {
    return;
  }
  for (auto _ : state) {
    OpenResult opened = SaveStore::openFile(dir.savePath());
    benchmark::DoNotOptimize(opened.store);
    // Closing syncs the file; only the opening is measured.
    state.PauseTiming();
    opened.store.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_StoreOpenPlayedSave)->Unit(benchmark::kMicrosecond);

// The check alone, full against quick, on the same save.
void BM_SaveIntegrityCheck(benchmark::State& state) {
  BenchSaveDir dir;
  if (!openPlayedSave(dir, state)) {
    return;
  }
  sqlite3* db = nullptr;
  sqlite3_open(dir.savePath().c_str(), &db);
  const char* pragma = state.range(0) ? "PRAGMA integrity_check" : "PRAGMA quick_check";
  for (auto _ : state) {
    sqlite3_exec(db, pragma, nullptr, nullptr, nullptr);
  }
  sqlite3_close(db);
  state.SetLabel(state.range(0) ? "integrity_check" : "quick_check");
}
BENCHMARK(BM_SaveIntegrityCheck)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace ot
