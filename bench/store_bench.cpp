#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>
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

// The main thread's share of a frame that changed ten keys, on a real file.
void BM_StoreCommitFrameTenKeys(benchmark::State& state) {
  std::string dir = (std::filesystem::temp_directory_path() / "ot-store-bench-XXXXXX").string();
  if (!::mkdtemp(dir.data())) {
    state.SkipWithError("no temp folder");
    return;
  }
  {
    OpenResult opened = SaveStore::openFile(dir + "/save.db");
    if (!opened.store) {
      state.SkipWithError(opened.message.c_str());
    } else {
      fillLikeAPlayedSave(*opened.store);
      opened.store->flush();
      int32_t value = 0;
      for (auto _ : state) {
        ++value;
        for (int car = 0; car < 10; ++car) {
          opened.store->setInt("CAR" + std::to_string(car) + "SPEEDLEVEL", value);
        }
        opened.store->commitFrame();
      }
    }
  }
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_StoreCommitFrameTenKeys);

}  // namespace
}  // namespace ot
