#pragma once

#include <gtest/gtest.h>

#include <string>

#include "platform/store/save_database.h"
#include "platform/store/save_store.h"
#include "store/temp_save_dir.h"

namespace ot {

inline void makeSave(const std::string& path, int keys) {
  OpenResult opened = SaveStore::openFile(path);
  // A failed assertion leaves only this function, so the caller carries on.
  ASSERT_TRUE(opened.store) << opened.message;
  for (int i = 0; i < keys; ++i) {
    opened.store->setString("KEY" + std::to_string(i), std::string(200, 'v'));
  }
}

// The ways a save can be unreadable: not ours, not a database, or ours and damaged.
struct BadFile {
  const char* name;
  void (*make)(const std::string& path);
};

inline const BadFile kBadFiles[] = {
    {"garbage bytes", [](const std::string& p) { writeFileBytes(p, std::string(5000, '\x9c')); }},
    {"shorter than a header", [](const std::string& p) { writeFileBytes(p, "not a save"); }},
    {"another program's database",
     [](const std::string& p) {
       runSql(p, "PRAGMA journal_mode=WAL; CREATE TABLE notes(t TEXT); INSERT INTO notes VALUES('mine');");
     }},
    {"a newer save layout",
     [](const std::string& p) {
       runSql(p, "CREATE TABLE prefs(key TEXT PRIMARY KEY, type INTEGER, value); PRAGMA application_id=" +
                     std::to_string(SaveDatabase::kApplicationId) + "; PRAGMA user_version=99;");
     }},
    {"our save with damaged pages",
     [](const std::string& p) {
       makeSave(p, 200);
       std::string bytes = readFileBytes(p);
       ASSERT_GT(bytes.size(), 3 * 4096u);
       bytes.replace(4096, size_t{2} * 4096, size_t{2} * 4096, '\xff');
       writeFileBytes(p, bytes);
     }},
    // Rows out of key order: later writes of that key would land beside the old row.
    {"a key with one byte changed",
     [](const std::string& p) {
       makeSave(p, 200);
       std::string bytes = readFileBytes(p);
       const size_t at = bytes.find("KEY150");
       ASSERT_NE(at, std::string::npos);
       bytes[at + 3] = '0';
       writeFileBytes(p, bytes);
     }},
    // SQLite sees nothing wrong with it: only the row's checksum does.
    {"a value changed in place",
     [](const std::string& p) {
       makeSave(p, 3);
       std::string bytes = readFileBytes(p);
       const size_t at = bytes.find("vvvv");
       ASSERT_NE(at, std::string::npos);
       bytes[at] = 'w';
       writeFileBytes(p, bytes);
     }},
    {"a value unreadable by its type",
     [](const std::string& p) {
       makeSave(p, 3);
       runSql(p, "UPDATE prefs SET type = 0 WHERE key = 'KEY1'");
     }},
};

}  // namespace ot
