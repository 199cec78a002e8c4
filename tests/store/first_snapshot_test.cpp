#include <gtest/gtest.h>

#include "app/game_session.h"
#include "platform/store/snapshot_files.h"
#include "store/snapshot_fixture.h"
#include "store/temp_save_dir.h"

namespace ot {
namespace {

// The first start's keys (the first-run set-up) are in a snapshot before any race, so a
// save damaged early restores them rather than starting over.
TEST(FirstSnapshot, IsTakenOnceTheFirstStartHasSettled) {
  TempSaveDir dir;
  {
    Options options;
    options.headless = true;
    options.savePath = dir.savePath();
    GameSession::Result created = GameSession::create(options);
    ASSERT_TRUE(created.session) << created.error;
    Engine& engine = created.session->engine();
    for (int frame = 0; frame < 60; ++frame) engine.frame(1.0 / 60);
    EXPECT_TRUE(SnapshotFiles::list(dir.savePath()).empty()) << "not before the start settled";
    for (int frame = 0; frame < 240; ++frame) engine.frame(1.0 / 60);
  }
  const std::vector<SnapshotFile> kept = SnapshotFiles::list(dir.savePath());
  ASSERT_EQ(kept.size(), 1u);
  const std::vector<SaveEntry> first = entriesOfFile(kept[0].path);
  EXPECT_NE(std::find(first.begin(), first.end(), SaveEntry{"UPGRADES", int32_t{1}}), first.end());
}

}  // namespace
}  // namespace ot
