/*
 * Feeds one-line scripts to a headless run and checks that each bad command ends it with status 1
 * and an error naming the line, the command and the reason.
 */
#include <gtest/gtest.h>

#include "support/run_overtake.h"

namespace ot {
namespace {

TEST(RacingCommands, BadLinesNameTheirReason) {
  // The last three scripts are well formed and fail just for want of a player.
  struct Case {
    const char* script;
    const char* error;
  };
  for (Case c : {
           Case{"autopilot sideways\n", "line 1: autopilot: autopilot needs on or off"},
           Case{"tracker set warp 3\n", "line 1: tracker: unknown statistic warp"},
           Case{"tracker set speed fast\n", "line 1: tracker: bad number"},
           Case{"tracker set speed 120\n", "line 1: tracker: no player tracker"},
           Case{"tracker release\n", "line 1: tracker: no player tracker"},
           Case{"crash\n", "line 1: crash: no player car"},
       }) {
    auto r = test::runOvertake({"--headless"}, c.script);
    EXPECT_EQ(r.status, 1) << c.script;
    EXPECT_NE(r.err.find(c.error), std::string::npos) << r.err;
  }
}

}  // namespace
}  // namespace ot
