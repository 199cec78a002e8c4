/*
 * Reads the options, opens the board store, binds the server and serves until a signal stops it. A
 * bad command line exits with 2, a store or address that cannot be opened with 1.
 */
#include <csignal>
#include <filesystem>
#include <iostream>
#include <string>
#include <thread>

#include "server/board_store.h"
#include "server/leaderboard_server.h"

namespace {

ot::server::LeaderboardServer* running = nullptr;

void stopOnSignal(int) {
  if (running) running->stop();
}

// The default board file lies beside the server binary.
std::string defaultDatabase() {
  std::error_code ignored;
  std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ignored);
  // Without a readable /proc/self/exe the path is empty and the file goes in the working
  // directory.
  return (self.empty() ? std::filesystem::path("leaderboard.db") : self.parent_path() / "leaderboard.db").string();
}

int usage() {
  std::cerr << "usage: overtake_server [--host ADDRESS] [--port N] [--threads N] [--database FILE|postgresql://...]"
               " [--static DIR]\n";
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  ot::server::ServerConfig config;
  std::string database = defaultDatabase();
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    // Each option takes a value, so a lone last argument such as --help also lands in usage().
    if (i + 1 >= argc) return usage();
    std::string value = argv[++i];
    if (arg == "--host")
      config.host = value;
    else if (arg == "--port")
      config.port = std::atoi(value.c_str());
    else if (arg == "--threads")
      config.threads = std::max(1, std::atoi(value.c_str()));
    else if (arg == "--database")
      database = value;
    else if (arg == "--static")
      config.staticFolder = value;
    else
      return usage();
  }
  std::string error;
  std::unique_ptr<ot::server::BoardStore> store = ot::server::openBoardStore(database, error);
  if (!store) {
    std::cerr << "overtake_server: " << error << "\n";
    return 1;
  }
  // The server keeps a reference to the store, which is declared first and so destroyed last.
  ot::server::LeaderboardServer server(*store, config);
  int port = server.bind();
  if (port < 0) {
    std::cerr << "overtake_server: cannot listen on " << config.host << ":" << config.port << "\n";
    return 1;
  }
  running = &server;
  std::signal(SIGINT, stopOnSignal);
  std::signal(SIGTERM, stopOnSignal);
  // Prints the port bind() returned, since config.port may be 0. std::endl flushes, so a program
  // reading the output sees the line at once.
  std::cout << "listening on http://" << config.host << ":" << port << std::endl;
  server.serve();
  return 0;
}
