#pragma once
#include <map>
#include <string>

#include "platform/engine/http_client.h"
#include "platform/engine/main_thread_queue.h"

namespace ot {

// The leaderboard from the page: each request is one fetch of the browser's, and its answer
// is posted to the main-thread queue when the fetch settles. A network failure answers with
// status 0 and the browser's reason. `address` is "" for the page's own origin (paths stay
// relative) or an http(s) address the server answers CORS for.
class PageHttpClient : public HttpClient {
 public:
  PageHttpClient(MainThreadQueue& mainThread, std::string address);
  // A fetch still on its way when the client goes is dropped on arrival.
  ~PageHttpClient() override;
  PageHttpClient(const PageHttpClient&) = delete;
  PageHttpClient& operator=(const PageHttpClient&) = delete;

  void send(const std::string& path, const std::string& body, Done done) override;
  // A page cannot wait: true when no fetch is on its way.
  bool settle(std::chrono::milliseconds timeout) override;

  // The page hands over an answer in two steps: its text into a buffer of `bytes` (with
  // the terminating zero), then the request's id and status.
  char* answerBuffer(int bytes);
  void answered(int id, int status);
  static bool isLive(const PageHttpClient* client);

 private:
  MainThreadQueue& mainThread_;
  std::string address_;
  std::map<int, Done> pending_;
  int nextId_ = 1;
  std::string buffer_;
};

}  // namespace ot
