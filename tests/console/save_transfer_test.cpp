/*
 * Checks that progress can be moved between saves as a text code, using the export and import
 * options and the console's save import command. Each test plays short headless runs in its own
 * temporary directory, then opens the save and its snapshots directly to see what changed.
 * Successful transfers must copy every entry and leave private files behind. Refused ones must
 * leave the save as it was, with a message that says why.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/store/save_store.h"
#include "platform/store/snapshot_files.h"
#include "support/run_overtake.h"

namespace ot {
namespace {

using test::runOvertake;

class SaveTransfer : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp writes the unique name over the six X characters in place, so pattern holds the real
    // directory afterwards.
    std::string pattern = (std::filesystem::temp_directory_path() / "ot-transfer-XXXXXX").string();
    ASSERT_TRUE(::mkdtemp(pattern.data()));
    dir_ = pattern;
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  std::string path(const std::string& name) const { return dir_ + "/" + name; }
  // A save that cannot be opened reads as an empty list, so comparing with a known non-empty list
  // also shows that the file opened.
  static std::vector<SaveEntry> entriesOf(const std::string& save) {
    OpenResult opened = SaveStore::openFile(save);
    return opened.store ? opened.store->entries() : std::vector<SaveEntry>{};
  }
  static void writeText(const std::string& file, const std::string& text) { std::ofstream(file) << text; }
  static std::string bytesOf(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

  std::string dir_;
};

TEST_F(SaveTransfer, TheCommandLineCarriesASaveThroughAPrivateFile) {
  const std::string played = "pref set Currency int 31337\npref set CAR4 int 1\npref set SOUND float 0.25\n";
  ASSERT_EQ(runOvertake({"--headless", "--save", path("a.db")}, played).status, 0);
  ASSERT_EQ(runOvertake({"--headless", "--save", path("b.db")}, "pref set Currency int 7\n").status, 0);

  const test::RunResult exported = runOvertake({"--export-save", path("code.txt"), "--save", path("a.db")});
  ASSERT_EQ(exported.status, 0) << exported.err;
  struct stat info {};
  ASSERT_EQ(::stat(path("code.txt").c_str(), &info), 0);
  // The mask drops the file type bits and leaves the permissions: read and write for the owner,
  // nothing for others.
  EXPECT_EQ(info.st_mode & 0777, 0600u);
  const test::RunResult imported = runOvertake({"--import-save", path("code.txt"), "--save", path("b.db")});
  ASSERT_EQ(imported.status, 0) << imported.err;
  const std::vector<SaveEntry> moved = entriesOf(path("b.db"));
  // Equality means that the import replaces and does not merge: b.db ends with the three entries
  // of a.db, and its own Currency of 7 is gone.
  EXPECT_EQ(moved, entriesOf(path("a.db")));
  // Newest first: the imported save, then what it replaced, though both came in one second.
  const std::vector<SnapshotFile> kept = SnapshotFiles::list(path("b.db"));
  ASSERT_EQ(kept.size(), 2u);
  EXPECT_EQ(entriesOf(kept[0].path), moved);
  // The older snapshot holds the 7 that the import replaced, so the earlier progress can still be
  // recovered.
  EXPECT_EQ(entriesOf(kept[1].path), (std::vector<SaveEntry>{{"Currency", int32_t{7}}}));
}

// A refused code reaches neither the save nor its snapshots.
TEST_F(SaveTransfer, ABadCodeIsRefusedAndChangesNothing) {
  ASSERT_EQ(runOvertake({"--headless", "--save", path("b.db")}, "pref set Currency int 7\n").status, 0);
  const std::vector<SaveEntry> before = entriesOf(path("b.db"));
  writeText(path("bad.txt"), "9XA5008000064Y6TCDKQ2XGC69G000J6235GHK72E0Q2TAJASN5TW13J0GF741744HBBM94PMGS8J6GT\n");

  const test::RunResult refused = runOvertake({"--import-save", path("bad.txt"), "--save", path("b.db")});
  EXPECT_EQ(refused.status, 1);
  EXPECT_NE(refused.err.find("That progress code is damaged. Copy it again. Nothing was changed."), std::string::npos)
      << refused.err;
  // The same refusal through the console. The script stops at its first line, so the 9 on the
  // second is never stored and the comparison with before still holds.
  const test::RunResult console =
      runOvertake({"--headless", "--save", path("b.db")}, "save import NOTACODE!\npref set Currency int 9\n");
  EXPECT_EQ(console.status, 1);
  EXPECT_NE(console.err.find("line 1: save: That is not an Overtake progress code."), std::string::npos) << console.err;
  EXPECT_EQ(entriesOf(path("b.db")), before);
  // A successful import leaves two snapshots, as the test above shows, so an empty list means that
  // this one stopped before taking any.
  EXPECT_TRUE(SnapshotFiles::list(path("b.db")).empty());
}

}  // namespace
}  // namespace ot

namespace ot {
namespace {

// Writing the code over the save, its journal, a snapshot or another link to one of them
// would destroy what it is a copy of; a link or a device is never written through.
TEST_F(SaveTransfer, ExportIsRefusedOntoTheSavesOwnFilesAndAnythingButARegularFile) {
  const std::string save = path("save.db");
  ASSERT_EQ(runOvertake({"--headless", "--save", save}, "pref set Currency int 31337\n").status, 0);
  {
    // The inner block lets go of the store before the export runs below start other processes on
    // the same save.
    OpenResult opened = SaveStore::openFile(save);
    ASSERT_TRUE(opened.store && opened.store->takeSnapshotNow());
  }
  // at(0) throws when the list is empty, so a missing snapshot fails here and not through a bad
  // read.
  const std::string snapshot = SnapshotFiles::list(save).at(0).path;
  std::filesystem::create_hard_link(save, path("other-name.db"));
  std::filesystem::create_symlink(path("elsewhere.txt"), path("link.txt"));
  writeText(path("elsewhere.txt"), "kept");
  ::mkfifo(path("fifo").c_str(), 0600);
  struct Target {
    std::string path;
    const char* why;
  };
  // The "./" spelling and the hard link name the save in ways that comparing path text would miss.
  // The link, the pipe, the device and the directory are refused for their kind, whatever they
  // lead to.
  const Target targets[] = {
      {save, "refusing to write over the save's own file"},
      {save + "-wal", "refusing to write over the save's own file"},
      {snapshot, "refusing to write over the save's own file"},
      {path("./save.db"), "refusing to write over the save's own file"},
      {path("other-name.db"), "refusing to write over the save's own file"},
      {path("link.txt"), "is not a regular file"},
      {path("fifo"), "is not a regular file"},
      {"/dev/null", "is not a regular file"},
      {dir_, "is not a regular file"},
  };
  // Read before the refused exports, so that the check after the loop can show that the snapshot
  // did not change by a single byte.
  const std::string snapshotBytes = bytesOf(snapshot);
  for (const Target& target : targets) {
    SCOPED_TRACE(target.path);
    const test::RunResult refused = runOvertake({"--export-save", target.path, "--save", save});
    EXPECT_EQ(refused.status, 1);
    EXPECT_NE(refused.err.find(target.why), std::string::npos) << refused.err;
  }
  // Compared inside EXPECT_TRUE so that a failure does not print the binary contents.
  EXPECT_TRUE(bytesOf(snapshot) == snapshotBytes);
  EXPECT_EQ(bytesOf(path("elsewhere.txt")), "kept");
  EXPECT_EQ(entriesOf(save), (std::vector<SaveEntry>{{"Currency", int32_t{31337}}}));
}

TEST_F(SaveTransfer, ExportReplacesAnOlderFileWholeWithAPrivateOne) {
  const std::string save = path("save.db");
  ASSERT_EQ(runOvertake({"--headless", "--save", save}, "pref set Currency int 5\n").status, 0);
  // The old file is much longer than a code, so a size under 100 afterwards proves that none of
  // the old text is left behind the new.
  writeText(path("code.txt"), std::string(100000, 'x'));
  // Starts with a file others can read; the check for 0600 below shows that the export does not
  // keep the old mode.
  ASSERT_EQ(::chmod(path("code.txt").c_str(), 0644), 0);
  ASSERT_EQ(runOvertake({"--export-save", path("code.txt"), "--save", save}).status, 0);
  const std::string code = bytesOf(path("code.txt"));
  EXPECT_LT(code.size(), 100u);
  struct stat info {};
  ASSERT_EQ(::stat(path("code.txt").c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0600u);
  // A name that begins with "code.txt." would be a temporary file left over from the replacement;
  // code.txt itself does not match because of the final dot.
  for (const auto& entry : std::filesystem::directory_iterator(dir_))
    EXPECT_FALSE(entry.path().filename().string().starts_with("code.txt.")) << "left beside it: " << entry.path();
}

// Each would otherwise abort, read without end, or wait for a writer that never comes.
TEST_F(SaveTransfer, ImportReadsOnlyARegularFileOfAtMostTheLongestCode) {
  const std::string save = path("save.db");
  ASSERT_EQ(runOvertake({"--headless", "--save", save}, "pref set Currency int 7\n").status, 0);
  const std::vector<SaveEntry> before = entriesOf(save);
  ::mkfifo(path("fifo").c_str(), 0600);
  { std::ofstream huge(path("huge.txt")); }
  // 1 << 30 bytes is 1 GiB. Growing the empty file sets its length without writing that much data,
  // so the test stays quick.
  std::filesystem::resize_file(path("huge.txt"), uintmax_t{1} << 30);
  struct Source {
    std::string path;
    const char* why;
  };
  // The directory, devices and pipe are refused for their kind, the huge file for its size, and
  // the missing one because it cannot be read.
  const Source sources[] = {
      {dir_, "is not a regular file"},
      {"/dev/zero", "is not a regular file"},
      {"/dev/urandom", "is not a regular file"},
      {path("fifo"), "is not a regular file"},
      {path("huge.txt"), "is too large to be a progress code"},
      {path("missing.txt"), "cannot read"},
  };
  for (const Source& source : sources) {
    SCOPED_TRACE(source.path);
    const test::RunResult refused = runOvertake({"--import-save", source.path, "--save", save});
    EXPECT_EQ(refused.status, 1);
    EXPECT_NE(refused.err.find(source.why), std::string::npos) << refused.err;
    EXPECT_NE(refused.err.find("Nothing was changed."), std::string::npos) << refused.err;
  }
  // One check after the loop covers all six refusals, since a change made by any of them would
  // still show here.
  EXPECT_EQ(entriesOf(save), before);
  EXPECT_TRUE(SnapshotFiles::list(save).empty());
}

}  // namespace
}  // namespace ot
