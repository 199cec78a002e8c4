#include "platform/store/save_file_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace ot {

SaveFileLock::SaveFileLock(const std::string& lockPath) {
  fd_ = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (fd_ < 0) {
    error_ = std::strerror(errno);
    return;
  }
  if (::flock(fd_, LOCK_EX | LOCK_NB) == 0) {
    state_ = State::Held;
    return;
  }
  state_ = errno == EWOULDBLOCK ? State::InUse : State::Failed;
  error_ = std::strerror(errno);
}

// Closing the descriptor releases the lock; the file stays, since removing it would let
// two processes lock two different files of the same name.
SaveFileLock::~SaveFileLock() {
  if (fd_ >= 0) {
    ::close(fd_);
  }
}

}  // namespace ot
