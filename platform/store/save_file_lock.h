#pragma once

#include <string>

namespace ot {

// An exclusive flock on the save file itself (its inode), held while the store lives, so a
// second running game is refused whichever path it takes to the file: the same name, a
// symlink or a hard link. Opening creates the file, private to the user, when it is missing.
class SaveFileLock {
 public:
  enum class State { Held, InUse, Failed };

  explicit SaveFileLock(const std::string& path);
  ~SaveFileLock();
  SaveFileLock(const SaveFileLock&) = delete;
  SaveFileLock& operator=(const SaveFileLock&) = delete;

  State state() const { return state_; }
  const std::string& error() const { return error_; }

 private:
  bool lockOnce(const std::string& path);
  void fail(State state);

  int fd_ = -1;
  State state_ = State::Failed;
  std::string error_;
};

}  // namespace ot
