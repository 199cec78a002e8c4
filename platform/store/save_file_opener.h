#pragma once

#include <memory>
#include <string>

#include "platform/store/save_store.h"

namespace ot {

// The steps from a path to a working store: lock, check, set a bad file aside, load.
class SaveFileOpener {
 public:
  static OpenResult open(const std::string& path, std::chrono::milliseconds syncInterval, SnapshotTime now);
  static std::unique_ptr<SaveStore> openInMemory();
};

}  // namespace ot
