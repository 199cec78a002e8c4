/*
 * Pins the spelling of composed save keys and the start values of the state shared between scenes.
 * That state is one object for the whole process, so the tests reset it to keep their changes from
 * leaking into others.
 */
#include <gtest/gtest.h>

#include "platform/definitions/save_keys.h"
#include "platform/engine/inspector.h"
#include "save/cross_scene_state.h"

namespace ot {
namespace {

// Saved values are looked up by these exact strings, so a different spelling would no longer find
// what an existing save holds.
TEST(SaveKeys, CompositeKeysAreDecimalWithoutPaddingOrSeparators) {
  EXPECT_EQ(keys::carKey(10, keys::kSpeedLevelSuffix), "CAR10SPEEDLEVEL");
  EXPECT_EQ(keys::carKey(3, keys::kPaintSuffix), "CAR3PAINT");
  EXPECT_EQ(keys::carOwned(0), "CAR0");
  EXPECT_EQ(keys::carOwned(11), "CAR11");
  EXPECT_EQ(keys::compose(keys::kNeonPrefix, 7), "NEON7");
  EXPECT_EQ(keys::levelUnlocked(12), "lvl12");
  EXPECT_EQ(keys::envUnlocked(9), "ENV9");
}

TEST(CrossSceneState, StartsWithTheProcessStartValuesAndResetsToThem) {
  CrossSceneState& s = crossScene();
  s.menu.selectedCar = 5;
  s.menu.color = false;
  s.menu.SelectedColor = {1, 0, 0, 1};
  s.race.gameOver = true;
  s.loading.leveltoload = 8;
  s.reset();
  EXPECT_EQ(s.menu.selectedCar, 0);
  EXPECT_EQ(s.menu.carcounter, 0);
  EXPECT_TRUE(s.menu.color);
  EXPECT_FALSE(s.menu.spoiler || s.menu.hood || s.menu.neon || s.menu.rim || s.menu.check);
  EXPECT_EQ(s.menu.SelectedColor, (Color{0, 0, 0, 0}));
  EXPECT_FALSE(s.race.gameOver || s.race.levelComplete || s.race.ISPaused || s.race.levelDone);
  EXPECT_EQ(s.loading.leveltoload, 0);
  EXPECT_EQ(s.levels.levelNumber, 0);
}

TEST(CrossSceneState, FieldsReadByTheirClassNames) {
  crossScene().reset();
  crossScene().loading.leveltoload = 8;
  StaticFields table;
  registerCrossSceneFields(table);
  const Inspector::Getter* getter = table.find("LoadingScript", "leveltoload");
  ASSERT_NE(getter, nullptr);
  // The getter returns a variant that holds this integer as int64_t; asking std::get for another
  // of its types would throw.
  EXPECT_EQ(std::get<int64_t>((*getter)()), 8);
  ASSERT_NE(table.find("Scriptt", "levelDone"), nullptr);
  crossScene().reset();
}

}  // namespace
}  // namespace ot
