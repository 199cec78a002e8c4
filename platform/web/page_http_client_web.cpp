/*
 * Sends requests as browser fetches and matches each answer to its callback by id. send files the
 * callback and starts the fetch; the page later asks ot_page_fetch_buffer for room, writes the
 * text there and calls ot_page_fetch_answered, which queues the callback on the main thread. Both
 * entry points first look the client up among the live ones, since a fetch may settle after its
 * client is destroyed.
 */
#include "platform/web/page_http_client.h"

#include <emscripten/emscripten.h>

#include <algorithm>
#include <set>

namespace ot {

namespace {

EM_JS(void, pageFetch, (PageHttpClient * client, int id, const char* url, const char* body),
      { OvertakePage.fetch(client, id, UTF8ToString(url), UTF8ToString(body)); });

// The page's fetches outlive nothing: an answer for a client gone is dropped.
std::set<const PageHttpClient*>& liveClients() {
  static std::set<const PageHttpClient*> clients;
  return clients;
}

}  // namespace

PageHttpClient::PageHttpClient(MainThreadQueue& mainThread, std::string address)
    : mainThread_(mainThread), address_(std::move(address)) {
  liveClients().insert(this);
}

PageHttpClient::~PageHttpClient() { liveClients().erase(this); }

bool PageHttpClient::isLive(const PageHttpClient* client) { return liveClients().count(client) != 0; }

void PageHttpClient::send(const std::string& path, const std::string& body, Done done) {
  int id = nextId_++;
  pending_.emplace(id, std::move(done));
  pageFetch(this, id, (address_ + path).c_str(), body.c_str());
}

// An answer already posted to the queue no longer counts, even if its callback has yet to run.
bool PageHttpClient::settle(std::chrono::milliseconds) { return pending_.empty(); }

char* PageHttpClient::answerBuffer(int bytes) {
  buffer_.assign(static_cast<size_t>(std::max(bytes, 1)), '\0');
  return buffer_.data();
}

void PageHttpClient::answered(int id, int status) {
  auto found = pending_.find(id);
  // A second answer for the same id finds nothing here and is ignored.
  if (found == pending_.end()) return;
  Done done = std::move(found->second);
  pending_.erase(found);
  std::string text(buffer_.c_str());
  buffer_.clear();
  // With status 0 the text is the reason for the failure, so it fills the last field and the
  // middle one stays empty.
  HttpAnswer answer = status == 0 ? HttpAnswer{0, "", std::move(text)} : HttpAnswer{status, std::move(text), ""};
  mainThread_.post([done = std::move(done), answer = std::move(answer)]() mutable { done(std::move(answer)); });
}

}  // namespace ot

extern "C" EMSCRIPTEN_KEEPALIVE char* ot_page_fetch_buffer(ot::PageHttpClient* client, int bytes) {
  return ot::PageHttpClient::isLive(client) ? client->answerBuffer(bytes) : nullptr;
}

extern "C" EMSCRIPTEN_KEEPALIVE void ot_page_fetch_answered(ot::PageHttpClient* client, int id, int status) {
  if (ot::PageHttpClient::isLive(client)) client->answered(id, status);
}
