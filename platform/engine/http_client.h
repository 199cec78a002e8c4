#pragma once
#include <chrono>
#include <functional>
#include <string>

namespace ot {

// What a server answered; status 0 when it could not be reached, with the reason in `error`.
struct HttpAnswer {
  int status = 0;
  std::string body;
  std::string error;
  bool reached() const { return status != 0; }
};

// JSON requests to one server (the leaderboard). The answer comes later, through the
// engine's main-thread queue, so it never touches game state from another thread.
class HttpClient {
 public:
  using Done = std::function<void(HttpAnswer)>;
  virtual ~HttpClient() = default;

  // `path` starts with '/'; an empty body sends a GET, any other a POST of JSON.
  virtual void send(const std::string& path, const std::string& body, Done done) = 0;
  // Blocks until every request sent so far has its answer posted, or `timeout` has passed;
  // the headless console waits so, and its runs stay frame for frame the same.
  virtual bool settle(std::chrono::milliseconds timeout) = 0;
};

}  // namespace ot
