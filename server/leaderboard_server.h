#pragma once
#include <functional>
#include <memory>
#include <string>

#include "server/board_store.h"
#include "server/rate_limiter.h"
#include "server/run_verifier.h"

namespace httplib {
class Server;
}

namespace ot::server {

struct ServerConfig {
  std::string host = "127.0.0.1";
  int port = 8090;  // 0: any free port
  int threads = 8;
  std::string staticFolder;   // served at /, so the page and the API share one origin
  double runsPerMinute = 12;  // per address
  double readsPerMinute = 600;
  // The boards open to runs; tests set the clock.
  std::function<DayWindow()> openDays = [] { return DayWindow::at(std::time(nullptr)); };
};

// The leaderboard's HTTP API (JSON): POST /api/daily/DAY/runs, GET /api/daily/DAY/top?n=N,
// GET /api/daily/DAY/around/PLAYER and GET /api/daily/DAY/ghost/RANK.
class LeaderboardServer {
 public:
  LeaderboardServer(BoardStore& store, ServerConfig config);
  ~LeaderboardServer();
  LeaderboardServer(const LeaderboardServer&) = delete;
  LeaderboardServer& operator=(const LeaderboardServer&) = delete;

  // Binds; returns the port, or -1 when the address is taken.
  int bind();
  // Serves until stop() is called from another thread.
  void serve();
  // Ends serve(); a call before serve() has begun waits until it has.
  void stop();

 private:
  void route();

  BoardStore& store_;
  ServerConfig config_;
  std::unique_ptr<httplib::Server> http_;
  RateLimiter runs_, reads_;
};

}  // namespace ot::server
