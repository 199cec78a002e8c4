/*
 * Stands in for the threaded client without opening a connection: each request gets a failure
 * answer at once, still through the main-thread queue, so callers get their callback the same way.
 */
#include "app/http_thread_client.h"

namespace ot {

HttpThreadClient::HttpThreadClient(MainThreadQueue& mainThread, std::string address)
    : mainThread_(mainThread), address_(std::move(address)) {}

HttpThreadClient::~HttpThreadClient() = default;

void HttpThreadClient::send(const std::string&, const std::string&, Done done) {
  answered(std::move(done), {0, "", "the leaderboard cannot be reached from this build"});
}

void HttpThreadClient::answered(Done done, HttpAnswer answer) {
  mainThread_.post([done = std::move(done), answer = std::move(answer)]() mutable { done(std::move(answer)); });
}

// Nothing here raises inFlight_, so there is never anything to wait for.
bool HttpThreadClient::settle(std::chrono::milliseconds) { return inFlight_ == 0; }

}  // namespace ot
