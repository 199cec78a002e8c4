/*
 * Moves a player's progress between a save and a text file without creating a game session. The
 * store is opened first, then one transfer runs, and the store is closed whether or not the
 * transfer worked.
 */
#include "app/save_transfer_main.h"

#include <fstream>
#include <iostream>
#include <iterator>

#include "platform/store/progress_code.h"
#include "platform/store/save_store.h"
#include "platform/store/snapshot_files.h"

namespace ot {
namespace {

// The code is the player's whole progress, so the file is private to them.
int exportTo(SaveStore& store, const std::string& path) {
  // Ends the code with a line break, so the reading side has to accept one after it.
  if (std::string why = DurableFiles::writePrivate(path, ProgressCode::write(store.entries()) + "\n"); !why.empty()) {
    std::cerr << "overtake: " << why << "\n";
    return 1;
  }
  return 0;
}

int importFrom(SaveStore& store, const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    std::cerr << "overtake: cannot read " << path << "\n";
    return 1;
  }
  const std::string code{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  // The code is decoded in full before the store is touched, so a bad one leaves the save as it
  // was.
  const ProgressCode::Read read = ProgressCode::read(code);
  if (!read.ok()) {
    std::cerr << "overtake: " << path << ": " << ProgressCode::describe(read.problem) << " Nothing was changed.\n";
    return 1;
  }
  store.replaceWith(read.entries);
  return 0;
}

}  // namespace

int runSaveTransfer(const Options& options) {
  OpenResult opened = SaveStore::openFile(options.savePath.value_or(SaveStore::defaultPath()));
  if (!opened.store) {
    std::cerr << "overtake: " << opened.message << "\n";
    return 2;
  }
  // A store can open and still carry a message, which is shown without stopping the transfer.
  if (!opened.message.empty()) std::cerr << "overtake: " << opened.message << "\n";
  opened.store->setReporter([](StoreNotice notice, const std::string& line) {
    (notice == StoreNotice::Error ? std::cerr : std::cout) << "overtake: " << line << "\n";
  });
  // Export wins when both are set; without it importSave must hold a path, as it is read
  // unchecked.
  const int status = options.exportSave ? exportTo(*opened.store, *options.exportSave)
                                        : importFrom(*opened.store, *options.importSave);
  opened.store->close();
  return status;
}

}  // namespace ot
