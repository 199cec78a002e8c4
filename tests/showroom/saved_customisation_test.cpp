/*
 * Checks how saved choices of spoiler, hood, neon, rim and paint are put on a car model. The
 * fixture builds three models into one scene; a test writes keys to the store, collects a model's
 * parts, applies the save and then looks at which items are active and which material the body
 * has. The parts are pointers into the scene, so what one call switches on stays on for the next
 * within the same test.
 */
#include "customisation/saved_customisation.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/definitions/save_keys.h"
#include "platform/engine/mesh_renderer.h"
#include "scenes/content/car_models.h"
#include "support/engine_fixture.h"

namespace ot {
namespace {

// Indices of the shown items of a list, to compare against expectations.
std::vector<int> shown(const std::vector<GameObject*>& list) {
  std::vector<int> on;
  for (size_t i = 0; i < list.size(); ++i)
    if (list[i]->activeSelf()) on.push_back(static_cast<int>(i));
  return on;
}

struct SavedCustomisationTest : ::testing::Test {
  // Declared before `f` because its constructor runs the callback that fills them in.
  CarModel model3, model4, model10;
  test::EngineFixture f{{{"cars", [this](Scene& s) {
                            model3 = buildCarModel(s, nullptr, 3);
                            model4 = buildCarModel(s, nullptr, 4);
                            model10 = buildCarModel(s, nullptr, 10);
                          }}}};
  // The item lists are filled in a second step from the parts found in the model; without it the
  // lists used for showing and hiding would not be ready.
  CarParts partsOf(const CarModel& m, int car) {
    CarParts p = carParts(m, car);
    customisation::buildItemLists(p);
    return p;
  }
  Material* bodyMaterial(const CarParts& p) { return p.body->getComponent<MeshRenderer>()->material; }
  void save(int car, const std::string& suffix, int value) { f.store().setInt(keys::carKey(car, suffix), value); }
};

TEST_F(SavedCustomisationTest, ItemListsFollowChildOrder) {
  CarParts p = partsOf(model3, 3);
  ASSERT_EQ(p.spoilers.size(), 10u);
  for (size_t i = 0; i < 10; ++i) {
    EXPECT_EQ(p.hoods[i], model3.hood->child(i));
    EXPECT_EQ(p.tyresRL[i], model3.tyreRL->child(i));
  }
  // This model has neither spoilers nor hoods, so those lists are empty rather than an error,
  // while its neons are still listed.
  CarParts noKits = partsOf(model10, 10);
  EXPECT_TRUE(noKits.spoilers.empty());
  EXPECT_TRUE(noKits.hoods.empty());
  EXPECT_EQ(noKits.neons.size(), 10u);
}

TEST_F(SavedCustomisationTest, NoKeysMeansNoKitsFirstRimAndTheBodysOwnMaterial) {
  CarParts p = partsOf(model3, 3);
  // Items are switched on first so that the test proves applying the save hides them, instead of
  // passing because they started hidden.
  p.spoilers[4]->setActive(true);
  p.tyresFR[6]->setActive(true);
  Material* own = bodyMaterial(p);
  customisation::applySavedCustomisation(p, f.store());
  EXPECT_TRUE(shown(p.spoilers).empty());
  EXPECT_TRUE(shown(p.hoods).empty());
  EXPECT_TRUE(shown(p.neons).empty());
  for (const auto* wheel : {&p.tyresFL, &p.tyresFR, &p.tyresRL, &p.tyresRR})
    EXPECT_EQ(shown(*wheel), std::vector<int>{0});
  EXPECT_EQ(bodyMaterial(p), own);
}

TEST_F(SavedCustomisationTest, SavedItemsAndPaintAreShownOnlyOnTheirOwnCar) {
  save(3, keys::kSpoilerSuffix, 2);
  save(3, keys::kHoodSuffix, 9);
  // Index 0 is a real choice: it shows the first neon, whereas a missing key shows none.
  save(3, keys::kNeonSuffix, 0);
  save(3, keys::kRimSuffix, 7);
  save(3, keys::kPaintSuffix, 5);
  CarParts p3 = partsOf(model3, 3);
  CarParts p4 = partsOf(model4, 4);
  // Taken before anything is applied, to prove that car 3's paint doesn't reach car 4.
  Material* own4 = bodyMaterial(p4);
  customisation::applySavedCustomisation(p3, f.store());
  customisation::applySavedCustomisation(p4, f.store());
  EXPECT_EQ(shown(p3.spoilers), std::vector<int>{2});
  EXPECT_EQ(shown(p3.hoods), std::vector<int>{9});
  EXPECT_EQ(shown(p3.neons), std::vector<int>{0});
  for (const auto* wheel : {&p3.tyresFL, &p3.tyresFR, &p3.tyresRL, &p3.tyresRR})
    EXPECT_EQ(shown(*wheel), std::vector<int>{7});
  EXPECT_EQ(bodyMaterial(p3), p3.colors[5]);
  EXPECT_TRUE(shown(p4.spoilers).empty());
  EXPECT_EQ(shown(p4.tyresFL), std::vector<int>{0});
  EXPECT_EQ(bodyMaterial(p4), own4);
}

// A value no normal play writes: the group stays hidden, the rim falls back to rim 1 and
// the body keeps its material, instead of reading past a list.
TEST_F(SavedCustomisationTest, AStoredIndexThatNamesNoItemCountsAsAbsent) {
  // With ten items the valid indices are 0 to 9, so these try one below, the first two past the
  // end and one far outside.
  for (int bad : {-1, 10, 11, 1000}) {
    SCOPED_TRACE(bad);
    for (const std::string& suffix :
         {keys::kSpoilerSuffix, keys::kHoodSuffix, keys::kNeonSuffix, keys::kRimSuffix, keys::kPaintSuffix})
      save(3, suffix, bad);
    CarParts p = partsOf(model3, 3);
    Material* own = bodyMaterial(p);
    customisation::applySavedCustomisation(p, f.store());
    EXPECT_TRUE(shown(p.spoilers).empty());
    EXPECT_TRUE(shown(p.hoods).empty());
    EXPECT_TRUE(shown(p.neons).empty());
    EXPECT_EQ(shown(p.tyresRR), std::vector<int>{0});
    EXPECT_EQ(bodyMaterial(p), own);
  }
}

TEST_F(SavedCustomisationTest, ACarWithoutKitsIgnoresSavedHoodAndSpoiler) {
  save(10, keys::kSpoilerSuffix, 3);
  save(10, keys::kHoodSuffix, 0);
  save(10, keys::kNeonSuffix, 4);
  CarParts p = partsOf(model10, 10);
  customisation::applySavedCustomisation(p, f.store());
  EXPECT_EQ(shown(p.neons), std::vector<int>{4});
  // The list is empty, so index 3 must do nothing; the check is that the call returns.
  customisation::showOnlyItem(p.spoilers, 3);
  // The second argument is a paint index, not the car number, and an index that names no colour
  // returns false.
  EXPECT_FALSE(customisation::paintBody(p, 10));
}

TEST_F(SavedCustomisationTest, PaintListShorterThanTenIsRespected) {
  CarParts p = partsOf(model3, 3);
  // Four colours leave indices 0 to 3. The saved 6 therefore changes nothing, while 3, the last
  // valid one, still paints the body.
  p.colors.resize(4);
  save(3, keys::kPaintSuffix, 6);
  Material* own = bodyMaterial(p);
  customisation::applySavedCustomisation(p, f.store());
  EXPECT_EQ(bodyMaterial(p), own);
  EXPECT_TRUE(customisation::paintBody(p, 3));
  EXPECT_EQ(bodyMaterial(p), p.colors[3]);
}

TEST_F(SavedCustomisationTest, TheRaceCarLogsThePaintKeyValueAndMaterial) {
  CarParts p = partsOf(model4, 4);
  Log log;
  customisation::applySavedCustomisation(p, f.store(), &log);
  // Without a saved paint the key and the value 0 are logged, but no material line follows,
  // because nothing was painted.
  ASSERT_EQ(log.lines().size(), 2u);
  EXPECT_EQ(log.lines()[0].text, "CAR4PAINT");
  EXPECT_EQ(log.lines()[1].text, "0");
  save(4, keys::kPaintSuffix, 2);
  log.clear();
  customisation::applySavedCustomisation(p, f.store(), &log);
  ASSERT_EQ(log.lines().size(), 3u);
  EXPECT_EQ(log.lines()[1].text, "2");
  EXPECT_EQ(log.lines()[2].text, p.colors[2]->name);
  // The stored number is logged as it stands even when it names no colour; again only the material
  // line is left out.
  save(4, keys::kPaintSuffix, -3);
  log.clear();
  customisation::applySavedCustomisation(p, f.store(), &log);
  ASSERT_EQ(log.lines().size(), 2u);
  EXPECT_EQ(log.lines()[1].text, "-3");
}

TEST_F(SavedCustomisationTest, ShowOnlyRimSwapsAllFourWheels) {
  CarParts p = partsOf(model3, 3);
  customisation::showOnlyRim(p, 5);
  for (const auto* wheel : {&p.tyresFL, &p.tyresFR, &p.tyresRL, &p.tyresRR})
    EXPECT_EQ(shown(*wheel), std::vector<int>{5});
  // Here an index without an item hides every rim. The fallback to the first rim belongs to
  // applying a save, not to this call.
  customisation::showOnlyRim(p, 42);
  EXPECT_TRUE(shown(p.tyresFL).empty());
}

}  // namespace
}  // namespace ot
