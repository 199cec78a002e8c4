/*
 * Checks what SaveStore::openFile makes of a save it cannot read, does not fully know, or finds
 * changed behind its back. Damaged content is moved aside under a dated name and the open reports
 * Recovered, while a blocked journal name is reported as Failed with the save untouched. Tests
 * prepare the file first, through the helpers or raw SQL, then open it and compare status, message
 * and bytes. Raw edits are made while no store has the save open.
 */
#include <gtest/gtest.h>

#include <ctime>
#include <filesystem>

#include "platform/store/save_file_quarantine.h"
#include "platform/store/save_store.h"
#include "store/bad_saves.h"
#include "store/snapshot_fixture.h"
#include "store/temp_save_dir.h"

namespace ot {
namespace {

// Returns full paths of the saves moved aside. A WAL moved along with its save is left out, so the
// count is one per save. Directory order is unspecified, so callers should not rely on which comes
// first.
std::vector<std::string> movedAsideFiles(const TempSaveDir& dir) {
  std::vector<std::string> found;
  for (const auto& entry : std::filesystem::directory_iterator(dir.dir())) {
    const std::string name = entry.path().filename().string();
    if (name.starts_with("save.db.corrupt-") && !name.ends_with("-wal")) {
      found.push_back(entry.path().string());
    }
  }
  return found;
}

TEST(SaveStoreRecovery, UnreadableFileIsMovedAsideUntouchedAndStoreStartsFresh) {
  for (const BadFile& bad : kBadFiles) {
    SCOPED_TRACE(bad.name);
    TempSaveDir dir;
    bad.make(dir.savePath());
    // Taken before the open, which moves the file away from this name.
    const std::string original = readFileBytes(dir.savePath());

    OpenResult opened = SaveStore::openFile(dir.savePath());
    ASSERT_EQ(opened.status, OpenResult::Status::Recovered) << opened.message;
    ASSERT_TRUE(opened.store);
    EXPECT_TRUE(opened.store->keys().empty());
    const std::vector<std::string> moved = movedAsideFiles(dir);
    ASSERT_EQ(moved.size(), 1u);
    EXPECT_EQ(readFileBytes(moved[0]), original);
    EXPECT_NE(opened.message.find(dir.savePath()), std::string::npos) << opened.message;
    EXPECT_NE(opened.message.find(moved[0]), std::string::npos) << opened.message;

    // The fresh store has taken over the save's name. The next start must report Opened, not
    // Recovered, and find the 50, or each start would begin anew.
    opened.store->setInt("Currency", 50);
    opened.store.reset();
    OpenResult again = SaveStore::openFile(dir.savePath());
    ASSERT_EQ(again.status, OpenResult::Status::Opened) << again.message;
    EXPECT_EQ(again.store->getInt("Currency"), 50);
  }
}

TEST(SaveStoreRecovery, MovingAsideNeverReplacesAnEarlierCopy) {
  TempSaveDir dir;
  // Both moves get the same moment, so both want the name ending in 20270115-080000; the second
  // has to take "-1" instead of replacing the first.
  const SnapshotTime sameSecond = at(2027, 1, 15, 8);
  writeFileBytes(dir.savePath(), "first");
  const SaveFileQuarantine first = SaveFileQuarantine::moveAside(dir.savePath(), sameSecond);
  writeFileBytes(dir.savePath(), "second");
  const SaveFileQuarantine second = SaveFileQuarantine::moveAside(dir.savePath(), sameSecond);

  ASSERT_TRUE(first.moved && second.moved) << first.error << second.error;
  EXPECT_EQ(first.destination, dir.savePath() + ".corrupt-20270115-080000");
  EXPECT_EQ(second.destination, first.destination + "-1");
  EXPECT_EQ(readFileBytes(first.destination), "first");
  EXPECT_EQ(readFileBytes(second.destination), "second");
  EXPECT_FALSE(std::filesystem::exists(dir.savePath()));
}

TEST(SaveStoreRecovery, AJournalNameTakenByAFolderIsReportedAndTheSaveLeftAlone) {
  // SQLite needs both names beside a database in WAL mode. The save itself is sound, so a folder
  // in the way must not get it moved aside.
  for (const char* suffix : {"-wal", "-shm"}) {
    SCOPED_TRACE(suffix);
    TempSaveDir dir;
    makeSave(dir.savePath(), 3);
    const std::string original = readFileBytes(dir.savePath());
    std::filesystem::create_directory(dir.savePath() + suffix);
    OpenResult opened = SaveStore::openFile(dir.savePath());
    EXPECT_EQ(opened.status, OpenResult::Status::Failed);
    EXPECT_NE(opened.message.find("cannot use the save's journal file " + dir.savePath() + suffix), std::string::npos)
        << opened.message;
    EXPECT_TRUE(movedAsideFiles(dir).empty());
    EXPECT_EQ(readFileBytes(dir.savePath()), original);
  }
}

TEST(SaveStoreRecovery, RowsAndTablesItDoesNotKnowAreIgnored) {
  TempSaveDir dir;
  makeSave(dir.savePath(), 1);
  // The row 'future' has a type other than the 0, 1 and 2 used for int, float and string, and
  // 'huge' claims to be an int but exceeds the int32_t maximum of 2147483647. Neither these nor
  // the extra table count as damage, so the open reports Opened and lists KEY0 alone.
  runSql(dir.savePath(),
         "INSERT INTO prefs(key, type, value) VALUES('future', 7, x'00'), ('huge', 0, 99999999999);"
         "CREATE TABLE kit_stats(v INTEGER);");
  OpenResult opened = SaveStore::openFile(dir.savePath());
  ASSERT_EQ(opened.status, OpenResult::Status::Opened) << opened.message;
  EXPECT_EQ(opened.store->keys(), std::vector<std::string>{"KEY0"});
  EXPECT_EQ(opened.store->getString("KEY0"), std::string(200, 'v'));
}

// Saves written before rows had checksums open as they are and get them in place, so from
// then on a change behind the store's back is seen.
TEST(SaveStoreRecovery, ASaveWithoutChecksumsOpensAndGetsThemInPlace) {
  TempSaveDir dir;
  // The table has no checksum column, and its three rows cover the types 0, 1 and 2. The value 0.5
  // is exact in binary, so the float can be compared with plain equality.
  runSql(dir.savePath(),
         "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value) WITHOUT ROWID;"
         "PRAGMA application_id=" +
             std::to_string(SaveDatabase::kApplicationId) +
             "; PRAGMA user_version=1;"
             "INSERT INTO prefs VALUES('Currency', 0, 48000), ('SOUND', 1, 0.5), ('PlayDate', 2, '12/23/2026');");
  {
    // This first open adds the checksums, and the end of the block closes the store before the
    // file is edited from outside.
    OpenResult opened = SaveStore::openFile(dir.savePath());
    ASSERT_EQ(opened.status, OpenResult::Status::Opened) << opened.message;
    EXPECT_EQ(opened.store->getInt("Currency"), 48000);
    EXPECT_EQ(opened.store->getFloat("SOUND"), 0.5f);
    EXPECT_EQ(opened.store->getString("PlayDate"), "12/23/2026");
  }
  // Changes the value but not the stored checksum. Had the first open added none, 99999 would load
  // as an ordinary amount and the status would be Opened.
  runSql(dir.savePath(), "UPDATE prefs SET value = 99999 WHERE key = 'Currency'");
  OpenResult changed = SaveStore::openFile(dir.savePath());
  ASSERT_EQ(changed.status, OpenResult::Status::Recovered) << changed.message;
  EXPECT_NE(changed.message.find("the row of Currency does not match its checksum"), std::string::npos)
      << changed.message;
}

}  // namespace
}  // namespace ot
