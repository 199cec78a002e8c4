#include <gtest/gtest.h>

#include <iostream>
#include <random>

#include "platform/store/save_store.h"
#include "robustness/robustness_scale.h"
#include "store/temp_save_dir.h"

namespace ot {
namespace {

std::string playedSaveBytes(const TempSaveDir& dir, std::vector<SaveEntry>& entries) {
  {
    OpenResult opened = SaveStore::openFile(dir.savePath());
    EXPECT_TRUE(opened.store) << opened.message;
    if (!opened.store) return {};
    for (int car = 0; car < 12; ++car) {
      opened.store->setInt("CAR" + std::to_string(car) + "SPEEDLEVEL", car % 5 + 1);
      opened.store->setFloat("CAR" + std::to_string(car) + "SPEED", 200.0f + car);
    }
    opened.store->setInt("Currency", 48000);
    opened.store->setString("PlayDate", "12/23/2026 4:51:13 AM");
    entries = opened.store->entries();
  }
  return readFileBytes(dir.savePath());
}

// Flipped bytes, a cut-off tail or an overwritten block, anywhere in the file.
std::string damage(std::string bytes, std::mt19937& random) {
  switch (random() % 3) {
    case 0:
      // The XOR value runs from 1 to 255, never 0, so each flip changes its byte.
      for (int flips = 1 + static_cast<int>(random() % 8); flips > 0; --flips)
        bytes[random() % bytes.size()] ^= static_cast<char>(1 + random() % 255);
      break;
    case 1: bytes.resize(random() % bytes.size()); break;
    default: {
      const size_t at = random() % bytes.size();
      // The limit is drawn again on each pass: at least one byte is overwritten, and the block
      // ends at the first draw below the number already written.
      for (size_t i = at; i < bytes.size() && i < at + 1 + random() % 600; ++i) bytes[i] = static_cast<char>(random());
      break;
    }
  }
  return bytes;
}

// Whatever the damage, opening never crashes: the save opens as it was written, or is set
// aside for a fresh one, and the store that comes back reads and writes. SQLite checks only
// its own structure; a changed key or value that opened would be damage nobody was told of.
TEST(Robustness, DamagedSavesOpenOrAreSetAsideAndNeverCrash) {
  const int cases = test::robustnessCases(300);
  TempSaveDir source;
  std::vector<SaveEntry> written;
  const std::string intact = playedSaveBytes(source, written);
  ASSERT_FALSE(intact.empty());
  std::mt19937 random(395);
  int opened = 0, setAside = 0, refused = 0, changedSilently = 0;
  for (int i = 0; i < cases; ++i) {
    TempSaveDir dir;
    writeFileBytes(dir.savePath(), damage(intact, random));
    OpenResult result = SaveStore::openFile(dir.savePath());
    if (!result.store) {
      ++refused;
      continue;
    }
    result.status == OpenResult::Status::Opened ? ++opened : ++setAside;
    changedSilently += result.status == OpenResult::Status::Opened && result.store->entries() != written;
    for (const std::string& key : result.store->keys()) result.store->getString(key);
    result.store->setInt("Currency", 1);
    result.store->commitFrame();
    EXPECT_FALSE(result.store->savingFails()) << "case " << i;
  }
  std::cout << "damaged saves: " << cases << ", opened: " << opened << ", set aside: " << setAside
            << ", refused: " << refused << ", opened with changed keys or values: " << changedSilently
            << ", crashes: 0\n";
  EXPECT_EQ(refused, 0);
  EXPECT_EQ(changedSilently, 0);
}

}  // namespace
}  // namespace ot
