#pragma once

#include <string>
#include <vector>

#include "platform/store/save_store.h"
#include "platform/store/snapshot_time.h"

namespace ot {

inline SnapshotTime at(int y, unsigned mo, unsigned d, int h, int mi = 0, int s = 0) {
  using namespace std::chrono;
  return sys_days(year_month_day{year(y), month(mo), day(d)}) + hours(h) + minutes(mi) + seconds(s);
}

// Keys of every type, with values that only survive a copy bit for bit.
inline void fillSave(SaveStore& store, int keys) {
  for (int i = 0; i < keys; ++i)
    store.setString("TEXT" + std::to_string(i), std::string(100, static_cast<char>('a' + i % 26)));
  store.setInt("Currency", 48000);
  store.setInt("CAR3", 1);
  store.setFloat("SOUND", 0.3f);
  store.setFloat("NEGZERO", -0.0f);
  store.setString("EMPTY", "");
}

// What a save file holds, read through a store of its own.
inline std::vector<SaveEntry> entriesOfFile(const std::string& path) {
  OpenResult opened = SaveStore::openFile(path);
  return opened.store && opened.status == OpenResult::Status::Opened ? opened.store->entries()
                                                                     : std::vector<SaveEntry>{};
}

}  // namespace ot
