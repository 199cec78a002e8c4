#pragma once

#include <ctime>
#include <string>

namespace ot {

// Moves an unreadable save aside as "<name>.corrupt-YYYYMMDD-HHMMSS" (plus "-N" if that
// name is taken), never replacing an existing file, so its bytes can still be rescued.
struct SaveFileQuarantine {
  static SaveFileQuarantine moveAside(const std::string& path, std::time_t now);

  bool moved = false;
  std::string destination;
  std::string error;
};

}  // namespace ot
