/*
 * Spawns each of the twelve player cars and projects the pieces of its mirrors into the view of
 * its hood camera mount. A piece passes when its origin lies in front of the near plane and inside
 * the view's height and width.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/engine/mesh_renderer.h"
#include "racing/race_rig.h"
#include "scenes/player_cars.h"

namespace ot {
namespace {

TEST(HoodView, EveryCarsMirrorsHangInsideTheHoodCamerasView) {
  const float tanHalf = std::tan(60.0f / 2 * kPi / 180);  // the race camera's field of view
  const float aspect = 1280.0f / 720.0f;
  for (int car = 0; car < 12; ++car) {
    test::RaceFixture f;
    addPlayerCars(*f.race.director);
    f.flags.selectedCar = car;
    f.frames(1);
    GameObject* player = f.race.car();
    ASSERT_NE(player, nullptr);
    // The true argument includes inactive objects, as the mirrors may be hidden outside the hood
    // view.
    auto* mount = player->getComponentInChildren<HoodCameraMount>(true);
    GameObject* mirrors = player->findChild("Mirrors");
    ASSERT_TRUE(mount && mirrors) << "car " << car;
    std::vector<MeshRenderer*> pieces;
    mirrors->getComponentsInChildren<MeshRenderer>(pieces, true);
    ASSERT_FALSE(pieces.empty());
    for (const MeshRenderer* piece : pieces) {
      // In the mount's own space z is the depth, so y / z and x / z compare directly with the
      // half-angle tangents: at 1 m depth the limits are about 0.58 m up or down and 1.03 m
      // sideways.
      Vec3 seen = mount->transform().inverseTransformPoint(piece->transform().position());
      EXPECT_GT(seen.z, Camera{}.nearClip) << "car " << car << ": " << piece->gameObject().name << " behind the lens";
      EXPECT_LT(std::fabs(seen.y) / seen.z, tanHalf) << "car " << car;
      EXPECT_LT(std::fabs(seen.x) / seen.z, tanHalf * aspect) << "car " << car;
    }
  }
}

}  // namespace
}  // namespace ot
