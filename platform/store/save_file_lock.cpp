#include "platform/store/save_file_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/store/save_file_names.h"

namespace ot {
namespace {

int openPrivate(const std::string& path) { return ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600); }

}  // namespace

SaveFileLock::SaveFileLock(const std::string& path) : path_(path) {
  nameFd_ = lockOpened(openPrivate(SaveFileNames::lockPath(path)));
  if (nameFd_ >= 0) followReplacedFile();
}

// SQLite's own locks on the save are POSIX locks, which any close() of the file in this
// process would drop; that is why its descriptor stays open until the store is gone.
void SaveFileLock::followReplacedFile() {
  if (fileFd_ >= 0) ::close(fileFd_);
  fileFd_ = lockOpened(openPrivate(path_));
  if (fileFd_ >= 0) state_ = State::Held;
}

int SaveFileLock::lockOpened(int fd) {
  if (fd >= 0 && ::fchmod(fd, 0600) == 0 && ::flock(fd, LOCK_EX | LOCK_NB) == 0) return fd;
  state_ = fd >= 0 && errno == EWOULDBLOCK ? State::InUse : State::Failed;
  error_ = std::strerror(errno);
  if (fd >= 0) ::close(fd);
  release();
  return -1;
}

void SaveFileLock::release() {
  for (int* fd : {&fileFd_, &nameFd_}) {
    if (*fd >= 0) ::close(*fd);
    *fd = -1;
  }
}

SaveFileLock::~SaveFileLock() { release(); }

}  // namespace ot
