/*
 * Decides whether the WAL beside a save may stay, by loading a scratch copy of the save with it
 * and, if that does not read as sound, another without it. Only a save that is Ready alone but not
 * with its WAL has the WAL moved aside.
 */
#include "platform/store/foreign_wal_check.h"

#include <ctime>
#include <filesystem>

#include "platform/store/loaded_save.h"
#include "platform/store/save_file_names.h"
#include "platform/store/save_file_quarantine.h"
#include "platform/store/snapshot_files.h"

namespace ot {
namespace {

using State = SaveDatabase::State;

State stateOfCopy(const std::string& savePath, bool withWal) {
  const std::string copy = SaveFileNames::restoringPath(savePath);
  std::string why = DurableFiles::copy(savePath, copy);
  if (why.empty() && withWal) why = DurableFiles::copy(savePath + "-wal", copy + "-wal");
  // The loaded save is a temporary, so its database is closed before the copy is removed.
  const State state = why.empty() ? LoadedSave::of(copy).state : State::Failed;
  DurableFiles::removeWithJournals(copy);
  return state;
}

}  // namespace

ForeignWalCheck ForeignWalCheck::run(const std::string& savePath, SnapshotTime now) {
  const std::string wal = savePath + "-wal";
  std::error_code error;
  if (std::filesystem::file_size(wal, error) == 0 || error) return {};
  const State withWal = stateOfCopy(savePath, true);
  if (withWal == State::Failed) return {"cannot check the journal " + wal, {}};
  if (withWal == State::Ready) return {};
  const State alone = stateOfCopy(savePath, false);
  if (alone == State::Failed) return {"cannot check the journal " + wal, {}};
  // The save is no better without the WAL, so the WAL is left in place.
  if (alone != State::Ready) return {};
  const SaveFileQuarantine aside = SaveFileQuarantine::moveAside(wal, now);
  if (!aside.moved) return {"cannot move the journal " + wal + " aside: " + aside.error, {}};
  // This file indexes the WAL just moved, so it must not outlive it.
  DurableFiles::remove(savePath + "-shm");
  return {{}, "the journal " + wal + " does not belong to the save; moved it to " + aside.destination};
}

}  // namespace ot
