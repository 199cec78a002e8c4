/*
 * Builds the garage cars and the traffic styles in a scene and holds the faces they draw to a
 * budget. facesDrawn counts only what is active, so the garage test first lets wearHeaviestItems
 * pick one item per group by that same count and hide the others. The traffic test also works out
 * each model's length and wheel height from the transforms of its direct children.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "platform/engine/box_collider.h"
#include "platform/engine/mesh_renderer.h"
#include "platform/racing/traffic_car.h"
#include "platform/render/mesh_shapes.h"
#include "scenes/content/car_models.h"
#include "scenes/content/cars.h"
#include "scenes/content/item_looks.h"
#include "scenes/content/traffic_models.h"
#include "support/engine_fixture.h"

namespace ot {
namespace {

// Faces a garage car may have with its heaviest items on; the race draws one of them.
constexpr size_t kCarFaceBudget = 650;

// An inactive object hides its whole subtree, so the count stops there. A renderer without a
// material adds nothing, but its children are still counted.
size_t facesDrawn(const GameObject& o) {
  if (!o.activeSelf()) return 0;
  size_t faces = 0;
  if (auto* r = o.getComponent<MeshRenderer>(); r && r->material) faces = unitMesh(r->mesh).faces.size();
  for (const auto& child : o.children()) faces += facesDrawn(*child);
  return faces;
}

// An index past the last child leaves the whole group hidden.
void showOnly(GameObject* group, size_t item) {
  for (size_t i = 0; i < group->childCount(); ++i) group->child(i)->setActive(i == item);
}

// The item of each group with the most faces, put on.
void wearHeaviestItems(const CarModel& m) {
  for (GameObject* group : {m.hood, m.spoiler, m.neon, m.tyreFL, m.tyreFR, m.tyreRL, m.tyreRR}) {
    size_t heaviest = 0, most = 0;
    for (size_t i = 0; i < group->childCount(); ++i) {
      // A hidden item would count as 0 faces, so each one is switched on before it is measured;
      // showOnly puts the group right afterwards.
      group->child(i)->setActive(true);
      // Strictly more, so the first of equal items wins, and a group without any faces falls back
      // to item 0.
      if (size_t n = facesDrawn(*group->child(i)); n > most) most = n, heaviest = i;
    }
    showOnly(group, heaviest);
  }
}

TEST(CarBudgetTest, EveryGarageCarStaysWithinItsBudgetWithItsItemsOn) {
  test::EngineFixture f({{"cars", [](Scene&) {}}});
  for (int i = 0; i < kCarCount; ++i) {
    SCOPED_TRACE(carContent(i).catalogue.name);
    CarModel m = buildCarModel(f.scene(), nullptr, i);
    wearHeaviestItems(m);
    EXPECT_LE(facesDrawn(*m.root), kCarFaceBudget);
    EXPECT_EQ(m.tyreFL->childCount(), static_cast<size_t>(kItemStyles)) << "the rims stay the wheel's only children";
  }
}

// Every style builds a body of its own look within the budget, near the collider the
// traffic gives it, with its wheels on the ground.
TEST(CarBudgetTest, EveryTrafficStyleStaysWithinItsBudgetAndNearItsCollider) {
  test::EngineFixture f({{"traffic", [](Scene&) {}}});
  TrafficPrefab prefab = trafficCarPrefab();
  std::set<std::string> bodies;
  std::set<const Material*> paints;
  for (int style = 0; style < kTrafficStyles; ++style) {
    SCOPED_TRACE(style);
    GameObject* car = f.scene().createObject("Traffic");
    GameObject* model = prefab(f.scene(), car, style);
    ASSERT_NE(model, nullptr);
    bodies.insert(model->name);
    paints.insert(model->findChild("Hull")->getComponent<MeshRenderer>()->material);
    EXPECT_LE(facesDrawn(*model), static_cast<size_t>(kTrafficFaceBudget));
    // front and back start at the model's origin, so the span includes it. lowest starts at 1 so
    // that a model with no piece named Wheel fails the ground check.
    float front = 0, back = 0, lowest = 1;
    for (const auto& piece : model->children()) {
      // Takes each piece as one unit long before scaling and not rotated: at z 1 with scale 2 it
      // reaches from 0 to 2.
      const Vec3 at = piece->transform().localPosition, size = piece->transform().localScale;
      front = std::max(front, at.z + size.z / 2);
      back = std::min(back, at.z - size.z / 2);
      if (piece->name == "Wheel") lowest = std::min(lowest, at.y - size.y / 2);
    }
    EXPECT_LE(front - back, TrafficCar::kLength * 1.5f);
    EXPECT_NEAR(lowest, 0, 1e-4f);
  }
  // The sets drop duplicates: styles may share a body name, but each needs a Hull material object
  // of its own.
  EXPECT_EQ(bodies.size(), static_cast<size_t>(kTrafficBodies));
  EXPECT_EQ(paints.size(), static_cast<size_t>(kTrafficStyles));
  // A style below the range gives the same model name as style 0; the second call also shows that
  // a null car is accepted.
  EXPECT_EQ(prefab(f.scene(), f.scene().createObject("Odd"), -3)->name, prefab(f.scene(), nullptr, 0)->name);
}

}  // namespace
}  // namespace ot
