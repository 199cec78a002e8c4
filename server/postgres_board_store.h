#pragma once
#include <condition_variable>
#include <mutex>
#include <string>
#include <vector>

#include "server/board_store.h"

struct pg_conn;

namespace ot::server {

// The store for many server processes: the boards in one PostgreSQL database, reached
// through a few connections shared by the worker threads. Every statement has bound
// parameters; the address (it may hold a password) is never logged or shown.
class PostgresBoardStore : public BoardStore {
 public:
  static std::unique_ptr<PostgresBoardStore> open(const std::string& address, std::string& error);
  ~PostgresBoardStore() override;
  PostgresBoardStore(const PostgresBoardStore&) = delete;
  PostgresBoardStore& operator=(const PostgresBoardStore&) = delete;

  std::optional<BoardEntry> keepRun(int day, const std::string& player, const std::string& name, double score,
                                    const std::string& recording) override;
  std::vector<BoardEntry> top(int day, int count) override;
  std::vector<BoardEntry> around(int day, const std::string& player, int span) override;
  std::optional<KeptRun> atRank(int day, int64_t rank) override;

 private:
  class Lease;
  explicit PostgresBoardStore(std::vector<pg_conn*> connections) : idle_(std::move(connections)) {}
  pg_conn* take();
  void giveBack(pg_conn* connection);

  std::vector<pg_conn*> idle_;
  std::mutex lock_;
  std::condition_variable returned_;
};

}  // namespace ot::server
