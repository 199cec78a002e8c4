/*
 * Turns HTTP requests into calls on the BoardStore and its answers into JSON. A request first
 * passes the rate limiter, then its route reads the day from the path; a posted run is parsed and
 * replayed before it reaches the store, so the board holds the replayed score, never the claimed
 * one. Routes refuse with a status and a reason in an "error" field. The constructor registers all
 * handlers, after which the caller runs bind(), then serve(), which blocks until stop().
 */
#include "server/leaderboard_server.h"

#include <httplib.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <nlohmann/json.hpp>
#include <thread>

#include "server/bounded_task_queue.h"
#include "server/submission_json.h"

namespace ot::server {

namespace {

using nlohmann::json;

// httplib answers a larger body with 413 before a route can parse it.
constexpr size_t kMostBodyBytes = size_t{300} * 1024;
constexpr int kWaitingPerWorker = 4;
constexpr int kMostTop = 100;
constexpr int kAroundSpan = 5;
constexpr const char* kDay = R"(/api/daily/(\d{8}))";
constexpr const char* kApi = "/api/";
constexpr int kPreflightSeconds = 600;

void reply(httplib::Response& res, int status, const json& body) {
  res.status = status;
  // ensure_ascii: every name goes out escaped, whatever a page later does with it.
  res.set_content(body.dump(-1, ' ', true), "application/json");
}

void refuse(httplib::Response& res, int status, const std::string& why) { reply(res, status, {{"error", why}}); }

// The `own` mark is not sent: the around route gives the player's rank beside the list instead.
json entriesOf(const std::vector<BoardEntry>& entries) {
  json list = json::array();
  for (const BoardEntry& e : entries) list.push_back({{"rank", e.rank}, {"name", e.name}, {"score", e.score}});
  return list;
}

// A whole number in [least, most] or nullopt: the matches are digits, but may be long.
std::optional<int64_t> numberIn(const std::string& text, int64_t least, int64_t most) {
  int64_t value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars stops at the first character that is no digit without reporting an error, so "12x"
  // is caught by `end`. Empty text and values beyond 64 bits come back as errors.
  if (ec != std::errc() || end != text.data() + text.size() || value < least || value > most) return std::nullopt;
  return value;
}

// The API is public and takes no cookies or credentials, so a page of any origin (the game
// served from elsewhere, a player's installed app) may read its answers and post runs.
void allowAnyOrigin(const httplib::Request& req, httplib::Response& res) {
  if (req.path.rfind(kApi, 0) == 0) res.set_header("Access-Control-Allow-Origin", "*");
}

int dayOf(const httplib::Request& req) { return static_cast<int>(numberIn(req.matches[1], 0, 99999999).value_or(0)); }

}  // namespace

// The limiters read config_, not the moved-from parameter. The burst is a quarter of a minute's
// allowance plus one, so 12 runs a minute let an address send 4 at once and 600 reads allow 151.
LeaderboardServer::LeaderboardServer(BoardStore& store, ServerConfig config)
    : store_(store),
      config_(std::move(config)),
      http_(std::make_unique<httplib::Server>()),
      runs_(config_.runsPerMinute, config_.runsPerMinute / 4 + 1),
      reads_(config_.readsPerMinute, config_.readsPerMinute / 4 + 1) {
  int threads = config_.threads;
  http_->new_task_queue = [threads] {
    // httplib takes ownership of the queue. With 8 threads, up to 32 connections wait before the
    // listening thread blocks.
    return new BoundedTaskQueue(static_cast<size_t>(threads), static_cast<size_t>(threads) * kWaitingPerWorker);
  };
  http_->set_payload_max_length(kMostBodyBytes);
  // A connection occupies its worker until it closes, so short timeouts limit how long a stalled
  // or idle client can hold one.
  http_->set_read_timeout(5, 0);
  http_->set_write_timeout(5, 0);
  http_->set_keep_alive_timeout(5);
  if (!config_.staticFolder.empty()) http_->set_mount_point("/", config_.staticFolder);
  route();
}

LeaderboardServer::~LeaderboardServer() = default;

void LeaderboardServer::route() {
  http_->set_pre_routing_handler([this](const httplib::Request& req, httplib::Response& res) {
    // Everything but a POST draws on the reads, including preflights and static files. Handled
    // ends the request here, before a route does any work.
    RateLimiter& limit = req.method == "POST" ? runs_ : reads_;
    if (limit.allow(req.remote_addr)) return httplib::Server::HandlerResponse::Unhandled;
    refuse(res, 429, "too many requests, try again in a minute");
    return httplib::Server::HandlerResponse::Handled;
  });
  http_->Post(std::string(kDay) + "/runs", [this](const httplib::Request& req, httplib::Response& res) {
    std::string why;
    std::optional<Submission> run = parseSubmission(req.body, dayOf(req), why);
    if (!run) return refuse(res, 400, why);
    // The replay is the costly step, so it comes after the cheap parsing checks and before
    // anything is written.
    Verdict verdict = verifyRun(*run, config_.openDays());
    if (!verdict.accepted) return refuse(res, 422, verdict.error);
    std::optional<BoardEntry> kept = store_.keepRun(run->day, run->player, run->name, verdict.score, run->recording);
    if (!kept) return refuse(res, 503, "the board cannot be written now, send the run again later");
    // `score` is what this run made and `best` what the board holds: a run of 700 after one of 900
    // answers 700 and 900, with the rank of the 900.
    reply(res, 200, {{"rank", kept->rank}, {"score", verdict.score}, {"best", kept->score}});
  });
  http_->Get(std::string(kDay) + "/top", [this](const httplib::Request& req, httplib::Response& res) {
    // A missing n means 10, while one that is present but malformed or out of range is refused
    // rather than clamped.
    std::optional<int64_t> n = req.has_param("n") ? numberIn(req.get_param_value("n"), 1, kMostTop) : 10;
    if (!n) return refuse(res, 400, "n must be 1 to " + std::to_string(kMostTop));
    reply(res, 200, {{"day", dayOf(req)}, {"entries", entriesOf(store_.top(dayOf(req), static_cast<int>(*n)))}});
  });
  http_->Get(std::string(kDay) + R"(/around/([A-Za-z0-9-]{8,64}))",
             [this](const httplib::Request& req, httplib::Response& res) {
               std::vector<BoardEntry> near = store_.around(dayOf(req), req.matches[2], kAroundSpan);
               if (near.empty()) return refuse(res, 404, "no run of this player on this board");
               auto own = std::find_if(near.begin(), near.end(), [](const BoardEntry& e) { return e.own; });
               int64_t rank = own == near.end() ? 0 : own->rank;
               reply(res, 200, {{"day", dayOf(req)}, {"rank", rank}, {"entries", entriesOf(near)}});
             });
  http_->Get(std::string(kDay) + R"(/ghost/(\d{1,9}))", [this](const httplib::Request& req, httplib::Response& res) {
    // Rank 0 passes the pattern but not the range; it stays 0, which atRank() answers with
    // nothing, so the client gets a 404.
    std::optional<KeptRun> run = store_.atRank(dayOf(req), numberIn(req.matches[2], 1, 999999999).value_or(0));
    if (!run) return refuse(res, 404, "no run at this rank");
    reply(res, 200,
          {{"rank", run->entry.rank},
           {"name", run->entry.name},
           {"score", run->entry.score},
           {"recording", run->recording}});
  });
  // Browsers send this preflight before posting JSON from another origin, and may reuse the answer
  // for kPreflightSeconds.
  http_->Options(std::string(kApi) + ".*", [](const httplib::Request&, httplib::Response& res) {
    res.status = 204;
    res.set_header("Access-Control-Allow-Methods", "GET, POST");
    res.set_header("Access-Control-Allow-Headers", "Content-Type");
    res.set_header("Access-Control-Max-Age", std::to_string(kPreflightSeconds));
  });
  // Set once for all answers, so a page of another origin can also read why it was refused.
  http_->set_post_routing_handler(allowAnyOrigin);
  http_->set_error_handler([](const httplib::Request&, httplib::Response& res) {
    // This also runs for errors the routes reply with themselves; a body already present holds
    // their reason and must stay.
    if (res.body.empty()) refuse(res, res.status, res.status == 413 ? "the body is too large" : "no such resource");
  });
}

int LeaderboardServer::bind() {
  if (config_.port == 0) return http_->bind_to_any_port(config_.host);
  return http_->bind_to_port(config_.host, config_.port) ? config_.port : -1;
}

void LeaderboardServer::serve() { http_->listen_after_bind(); }

// httplib's stop() does nothing to a server that is not yet running, hence the wait. The loop ends
// only while serve() runs.
void LeaderboardServer::stop() {
  while (!http_->is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  http_->stop();
}

}  // namespace ot::server
