#pragma once

#include <string>

namespace ot {

// Two exclusive flocks, held while the store lives, so a second running game is refused
// whichever path it takes to the save. One is on the lock file beside the save, which is
// never replaced: it stays put while a damaged save is set aside and restored, so two games
// started at once can never both get through. The other is on the save file itself (its
// inode), for a game that reaches it by a hard link under another name. Locking creates the
// save, private to the user, when it is missing.
class SaveFileLock {
 public:
  enum class State { Held, InUse, Failed };

  explicit SaveFileLock(const std::string& path);
  ~SaveFileLock();
  SaveFileLock(const SaveFileLock&) = delete;
  SaveFileLock& operator=(const SaveFileLock&) = delete;

  // After the save was replaced under the held name: the new file is locked in its place.
  void followReplacedFile();

  State state() const { return state_; }
  const std::string& error() const { return error_; }

 private:
  int lockOpened(int fd);
  void release();

  std::string path_;
  int nameFd_ = -1;
  int fileFd_ = -1;
  State state_ = State::Failed;
  std::string error_;
};

}  // namespace ot
