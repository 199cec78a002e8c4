/*
 * Checks how SaveStore::openFile deals with the file system around a save: one opener at a time
 * whatever path leads to the file, private permissions, a message when the path cannot be used,
 * and a default path taken from the environment. The tests that open a save do so in a TempSaveDir
 * and judge by the status, message and store in the returned OpenResult. An open store holds the
 * lock, so it has to be destroyed, by reset() or by leaving its block, before the next open can
 * succeed.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <optional>

#include "platform/store/save_store.h"
#include "store/temp_save_dir.h"

namespace ot {
namespace {

// Masks off the file type bits, so a regular file of mode 0100600 compares as 0600. If stat fails,
// the zeroed struct makes this return 0, which matches no mode expected here.
mode_t permissionsOf(const std::string& path) {
  struct stat info {};
  EXPECT_EQ(::stat(path.c_str(), &info), 0) << path;
  return info.st_mode & 0777;
}

TEST(SaveStoreFile, SecondOpenerIsRefusedUntilTheFirstCloses) {
  TempSaveDir dir;
  OpenResult first = SaveStore::openFile(dir.savePath());
  ASSERT_EQ(first.status, OpenResult::Status::Opened) << first.message;
  // No commit or flush follows, so finding 10 in the third store shows that closing alone keeps
  // the change.
  first.store->setInt("Currency", 10);

  OpenResult second = SaveStore::openFile(dir.savePath());
  EXPECT_EQ(second.status, OpenResult::Status::Locked);
  EXPECT_FALSE(second.store);
  EXPECT_NE(second.message.find(dir.savePath()), std::string::npos) << second.message;
  EXPECT_NE(second.message.find("in use by another running game"), std::string::npos) << second.message;

  first.store.reset();
  OpenResult third = SaveStore::openFile(dir.savePath());
  ASSERT_EQ(third.status, OpenResult::Status::Opened) << third.message;
  EXPECT_EQ(third.store->getInt("Currency"), 10);
}

// The lock is on the file, not its name: every other way to the same save is refused alike.
TEST(SaveStoreFile, EveryPathToAHeldSaveIsRefusedTheSameWay) {
  struct Way {
    const char* name;
    void (*make)(const std::string& save, const std::string& other);
  };
  const Way ways[] = {
      {"the same name", [](const std::string&, const std::string&) {}},
      {"a symlink",
       [](const std::string& save, const std::string& other) { std::filesystem::create_symlink(save, other); }},
      {"a hard link",
       [](const std::string& save, const std::string& other) { std::filesystem::create_hard_link(save, other); }},
  };
  for (const Way& way : ways) {
    SCOPED_TRACE(way.name);
    TempSaveDir dir;
    OpenResult first = SaveStore::openFile(dir.savePath());
    ASSERT_EQ(first.status, OpenResult::Status::Opened) << first.message;
    first.store->setInt("Currency", 10);
    first.store->flush();
    // Lambdas without captures become plain function pointers, so comparing them picks out the
    // first row, which tries the save's own name. The other rows use a name in the same folder,
    // which also keeps the hard link on one file system.
    const std::string other = way.make == ways[0].make ? dir.savePath() : dir.dir() + "/other.db";
    way.make(dir.savePath(), other);

    OpenResult second = SaveStore::openFile(other);
    EXPECT_EQ(second.status, OpenResult::Status::Locked);
    EXPECT_FALSE(second.store);
    // The message names the path this caller asked for, not the one the first opener used.
    EXPECT_EQ(second.message, "save file " + other + " is in use by another running game");
    first.store.reset();
    OpenResult reopened = SaveStore::openFile(dir.savePath());
    ASSERT_EQ(reopened.status, OpenResult::Status::Opened) << reopened.message;
    EXPECT_EQ(reopened.store->getInt("Currency"), 10);
  }
}

TEST(SaveStoreFile, FolderIsCreatedAndEveryFileIsPrivate) {
  TempSaveDir dir;
  const std::string path = dir.dir() + "/data/overtake/save.db";
  {
    OpenResult opened = SaveStore::openFile(path);
    ASSERT_EQ(opened.status, OpenResult::Status::Opened) << opened.message;
    opened.store->setInt("CAR0", 1);
    // The commit makes SQLite write a WAL; the permissions are read inside this block because
    // closing the last connection normally deletes that file.
    opened.store->commitFrame();
    EXPECT_EQ(permissionsOf(path), 0600u);
    EXPECT_EQ(permissionsOf(path + "-wal"), 0600u);
    EXPECT_EQ(permissionsOf(path + ".lock"), 0600u);
    EXPECT_EQ(permissionsOf(dir.dir() + "/data/overtake"), 0700u);
  }
  // Opens the closed save to group and others, so the reopen has to narrow an existing file and
  // not just create new ones privately.
  ASSERT_EQ(::chmod(path.c_str(), 0644), 0);
  OpenResult reopened = SaveStore::openFile(path);
  ASSERT_EQ(reopened.status, OpenResult::Status::Opened) << reopened.message;
  EXPECT_EQ(permissionsOf(path), 0600u);
}

TEST(SaveStoreFile, UnusablePathFailsWithAMessage) {
  TempSaveDir dir;
  std::filesystem::create_directory(dir.savePath());
  OpenResult opened = SaveStore::openFile(dir.savePath());
  EXPECT_EQ(opened.status, OpenResult::Status::Failed);
  EXPECT_FALSE(opened.store);
  EXPECT_NE(opened.message.find(dir.savePath()), std::string::npos) << opened.message;
  EXPECT_TRUE(std::filesystem::is_directory(dir.savePath()));
}

// Sets an environment variable for the life of the object, or unsets it when value is null, then
// puts the earlier state back. The name is kept as a pointer, so it must outlive the object, as a
// literal does.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) {
      old_ = old;
    }
    value ? ::setenv(name, value, 1) : ::unsetenv(name);
  }
  ~ScopedEnv() { old_ ? ::setenv(name_, old_->c_str(), 1) : ::unsetenv(name_); }

 private:
  const char* name_;
  // Empty when the variable was unset; a variable set to "" is held as an empty string and
  // restored as set.
  std::optional<std::string> old_;
};

TEST(SaveStoreFile, DefaultPathFollowsXdgDataHome) {
  struct Case {
    const char* xdgDataHome;
    const char* expected;
  };
  // An absolute XDG_DATA_HOME is used as it is; unset, empty and relative values fall back to
  // .local/share under HOME.
  const Case cases[] = {
      {"/data/me", "/data/me/overtake/save.db"},
      {nullptr, "/home/tester/.local/share/overtake/save.db"},
      {"", "/home/tester/.local/share/overtake/save.db"},
      {"relative/dir", "/home/tester/.local/share/overtake/save.db"},
  };
  ScopedEnv home("HOME", "/home/tester");
  for (const Case& c : cases) {
    ScopedEnv xdg("XDG_DATA_HOME", c.xdgDataHome);
    EXPECT_EQ(SaveStore::defaultPath(), c.expected) << (c.xdgDataHome ? c.xdgDataHome : "(unset)");
  }
}

}  // namespace
}  // namespace ot
