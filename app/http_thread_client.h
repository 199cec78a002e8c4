#pragma once
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/engine/http_client.h"
#include "platform/engine/main_thread_queue.h"

namespace ot {

// The leaderboard over HTTP: each request on a worker thread of its own, its answer posted
// to the main-thread queue. The Node console's build has no threads and no sockets: there it
// answers at once that the server cannot be reached (the page has a client of its own).
class HttpThreadClient : public HttpClient {
 public:
  HttpThreadClient(MainThreadQueue& mainThread, std::string address);
  // Waits for the requests still on their way; their answers are posted, never run.
  ~HttpThreadClient() override;
  HttpThreadClient(const HttpThreadClient&) = delete;
  HttpThreadClient& operator=(const HttpThreadClient&) = delete;

  void send(const std::string& path, const std::string& body, Done done) override;
  bool settle(std::chrono::milliseconds timeout) override;

 private:
  void answered(Done done, HttpAnswer answer);
  void joinWorkers();

  MainThreadQueue& mainThread_;
  std::string address_;
  std::mutex mutex_;
  std::condition_variable idle_;
  int inFlight_ = 0;
  std::vector<std::thread> workers_;
};

}  // namespace ot
