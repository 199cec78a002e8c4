/*
 * Moves a save's entries to or from a progress code file, with no game session created. The store
 * is opened first, one transfer runs on it, and it is closed before the status is returned.
 * Failures go to the error stream, and an import reaches the store only once its code has been
 * read in full.
 */
#include "app/save_transfer_main.h"

#include <iostream>

#include "platform/store/progress_code.h"
#include "platform/store/progress_code_file.h"
#include "platform/store/save_store.h"

namespace ot {
namespace {

int complain(const std::string& line) {
  std::cerr << "overtake: " << line << "\n";
  return 1;
}

// The code is the player's whole progress, so the file is private to them.
int exportTo(SaveStore& store, const std::string& savePath, const std::string& path) {
  const std::string why = ProgressCodeFile::write(path, savePath, ProgressCode::write(store.entries()) + "\n");
  return why.empty() ? 0 : complain(why);
}

int importFrom(SaveStore& store, const std::string& path) {
  const ProgressCodeFile::Read file = ProgressCodeFile::read(path);
  // Both refusals return ahead of replaceWith, which is what makes their "Nothing was changed"
  // true.
  if (!file.code) return complain(file.error + ". Nothing was changed.");
  const ProgressCode::Read read = ProgressCode::read(*file.code);
  if (!read.ok()) return complain(path + ": " + ProgressCode::describe(read.problem) + " Nothing was changed.");
  store.replaceWith(read.entries);
  return 0;
}

}  // namespace

int runSaveTransfer(const Options& options) {
  const std::string savePath = options.savePath.value_or(SaveStore::defaultPath());
  OpenResult opened = SaveStore::openFile(savePath);
  if (!opened.store) {
    std::cerr << "overtake: " << opened.message << "\n";
    return 2;
  }
  // A message that comes with a store does not stop the transfer; only a missing store does.
  if (!opened.message.empty()) std::cerr << "overtake: " << opened.message << "\n";
  opened.store->setReporter([](StoreNotice notice, const std::string& line) {
    (notice == StoreNotice::Error ? std::cerr : std::cout) << "overtake: " << line << "\n";
  });
  // Export wins if both options are set. Otherwise importSave is dereferenced unchecked, so the
  // caller must have set one of the two.
  const int status = options.exportSave ? exportTo(*opened.store, savePath, *options.exportSave)
                                        : importFrom(*opened.store, *options.importSave);
  opened.store->close();
  return status;
}

}  // namespace ot
