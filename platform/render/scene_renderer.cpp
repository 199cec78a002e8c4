/*
 * Turns the scene into flat-coloured screen polygons for each camera and paints them back to
 * front, with no depth buffer. The camera search comes first, and its pointers are used until
 * drawing ends. For each camera, the ground and the seen meshes become lit faces in camera space,
 * which are clipped, projected and gathered in two lists: the faces, and the corners they index.
 * Painting then sorts the faces and fills them over the sky. Those lists, the camera rotation and
 * the viewport size are shared state, set afresh for each camera, so cameras are drawn one after
 * another.
 */
#include "platform/render/scene_renderer.h"

#include <algorithm>
#include <bit>
#include <optional>

#include "platform/engine/game_object.h"
#include "platform/render/floor_rule.h"
#include "platform/render/mesh_shapes.h"
#include "platform/render/scene_walk.h"

namespace ot {

namespace {

constexpr int kGroundTilesPerSide = 16;
constexpr float kFloorPiece = 25.0f;  // metres

// Normals scale by the inverse of the mesh scale to stay perpendicular to their face. With scale
// (2, 1, 1), the normal (0.71, 0.71, 0) becomes (0.35, 0.71, 0), then (0.45, 0.89, 0) at unit
// length. An axis flattened to nearly zero gives 0 instead of a division by zero.
Vec3 inverseScaled(Vec3 n, Vec3 scale) {
  auto inv = [](float s) { return std::fabs(s) > 1e-6f ? 1.0f / s : 0.0f; };
  return normalized({n.x * inv(scale.x), n.y * inv(scale.y), n.z * inv(scale.z)});
}

bool whollyInFront(const Polygon3& p, float nearZ) {
  // Written as "not at least zero" so that a NaN depth also fails and the face takes the clipping
  // path.
  for (int i = 0; i < p.count; ++i)
    if (!(p.corners[i].z - nearZ >= 0)) return false;
  return true;
}

// A float's bits turned so that unsigned order is the float's order (both zeros alike).
uint32_t orderedBits(float value) {
  uint32_t bits = std::bit_cast<uint32_t>(value == 0 ? 0.0f : value);
  // Setting the sign bit lifts positives above negatives, and inverting reverses the negatives,
  // whose raw bits grow as the value falls: -1 gives 0x407FFFFF, 1 gives 0xBF800000.
  return bits & 0x80000000u ? ~bits : bits | 0x80000000u;
}

}  // namespace

void SceneRenderer::findCameras(const Engine& engine) {
  cameras_ = sceneWalk::camerasInDepthOrder(engine);
  textureCameras_ = sceneWalk::camerasIntoTextures(engine);
}

bool SceneRenderer::paintsWholeView() const {
  return std::any_of(cameras_.begin(), cameras_.end(), [](const Camera* c) { return c->clearSky; });
}

void SceneRenderer::drawCameras(Engine& engine, PixelBuffer& target, const PixelRect& viewport) {
  lastFaceCount_ = 0;
  // The face count was reset just above and grows with each camera, those drawing into textures
  // included.
  for (const Camera* camera : textureCameras_) drawIntoTexture(engine, *camera);
  for (const Camera* camera : cameras_) drawCamera(engine, *camera, target, viewport);
}

void SceneRenderer::drawIntoTexture(Engine& engine, const Camera& camera) {
  Texture& texture = *camera.targetTexture;
  if (texture.width <= 0 || texture.height <= 0) return;
  // One buffer serves every texture camera and is reallocated only when the size changes.
  if (textureTarget_.width() != texture.width || textureTarget_.height() != texture.height)
    textureTarget_.resize(texture.width, texture.height);
  drawCamera(engine, camera, textureTarget_, textureTarget_.bounds());
  texture.rgba.resize(static_cast<size_t>(texture.width) * static_cast<size_t>(texture.height) * 4);
  unsigned char* out = texture.rgba.data();
  for (int y = 0; y < texture.height; ++y) {
    const uint32_t* row = textureTarget_.row(y);
    for (int x = 0; x < texture.width; ++x, out += 4) {
      // Flipped cameras are mirrored left to right: at width 4, output column 0 reads column 3.
      // The ARGB pixel is then split into RGBA bytes.
      const uint32_t p = row[camera.flipped ? texture.width - 1 - x : x];
      out[0] = static_cast<unsigned char>(p >> 16);
      out[1] = static_cast<unsigned char>(p >> 8);
      out[2] = static_cast<unsigned char>(p);
      out[3] = 255;
    }
  }
}

void SceneRenderer::drawCamera(Engine& engine, const Camera& camera, PixelBuffer& target, const PixelRect& viewport) {
  const RenderSettings& settings = sceneWalk::settingsFor(engine, camera);
  viewportWidth_ = static_cast<float>(viewport.x1 - viewport.x0);
  viewportHeight_ = static_cast<float>(viewport.y1 - viewport.y0);
  CameraView view(camera, viewportWidth_, viewportHeight_);
  cameraRotation_ = camera.transform().rotation();
  FaceShading shading(settings);
  // Faces refer to corners by index, so both lists must be emptied together.
  faces_.clear();
  corners_.clear();
  if (camera.clearSky) addGround(view, shading, settings);
  sceneWalk::forEachSeenMesh(engine, camera, [&](const MeshRenderer& mesh) { addMesh(view, shading, mesh); });
  std::optional<Rgba8> sky;
  if (camera.clearSky) {
    sky = toRgba8(settings.sky);
    // An opaque sky overwrites the last picture; a lower alpha would blend with it.
    sky->a = 255;
  }
  paint(target, viewport, sky);
}

void SceneRenderer::addGround(const CameraView& view, const FaceShading& shading, const RenderSettings& settings) {
  Vec3 eye = view.position();
  if (eye.y <= 0) return;
  // The ground is a square around the eye, reaching at least 200 unless the far clip is nearer.
  // With fogEnd 150 and a far clip of 1000, the radius is 200 and each of the 16 tiles per side is
  // 25 wide.
  float radius = std::min(std::max(settings.fogEnd, 200.0f), view.farClip());
  float tile = 2 * radius / kGroundTilesPerSide;
  Material ground{"", settings.ground, false};
  Color lit = shading.shade(ground, {0, 1, 0}, 0);
  Polygon3 corners;
  for (int i = 0; i < kGroundTilesPerSide; ++i)
    for (int j = 0; j < kGroundTilesPerSide; ++j) {
      float x0 = eye.x - radius + i * tile, z0 = eye.z - radius + j * tile;
      corners.count = 0;
      for (Vec3 c : {Vec3{x0, 0, z0}, Vec3{x0, 0, z0 + tile}, Vec3{x0 + tile, 0, z0 + tile}, Vec3{x0 + tile, 0, z0}})
        corners.add(view.toCameraSpace(c));
      float distance = ((corners.corners[0] + corners.corners[2]) * 0.5f).length();
      addFace(view, corners, {kGroundLayer, 0, 0}, shading.fogged(lit, distance));
    }
}

void SceneRenderer::addMesh(const CameraView& view, const FaceShading& shading, const MeshRenderer& mesh) {
  const Transform& t = mesh.transform();
  Vec3 position = t.position();
  Quat rotation = t.rotation();
  Vec3 scale = t.lossyScale();
  Vec3 offset = view.toCameraSpace(position);
  // Every corner of a unit mesh lies within half the scaled diagonal of its middle: a mesh
  // wholly behind the camera, past the far clip or off a side of the view costs nothing more.
  if (!view.mightSeeUnitMesh(offset, scale)) return;
  if (mesh.drawDistance > 0 && offset.length() > mesh.drawDistance) return;
  // Composes both rotations once, so each corner needs a single rotation; the offset already holds
  // the mesh position in camera space.
  Quat toCamera = cameraRotation_.inverse() * rotation;
  Quat fromWorld = cameraRotation_.inverse();
  bool fogged = !mesh.material->emissive;
  const bool far = mesh.farDistance > 0 && offset.length() > mesh.farDistance;
  const UnitMesh& unit = unitMesh(far ? mesh.farMesh : mesh.mesh);
  // Faces share corners: each is placed once.
  placed_.clear();
  for (const Vec3& c : unit.corners) placed_.push_back(toCamera.rotate(scaleEach(c, scale)) + offset);
  // One polygon for all faces: a fresh one per face would clear all its room each time.
  Polygon3 corners;
  for (const MeshFace& face : unit.faces) {
    // Faces turned away are dropped before their other corners are looked at.
    Vec3 worldNormal = rotation.rotate(inverseScaled(face.normal, scale));
    // The eye is the origin of camera space, so any corner is also the vector from the eye to the
    // face. A normal that does not point against it belongs to a face seen from behind or edge-on.
    bool turnedAway = dot(fromWorld.rotate(worldNormal), placed_[face.cornerIndex[0]]) >= 0;
    if (turnedAway && !face.twoSided) continue;
    corners.count = 0;
    Vec3 centre;
    bool allBehind = true, allBeyond = true;
    for (int i = 0; i < face.corners.count; ++i) {
      Vec3 p = placed_[face.cornerIndex[static_cast<size_t>(i)]];
      allBehind = allBehind && p.z < view.nearClip();
      allBeyond = allBeyond && p.z > view.farClip();
      centre += p;
      corners.add(p);
    }
    // A long face may start behind the camera and end past the far clip: it is still seen.
    if (allBehind || allBeyond) continue;
    centre = centre * (1.0f / static_cast<float>(corners.count));
    // A two-sided face seen from behind is lit by the normal of the side in view.
    if (turnedAway) worldNormal = -worldNormal;
    Color lit = shading.shade(*mesh.material, worldNormal, 0);
    if (corners.count == 4 && floorRule::isFloorFace(mesh.mesh, scale, worldNormal)) {
      // Rotating the centre back and adding the eye's height gives its world height, by which
      // floors are sorted.
      float height = cameraRotation_.rotate(centre).y + view.position().y;
      // The colour is passed unfogged, because each floor piece is fogged by its own distance.
      addFloor(view, shading, corners, height, lit, fogged);
    } else {
      float distance = centre.length();
      addFace(view, corners, {kObjectLayer, 0, distance}, fogged ? shading.fogged(lit, distance) : lit);
    }
  }
}

void SceneRenderer::addFloor(const CameraView& view, const FaceShading& shading, const Polygon3& c, float height,
                             Color lit, bool fogged) {
  // Long roads are cut into pieces, so the fog worked out per corner follows their length.
  auto pieces = [](Vec3 a, Vec3 b) { return std::clamp(static_cast<int>((b - a).length() / kFloorPiece) + 1, 1, 32); };
  // A 60 m edge gives 60 / 25 = 2.4, cut to 2, plus 1: three pieces of 20 m. From 775 m on the
  // count stays at 32 and the pieces grow longer.
  int across = pieces(c.corners[0], c.corners[1]), along = pieces(c.corners[1], c.corners[2]);
  // Blends the four corners, which must run in order around the face: at(0, 0) is corner 0 and
  // at(across, along) is corner 2. Neighbouring pieces compute shared corners from the same
  // indices, so they meet exactly.
  auto at = [&](int i, int j) {
    float u = static_cast<float>(i) / across, v = static_cast<float>(j) / along;
    Vec3 near = lerp(c.corners[0], c.corners[1], u), far = lerp(c.corners[3], c.corners[2], u);
    return lerp(near, far, v);
  };
  Polygon3 piece;
  for (int i = 0; i < across; ++i)
    for (int j = 0; j < along; ++j) {
      piece.count = 0;
      for (Vec3 p : {at(i, j), at(i + 1, j), at(i + 1, j + 1), at(i, j + 1)}) piece.add(p);
      float distance = ((piece.corners[0] + piece.corners[2]) * 0.5f).length();
      // Pieces carry the whole floor's height, so a floor stays in one level of the order and only
      // its pieces sort by distance.
      addFace(view, piece, {kFloorLayer, height, distance}, fogged ? shading.fogged(lit, distance) : lit);
    }
}

void SceneRenderer::addFace(const CameraView& view, const Polygon3& cameraCorners, FaceOrder order, Color color) {
  // Most faces lie wholly in front and inside the view: they are projected straight into
  // the corner list, and only the others are clipped.
  const Polygon3* inFront = &cameraCorners;
  if (!whollyInFront(cameraCorners, view.nearClip())) {
    clipped_ = clipNear(cameraCorners, view.nearClip());
    inFront = &clipped_;
  }
  if (inFront->count < 3) return;
  const size_t first = corners_.size();
  bool inside = true;
  for (int i = 0; i < inFront->count; ++i) {
    Vec2 p = view.project(inFront->corners[i]);
    // Corners on the border count as inside; a NaN coordinate does not.
    inside = inside && p.x >= 0 && viewportWidth_ - p.x >= 0 && p.y >= 0 && viewportHeight_ - p.y >= 0;
    corners_.push_back(p);
  }
  if (!inside) {
    Polygon2 screen;
    for (size_t i = first; i < corners_.size(); ++i) screen.add(corners_[i]);
    // Takes back the unclipped corners, so a face clipped away entirely leaves nothing in the
    // list.
    corners_.resize(first);
    screen = clipToRect(screen, 0, 0, viewportWidth_, viewportHeight_);
    if (screen.count < 3) return;
    corners_.insert(corners_.end(), screen.corners.begin(), screen.corners.begin() + screen.count);
  }
  // Stores an index, not a pointer, since the corner list may move as it grows.
  faces_.push_back({order, static_cast<int>(first), static_cast<int>(corners_.size() - first), toRgba8(color)});
}

SceneRenderer::SortKey SceneRenderer::sortKey(const FaceOrder& order, uint32_t face) {
  uint64_t height = order.layer == kFloorLayer ? orderedBits(order.height) : 0;
  // The layer fills the upper 32 bits and so outranks any height. Depth is inverted so that
  // farther faces get smaller keys and are painted first.
  return {static_cast<uint64_t>(order.layer) << 32 | height, ~orderedBits(order.depth), face};
}

void SceneRenderer::paint(PixelBuffer& target, const PixelRect& viewport, std::optional<Rgba8> sky) {
  // Corners were projected relative to the viewport's top left; this moves them to target pixels
  // and must happen once, before the sky or any face is painted.
  for (Vec2& corner : corners_) {
    corner.x += static_cast<float>(viewport.x0);
    corner.y += static_cast<float>(viewport.y0);
  }
  order_.clear();
  for (size_t i = 0; i < faces_.size(); ++i) order_.push_back(sortKey(faces_[i].order, static_cast<uint32_t>(i)));
  std::sort(order_.begin(), order_.end());
  target.setClip(viewport);
  Rasterizer raster(target);
  if (sky) paintSkyAroundGround(raster, viewport, *sky);
  for (const SortKey& key : order_) {
    const ScreenFace& face = faces_[key.face];
    raster.fillPolygon(corners_.data() + face.firstCorner, face.cornerCount, face.color);
  }
  lastFaceCount_ += faces_.size();
}

// The opaque ground is painted first and hides the sky below it: the sky is left out there.
void SceneRenderer::paintSkyAroundGround(Rasterizer& raster, const PixelRect& viewport, Rgba8 sky) {
  // The rows must take in every row of the clip area, because the gap search indexes by row
  // without a range check.
  groundSpans_.reset(viewport.y0, viewport.y1);
  for (const ScreenFace& face : faces_)
    if (face.order.layer == kGroundLayer && face.color.a == 255)
      raster.coverPolygon(corners_.data() + face.firstCorner, face.cornerCount, groundSpans_);
  // The gap search reads the sorted spans, so this must come between the last add and the fill.
  groundSpans_.finish();
  raster.fillUncovered(groundSpans_, sky);
}

}  // namespace ot
