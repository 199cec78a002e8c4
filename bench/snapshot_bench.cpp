/*
 * Times the save store's snapshot work on a save that holds a full set of keys: asking for
 * snapshots from the frame loop, stepping a snapshot job slice by slice, restoring after an
 * unreadable save, and writing the progress code. The three file benchmarks each build a
 * BenchSave, which fills and flushes a database in its own temporary folder and removes the folder
 * at the end. The progress code benchmark fills an in-memory store instead. Setup stays outside
 * the timed loops, or between PauseTiming and ResumeTiming where it must be repeated for each
 * iteration.
 */
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/store/progress_code.h"
#include "platform/store/save_store.h"
#include "platform/store/snapshot_files.h"
#include "platform/store/snapshot_job.h"

namespace ot {
namespace {

// Every key the game writes, each at its longest: all cars owned and upgraded, every item,
// road and level open.
void fillFullSave(SaveStore& store) {
  // Ten digits, and still below the 32-bit signed limit of 2,147,483,647.
  store.setInt("Currency", 2'000'000'000);
  for (const char* flag : {"UPGRADES", "FIRSTTIME", "PEHLIDAFA", "CLICKABLE", "firstEnvBought", "firstCarBought",
                           "firstFiveClaimed", "firstRacePlayed"})
    store.setInt(flag, 1);
  for (const char* number :
       {"LASTSELECTEDCAR", "SelectedModeIndex", "BONUSDAY", "ControllerType", "AutoRace", "TEMPSCORE",
        "firstFiveBought", "bestScoreOneWay", "bestScoreTwoWay", "bestScoreTimeAttack"})
    store.setInt(number, 123456);
  store.setFloat("SOUND", 0.8f);
  for (const char* date : {"PlayDate", "HELLO", "STATICTIME"}) store.setString(date, "12/23/2026 10:51:13 PM");
  // Each car adds 12 keys: the bare prefix, eight integers and three floats. That makes 144 for
  // the cars and, with the 23 keys above and the 98 below, 265 in all.
  for (int car = 0; car < 12; ++car) {
    const std::string prefix = "CAR" + std::to_string(car);
    store.setInt(prefix, 1);
    for (const char* suffix : {"SPEEDLEVEL", "HANDLINGLEVEL", "BRAKELEVEL", "PAINT", "SPOILER", "HOOD", "NEON", "RIM"})
      store.setInt(prefix + suffix, 5);
    for (const char* suffix : {"SPEED", "HANDLING", "BRAKES"}) store.setFloat(prefix + suffix, 317.25f + car);
  }
  for (int item = 1; item <= 10; ++item)
    for (const char* group : {"SPOILER", "HOOD", "NEON", "RIM", "COLOR"}) store.setInt(group + std::to_string(item), 1);
  for (int env = 2; env <= 10; ++env) store.setInt("ENV" + std::to_string(env), 1);
  for (int level = 2; level <= 40; ++level) store.setInt("lvl" + std::to_string(level), 1);
}

// Holds one filled save on disk for the length of a benchmark. Callers may reset or close the
// store early; the destructor copes with an empty pointer.
struct BenchSave {
  BenchSave() {
    std::string pattern = (std::filesystem::temp_directory_path() / "ot-snapbench-XXXXXX").string();
    // mkdtemp replaces the X characters inside pattern itself, so pattern then holds the real
    // folder name.
    dir = ::mkdtemp(pattern.data()) ? pattern : std::string();
    path = dir + "/save.db";
    opened = SaveStore::openFile(path);
    fillFullSave(*opened.store);
    // Puts the filled save on disk before a benchmark reads the file by its path.
    opened.store->flush();
  }
  ~BenchSave() {
    // The store goes first, so its files are closed before their folder is deleted.
    opened.store.reset();
    std::filesystem::remove_all(dir);
  }
  std::string dir;
  std::string path;
  OpenResult opened;
};

// The main thread's part of a snapshot natively: a frame that asks for one and the frames
// while the snapshot thread takes it.
void BM_SnapshotMainThreadCostPerFrame(benchmark::State& state) {
  BenchSave save;
  SaveStore& store = *save.opened.store;
  int64_t second = 0;
  // Moves on one second per call, starting at 1,800,000,001, so no two readings give the same
  // time.
  store.setClock([&second] { return SnapshotTime(std::chrono::seconds(1'800'000'000 + ++second)); });
  int taken = 0;
  // Adds 1 for a line with this prefix and 0 for other notices, so the counter shows how many of
  // the requests ended in a snapshot.
  store.setReporter([&taken](StoreNotice, const std::string& line) { taken += line.starts_with("took a snapshot"); });
  for (auto _ : state) {
    store.requestSnapshot();
    store.commitFrame();
  }
  // Closes while second and taken still exist. Both callbacks refer to these locals, which are
  // destroyed before save because they were declared after it.
  store.close();
  state.counters["snapshots_taken"] = taken;
}
BENCHMARK(BM_SnapshotMainThreadCostPerFrame)->Unit(benchmark::kMicrosecond);

// Without threads: a snapshot taken a slice per frame on the main thread. Each phase's
// slice is reported apart: opening, a copy slice of a few pages, the check, the sync and
// rename, the pruning.
void BM_SnapshotSlicesOnTheMainThread(benchmark::State& state) {
  BenchSave save;
  using Clock = std::chrono::steady_clock;
  // Entry i sums the time of slice i over all iterations.
  std::vector<double> total;
  double snapshots = 0;
  for (auto _ : state) {
    SnapshotJob job(save.path, SnapshotTime(std::chrono::seconds(1'800'000'000)));
    std::vector<double> slices;
    // A result other than Running ends the job, and the slice that returned it is still timed and
    // recorded.
    for (SnapshotJob::Progress progress = SnapshotJob::Progress::Running; progress == SnapshotJob::Progress::Running;) {
      const auto start = Clock::now();
      progress = job.step();
      slices.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
    }
    // New entries start at zero, so a run with more slices than the earlier ones can be added in
    // place.
    total.resize(std::max(total.size(), slices.size()));
    for (size_t i = 0; i < slices.size(); ++i) total[i] += slices[i];
    ++snapshots;
  }
  // Relies on one slice each for opening, check, sync with rename, and pruning, and on the same
  // slice count in every run. With 9 slices, copies is 5: index 0 opens, 1 to 5 copy, 6 checks, 7
  // syncs and renames, 8 prunes.
  const size_t copies = total.size() - 4;
  double copyTotal = 0;
  for (size_t i = 1; i <= copies; ++i) copyTotal += total[i];
  state.counters["open_us"] = total[0] / snapshots;
  // Divided twice, to give the mean of one copy slice rather than of a whole copy phase.
  state.counters["copy_slice_us"] = copyTotal / static_cast<double>(copies) / snapshots;
  state.counters["copy_slices"] = static_cast<double>(copies);
  state.counters["check_us"] = total[copies + 1] / snapshots;
  state.counters["sync_rename_us"] = total[copies + 2] / snapshots;
  state.counters["prune_us"] = total[copies + 3] / snapshots;
}
BENCHMARK(BM_SnapshotSlicesOnTheMainThread)->Unit(benchmark::kMillisecond)->Iterations(20);

// Opening an unreadable save: it is set aside and the newest snapshot restored and loaded.
void BM_RestoreFromSnapshot(benchmark::State& state) {
  BenchSave save;
  save.opened.store->takeSnapshotNow();
  // Lets go of the database before the loop overwrites its file.
  save.opened.store.reset();
  for (auto _ : state) {
    state.PauseTiming();
    // Clears what the previous iteration set aside, so the folder doesn't grow from one iteration
    // to the next.
    for (const auto& entry : std::filesystem::directory_iterator(save.dir))
      if (entry.path().filename().string().find(".corrupt-") != std::string::npos)
        std::filesystem::remove(entry.path());
    // 8192 bytes of x lack the SQLite header, so the file can't be read as a database. The
    // temporary stream closes at the end of this statement, before the file is opened below.
    std::ofstream(save.path, std::ios::trunc) << std::string(8192, 'x');
    state.ResumeTiming();
    OpenResult restored = SaveStore::openFile(save.path);
    benchmark::DoNotOptimize(restored.store);
    state.PauseTiming();
    restored.store.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_RestoreFromSnapshot)->Unit(benchmark::kMillisecond)->Iterations(20);

// The entries are read once before the loop, so only turning them into text is timed. The counters
// give the number of keys and the length of the last code.
void BM_ProgressCodeOfAFullSave(benchmark::State& state) {
  auto store = SaveStore::openInMemory();
  fillFullSave(*store);
  const std::vector<SaveEntry> entries = store->entries();
  size_t length = 0;
  for (auto _ : state) {
    const std::string code = ProgressCode::write(entries);
    length = code.size();
    benchmark::DoNotOptimize(code);
  }
  state.counters["keys"] = static_cast<double>(entries.size());
  state.counters["code_chars"] = static_cast<double>(length);
}
BENCHMARK(BM_ProgressCodeOfAFullSave)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace ot
