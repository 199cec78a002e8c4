#pragma once

#include <string>

namespace ot {

// An exclusive flock on a file beside the save, held while the store lives, so a second
// running game cannot write the same save.
class SaveFileLock {
public:
  enum class State { Held, InUse, Failed };

  explicit SaveFileLock(const std::string& lockPath);
  ~SaveFileLock();
  SaveFileLock(const SaveFileLock&) = delete;
  SaveFileLock& operator=(const SaveFileLock&) = delete;

  State state() const { return state_; }
  const std::string& error() const { return error_; }

private:
  int fd_ = -1;
  State state_ = State::Failed;
  std::string error_;
};

}  // namespace ot
