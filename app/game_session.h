#pragma once
#include <memory>
#include <string>

#include "app/options.h"
#include "platform/ads/simulated_ad_network.h"
#include "platform/engine/engine.h"
#include "platform/engine/http_client.h"
#include "platform/engine/leaderboard_reader.h"
#include "platform/store/save_store.h"

namespace ot {

// The running game shared by the window and the console: the save store, the engine with
// the build list, started at the boot scene.
class GameSession {
 public:
  struct Result {
    std::unique_ptr<GameSession> session;
    std::string error;  // set when the save store could not be opened (exit status 2)
  };
  // The sink sees every log line, including a note about a save file set aside.
  static Result create(const Options& options, Log::Sink sink = {});
  ~GameSession();

  Engine& engine() { return *engine_; }
  SaveStore& store() { return *store_; }
  // The embedded ad network; the engine owns it, so it lives as long as the engine.
  SimulatedAdNetwork& network() { return *network_; }
  const Options& options() const { return options_; }
  // The leaderboard the game reaches, and the SUBMIT of the daily run's results through it;
  // the page sets its own (the command line's --leaderboard gives the others theirs).
  void setLeaderboard(std::unique_ptr<HttpClient> client);

 private:
  GameSession(const Options& options, std::unique_ptr<SaveStore> store, Log::Sink sink);

  Options options_;
  std::unique_ptr<SaveStore> store_;
  std::unique_ptr<Engine> engine_;
  SimulatedAdNetwork* network_ = nullptr;
  std::unique_ptr<HttpClient> leaderboard_;
  std::unique_ptr<LeaderboardReader> boardReader_;
};

}  // namespace ot
