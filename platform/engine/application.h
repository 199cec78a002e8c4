#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/clipboard.h"
#include "platform/engine/daily_submitter.h"
#include "platform/engine/http_client.h"
#include "platform/engine/leaderboard_reader.h"

namespace ot {

// Process-level settings and requests: quitting, the web browser, frame pacing, quality.
class Application {
 public:
  using UrlOpener = std::function<void(const std::string&)>;
  using Vibrator = std::function<void(int milliseconds)>;

  void quit() { quitRequested_ = true; }
  bool quitRequested() const { return quitRequested_; }
  // A browser page cannot close itself: it says the game ended and may take the player back.
  void cancelQuit() { quitRequested_ = false; }

  // Opens a web address. Only http and https addresses are passed on; anything else is
  // refused so a scene setting can never start a program or open a local file.
  bool openUrl(const std::string& url);
  void setUrlOpener(UrlOpener opener) { urlOpener_ = std::move(opener); }

  Clipboard& clipboard() { return clipboard_; }
  // Shakes the phone for a moment; the desktop and the console have no vibrator and do nothing.
  void vibrate(int milliseconds) const {
    if (vibrator_ && milliseconds > 0) vibrator_(milliseconds);
  }
  void setVibrator(Vibrator vibrator) { vibrator_ = std::move(vibrator); }
  // The leaderboard server, or null when the game plays off-line; its owner outlives the
  // engine's frames.
  HttpClient* leaderboard() const { return leaderboard_; }
  void setLeaderboard(HttpClient* client) { leaderboard_ = client; }
  // Empty when the game plays off-line.
  const DailySubmitter& dailySubmitter() const { return dailySubmitter_; }
  void setDailySubmitter(DailySubmitter submitter) { dailySubmitter_ = std::move(submitter); }
  // Null when the game plays off-line; its owner outlives the engine's frames.
  LeaderboardReader* leaderboardReader() const { return leaderboardReader_; }
  void setLeaderboardReader(LeaderboardReader* reader) { leaderboardReader_ = reader; }

  bool runInBackground = true;
  int targetFrameRate = -1;
  int vSyncCount = 1;
  bool paused = false;  // the application is in the background

  const std::vector<std::string>& qualityNames() const { return qualityNames_; }
  int qualityLevel() const { return qualityLevel_; }
  void setQualityLevel(int level);

 private:
  bool quitRequested_ = false;
  UrlOpener urlOpener_;
  Vibrator vibrator_;
  HttpClient* leaderboard_ = nullptr;
  DailySubmitter dailySubmitter_;
  LeaderboardReader* leaderboardReader_ = nullptr;
  Clipboard clipboard_;
  std::vector<std::string> qualityNames_{"Fast", "Simple", "Good", "Beautiful"};
  int qualityLevel_ = 2;
};

bool isWebAddress(const std::string& url);

}  // namespace ot
