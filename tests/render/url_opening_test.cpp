/*
 * Covers both ways of opening a web address: through the application in a headless session, where
 * the log shows what happened, and through the browser launcher itself with nothing to launch.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "app/game_session.h"
#include "app/window_url_opener.h"

namespace ot {
namespace {

TEST(UrlOpeningTest, HeadlessRunsOnlyLogTheAddress) {
  Options options;
  options.headless = true;
  GameSession::Result created = GameSession::create(options);
  ASSERT_TRUE(created.session) << created.error;
  Application& app = created.session->engine().application();
  EXPECT_TRUE(app.openUrl("https://example.com/privacy"));
  EXPECT_TRUE(created.session->engine().log().contains("open URL https://example.com/privacy"));
  // Another scheme is turned down with false and leaves no log entry either.
  EXPECT_FALSE(app.openUrl("file:///etc/passwd"));
  EXPECT_FALSE(created.session->engine().log().contains("open URL file:"));
}

TEST(UrlOpeningTest, AMissingBrowserLauncherIsReportedNotFatal) {
  // Copied into a string because setenv may invalidate the pointer that getenv returned.
  std::string path = std::getenv("PATH") ? std::getenv("PATH") : "";
  setenv("PATH", "/nonexistent-dir", 1);
  bool started = openInBrowser("https://example.com/");
  // Restored before the check, so later tests in this process find their programs again.
  setenv("PATH", path.c_str(), 1);
  EXPECT_FALSE(started);
}

}  // namespace
}  // namespace ot
