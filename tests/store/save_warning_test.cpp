#include <gtest/gtest.h>

#include "app/game_session.h"
#include "platform/engine/text.h"
#include "save/save_warning.h"
#include "store/temp_save_dir.h"

namespace ot {
namespace {

GameObject* banner(Engine& engine) {
  auto* warning = engine.findObjectOfType<SaveWarning>();
  return warning ? warning->message : nullptr;
}

// The player sees the line while commits fail, in the menu, and it goes once one succeeds;
// the log has one error for the run of failures and, at quit, the keys that were lost.
TEST(SaveWarning, ShownWhileProgressCannotBeSavedAndGoneOnceItIs) {
  TempSaveDir dir;
  Options options;
  options.headless = true;
  options.savePath = dir.savePath();
  GameSession::Result created = GameSession::create(options);
  ASSERT_TRUE(created.session) << created.error;
  Engine& engine = created.session->engine();
  for (int i = 0; i < 30; ++i) engine.frame(1.0 / 60);
  // Frames this fast outrun the worker readying the WAL; a flush waits for it.
  engine.prefs().flush();
  ASSERT_TRUE(banner(engine));
  EXPECT_FALSE(banner(engine)->activeSelf());
  EXPECT_EQ(banner(engine)->getComponentInChildren<Text>(true)->text, "Progress can't be saved right now");

  runSql(dir.savePath(), "CREATE TRIGGER refuse BEFORE INSERT ON prefs BEGIN SELECT RAISE(ABORT, 'disk full'); END");
  engine.prefs().setInt("Currency", 123);
  for (int i = 0; i < 300; ++i) engine.frame(1.0 / 60);
  EXPECT_TRUE(banner(engine)->activeSelf());
  int errors = 0;
  for (const LogLine& line : engine.log().lines()) errors += line.text.starts_with("cannot save progress (disk full)");
  EXPECT_EQ(errors, 1);

  runSql(dir.savePath(), "DROP TRIGGER refuse");
  for (int i = 0; i < 200; ++i) engine.frame(1.0 / 60);
  EXPECT_FALSE(banner(engine)->activeSelf());
  EXPECT_TRUE(engine.log().contains("progress saved again"));
}

}  // namespace
}  // namespace ot
