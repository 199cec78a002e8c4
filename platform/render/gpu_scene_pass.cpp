/*
 * Draws the meshes each camera sees as instanced runs, with sun shadows, lamps and fog set as
 * shader values. drawCamera() leads: collect() sorts meshes into floors, opaque and see-through
 * lists, upload() joins these and the ground into one instance buffer and notes the runs, and
 * drawRuns() draws them pass by pass. The lists, runs and buffer are members shared by these steps
 * and refilled for each camera, so the steps cannot be reordered or interleaved between cameras.
 * The shadow map is drawn from the same opaque runs, after the upload and before the main passes.
 */
#include "platform/render/gpu_scene_pass.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "platform/engine/game_object.h"
#include "platform/render/floor_rule.h"
#include "platform/render/scene_walk.h"

namespace ot {

namespace {

// The software picture's sun, so both renderers light the same sides.
const Vec3 kTowardsSun = normalized({-0.45f, 0.8f, -0.4f});
constexpr float kLampSearch = 90;  // metres from the eye
// Four groups of four floats, 64 bytes: the layout instanceOf() fills and drawRuns() describes to
// GL.
constexpr GLsizei kInstanceStride = sizeof(float) * 16;
// Spread over twice kShadowReach, 72 metres, a texel covers about 3.5 centimetres.
constexpr GLsizei kShadowMapSize = 2048;
constexpr float kShadowReach = 36;   // metres either side of the shadowed middle
constexpr float kShadowAhead = 18;   // metres before the camera: the cars on the road, the turntable
constexpr float kShadowDepth = 120;  // metres along the sun's rays either side
constexpr float kShadowStrength = 0.75f;
constexpr float kHighestCaster = 4.5f;  // metres: cars, trunks, the turntable; not a showroom's roof
constexpr float kEverything = 1e9f;

float luminance(Color c) { return 0.3f * c.r + 0.59f * c.g + 0.11f * c.b; }

// The edges must differ, as their distance is the divisor. Halfway between them gives 0.5 x 0.5 x
// (3 - 1) = 0.5.
float smoothstep(float edge0, float edge1, float x) {
  float t = clamp01((x - edge0) / (edge1 - edge0));
  return t * t * (3 - 2 * t);
}

Vec3 mixed(Vec3 a, Vec3 b, float t) { return a + (b - a) * t; }
Vec3 rgb(Color c) { return {c.r, c.g, c.b}; }

// World to clip space for a camera: its own view turned into a matrix, so the picture
// stands exactly where the software renderer projects it.
std::array<float, 16> worldToClip(const CameraView& view) {
  Quat inverse = view.inverseRotation();
  Vec3 column[3] = {inverse.rotate({1, 0, 0}), inverse.rotate({0, 1, 0}), inverse.rotate({0, 0, 1})};
  // The rows of the inverse rotation are the camera's right, up and forward axes in world space,
  // so a dot product with one gives a camera coordinate.
  Vec3 row[3] = {{column[0].x, column[1].x, column[2].x},
                 {column[0].y, column[1].y, column[2].y},
                 {column[0].z, column[1].z, column[2].z}};
  Vec3 eye = view.position();
  float n = view.nearClip(), f = view.farClip();
  // Maps the near plane to -1 and the far one to 1 after the division by w, which is the distance
  // ahead. With n = 1 and f = 3 the scale is 2 and the shift -3: depth 1 gives -1 / 1, depth 3
  // gives 3 / 3.
  float depthScale = (f + n) / (f - n), depthShift = -2 * f * n / (f - n);
  float sx = view.focalLength() / view.halfWidth(), sy = view.focalLength() / view.halfHeight();
  float rows[4][4] = {
      {sx * row[0].x, sx * row[0].y, sx * row[0].z, -sx * dot(row[0], eye)},
      {sy * row[1].x, sy * row[1].y, sy * row[1].z, -sy * dot(row[1], eye)},
      {depthScale * row[2].x, depthScale * row[2].y, depthScale * row[2].z,
       -depthScale * dot(row[2], eye) + depthShift},
      {row[2].x, row[2].y, row[2].z, -dot(row[2], eye)},
  };
  std::array<float, 16> out{};
  // GL takes matrices column by column: row 3 of column 2 lands in out[11].
  for (size_t c = 0; c < 4; ++c)
    for (size_t r = 0; r < 4; ++r) out[c * 4 + r] = rows[r][c];
  return out;
}

// An orthographic view along the sun's rays onto a box around `middle`.
std::array<float, 16> sunView(Vec3 middle) {
  Vec3 along = kTowardsSun * -1.0f;
  Vec3 right = normalized(cross({0, 1, 0}, along));
  Vec3 up = cross(along, right);
  // A point 36 metres right of the middle lands on x = 1. The last row keeps w at 1, so nothing
  // shrinks with distance.
  float rows[4][4] = {
      {right.x / kShadowReach, right.y / kShadowReach, right.z / kShadowReach, -dot(right, middle) / kShadowReach},
      {up.x / kShadowReach, up.y / kShadowReach, up.z / kShadowReach, -dot(up, middle) / kShadowReach},
      {along.x / kShadowDepth, along.y / kShadowDepth, along.z / kShadowDepth, -dot(along, middle) / kShadowDepth},
      {0, 0, 0, 1},
  };
  std::array<float, 16> out{};
  for (size_t c = 0; c < 4; ++c)
    for (size_t r = 0; r < 4; ++r) out[c * 4 + r] = rows[r][c];
  return out;
}

}  // namespace

GpuScenePass::~GpuScenePass() {
  if (shadowFramebuffer_) glDeleteFramebuffers(1, &shadowFramebuffer_);
  if (shadowMap_) glDeleteTextures(1, &shadowMap_);
  if (instanceBuffer_) glDeleteBuffers(1, &instanceBuffer_);
  if (vertexArray_) glDeleteVertexArrays(1, &vertexArray_);
}

bool GpuScenePass::open(std::string& error) {
  if (!program_.build(gpuShaders::kSceneVertex, gpuShaders::kSceneFragment, error)) return false;
  if (!shadowProgram_.build(gpuShaders::kSceneVertex, gpuShaders::kShadowFragment, error)) return false;
  glGenVertexArrays(1, &vertexArray_);
  glGenBuffers(1, &instanceBuffer_);
  openShadowMap();
  return true;
}

void GpuScenePass::openShadowMap() {
  glGenTextures(1, &shadowMap_);
  glBindTexture(GL_TEXTURE_2D, shadowMap_);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, kShadowMapSize, kShadowMapSize, 0, GL_DEPTH_COMPONENT,
               GL_UNSIGNED_INT, nullptr);
  for (GLenum p : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER}) glTexParameteri(GL_TEXTURE_2D, p, GL_LINEAR);
  for (GLenum p : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) glTexParameteri(GL_TEXTURE_2D, p, GL_CLAMP_TO_EDGE);
  // Sampling compares a given depth with the stored one and yields how much passes. Linear
  // filtering of a depth texture depends on this mode in ES 3.0.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
  GLint drawing = 0;
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &drawing);
  glGenFramebuffers(1, &shadowFramebuffer_);
  glBindFramebuffer(GL_FRAMEBUFFER, shadowFramebuffer_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, shadowMap_, 0);
  GLenum none = GL_NONE;
  glDrawBuffers(1, &none);
  glReadBuffer(GL_NONE);
  glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(drawing));
}

int GpuScenePass::drawShadowMap(const CameraView& view) {
  // The camera's heading flattened onto the ground. From an eye at (10, 5, 0) looking along z the
  // middle is (10, 0, 18); looking straight down leaves no heading, and the middle stays below the
  // eye.
  Vec3 forward = view.inverseRotation().inverse().rotate({0, 0, 1});
  forward.y = 0;
  Vec3 middle = view.position() + (forward.length() > 1e-3f ? normalized(forward) : Vec3{}) * kShadowAhead;
  middle.y = 0;
  worldToShadow_ = sunView(middle);
  GLint drawing = 0;
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &drawing);
  glBindFramebuffer(GL_FRAMEBUFFER, shadowFramebuffer_);
  glViewport(0, 0, kShadowMapSize, kShadowMapSize);
  // drawCamera() has set a scissor box for its viewport, which would cut both the clear and the
  // drawing here.
  glDisable(GL_SCISSOR_TEST);
  glDepthMask(GL_TRUE);
  glClear(GL_DEPTH_BUFFER_BIT);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LESS);
  glDisable(GL_BLEND);
  shadowProgram_.use();
  glUniformMatrix4fv(shadowProgram_.uniform("uWorldToClip"), 1, GL_FALSE, worldToShadow_.data());
  glUniform1f(shadowProgram_.uniform("uHighest"), kHighestCaster);
  glBindVertexArray(vertexArray_);
  // Opaque objects alone cast shadows, a floor's walls among them; the ground, floor tops and
  // see-through things are left out.
  int calls = drawRuns(opaqueRuns_);
  glBindVertexArray(0);
  glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(drawing));
  return calls;
}

int GpuScenePass::draw(Engine& engine, const PixelRect& viewport, int outputHeight) {
  if (viewport.empty()) return 0;
  int calls = 0;
  for (const Camera* camera : sceneWalk::camerasInDepthOrder(engine))
    calls += drawCamera(engine, *camera, viewport, outputHeight, true);
  return calls;
}

int GpuScenePass::drawIntoTexture(Engine& engine, const Camera& camera, int width, int height) {
  return drawCamera(engine, camera, {0, 0, width, height}, height, false);
}

int GpuScenePass::drawCamera(Engine& engine, const Camera& camera, const PixelRect& viewport, int outputHeight,
                             bool castsShadows) {
  const RenderSettings& settings = sceneWalk::settingsFor(engine, camera);
  int width = viewport.x1 - viewport.x0, height = viewport.y1 - viewport.y0;
  CameraView view(camera, static_cast<float>(width), static_cast<float>(height));
  // GL counts y from the bottom edge: a rectangle from y 100 to 300 in an output 720 high starts
  // at 420.
  glViewport(viewport.x0, outputHeight - viewport.y1, width, height);
  glScissor(viewport.x0, outputHeight - viewport.y1, width, height);
  // glClear ignores the viewport, so the scissor box keeps it within this camera's rectangle.
  glEnable(GL_SCISSOR_TEST);
  glDepthMask(GL_TRUE);
  if (camera.clearSky) {
    glClearColor(settings.sky.r, settings.sky.g, settings.sky.b, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  } else {
    glClear(GL_DEPTH_BUFFER_BIT);
  }
  collect(engine, camera, view);
  if (camera.clearSky && view.position().y > 0) {
    // Reaches as far as the fog, or 200 metres if that is more, cut at the far plane: a fogEnd of
    // 600 and a far plane of 500 give 500.
    float radius = std::min(std::max(settings.fogEnd, 200.0f), view.farClip());
    Material ground{"", settings.ground, false};
    Vec3 eye = view.position();
    ground_.push_back(instanceOf({eye.x, 0, eye.z}, Quat{}, {2 * radius, 1, 2 * radius}, ground));
  }
  upload();
  int calls = 0;
  bool shadowed = castsShadows && camera.clearSky;
  if (shadowed) calls += drawShadowMap(view);
  // The shadow pass changed the viewport and turned the scissor off, so both are set again.
  glViewport(viewport.x0, outputHeight - viewport.y1, width, height);
  glEnable(GL_SCISSOR_TEST);
  program_.use();
  glActiveTexture(GL_TEXTURE2);
  glBindTexture(GL_TEXTURE_2D, shadowMap_);
  // Unit 0 is made active again so that later texture binds do not replace the shadow map on unit
  // 2.
  glActiveTexture(GL_TEXTURE0);
  glUniform1i(program_.uniform("uShadowMap"), 2);
  glUniform1f(program_.uniform("uHighest"), kEverything);
  glUniform1f(program_.uniform("uShadowStrength"), shadowed ? kShadowStrength : 0.0f);
  glUniformMatrix4fv(program_.uniform("uWorldToShadow"), 1, GL_FALSE, worldToShadow_.data());
  std::array<float, 16> matrix = worldToClip(view);
  glUniformMatrix4fv(program_.uniform("uWorldToClip"), 1, GL_FALSE, matrix.data());
  setLighting(settings, view);
  glBindVertexArray(vertexArray_);
  // The ground and the floors keep the software's painter's order: whatever stands on
  // them covers them.
  glDisable(GL_DEPTH_TEST);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  // With the depth test off GL writes no depth either, so the objects drawn next are not hidden by
  // a floor.
  calls += drawRuns(groundRuns_) + drawRuns(floorRuns_);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LESS);
  glDisable(GL_BLEND);
  calls += drawRuns(opaqueRuns_);
  glEnable(GL_BLEND);
  // See-through objects are tested against the opaque ones but leave no depth, so they cannot hide
  // one another. The mask must go back on afterwards, or the next depth clear would do nothing.
  glDepthMask(GL_FALSE);
  calls += drawRuns(clearRuns_);
  glDepthMask(GL_TRUE);
  glDisable(GL_DEPTH_TEST);
  glBindVertexArray(0);
  return calls;
}

GpuScenePass::Instance GpuScenePass::instanceOf(Vec3 position, Quat turn, Vec3 size, const Material& material) {
  // The spare fourth numbers carry the emissive flag and the gloss; the order must match
  // attributes 2 to 5 in drawRuns().
  return {{turn.x, turn.y, turn.z, turn.w},
          {position.x, position.y, position.z, material.emissive ? 1.0f : 0.0f},
          {size.x, size.y, size.z, material.gloss},
          {material.color.r, material.color.g, material.color.b, material.color.a}};
}

void GpuScenePass::collect(Engine& engine, const Camera& camera, const CameraView& view) {
  ground_.clear();
  floors_.clear();
  for (auto& list : opaque_) list.clear();
  clear_.clear();
  lamps_.clear();
  sceneWalk::forEachSeenMesh(engine, camera, [&](const MeshRenderer& mesh) { addMesh(mesh, view); });
  // The lamps nearest the eye light the world around them.
  std::sort(lamps_.begin(), lamps_.end(), [](const Lamp& a, const Lamp& b) { return a.distance < b.distance; });
  // This cut also keeps setLighting() within its arrays, which have room for kMostLights.
  if (lamps_.size() > static_cast<size_t>(gpuShaders::kMostLights)) lamps_.resize(gpuShaders::kMostLights);
}

void GpuScenePass::addMesh(const MeshRenderer& mesh, const CameraView& view) {
  const Transform& t = mesh.transform();
  Vec3 position = t.position();
  Quat turn = t.rotation();
  Vec3 scale = t.lossyScale();
  const Material& material = *mesh.material;
  // Lamps are gathered before the view test below, so one that fails it can still light what is in
  // the picture. The brighter the lamp the longer its reach: 14 + 26 x 1 = 40 for white, 14 for
  // black.
  if (material.emissive && (position - view.position()).length() < kLampSearch) {
    // A lamp on a car shines away from the car's middle, slightly down onto the road.
    Lamp lamp{
        position, {}, material.color, 14 + 26 * luminance(material.color), -2, (position - view.position()).length()};
    // Climbs to the topmost parent, whose position serves as the middle. A lamp without a parent,
    // or within 0.3 of that middle seen from above, keeps no aim.
    if (const Transform* holder = t.parent()) {
      while (holder->parent()) holder = holder->parent();
      Vec3 away = position - holder->position();
      away.y = 0;
      if (away.length() > 0.3f) {
        // The inner normalizing makes the downward tilt the same, about 7 degrees, however far the
        // lamp sits from the middle.
        lamp.aim = normalized(normalized(away) + Vec3{0, -0.12f, 0});
        lamp.cone = 0.55f;
      }
    }
    lamps_.push_back(lamp);
  }
  if (!view.mightSeeUnitMesh(view.toCameraSpace(position), scale)) return;
  // A drawDistance of 0 means no limit.
  if (mesh.drawDistance > 0 && (position - view.position()).length() > mesh.drawDistance) return;
  Vec3 up = turn.rotate({0, 1, 0});
  if (floorRule::liesFlat(mesh.mesh, scale) && std::fabs(up.y) > floorRule::kUpness) {
    // A floor seen from above shows only its upper face, drawn as a quad where that face
    // lies; one overhead is an object like any other.
    float topY = mesh.mesh == MeshKind::Quad ? 0.0f : (up.y * scale.y > 0 ? 0.5f : -0.5f) * scale.y;
    // The offset is in the mesh's own axes. A box 0.2 high takes 0.1 upright and -0.1 upside down,
    // and the turn makes both point up.
    Vec3 top = position + turn.rotate({0, topY, 0});
    if (top.y < view.position().y) {
      floors_.emplace_back(top.y, instanceOf(top, turn, {scale.x, 1, scale.z}, material));
      // Its walls (a kerb's, a tail-light's) stand among the objects.
      if (mesh.mesh == MeshKind::Box)
        addObject(GpuMeshes::kBoxSides, instanceOf(position, turn, scale, material),
                  view.toCameraSpace(position).length(), material.color.a);
      return;
    }
  }
  addObject(std::min(static_cast<size_t>(mesh.mesh), kQuad), instanceOf(position, turn, scale, material),
            view.toCameraSpace(position).length(), material.color.a);
}

void GpuScenePass::addObject(size_t shape, const Instance& instance, float distance, float alpha) {
  if (alpha < 1)
    clear_.push_back({distance, {shape, instance}});
  else
    opaque_[shape].push_back(instance);
}

// Every instance of the frame in one buffer, pass after pass; each run is one draw call.
void GpuScenePass::upload() {
  all_.clear();
  groundRuns_.clear();
  floorRuns_.clear();
  opaqueRuns_.clear();
  clearRuns_.clear();
  auto addRun = [&](std::vector<Run>& runs, size_t shape) {
    // The instance was just appended, so its index is size() - 1. It extends the last run if the
    // shape matches and no gap lies between: box, box, cylinder, box makes three runs.
    if (!runs.empty() && runs.back().shape == shape && runs.back().first + runs.back().count == all_.size() - 1)
      ++runs.back().count;
    else
      runs.push_back({shape, all_.size() - 1, 1});
  };
  for (const Instance& i : ground_) {
    all_.push_back(i);
    addRun(groundRuns_, kQuad);
  }
  // Lowest first, so a higher floor covers a lower one; equal heights keep the order they were
  // collected in.
  std::stable_sort(floors_.begin(), floors_.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  for (const auto& [height, i] : floors_) {
    all_.push_back(i);
    addRun(floorRuns_, kQuad);
  }
  for (size_t shape = 0; shape < kShapes; ++shape)
    for (const Instance& i : opaque_[shape]) {
      all_.push_back(i);
      addRun(opaqueRuns_, shape);
    }
  // Farthest first, as blending needs what lies behind to be drawn already.
  std::stable_sort(clear_.begin(), clear_.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
  for (const auto& [distance, entry] : clear_) {
    all_.push_back(entry.second);
    addRun(clearRuns_, entry.first);
  }
  // Fresh storage each time: writing into the buffer the GPU still draws from would make
  // the driver wait for it (WebGL on a phone above all).
  glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(all_.size() * sizeof(Instance)), all_.data(), GL_STREAM_DRAW);
}

// The uniforms go to the program in use, so program_.use() must come first.
void GpuScenePass::setLighting(const RenderSettings& settings, const CameraView& view) {
  // Daylight from how bright the sky is: the night highway is lit by its lamps alone.
  float day = smoothstep(0.05f, 0.11f, luminance(settings.sky));
  // For a sky of luminance 0.08, day is 0.5, dim 0.61 and the lamp strength below 1.3.
  float dim = 0.22f + 0.78f * day;
  Vec3 sky = mixed({0.5f, 0.5f, 0.5f}, rgb(settings.sky), 0.25f) * dim;
  Vec3 ground = mixed({0.42f, 0.42f, 0.42f}, rgb(settings.ground), 0.3f) * dim;
  Vec3 sun = Vec3{0.55f, 0.53f, 0.48f} * (0.08f + 0.92f * day);
  Vec3 eye = view.position();
  glUniform3f(program_.uniform("uEye"), eye.x, eye.y, eye.z);
  glUniform3f(program_.uniform("uTowardsSun"), kTowardsSun.x, kTowardsSun.y, kTowardsSun.z);
  glUniform3f(program_.uniform("uSun"), sun.x, sun.y, sun.z);
  glUniform3f(program_.uniform("uSkyLight"), sky.x, sky.y, sky.z);
  glUniform3f(program_.uniform("uGroundLight"), ground.x, ground.y, ground.z);
  glUniform3f(program_.uniform("uFog"), settings.fog.r, settings.fog.g, settings.fog.b);
  glUniform2f(program_.uniform("uFogRange"), settings.fogStart, settings.fogEnd);
  // Lamps light the world strongly at night, faintly by day.
  float strength = 2.4f - 2.2f * day;
  constexpr size_t kLamps = gpuShaders::kMostLights;
  std::array<float, 4 * kLamps> place{}, color{};
  std::array<float, 3 * kLamps> aim{};
  for (size_t i = 0; i < lamps_.size(); ++i) {
    const Lamp& l = lamps_[i];
    place[i * 4 + 0] = l.position.x;
    place[i * 4 + 1] = l.position.y;
    place[i * 4 + 2] = l.position.z;
    place[i * 4 + 3] = l.reach;
    color[i * 4 + 0] = l.color.r * strength;
    color[i * 4 + 1] = l.color.g * strength;
    color[i * 4 + 2] = l.color.b * strength;
    color[i * 4 + 3] = l.cone;
    aim[i * 3 + 0] = l.aim.x;
    aim[i * 3 + 1] = l.aim.y;
    aim[i * 3 + 2] = l.aim.z;
  }
  glUniform1i(program_.uniform("uLampCount"), static_cast<GLint>(lamps_.size()));
  glUniform4fv(program_.uniform("uLampPlace"), gpuShaders::kMostLights, place.data());
  glUniform4fv(program_.uniform("uLampColor"), gpuShaders::kMostLights, color.data());
  glUniform3fv(program_.uniform("uLampAim"), gpuShaders::kMostLights, aim.data());
}

// Needs vertexArray_ bound and the wanted program in use. An empty list draws nothing and counts
// as 0 calls.
int GpuScenePass::drawRuns(const std::vector<Run>& runs) {
  for (const Run& run : runs) {
    const GpuMeshes::Mesh& mesh = meshes_.shape(run.shape);
    // Each attribute pointer takes the buffer bound at that moment, so the mesh is bound for
    // attributes 0 and 1 and the instances for the rest.
    glBindBuffer(GL_ARRAY_BUFFER, mesh.buffer);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, GpuMeshes::kStride, nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, GpuMeshes::kStride,
                          reinterpret_cast<const void*>(3 * sizeof(float)));  // NOLINT(performance-no-int-to-ptr)
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    for (GLuint attribute = 2; attribute < 6; ++attribute) {
      // ES 3.0 cannot start at a given instance, so the run's start goes into the pointers: first
      // = 10 begins at byte 640, and attribute 3 at 656.
      size_t offset = run.first * sizeof(Instance) + size_t{attribute - 2} * 4 * sizeof(float);
      glEnableVertexAttribArray(attribute);
      glVertexAttribPointer(attribute, 4, GL_FLOAT, GL_FALSE, kInstanceStride,
                            reinterpret_cast<const void*>(offset));  // NOLINT(performance-no-int-to-ptr)
      glVertexAttribDivisor(attribute, 1);
    }
    glDrawArraysInstanced(GL_TRIANGLES, 0, mesh.vertexCount, static_cast<GLsizei>(run.count));
  }
  return static_cast<int>(runs.size());
}

}  // namespace ot
