/*
 * Starts two headless games in one process and checks that a change in one engine does not show in
 * the other. Values are changed through the C++ objects and read back through a console on each
 * session, so the console's name lookup is tested along with the settings. The cross-scene state
 * is shared by both games and outlives them, so the fixture resets it around each test.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "ads/ads_manager.h"
#include "app/console/console.h"
#include "app/game_session.h"
#include "platform/racing/kit_settings.h"
#include "platform/racing/race_hooks.h"
#include "save/cross_scene_state.h"

namespace ot {
namespace {

// Two games alive in one process: each engine keeps its own kit settings, hooks, named
// statics and ad manager, and only the cross-scene state is common to both.
struct SideBySideSessions : ::testing::Test {
  static std::unique_ptr<GameSession> start() {
    Options options;
    options.headless = true;
    return std::move(GameSession::create(options).session);
  }
  // Runs a one-line script in a fresh Console on the given session and returns only what it
  // printed. A failed lookup gives a non-zero status, which is reported with the error text.
  static std::string print(GameSession& session, const std::string& what) {
    std::ostringstream out, err;
    Console console(session, out, err);
    std::istringstream script("print " + what + "\n");
    EXPECT_EQ(console.run(script), 0) << err.str();
    return out.str();
  }
  // The fixture's members are built before SetUp, so both games have already started when this
  // reset runs. The one in TearDown keeps a selected car from reaching the next test.
  void SetUp() override { crossScene().reset(); }
  void TearDown() override { crossScene().reset(); }

  std::unique_ptr<GameSession> first = start();
  std::unique_ptr<GameSession> second = start();
};

TEST_F(SideBySideSessions, KitSettingsAndTheirNamesBelongToOneEngine) {
  const std::string untouched = print(*first, "state");
  EXPECT_NE(untouched.find("KitSettings.distanceMoney = 100\n"), std::string::npos) << untouched;
  EXPECT_NE(untouched.find("MenuScript.selectedCar = 0\n"), std::string::npos) << untouched;
  // Comparing the complete dumps covers the values that are not named above.
  EXPECT_EQ(print(*second, "state"), untouched);

  // A different setting is changed in each engine, so the four checks below see both the change
  // where it was made and the untouched default on the other side.
  KitSettings::of(first->engine()).distanceMoney = 7;
  KitSettings::of(second->engine()).mobileInput = true;
  EXPECT_EQ(print(*first, "KitSettings.distanceMoney"), "7\n");
  EXPECT_EQ(print(*first, "KitSettings.mobileInput"), "false\n");
  EXPECT_EQ(print(*second, "KitSettings.distanceMoney"), "100\n");
  EXPECT_EQ(print(*second, "KitSettings.mobileInput"), "true\n");
}

TEST_F(SideBySideSessions, EachEngineRegistersItsOwnAdsManagerAndWiresItsOwnHooks) {
  AdsManager* firstAds = AdsManager::registered(first->engine());
  AdsManager* secondAds = AdsManager::registered(second->engine());
  ASSERT_NE(firstAds, nullptr);
  ASSERT_NE(secondAds, nullptr);
  EXPECT_EQ(&firstAds->engine(), &first->engine());
  EXPECT_EQ(&secondAds->engine(), &second->engine());

  // One write to the shared state must be visible through the hooks of both engines.
  crossScene().menu.selectedCar = 3;
  EXPECT_EQ(RaceHooks::of(first->engine()).selectedCarIndex(), 3);
  EXPECT_EQ(RaceHooks::of(second->engine()).selectedCarIndex(), 3);
  // Ends the first game while the second lives on. firstAds dangles from here, so only the second
  // engine is examined: its registration and settings must not have gone with the first.
  first.reset();
  EXPECT_EQ(AdsManager::registered(second->engine()), secondAds);
  EXPECT_EQ(print(*second, "KitSettings.distanceMoney"), "100\n");
}

}  // namespace
}  // namespace ot
