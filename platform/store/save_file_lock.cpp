#include "platform/store/save_file_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace ot {
namespace {

// Another game may move a damaged save aside between our open and our lock; then the name
// holds a new file and the lock is taken again on that one.
constexpr int kAttempts = 5;

bool sameFile(int fd, const std::string& path) {
  struct stat held {};
  struct stat named {};
  return ::fstat(fd, &held) == 0 && ::stat(path.c_str(), &named) == 0 && held.st_dev == named.st_dev &&
         held.st_ino == named.st_ino;
}

}  // namespace

SaveFileLock::SaveFileLock(const std::string& path) {
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    if (lockOnce(path) || state_ != State::Failed || !error_.empty()) {
      return;
    }
  }
  error_ = "the file keeps being replaced";
}

// SQLite's own locks on this inode are POSIX locks, which any close() of the file in this
// process would drop; that is why the descriptor stays open until the store is gone.
bool SaveFileLock::lockOnce(const std::string& path) {
  fd_ = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (fd_ < 0 || ::fchmod(fd_, 0600) != 0) {
    fail(State::Failed);
    return false;
  }
  if (::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
    fail(errno == EWOULDBLOCK ? State::InUse : State::Failed);
    return false;
  }
  if (!sameFile(fd_, path)) {
    ::close(fd_);
    fd_ = -1;
    return false;
  }
  state_ = State::Held;
  return true;
}

void SaveFileLock::fail(State state) {
  state_ = state;
  error_ = std::strerror(errno);
  if (fd_ >= 0) {
    ::close(fd_);
    fd_ = -1;
  }
}

SaveFileLock::~SaveFileLock() {
  if (fd_ >= 0) {
    ::close(fd_);
  }
}

}  // namespace ot
