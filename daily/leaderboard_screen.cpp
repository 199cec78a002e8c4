/*
 * Shows the day's leaderboard in a fixed set of row buttons and starts a daily run against the
 * picked row's ghost. open asks the reader for a page, and pickRow asks for a recording; their
 * callbacks only fill the shared Landed slot. update empties that slot on a later frame and hands
 * the answers to showPage or raceGhost, so widgets are touched from the component's own calls, not
 * from a callback. slotRanks_ ties a row slot to the rank to fetch, with 0 for a slot that cannot
 * be picked.
 */
#include "daily/leaderboard_screen.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "daily/board_ghost.h"
#include "daily/daily_road.h"
#include "daily/daily_run.h"
#include "daily/player_identity.h"
#include "platform/engine/application.h"
#include "platform/engine/button.h"
#include "platform/engine/engine.h"
#include "platform/engine/inspector.h"
#include "platform/engine/text.h"

namespace ot {

namespace {

// What fits on the status line.
constexpr size_t kMostShownReason = 48;

// Rounds down, so 1234.9 shows as 1234. The clamp comes before the cast because converting a
// double outside the range of long long is undefined.
std::string wholeScore(double score) {
  if (!std::isfinite(score)) return "0";
  return std::to_string(static_cast<long long>(std::clamp(std::floor(score), -1e15, 1e15)));
}

std::string rowText(const LeaderboardRow& row) {
  return std::to_string(row.rank) + "   " + daily::shownName(row.name) + "   " + wholeScore(row.score) +
         (row.own ? "   YOU" : "");
}

Text* captionOf(Button* button) { return button ? button->gameObject().getComponentInChildren<Text>(true) : nullptr; }

}  // namespace

std::vector<LeaderboardRow> rowsAroundOwn(const std::vector<LeaderboardRow>& rows, size_t count) {
  // Also keeps rows.size() - count below from wrapping.
  if (rows.size() <= count) return rows;
  auto own = std::find_if(rows.begin(), rows.end(), [](const LeaderboardRow& row) { return row.own; });
  size_t at = own == rows.end() ? 0 : static_cast<size_t>(own - rows.begin());
  // The window is pushed back inside the list at both ends. With 11 rows and a count of 5, own row
  // at index 9 asks for first 7 but gets 6, showing 6..10; own row at index 1 gives 0..4.
  size_t first = std::min(at > count / 2 ? at - count / 2 : 0, rows.size() - count);
  return {rows.begin() + static_cast<std::ptrdiff_t>(first), rows.begin() + static_cast<std::ptrdiff_t>(first + count)};
}

void LeaderboardScreen::inspect(Inspector& in) {
  Component::inspect(in);
  in.field("status", status);
  in.field("picking", picking);
  in.field("statusLabel", statusLabel);
  in.field("ghostLabel", ghostLabel);
  in.handler("MyGhostButton", [this] { MyGhostButton(); });
  in.handlerWithArgs("PickRow", {Inspector::Arg::Int}, [this](const std::vector<std::string>& args) {
    int row = 0;
    // The handler counts rows from 1. Text that is no number leaves `row` at 0, which the next
    // line ignores.
    if (!args.empty()) std::from_chars(args[0].data(), args[0].data() + args[0].size(), row);
    if (row >= 1) pickRow(static_cast<size_t>(row - 1));
  });
}

void LeaderboardScreen::open() {
  // Ranks of 0 make pickRow turn down picks until a page has filled the slots.
  slotRanks_.assign(rows.size(), 0);
  for (Button* row : rows)
    if (row) row->gameObject().setActive(false);
  picking = false;
  showGhostChoice();
  LeaderboardReader* reader = engine().application().leaderboardReader();
  if (!reader) return showStatus("OFF-LINE: NO LEADERBOARD");
  showStatus("LOADING");
  // The callback captures this pointer and not `this`, so the slot outlives the screen if the
  // answer comes late.
  std::shared_ptr<Landed> slot = landed_;
  int day = daily::dateNumber(engine().clock().now());
  reader->readPage(day, static_cast<int>(kTopRows), [slot](LeaderboardPage page) { slot->page = std::move(page); });
}

void LeaderboardScreen::update() {
  if (landed_->page) {
    showPage(*landed_->page);
    landed_->page.reset();
  }
  if (landed_->ghost) {
    // Moved out and cleared before it is acted on, so one answer starts at most one run.
    LeaderboardGhost ghost = std::move(*landed_->ghost);
    landed_->ghost.reset();
    raceGhost(ghost);
  }
}

// A page that was not reached or carries an error returns before the rows are touched, leaving
// them hidden as open set them.
void LeaderboardScreen::showPage(const LeaderboardPage& page) {
  if (!page.reached) return showStatus("OFF-LINE: THE LEADERBOARD CANNOT BE REACHED");
  if (!page.error.empty()) return showStatus(daily::shownText(page.error, kMostShownReason));
  showRows(page.top, 0, kTopRows);
  // The neighbourhood starts at slot kTopRows, so a run that is in both lists appears twice, each
  // time with its own rank.
  showRows(rowsAroundOwn(page.around, kNearRows), kTopRows, kNearRows);
  showStatus(page.top.empty() ? "NO RUNS TODAY YET" : "TAP A RUN TO RACE ITS GHOST");
}

void LeaderboardScreen::showRows(const std::vector<LeaderboardRow>& list, size_t first, size_t count) {
  for (size_t i = 0; i < count && first + i < rows.size(); ++i) {
    Button* button = rows[first + i];
    bool used = i < list.size();
    // The rank is set even where the button is null, and cleared for slots past the end of the
    // list, so a shorter list leaves no old rank behind.
    slotRanks_[first + i] = used ? list[i].rank : 0;
    if (!button) continue;
    button->gameObject().setActive(used);
    Text* caption = captionOf(button);
    if (!used || !caption) continue;
    caption->text = rowText(list[i]);
    caption->color = list[i].own ? ownRowColor : rowColor;
  }
}

void LeaderboardScreen::pickRow(size_t slot) {
  LeaderboardReader* reader = engine().application().leaderboardReader();
  // `picking` blocks a second request until raceGhost clears it. The bounds test must come before
  // slotRanks_ is indexed.
  if (picking || !reader || slot >= slotRanks_.size() || slotRanks_[slot] <= 0) return;
  picking = true;
  showStatus("LOADING THE GHOST");
  std::shared_ptr<Landed> landed = landed_;
  int day = daily::dateNumber(engine().clock().now());
  reader->readGhost(day, slotRanks_[slot], [landed](LeaderboardGhost ghost) { landed->ghost = std::move(ghost); });
}

// The recording is outside input: only a run of today's road, mode and traffic is kept.
void LeaderboardScreen::raceGhost(const LeaderboardGhost& ghost) {
  // Cleared before the early returns, so a refused ghost leaves the rows open to another pick.
  picking = false;
  if (!ghost.error.empty()) return showStatus(daily::shownText(ghost.error, kMostShownReason));
  // The road is worked out when the answer lands, not when the row was picked, so past midnight
  // the recording is held against the new day's road.
  daily::DailyRoad today = daily::dailyRoad(engine().clock().now());
  // An empty answer means the ghost was taken; otherwise it is the reason, which goes to both the
  // log and the status line.
  std::string refused = daily::pickBoardGhost(engine().prefs(), today, ghost.name, ghost.recording);
  if (!refused.empty()) {
    engine().log().error("Leaderboard ghost at rank " + std::to_string(ghost.rank) + " refused: " + refused);
    return showStatus(refused);
  }
  showGhostChoice();
  daily::startDailyRun(engine());
}

void LeaderboardScreen::MyGhostButton() {
  daily::forgetBoardGhost(engine().prefs(), daily::dateNumber(engine().clock().now()));
  showGhostChoice();
}

void LeaderboardScreen::showStatus(std::string text) {
  status = std::move(text);
  if (statusLabel) statusLabel->text = status;
}

// An empty name means that no leaderboard ghost is chosen for today. Called after each change of
// that choice, since the label does not follow the save by itself.
void LeaderboardScreen::showGhostChoice() {
  std::string name = daily::boardGhostName(engine().prefs(), daily::dateNumber(engine().clock().now()));
  if (ghostLabel) ghostLabel->text = name.empty() ? "GHOST: MY OWN BEST" : "GHOST: " + daily::shownName(name);
}

}  // namespace ot
