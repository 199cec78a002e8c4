/*
 * Checks which strings count as a leaderboard address and which address a page ends up with from
 * its query and the save. The first test is a stateless table of accepted and refused strings. The
 * second runs a sequence of asks against one in-memory save, so each result depends on the steps
 * before it.
 */
#include <gtest/gtest.h>

#include "app/leaderboard_address.h"
#include "platform/definitions/save_keys.h"
#include "platform/engine/log.h"
#include "platform/store/save_store.h"

namespace ot {
namespace {

TEST(LeaderboardAddress, OnlyAPlainHttpOrHttpsHostAndPortIsAnAddress) {
  struct Case {
    const char* address;
    bool taken;
  };
  // Ports 0 and 65536 fall just outside the valid range and are refused, as is a colon with no
  // digits after it. One trailing slash passes, but a path does not.
  for (Case c : {Case{"http://127.0.0.1:8090", true}, Case{"https://board.example.com/", true},
                 Case{"https://board-1.example.com:443", true}, Case{"ftp://board.example.com", false},
                 Case{"javascript:alert(1)", false}, Case{"//board.example.com", false}, Case{"https://", false},
                 Case{"https://user@board.example.com", false}, Case{"https://board.example.com/api", false},
                 Case{"https://board.example.com?x=1", false}, Case{"https://board.example.com:0", false},
                 Case{"https://board.example.com:65536", false}, Case{"https://board.example.com:", false},
                 Case{"http://https://board.example.com", false}, Case{"https://-board.example.com", false},
                 Case{"https://board.example.com.", false}, Case{"https://board example.com", false}})
    EXPECT_EQ(isLeaderboardAddress(c.address), c.taken) << c.address;
}

// The page's query asks once; the save remembers it for an installed app opened without it.
TEST(LeaderboardAddress, ThePagesAskIsKeptUntilAskedAgain) {
  std::unique_ptr<SaveStore> prefs = SaveStore::openInMemory();
  Log log;
  using Asked = std::optional<std::string>;
  struct Step {
    Asked asked;
    Asked address;  // nullopt: off
  };
  // The order matters: a refused ask leaves the earlier address standing, and "off" still holds at
  // the next step, which asks nothing.
  const Step steps[] = {
      {std::nullopt, ""},
      {"https://board.example.com/", "https://board.example.com"},
      {std::nullopt, "https://board.example.com"},
      {"ftp://elsewhere.example.com", "https://board.example.com"},
      {"off", std::nullopt},
      {std::nullopt, std::nullopt},
      {"", ""},
      {std::nullopt, ""},
  };
  for (const Step& step : steps)
    EXPECT_EQ(pageLeaderboardAddress(*prefs, step.asked, log), step.address) << step.asked.value_or("(none)");
  EXPECT_TRUE(log.contains("not ftp://elsewhere.example.com"));

  // Written straight to the key, skipping the check an ask goes through, so the saved value itself
  // must be checked when read.
  prefs->setString(keys::kLeaderboardUrl, "file:///etc/passwd");
  EXPECT_EQ(pageLeaderboardAddress(*prefs, std::nullopt, log), "") << "a damaged save falls back to the page's origin";
}

}  // namespace
}  // namespace ot
