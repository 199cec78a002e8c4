/*
 * Tests the file kept beside a save under its path plus "-pending", which holds a whole copy of
 * the preferences. The fixture creates the save file first and gives raw access to the pending
 * one, so a test can check a round trip or put back bytes it has cut, changed or extended.
 */
#include "platform/store/put_off_file.h"

#include <gtest/gtest.h>

#include <bit>
#include <filesystem>
#include <fstream>
#include <limits>

#include "store/temp_save_dir.h"

namespace ot {
namespace {

class PutOffFileTest : public ::testing::Test {
 protected:
  // The save only has to exist here; its content need not be a database.
  void SetUp() override { std::ofstream(dir_.savePath()) << "save"; }
  std::string pendingPath() const { return dir_.savePath() + "-pending"; }
  std::string readPending() const {
    std::ifstream in(pendingPath(), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  // Opening the stream empties the file first, so it then holds exactly these bytes.
  void writePending(const std::string& bytes) const { std::ofstream(pendingPath(), std::ios::binary) << bytes; }

  TempSaveDir dir_;
};

TEST_F(PutOffFileTest, HoldsTheWholeSaveOfTheLastWrite) {
  PrefTable prefs;
  prefs.set<int32_t>("Currency", -7);
  prefs.set<float>("Volume", -0.0f);
  prefs.set<float>("Tilt", std::numeric_limits<float>::quiet_NaN());
  // The explicit lengths keep the zero byte inside key and value; a plain literal would end at it.
  prefs.set<std::string>(std::string("na\0me", 5), std::string("a\0b", 3));
  prefs.set<std::string>("Empty", "");
  PutOffFile file(dir_.savePath());
  ASSERT_TRUE(file.write(prefs));
  // The second write has one key fewer, so four entries must come back, not the five of the first.
  prefs.erase("Empty");
  ASSERT_TRUE(file.write(prefs));
  const std::optional<PutOffFile::Entries> read = PutOffFile(dir_.savePath()).read();
  ASSERT_TRUE(read);
  ASSERT_EQ(read->size(), 4u);
  for (const auto& [key, value] : *read) {
    const PrefValue* held = prefs.find(key);
    ASSERT_TRUE(held) << key;
    ASSERT_EQ(held->index(), value.index()) << key;
    // By value a NaN differs from itself and -0.0 equals 0.0, so floats are compared by their
    // bits.
    if (const auto* real = std::get_if<float>(&value)) {
      EXPECT_EQ(std::bit_cast<uint32_t>(*real), std::bit_cast<uint32_t>(std::get<float>(*held))) << key;
    } else {
      EXPECT_EQ(*held, value) << key;
    }
  }
  file.clear();
  EXPECT_FALSE(file.read());
}

// A kill between writing a shorter save and cutting the file leaves the old tail behind,
// which is not read; anything else damaged, cut short or foreign is not trusted at all.
TEST_F(PutOffFileTest, ReadsOnlyAWholeFileWrittenBesideThisSave) {
  PrefTable prefs;
  prefs.set<std::string>("Long", std::string(500, 'x'));
  PutOffFile(dir_.savePath()).write(prefs);
  const std::string longer = readPending();
  prefs.set<std::string>("Long", "short");
  PutOffFile(dir_.savePath()).write(prefs);
  const std::string whole = readPending();
  // Five characters replaced 500, so whole is the shorter one and the offset lies inside longer.
  writePending(whole + longer.substr(whole.size()));
  EXPECT_TRUE(PutOffFile(dir_.savePath()).read());

  std::string flipped = whole;
  // Changes a single bit and leaves the size alone, so only a check of the content can notice.
  flipped[whole.size() - 2] ^= 1;
  for (const std::string& damaged : {whole.substr(0, whole.size() - 1), flipped, whole.substr(0, 11), std::string()}) {
    writePending(damaged);
    EXPECT_FALSE(PutOffFile(dir_.savePath()).read()) << damaged.size();
  }

  writePending(whole);
  // The pending bytes stay sound; only the file at the save's path is now a different one.
  std::filesystem::rename(dir_.savePath(), dir_.savePath() + ".set-aside");
  std::ofstream(dir_.savePath()) << "another save";
  EXPECT_FALSE(PutOffFile(dir_.savePath()).read());
}

}  // namespace
}  // namespace ot
