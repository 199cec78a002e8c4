/*
 * Creates all its pieces once, as children of this object, then moves the same ones every frame.
 * Each is shifted by sway and fall and wrapped back into a box placed from the camera's position,
 * so none is spawned or removed during the race.
 */
#include "race/precipitation.h"

#include <cmath>
#include <string>

#include "platform/engine/engine.h"
#include "platform/engine/inspector.h"
#include "platform/engine/mesh_renderer.h"

namespace ot {

namespace {

// Floor, unlike truncation, also brings negative input up: -0.25 gives 0.75, so a piece leaving
// the low edge re-enters near the high one.
float fraction(float x) { return x - std::floor(x); }

// Wraps `value` into [low, low + span).
float wrapped(float value, float low, float span) { return low + fraction((value - low) / span) * span; }

}  // namespace

void Precipitation::inspect(Inspector& in) {
  Component::inspect(in);
  in.field("count", count);
  in.field("cameraMain", cameraMain);
}

// Spread by the golden ratio's multiples, which fill the box evenly.
void Precipitation::start() {
  constexpr float kPhi = 0.6180339887f;
  for (int i = 0; i < count; ++i) {
    GameObject* piece = gameObject().createChild("Drop" + std::to_string(i));
    auto* renderer = piece->addComponent<MeshRenderer>();
    renderer->material = material;
    const float n = static_cast<float>(i + 1);
    piece->transform().localPosition = {(fraction(n * kPhi) - 0.5f) * box.x, fraction(n * kPhi * kPhi) * box.y,
                                        fraction(n * 0.7548777f) * box.z};
    piece->transform().localScale = pieceSize;
    pieces_.emplace_back(piece);
  }
}

void Precipitation::update() {
  if (!cameraMain) return;
  const float dt = static_cast<float>(engine().time().deltaTime());
  clock_ += dt;
  const Vec3 eye = cameraMain->transform().position();
  size_t index = 0;
  for (const Handle<GameObject>& handle : pieces_) {
    GameObject* piece = handle.get();
    // Counted before the null check, so a destroyed piece does not shift the sway phase of those
    // after it.
    ++index;
    if (!piece) continue;
    Vec3 at = piece->transform().position();
    const float sway = drift * static_cast<float>(std::sin(clock_ * 1.3 + static_cast<double>(index)));
    at.x = wrapped(at.x + sway * dt, eye.x - box.x / 2, box.x);
    // Height wraps from world zero, not around the eye: with the default box, -0.1 becomes 8.9.
    at.y = wrapped(at.y - fallSpeed * dt, 0, box.y);
    // With the eye at z 100 the default range is 102 to 138; a piece the camera passes jumps ahead
    // by the box's depth.
    at.z = wrapped(at.z, eye.z + 2, box.z);
    piece->transform().setPosition(at);
  }
}

}  // namespace ot
