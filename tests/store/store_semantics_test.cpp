/*
 * Pins down what a key holds after being set, replaced or deleted, and that the file changes none
 * of it. One table of cases runs against a store in memory and against one on disk, where the same
 * expectations are checked before closing and after reopening. A difference between the two kinds
 * of store therefore shows up as a failed case. The remaining tests cover what the table can't:
 * exact float bits, the order of keys, and key text that could be mistaken for SQL.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <functional>
#include <limits>

#include "platform/store/save_store.h"
#include "store/temp_save_dir.h"

namespace ot {
namespace {

struct SemanticsCase {
  const char* name;
  std::function<void(SaveStore&)> act;
  // Empty when the key must be absent.
  std::optional<PrefType> type;
  int32_t intValue;
  float floatValue;
  std::string stringValue;
};

// Built on the first call and kept for the whole run, so the returned reference stays valid.
const std::vector<SemanticsCase>& semanticsCases() {
  static const std::vector<SemanticsCase> cases = {
      {"absent", [](SaveStore&) {}, std::nullopt, 0, 0.0f, ""},
      {"int", [](SaveStore& s) { s.setInt("K", 500); }, PrefType::Int, 500, 0.0f, ""},
      {"int extremes", [](SaveStore& s) { s.setInt("K", std::numeric_limits<int32_t>::min()); }, PrefType::Int,
       std::numeric_limits<int32_t>::min(), 0.0f, ""},
      {"float", [](SaveStore& s) { s.setFloat("K", 0.75f); }, PrefType::Float, 0, 0.75f, ""},
      {"string", [](SaveStore& s) { s.setString("K", "12/23/2026 4:51:13 AM"); }, PrefType::String, 0, 0.0f,
       "12/23/2026 4:51:13 AM"},
      {"empty string is present", [](SaveStore& s) { s.setString("K", ""); }, PrefType::String, 0, 0.0f, ""},
      {"int replaced by float after commit",
       [](SaveStore& s) {
         // The commit puts the int in the database first, so the float has to replace a stored
         // value and its type, not just a pending one.
         s.setInt("K", 3);
         s.commitFrame();
         s.setFloat("K", 2.5f);
       },
       PrefType::Float, 0, 2.5f, ""},
      {"float replaced by string",
       [](SaveStore& s) {
         // Both values are set before any commit, and the last one must win.
         s.setFloat("K", 1.0f);
         s.setString("K", "x");
       },
       PrefType::String, 0, 0.0f, "x"},
      {"string replaced by int after commit",
       [](SaveStore& s) {
         s.setString("K", "x");
         s.commitFrame();
         s.setInt("K", 7);
       },
       PrefType::Int, 7, 0.0f, ""},
      {"deleted after commit",
       [](SaveStore& s) {
         // The key is already stored, so the delete has to reach the file too. If it only changed
         // memory, reopening would bring the 1 back.
         s.setInt("K", 1);
         s.commitFrame();
         s.deleteKey("K");
       },
       std::nullopt, 0, 0.0f, ""},
      {"rewritten after delete",
       [](SaveStore& s) {
         // The later set must cancel the pending delete, or the key would be missing after
         // reopening.
         s.setInt("K", 1);
         s.deleteKey("K");
         s.setInt("K", 2);
       },
       PrefType::Int, 2, 0.0f, ""},
  };
  return cases;
}

// Asks for the type as well as the values, since an absent key and an empty string both read as ""
// through getString.
void expectCase(const SaveStore& store, const SemanticsCase& c) {
  SCOPED_TRACE(c.name);
  EXPECT_EQ(store.typeOf("K"), c.type);
  EXPECT_EQ(store.hasKey("K"), c.type.has_value());
  EXPECT_EQ(store.getInt("K"), c.intValue);
  EXPECT_EQ(store.getFloat("K"), c.floatValue);
  EXPECT_EQ(store.getString("K"), c.stringValue);
}

TEST(SaveStoreSemantics, InMemory) {
  for (const SemanticsCase& c : semanticsCases()) {
    auto store = SaveStore::openInMemory();
    c.act(*store);
    expectCase(*store, c);
  }
}

TEST(SaveStoreSemantics, SameAfterReopeningTheFile) {
  for (const SemanticsCase& c : semanticsCases()) {
    TempSaveDir dir;
    {
      // Some cases end with changes that were never committed. Leaving this block destroys the
      // store, which writes them and frees the save for the second open.
      OpenResult first = SaveStore::openFile(dir.savePath());
      ASSERT_EQ(first.status, OpenResult::Status::Opened) << first.message;
      c.act(*first.store);
      expectCase(*first.store, c);
    }
    OpenResult reopened = SaveStore::openFile(dir.savePath());
    ASSERT_EQ(reopened.status, OpenResult::Status::Opened) << reopened.message;
    expectCase(*reopened.store, c);
  }
}

TEST(SaveStoreSemantics, FloatsSurviveTheFileBitForBit) {
  // Picked for what a conversion could lose: the last digits of 0.1 and a third, the sign of zero,
  // the tiniest values that might become zero, and infinity.
  const std::vector<float> values = {0.1f,
                                     1.0f / 3.0f,
                                     -0.0f,
                                     123456.789f,
                                     std::numeric_limits<float>::min(),
                                     std::numeric_limits<float>::denorm_min(),
                                     std::numeric_limits<float>::max(),
                                     -std::numeric_limits<float>::infinity()};
  TempSaveDir dir;
  {
    OpenResult opened = SaveStore::openFile(dir.savePath());
    ASSERT_TRUE(opened.store) << opened.message;
    for (size_t i = 0; i < values.size(); ++i) {
      opened.store->setFloat("F" + std::to_string(i), values[i]);
    }
    // Kept apart because NaN never equals itself; only being NaN is checked later, not its exact
    // bits.
    opened.store->setFloat("NaN", std::numeric_limits<float>::quiet_NaN());
  }
  OpenResult reopened = SaveStore::openFile(dir.savePath());
  ASSERT_TRUE(reopened.store) << reopened.message;
  for (size_t i = 0; i < values.size(); ++i) {
    // Compares bits because == calls -0.0 and 0.0 equal, so a lost sign would go unnoticed.
    EXPECT_EQ(std::bit_cast<uint32_t>(reopened.store->getFloat("F" + std::to_string(i))),
              std::bit_cast<uint32_t>(values[i]))
        << "value " << values[i];
  }
  EXPECT_TRUE(std::isnan(reopened.store->getFloat("NaN")));
}

TEST(SaveStoreSemantics, KeysAreSortedAndLeaveDeletedOnesOut) {
  auto store = SaveStore::openInMemory();
  for (const char* key : {"b", "a10", "C", "a2", "a", "gone"}) {
    store->setInt(key, 1);
  }
  store->deleteKey("gone");
  // Plain byte order: capitals come before small letters, so "C" leads, and "a10" comes before
  // "a2" because '1' is less than '2'.
  EXPECT_EQ(store->keys(), (std::vector<std::string>{"C", "a", "a10", "a2", "b"}));
}

TEST(SaveStoreSemantics, KeysAreCaseSensitiveAndNeverPartOfTheSql) {
  TempSaveDir dir;
  // Used both as a key and as a value. Pasted into a statement, its quote would end the literal
  // and the rest would run as SQL, so reading it back unchanged shows it was handled as data.
  const std::string hostile = "x'); DROP TABLE prefs; --";
  {
    OpenResult opened = SaveStore::openFile(dir.savePath());
    ASSERT_TRUE(opened.store) << opened.message;
    // If the table ignored case, these two would share one row and both would read as 2 after
    // reopening.
    opened.store->setInt("lvl2", 1);
    opened.store->setInt("LVL2", 2);
    opened.store->setString(hostile, hostile);
  }
  OpenResult reopened = SaveStore::openFile(dir.savePath());
  ASSERT_EQ(reopened.status, OpenResult::Status::Opened) << reopened.message;
  EXPECT_EQ(reopened.store->getInt("lvl2"), 1);
  EXPECT_EQ(reopened.store->getInt("LVL2"), 2);
  EXPECT_EQ(reopened.store->getString(hostile), hostile);
}

}  // namespace
}  // namespace ot
