#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>

#include "platform/store/save_store.h"
#include "platform/store/snapshot_files.h"
#include "store/bad_saves.h"
#include "store/snapshot_fixture.h"
#include "store/temp_save_dir.h"
#include "support/test_vfs.h"

namespace ot {
namespace {

// Every file of the folder with its bytes, to see that nothing was moved, made or changed.
std::map<std::string, std::string> folderContents(const TempSaveDir& dir) {
  std::map<std::string, std::string> files;
  for (const auto& entry : std::filesystem::directory_iterator(dir.dir())) {
    const std::string name = entry.path().filename().string();
    files[name] = entry.is_regular_file() ? readFileBytes(entry.path().string()) : "(not a file)";
  }
  return files;
}

// The names that were added, removed or changed between two looks at a folder.
std::string changedNames(const std::map<std::string, std::string>& before,
                         const std::map<std::string, std::string>& after) {
  std::string names;
  for (const auto& [name, bytes] : after)
    if (!before.contains(name) || before.at(name) != bytes) names += " " + name;
  for (const auto& [name, bytes] : before)
    if (!after.contains(name)) names += " -" + name;
  return names;
}

// A played save, closed, with a snapshot beside it.
std::vector<SaveEntry> playedSave(const std::string& path) {
  OpenResult opened = SaveStore::openFile(path);
  EXPECT_TRUE(opened.store) << opened.message;
  if (!opened.store) return {};
  fillSave(*opened.store, 40);
  opened.store->setClock([] { return at(2026, 12, 23, 9); });
  EXPECT_TRUE(opened.store->takeSnapshotNow());
  return opened.store->entries();
}

// A disk that cannot give SQLite the room for its shared-memory index is not a damaged
// save: the start is refused with the reason and every file stays as it was.
TEST(SaveStoreRefusal, AFullDiskAtStartLeavesTheSaveAsItIsAndTheNextStartOpensIt) {
  TempSaveDir dir;
  const std::vector<SaveEntry> played = playedSave(dir.savePath());
  const auto before = folderContents(dir);
  {
    test::TestVfs vfs;
    vfs.setDiskFull(true);
    OpenResult opened = SaveStore::openFile(dir.savePath());
    EXPECT_EQ(opened.status, OpenResult::Status::Failed);
    EXPECT_FALSE(opened.store);
    EXPECT_NE(opened.message.find("cannot open save file " + dir.savePath()), std::string::npos) << opened.message;
    EXPECT_NE(opened.message.find("left as it is"), std::string::npos) << opened.message;
  }
  EXPECT_EQ(changedNames(before, folderContents(dir)), "") << "nothing set aside, restored or written";
  OpenResult next = SaveStore::openFile(dir.savePath());
  ASSERT_EQ(next.status, OpenResult::Status::Opened) << next.message;
  EXPECT_EQ(next.store->entries(), played);
}

// What stands at the save's name but is no file is refused, never read nor moved aside.
TEST(SaveStoreRefusal, AFifoOrADeviceAtTheSavesNameIsRefusedAndLeftAlone) {
  struct Case {
    const char* name;
    std::function<void(const std::string&)> make;
  };
  const Case cases[] = {
      {"a FIFO", [](const std::string& path) { ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0); }},
      {"a character device", [](const std::string& path) { std::filesystem::create_symlink("/dev/null", path); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempSaveDir dir;
    c.make(dir.savePath());
    const auto before = folderContents(dir);
    OpenResult opened = SaveStore::openFile(dir.savePath());
    EXPECT_EQ(opened.status, OpenResult::Status::Failed);
    EXPECT_EQ(opened.message, "cannot open save file " + dir.savePath() + ": it is not a regular file");
    EXPECT_EQ(changedNames(before, folderContents(dir)), "");
  }
}

// Root may write anywhere, so this can only be seen as another user.
TEST(SaveStoreRefusal, AReadOnlyFolderIsRefusedAndTheSaveLeftAlone) {
  if (::geteuid() == 0) GTEST_SKIP() << "root writes into a read-only folder";
  TempSaveDir dir;
  playedSave(dir.savePath());
  const auto before = folderContents(dir);
  ASSERT_EQ(::chmod(dir.dir().c_str(), 0500), 0);
  OpenResult opened = SaveStore::openFile(dir.savePath());
  ASSERT_EQ(::chmod(dir.dir().c_str(), 0700), 0);
  EXPECT_EQ(opened.status, OpenResult::Status::Failed) << opened.message;
  EXPECT_EQ(changedNames(before, folderContents(dir)), "");
}

}  // namespace
}  // namespace ot
