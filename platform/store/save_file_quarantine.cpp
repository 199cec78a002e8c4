#include "platform/store/save_file_quarantine.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace ot {
namespace {

constexpr int kMaxSuffix = 1000;

// The errors of link() on a file system that has no hard links (the browser's, FAT).
bool noHardLinks(int error) {
  return error == EPERM || error == EMLINK || error == ENOSYS || error == EOPNOTSUPP || error == ENOTSUP;
}

// link() fails instead of replacing an existing file, unlike rename(). Where there are no
// hard links, rename() once the name is known to be free: the save's lock keeps any other
// game out of the folder meanwhile.
bool moveWithoutReplacing(const std::string& from, const std::string& to) {
  if (::link(from.c_str(), to.c_str()) == 0) {
    ::unlink(from.c_str());
    return true;
  }
  if (!noHardLinks(errno)) {
    return false;
  }
  struct stat taken {};
  if (::lstat(to.c_str(), &taken) == 0) {
    errno = EEXIST;
    return false;
  }
  return ::rename(from.c_str(), to.c_str()) == 0;
}

// The WAL belongs to the moved file; left behind it would be replayed into the new save.
void moveCompanions(const std::string& path, const std::string& destination) {
  const std::string wal = path + "-wal";
  if (!moveWithoutReplacing(wal, destination + "-wal")) {
    ::unlink(wal.c_str());
  }
  ::unlink((path + "-shm").c_str());
}

}  // namespace

SaveFileQuarantine SaveFileQuarantine::moveAside(const std::string& path, SnapshotTime now) {
  const std::string base = path + ".corrupt-" + snapshotStamp(now);
  for (int suffix = 0; suffix < kMaxSuffix; ++suffix) {
    std::string destination = suffix == 0 ? base : base + "-" + std::to_string(suffix);
    if (moveWithoutReplacing(path, destination)) {
      moveCompanions(path, destination);
      return {true, std::move(destination), {}};
    }
    if (errno != EEXIST) {
      return {false, {}, std::strerror(errno)};
    }
  }
  return {false, {}, "too many files already moved aside"};
}

}  // namespace ot
