#pragma once
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <sstream>
#include <string>

#include "app/console/console.h"
#include "app/console_extensions.h"
#include "app/game_session.h"
#include "save/cross_scene_state.h"
#include "server_fixture.h"
#include "support/daily_run_script.h"

namespace ot::test {

// A headless game pointed at a real board on 127.0.0.1 (or at none), driven by console lines.
struct ConsoleGame : testing::Test {
  void SetUp() override { crossScene().reset(); }
  void TearDown() override { crossScene().reset(); }

  // An empty address: no server, the game plays off-line.
  std::unique_ptr<GameSession> start(const std::string& leaderboard) {
    Options options;
    options.headless = true;
    options.clock = LocalDateTime{2027, 1, 3, 10, 0, 0};
    options.leaderboard = leaderboard;
    return std::move(GameSession::create(options).session);
  }
  int run(GameSession& session, const std::string& lines) {
    out.str("");
    err.str("");
    Console console(session, out, err);
    addConsoleExtensions(console);
    std::istringstream script(lines);
    return console.run(script);
  }
  std::string address() const { return "http://127.0.0.1:" + std::to_string(server.port); }

  TempBoardFile file;
  std::string error;
  std::unique_ptr<server::BoardStore> store = server::openBoardStore(file.path, error);
  RunningServer server{*store};
  std::ostringstream out, err;
};

// Waits for every answer the leaderboard owes to be posted, so the next frame takes it
// however fast the server and the machine are.
inline void settle(GameSession& game) {
  ASSERT_TRUE(game.engine().application().leaderboard()->settle(std::chrono::seconds(60)));
}

}  // namespace ot::test
