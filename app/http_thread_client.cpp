#include "app/http_thread_client.h"

#include <httplib.h>

namespace ot {

namespace {

constexpr time_t kConnectSeconds = 5;
// A run is replayed before the server answers: half an hour of driving takes it a while.
constexpr time_t kAnswerSeconds = 30;

HttpAnswer exchange(const std::string& address, const std::string& path, const std::string& body) {
  httplib::Client client(address);
  client.set_connection_timeout(kConnectSeconds);
  client.set_read_timeout(kAnswerSeconds);
  client.set_write_timeout(kAnswerSeconds);
  httplib::Result result =
      body.empty() ? client.Get(path.c_str()) : client.Post(path.c_str(), body, "application/json");
  if (!result) return {0, "", "the leaderboard cannot be reached (" + httplib::to_string(result.error()) + ")"};
  return {result->status, result->body, ""};
}

}  // namespace

HttpThreadClient::HttpThreadClient(MainThreadQueue& mainThread, std::string address)
    : mainThread_(mainThread), address_(std::move(address)) {}

HttpThreadClient::~HttpThreadClient() { joinWorkers(); }

void HttpThreadClient::joinWorkers() {
  for (std::thread& worker : workers_) worker.join();
  workers_.clear();
}

void HttpThreadClient::send(const std::string& path, const std::string& body, Done done) {
  {
    std::lock_guard lock(mutex_);
    // With nothing in flight every worker has posted its answer: joining them keeps a long
    // session from piling up finished threads.
    if (inFlight_ == 0) joinWorkers();
    ++inFlight_;
  }
  workers_.emplace_back([this, path, body, done = std::move(done)]() mutable {
    answered(std::move(done), exchange(address_, path, body));
  });
}

void HttpThreadClient::answered(Done done, HttpAnswer answer) {
  mainThread_.post([done = std::move(done), answer = std::move(answer)]() mutable { done(std::move(answer)); });
  std::lock_guard lock(mutex_);
  --inFlight_;
  idle_.notify_all();
}

bool HttpThreadClient::settle(std::chrono::milliseconds timeout) {
  std::unique_lock lock(mutex_);
  return idle_.wait_for(lock, timeout, [this] { return inFlight_ == 0; });
}

}  // namespace ot
