/*
 * Fetches a day's board and single ghost runs over HTTP and hands them to the caller's callback. A
 * page takes two requests in a row, the second sent from the first one's answer, so the reader
 * itself must still exist when that answer arrives.
 */
#include "app/leaderboard_reading.h"

#include <memory>

#include "app/leaderboard_json.h"
#include "daily/player_identity.h"

namespace ot {

namespace {

constexpr int kNotFound = 404;

std::vector<LeaderboardRow> rowsOf(const BoardReply& reply) {
  std::vector<LeaderboardRow> rows;
  for (const BoardRow& row : reply.rows) rows.push_back({row.rank, row.name, row.score, row.rank == reply.ownRank});
  return rows;
}

}  // namespace

void HttpLeaderboardReader::readPage(int day, int topCount, PageDone done) {
  std::string around = dailyBoardPath(day) + "/around/" + daily::playerId(prefs_);
  client_.send(dailyBoardPath(day) + "/top?n=" + std::to_string(topCount), "",
               [this, around, done = std::move(done)](const HttpAnswer& topAnswer) mutable {
                 BoardReply top = readBoardReply(topAnswer);
                 // Without a top there is no page, so the second request is not sent. `reached()`
                 // lets the caller tell a lost connection from a refusal.
                 if (!top.error.empty()) return done({{}, {}, 0, topAnswer.reached(), top.error});
                 client_.send(around, "", [top, done = std::move(done)](const HttpAnswer& aroundAnswer) {
                   BoardReply near = readBoardReply(aroundAnswer);
                   LeaderboardPage page{rowsOf(top), {}, 0, true, ""};
                   // A failed second request still delivers the top, with no error and an own rank
                   // of 0.
                   if (aroundAnswer.status == kNotFound || !near.error.empty()) return done(page);
                   page.around = rowsOf(near);
                   page.ownRank = near.ownRank;
                   // `rowsOf` marked these rows by the top answer's own rank; the rank from the
                   // second answer replaces that. With rank 7, only rows ranked 7 stay marked.
                   for (LeaderboardRow& row : page.top) row.own = row.rank == page.ownRank;
                   done(page);
                 });
               });
}

void HttpLeaderboardReader::readGhost(int day, int64_t rank, GhostDone done) {
  client_.send(dailyBoardPath(day) + "/ghost/" + std::to_string(rank), "",
               [done = std::move(done)](const HttpAnswer& answer) {
                 GhostReply reply = readGhostReply(answer);
                 done({reply.rank, reply.name, reply.recording, reply.error});
               });
}

}  // namespace ot
