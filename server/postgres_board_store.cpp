/*
 * Keeps the boards in PostgreSQL through a small pool of connections. Each public call holds a
 * Lease, which takes an idle connection or waits for one and gives it back on every way out, so no
 * two threads use a connection at once. Ranks are not stored: they follow from the order by score
 * and then seq, which placeOf, kRanked and atRank must share.
 */
#include "server/postgres_board_store.h"

#include <libpq-fe.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace ot::server {

namespace {

// At most this many store calls run at the same time; further worker threads wait in take().
constexpr int kConnections = 4;

// seq grows with each kept run and so breaks ties by arrival. The index has the same order as the
// ranking queries, so PostgreSQL can read a board's rows already sorted.
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS runs (day INTEGER NOT NULL, player TEXT NOT NULL, name TEXT NOT NULL,"
    " score DOUBLE PRECISION NOT NULL, recording TEXT NOT NULL, seq BIGINT NOT NULL, PRIMARY KEY (day, player));"
    "CREATE SEQUENCE IF NOT EXISTS run_seq;"
    "CREATE INDEX IF NOT EXISTS runs_by_rank ON runs (day, score DESC, seq);";

using Result = std::unique_ptr<PGresult, decltype(&PQclear)>;

std::string text(double value) {
  char out[32];
  // 17 significant digits bring back exactly the same double when the text is parsed.
  std::snprintf(out, sizeof out, "%.17g", value);
  return out;
}

// Runs one statement with its parameters bound, never spliced into the text.
Result query(pg_conn* db, const char* sql, const std::vector<std::string>& params) {
  // The pointers borrow from `params`, which outlives the call. No lengths are passed, so each
  // value is text up to its terminating zero, and the server infers the types from the statement.
  std::vector<const char*> values;
  values.reserve(params.size());
  for (const std::string& p : params) values.push_back(p.c_str());
  return {PQexecParams(db, sql, static_cast<int>(values.size()), nullptr, values.data(), nullptr, nullptr, 0),
          &PQclear};
}

bool hasRows(const Result& r) { return r && PQresultStatus(r.get()) == PGRES_TUPLES_OK && PQntuples(r.get()) > 0; }

// Ranks are counted on from firstRank rather than read, so the rows must come sorted and without
// gaps. A failed query gives an empty list, like an empty board.
std::vector<BoardEntry> entriesOf(const Result& r, int64_t firstRank) {
  std::vector<BoardEntry> entries;
  if (!r || PQresultStatus(r.get()) != PGRES_TUPLES_OK) return entries;
  for (int row = 0; row < PQntuples(r.get()); ++row)
    entries.push_back(
        {firstRank + row, PQgetvalue(r.get(), row, 0), std::strtod(PQgetvalue(r.get(), row, 1), nullptr)});
  return entries;
}

constexpr const char* kRanked =
    "SELECT name, score FROM runs WHERE day = $1 ORDER BY score DESC, seq LIMIT $2 OFFSET $3";

// The player's place: name, score and rank, or nothing.
std::optional<BoardEntry> placeOf(pg_conn* db, const std::string& day, const std::string& player) {
  // Counts the rows ahead: higher scores, and equal ones that came earlier. With scores 90, 80 and
  // 80, the later 80 has two rows ahead and so rank 3.
  Result own = query(db,
                     "SELECT name, score, (SELECT COUNT(*) FROM runs o WHERE o.day = r.day AND (o.score > r.score OR"
                     " (o.score = r.score AND o.seq < r.seq))) FROM runs r WHERE day = $1 AND player = $2",
                     {day, player});
  if (!hasRows(own)) return std::nullopt;
  return BoardEntry{std::strtoll(PQgetvalue(own.get(), 0, 2), nullptr, 10) + 1, PQgetvalue(own.get(), 0, 0),
                    std::strtod(PQgetvalue(own.get(), 0, 1), nullptr)};
}

}  // namespace

// A connection borrowed from the pool for one call.
class PostgresBoardStore::Lease {
 public:
  // The constructor may block until a connection is idle. A method must not hold two leases, or
  // threads could wait on each other for good.
  explicit Lease(PostgresBoardStore& store) : store_(store), db_(store.take()) {}
  ~Lease() { store_.giveBack(db_); }
  Lease(const Lease&) = delete;
  Lease& operator=(const Lease&) = delete;
  pg_conn* db() const { return db_; }

 private:
  PostgresBoardStore& store_;
  pg_conn* db_;
};

std::unique_ptr<PostgresBoardStore> PostgresBoardStore::open(const std::string& address, std::string& error) {
  std::vector<pg_conn*> connections;
  for (int i = 0; i < kConnections; ++i) {
    pg_conn* db = PQconnectdb(address.c_str());
    if (PQstatus(db) != CONNECTION_OK) {
      // libpq returns an object even for a failed connection, and it must be finished. The message
      // belongs to that object, so it is copied first.
      error = std::string("cannot reach the PostgreSQL database: ") + PQerrorMessage(db);
      PQfinish(db);
      for (pg_conn* open : connections) PQfinish(open);
      return nullptr;
    }
    connections.push_back(db);
  }
  // PQexec accepts several statements in one string, which PQexecParams does not, and returns the
  // result of the last one run.
  Result schema(PQexec(connections.front(), kSchema), &PQclear);
  if (PQresultStatus(schema.get()) != PGRES_COMMAND_OK) {
    error = std::string("cannot set up the boards: ") + PQerrorMessage(connections.front());
    for (pg_conn* open : connections) PQfinish(open);
    return nullptr;
  }
  return std::unique_ptr<PostgresBoardStore>(new PostgresBoardStore(connections));
}

PostgresBoardStore::~PostgresBoardStore() {
  // Only idle connections are closed, so all calls must have ended by now.
  for (pg_conn* db : idle_) PQfinish(db);
}

pg_conn* PostgresBoardStore::take() {
  std::unique_lock hold(lock_);
  returned_.wait(hold, [this] { return !idle_.empty(); });
  pg_conn* db = idle_.back();
  idle_.pop_back();
  return db;
}

// A connection the server lost is opened again before it goes back.
void PostgresBoardStore::giveBack(pg_conn* db) {
  // Reconnecting can take long, so it happens before the lock is taken and other threads can still
  // borrow meanwhile.
  if (PQstatus(db) != CONNECTION_OK) PQreset(db);
  std::lock_guard hold(lock_);
  idle_.push_back(db);
  returned_.notify_one();
}

std::optional<BoardEntry> PostgresBoardStore::keepRun(int day, const std::string& player, const std::string& name,
                                                      double score, const std::string& recording) {
  Lease lease(*this);
  std::string d = std::to_string(day);
  // A lower or equal score fails the WHERE and changes nothing, yet the command still succeeds. A
  // better one takes a new seq, so among equal scores it ranks by when it was made. nextval may
  // leave gaps, which do no harm as only the order counts.
  Result kept = query(
      lease.db(),
      "INSERT INTO runs (day, player, name, score, recording, seq) VALUES ($1, $2, $3, $4, $5, nextval('run_seq'))"
      " ON CONFLICT (day, player) DO UPDATE SET name = excluded.name, score = excluded.score,"
      " recording = excluded.recording, seq = excluded.seq WHERE excluded.score > runs.score",
      {d, player, name, text(score), recording});
  if (!kept || PQresultStatus(kept.get()) != PGRES_COMMAND_OK) return std::nullopt;
  return placeOf(lease.db(), d, player);
}

std::vector<BoardEntry> PostgresBoardStore::top(int day, int count) {
  Lease lease(*this);
  return entriesOf(query(lease.db(), kRanked, {std::to_string(day), std::to_string(count), "0"}), 1);
}

std::vector<BoardEntry> PostgresBoardStore::around(int day, const std::string& player, int span) {
  Lease lease(*this);
  std::string d = std::to_string(day);
  std::optional<BoardEntry> own = placeOf(lease.db(), d, player);
  if (!own) return {};
  // Rows before the player are cut off at the top of the board. With span 5, rank 20 gives first
  // 14 and count 11, so ranks 15 to 25; rank 3 gives first 0 and count 8, so ranks 1 to 8.
  int64_t first = std::max<int64_t>(own->rank - 1 - span, 0);
  int64_t count = own->rank - 1 - first + span + 1;
  return markedOwn(entriesOf(query(lease.db(), kRanked, {d, std::to_string(count), std::to_string(first)}), first + 1),
                   own->rank);
}

std::optional<KeptRun> PostgresBoardStore::atRank(int day, int64_t rank) {
  // Checked before the lease, so a rank that cannot exist neither waits for a connection nor sends
  // a negative OFFSET, which PostgreSQL rejects.
  if (rank < 1) return std::nullopt;
  Lease lease(*this);
  Result r = query(lease.db(),
                   "SELECT name, score, recording FROM runs WHERE day = $1 ORDER BY score DESC, seq LIMIT 1 OFFSET $2",
                   {std::to_string(day), std::to_string(rank - 1)});
  if (!hasRows(r)) return std::nullopt;
  return KeptRun{{rank, PQgetvalue(r.get(), 0, 0), std::strtod(PQgetvalue(r.get(), 0, 1), nullptr)},
                 PQgetvalue(r.get(), 0, 2)};
}

}  // namespace ot::server
