/*
 * Puts one coloured mesh before a camera on a plain grey background and reads the middle pixel to
 * tell whether the mesh was drawn there. One test moves a box across its far distance; the other
 * compares face counts and views the coarse cylinder from above.
 */
#include <gtest/gtest.h>

#include "platform/render/mesh_shapes.h"
#include "render_fixture.h"

namespace ot {
namespace {

using test::RenderScene;

Color centreOf(const OffscreenTarget& t) { return t.pixel(t.width() / 2, t.height() / 2); }

// Sky and ground are both neutral grey, so a mostly red or mostly green pixel must come from the
// mesh, wherever the horizon falls.
void greySky(Scene& s) {
  s.render.sky = {0.5f, 0.5f, 0.5f, 1};
  s.render.ground = {0.5f, 0.5f, 0.5f, 1};
}

// A box that turns into a quad seen edge on past its far distance: it vanishes there.
TEST(FarMeshTest, AMeshIsDrawnAsItsFarMeshOnlyBeyondItsFarDistance) {
  // The two distances lie either side of the far distance of 40: at 20 the middle must be red, at
  // 60 it must not.
  for (float distance : {20.0f, 60.0f}) {
    SCOPED_TRACE(distance);
    test::EngineFixture f({{"s", [&](Scene& s) {
                              greySky(s);
                              RenderScene::addCamera(s);
                              MeshRenderer* box =
                                  RenderScene::addBox(s, "Box", {0, 1, distance},
                                                      s.engine().materials().get("Red", {1, 0, 0, 1}), {8, 8, 8});
                              box->farDistance = 40;
                              box->farMesh = MeshKind::Quad;
                            }}});
    test::Snapshot shot;
    EXPECT_EQ(test::isMostly(centreOf(shot.draw(f.engine())), 'r'), distance < 40);
  }
}

TEST(FarMeshTest, TheCoarseCylinderDrawsWithFewerFaces) {
  EXPECT_LT(unitMesh(MeshKind::CoarseCylinder).faces.size(), unitMesh(MeshKind::Cylinder).faces.size());
  test::EngineFixture f({{"s", [&](Scene& s) {
                            greySky(s);
                            // The camera shares the mesh's x and z and sits 5 units above its
                            // centre, so the middle pixel falls on the mesh's upper side.
                            Camera* camera = RenderScene::addCamera(s, "Camera", {0, 6, 8});
                            camera->transform().setLocalEulerAngles({90, 0, 0});  // looking straight down
                            RenderScene::addBox(s, "Mesh", {0, 1, 8}, s.engine().materials().get("Green", {0, 1, 0, 1}),
                                                {3, 2, 3}, MeshKind::CoarseCylinder);
                          }}});
  test::Snapshot shot;
  EXPECT_TRUE(test::isMostly(centreOf(shot.draw(f.engine())), 'g'));
}

}  // namespace
}  // namespace ot
