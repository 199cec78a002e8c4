#include <gtest/gtest.h>

#include "racing/race_rig.h"

namespace ot {
namespace {

// Two races in one process, each on its own engine: a setting changed or a crash in one
// reaches only that engine's kit and that engine's hooks.
TEST(KitServices, TwoRacesInOneProcessKeepTheirOwnSettingsAndHooks) {
  test::RaceFixture first;
  test::RaceFixture second;
  first.frames(2);
  second.frames(2);
  first.kit().nearMissMinSpeed = 1000;

  for (test::RaceFixture* race : {&first, &second}) {
    race->race.tracker()->speed = 100;
    race->race.tracker()->registerNearMiss();
  }
  EXPECT_EQ(first.race.tracker()->nearMisses, 0);
  EXPECT_EQ(second.race.tracker()->nearMisses, 1);
  const Inspector::Getter* firstMin = first.engine().staticFields().find("KitSettings", "nearMissMinSpeed");
  const Inspector::Getter* secondMin = second.engine().staticFields().find("KitSettings", "nearMissMinSpeed");
  ASSERT_TRUE(firstMin && secondMin);
  EXPECT_EQ(std::get<double>((*firstMin)()), 1000);
  EXPECT_EQ(std::get<double>((*secondMin)()), 60);

  first.race.tracker()->crash();
  EXPECT_TRUE(first.flags.gameOver);
  EXPECT_FALSE(second.flags.gameOver);
}

}  // namespace
}  // namespace ot
