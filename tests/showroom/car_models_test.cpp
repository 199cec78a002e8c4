/*
 * Builds all twelve car models in a test scene and checks their groups, wheels, camera mounts and
 * starting kits, and that shapes and paints differ. Looks are compared by flattening an object
 * tree into a list of meshes, placements and colours, so one differing piece is enough to tell two
 * items apart. The last test needs no scene and checks the number tables behind the showroom bars.
 */
#include "scenes/content/car_models.h"

#include <gtest/gtest.h>

#include <set>
#include <tuple>
#include <vector>

#include "customisation/saved_customisation.h"
#include "menu/upgrade_categories.h"
#include "platform/engine/mesh_renderer.h"
#include "platform/racing/camera_mounts.h"
#include "scenes/content/cars.h"
#include "support/engine_fixture.h"

namespace ot {
namespace {

constexpr int kCars = 12;
// The car at this index has no hood or spoiler items, but still has ten neons and ten rims on each
// wheel.
constexpr int kNoKitCar = 10;

// What an item looks like: every piece's mesh, placement and colour, in order.
using Shape = std::vector<std::tuple<int, float, float, float, float, float, float, float, float, float>>;

// A parent is recorded before its children. An object without a renderer adds no entry but its
// children are still visited, and a missing material counts as the default colour. Placements are
// local, so where the whole car stands makes no difference to its parts.
void collectShape(const GameObject& o, Shape& out) {
  if (auto* r = o.getComponent<MeshRenderer>()) {
    const Vec3 p = o.transform().localPosition;
    const Vec3 s = o.transform().localScale;
    const Color c = r->material ? r->material->color : Color{};
    out.emplace_back(static_cast<int>(r->mesh), p.x, p.y, p.z, s.x, s.y, s.z, c.r, c.g, c.b);
  }
  for (const auto& child : o.children()) collectShape(*child, out);
}

Shape shapeOf(const GameObject& o) {
  Shape s;
  collectShape(o, s);
  return s;
}

struct CarModelsTest : ::testing::Test {
  // Has to be declared before the fixture: members are initialised in this order, and the scene
  // builder fills this list while the fixture is being constructed.
  std::vector<CarModel> models;
  test::EngineFixture f{{{"cars", [this](Scene& s) {
                            for (int i = 0; i < kCars; ++i) models.push_back(buildCarModel(s, nullptr, i));
                          }}}};
};

TEST_F(CarModelsTest, EveryCarHasTheLayoutTheRaceDirectorDresses) {
  for (int i = 0; i < kCars; ++i) {
    SCOPED_TRACE(i);
    CarParts parts;
    // The search gets just the root object, so equal pointers show that the tree alone is enough
    // to find the groups the builder recorded.
    customisation::findGroupParents(parts, *models[i].root);
    EXPECT_EQ(parts.hood, models[i].hood);
    EXPECT_EQ(parts.spoiler, models[i].spoiler);
    EXPECT_EQ(parts.neon, models[i].neon);
    EXPECT_EQ(parts.tyreFL, models[i].tyreFL);
    EXPECT_EQ(parts.tyreRR, models[i].tyreRR);
    const size_t kits = i == kNoKitCar ? 0 : 10;
    EXPECT_EQ(models[i].hood->childCount(), kits);
    EXPECT_EQ(models[i].spoiler->childCount(), kits);
    EXPECT_EQ(models[i].neon->childCount(), 10u);
    ASSERT_EQ(models[i].transforms->childCount(), 4u);
    for (size_t w = 0; w < 4; ++w) EXPECT_EQ(models[i].transforms->child(w)->childCount(), 10u);
    EXPECT_NE(models[i].root->getComponentInChildren<HoodCameraMount>(), nullptr);
    EXPECT_NE(models[i].root->getComponentInChildren<ChaseCameraMount>(), nullptr);
  }
}

TEST_F(CarModelsTest, ACarStartsWithNoKitsAndTheFirstRim) {
  for (const CarModel& m : models) {
    for (GameObject* group : {m.hood, m.spoiler, m.neon})
      for (const auto& item : group->children()) EXPECT_FALSE(item->activeSelf()) << item->path();
    for (GameObject* wheel : {m.tyreFL, m.tyreFR, m.tyreRL, m.tyreRR})
      for (size_t r = 0; r < 10; ++r) EXPECT_EQ(wheel->child(r)->activeSelf(), r == 0) << wheel->path();
  }
}

TEST_F(CarModelsTest, TheTwelveCarsHaveTheirOwnShapeAndColour) {
  std::set<Shape> bodies;
  // A set drops duplicates, so a size of 12 means that no two cars share a shape.
  for (const CarModel& m : models) bodies.insert(shapeOf(*m.root->findChild("Panels")));
  EXPECT_EQ(bodies.size(), 12u);
  std::set<const Material*> bodyMaterials;
  // Compares material addresses, not colour values: each car must have a body material object of
  // its own.
  for (const CarModel& m : models) bodyMaterials.insert(m.body->getComponent<MeshRenderer>()->material);
  EXPECT_EQ(bodyMaterials.size(), 12u);
}

TEST_F(CarModelsTest, TheTenItemsOfEveryGroupLookDifferent) {
  const CarModel& car = models[2];
  for (GameObject* group : {car.hood, car.spoiler, car.neon, car.tyreFL}) {
    std::set<Shape> looks;
    for (const auto& item : group->children()) {
      Shape s = shapeOf(*item);
      // Needed beside the count below, because a single item without any mesh would still pass as
      // one more distinct look.
      EXPECT_FALSE(s.empty()) << item->path();
      looks.insert(s);
    }
    EXPECT_EQ(looks.size(), 10u) << group->path();
  }
}

TEST_F(CarModelsTest, PaintsAreTenDistinctMaterialsSharedByEveryModelOfTheCar) {
  std::vector<Material*> again;
  Scene& s = f.scene();
  // A second build of car 3 has to return the very same material pointers, in the same order, and
  // not equal copies.
  again = buildCarModel(s, nullptr, 3).colors;
  EXPECT_EQ(again, models[3].colors);
  ASSERT_EQ(models[3].colors.size(), 10u);
  EXPECT_EQ(std::set<Material*>(again.begin(), again.end()).size(), 10u);
  EXPECT_NE(models[3].colors[0], models[4].colors[0]);
}

TEST(CarTablesTest, ShowroomValuesStayWithinTheBarsAndUpgradesRaiseThem) {
  for (int i = 0; i < kCars; ++i) {
    SCOPED_TRACE(i);
    const ShowroomStats& s = carContent(i).showroom;
    EXPECT_LT(s.minSpeed, s.maxSpeed);
    // The highest value may fill its bar exactly but must not go past it.
    EXPECT_LE(s.maxSpeed, upgradeCategory(UpgradeCategory::Engine).barScale);
    EXPECT_LT(s.minHandling, s.maxHandling);
    EXPECT_LE(s.maxHandling, upgradeCategory(UpgradeCategory::Suspension).barScale);
    EXPECT_LT(s.minBrake, s.maxBrake);
    EXPECT_LE(s.maxBrake, upgradeCategory(UpgradeCategory::Brakes).barScale);
    const CarPerformance& p = carContent(i).performance;
    EXPECT_LT(p.stockTopSpeed, p.maxTopSpeed);
    EXPECT_LT(p.stockHighSpeedSteerAngle, p.maxHighSpeedSteerAngle);
    EXPECT_LT(p.stockBrakeTorque, p.maxBrakeTorque);
    // The base speed and the upgrade range have to add up to the car's maximum, so these tables
    // must change together.
    EXPECT_FLOAT_EQ(baseTopSpeeds()[i] + topSpeedRanges()[i], p.maxTopSpeed);
    const CarLook& look = carContent(i).look;
    EXPECT_GT(look.rideHeight + look.hullHeight, 2 * look.wheelRadius) << "a tyre would show through the bonnet";
  }
  EXPECT_EQ(baseTopSpeeds().size(), 12u);
  // 12 and -1 lie just outside the table on either side, and both fall back to car 0.
  EXPECT_EQ(&carContent(12), &carContent(0));
  EXPECT_EQ(&carContent(-1), &carContent(0));
}

}  // namespace
}  // namespace ot
