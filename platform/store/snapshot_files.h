#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/store/snapshot_time.h"

namespace ot {

class SqliteConnection;

struct SnapshotFile {
  std::string path;
  SnapshotTime time;
  // Counts up with each snapshot taken, whatever the clock said; 0 for one taken before
  // snapshots were numbered.
  int64_t sequence = 0;
};

// Snapshots live beside the save as "<save>.snapshot-YYYYMMDD-HHMMSS"; one is written under
// "<save>.snapshot-new" and only renamed to its name once it is complete and checked. The
// name's time is for the player; the order is the sequence number each one holds inside.
struct SnapshotFiles {
  static std::string pathFor(const std::string& savePath, SnapshotTime time);
  static std::string pendingPath(const std::string& savePath);
  // Newest first, by sequence and then time; files whose names do not parse (a set-aside
  // copy, the pending one) are not snapshots.
  static std::vector<SnapshotFile> list(const std::string& savePath);
  // The number the next snapshot of this save takes.
  static int64_t nextSequence(const std::string& savePath);
  // Puts the number into a snapshot's copy of the save, in a table of its own.
  static bool writeSequence(SqliteConnection& copy, int64_t sequence);
};

// The few file steps that must reach the disk in order. Each returns an empty string or why
// it failed.
struct DurableFiles {
  // An empty file only the user can read, replacing whatever held the name.
  static std::string createPrivate(const std::string& path);
  static std::string sync(const std::string& path);
  // Renames, then syncs the folder so the new name survives a power cut.
  static std::string publish(const std::string& from, const std::string& to);
  // A private copy at `to`, synced, replacing whatever held the name; removed again when
  // it could not be made whole.
  static std::string copy(const std::string& from, const std::string& to);
  // A new file only the user can read, holding `text`, synced and renamed over `path`: what
  // held the name before is replaced whole or not at all, and never written through.
  static std::string replacePrivate(const std::string& path, const std::string& text);
  static void remove(const std::string& path);
  // A database file with the WAL and index SQLite keeps beside it.
  static void removeWithJournals(const std::string& path);
};

}  // namespace ot
