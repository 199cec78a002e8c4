#pragma once
#include <httplib.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "daily/run_recording.h"
#include "server/board_store.h"
#include "server/leaderboard_server.h"

namespace ot::test {

// The recorded runs of the cross-build replay test: real daily runs of 1 to 12 January 2027.
struct RecordedRun {
  int day = 0;
  std::string text;
  float score = 0;
};

inline std::vector<RecordedRun> recordedRuns() {
  std::vector<RecordedRun> runs;
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(std::string(OT_SOURCE_DIR) + "/tests/replays/runs"))
    files.push_back(entry.path());
  std::sort(files.begin(), files.end());
  for (const auto& path : files) {
    std::ifstream file(path);
    std::string text;
    file >> text;
    std::string why;
    if (auto run = daily::decodeRecording(text, why)) runs.push_back({run->day, text, run->score});
  }
  return runs;
}

// A board file in a temporary folder of its own, removed afterwards.
struct TempBoardFile {
  TempBoardFile() {
    char pattern[] = "/tmp/overtake-board-XXXXXX";
    dir = mkdtemp(pattern) ? pattern : "/tmp";
    path = dir + "/board.db";
  }
  ~TempBoardFile() {
    std::error_code ignored;
    std::filesystem::remove_all(dir, ignored);
  }
  std::string dir, path;
};

// The server on 127.0.0.1 on a free port, serving from its own thread until it goes; the
// boards of the recorded days are open.
class RunningServer {
 public:
  explicit RunningServer(server::BoardStore& store, server::ServerConfig config = relaxed()) {
    config.port = 0;
    server_ = std::make_unique<server::LeaderboardServer>(store, config);
    port = server_->bind();
    thread_ = std::thread([this] { server_->serve(); });
  }
  ~RunningServer() {
    server_->stop();
    thread_.join();
  }
  RunningServer(const RunningServer&) = delete;
  RunningServer& operator=(const RunningServer&) = delete;

  static server::ServerConfig relaxed() {
    server::ServerConfig config;
    config.runsPerMinute = config.readsPerMinute = 1e6;
    config.openDays = [] { return server::DayWindow{20270101, 20270112}; };
    return config;
  }
  httplib::Client client() const {
    httplib::Client c("127.0.0.1", port);
    c.set_connection_timeout(5);
    c.set_read_timeout(30);
    return c;
  }

  int port = -1;

 private:
  std::unique_ptr<server::LeaderboardServer> server_;
  std::thread thread_;
};

}  // namespace ot::test
