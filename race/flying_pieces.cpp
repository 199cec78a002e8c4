/*
 * Creates its objects once, hidden, and reuses them: a launch places and shows a piece, and update
 * moves it until its life is over and hides it again. Whether an object is active tells whether it
 * flies, and flying_ keeps count of those, so an idle pool costs nothing per frame.
 */
#include "race/flying_pieces.h"

#include "platform/engine/engine.h"
#include "platform/engine/mesh_renderer.h"

namespace ot {

namespace {
constexpr float kGravity = 9.8f;
}

size_t FlyingPieces::add(int count, Material* material, const char* name) {
  const size_t first = pieces_.size();
  for (int i = 0; i < count; ++i) {
    GameObject* object = gameObject().createChild(name);
    auto* renderer = object->addComponent<MeshRenderer>();
    renderer->material = material;
    object->setActive(false);
    Piece piece;
    piece.object.reset(object);
    pieces_.push_back(piece);
  }
  return first;
}

void FlyingPieces::launch(size_t index, const Launch& how) {
  if (index >= pieces_.size()) return;
  Piece& piece = pieces_[index];
  GameObject* object = piece.object.get();
  if (!object) return;
  // A piece relaunched in flight is already counted; it simply starts over.
  if (!object->activeSelf()) ++flying_;
  piece.how = how;
  piece.age = 0;
  object->transform().setPosition(how.at);
  object->transform().localScale = {how.size, how.size, how.size};
  object->setActive(true);
}

int FlyingPieces::active() const { return flying_; }

void FlyingPieces::update() {
  if (flying_ == 0) return;
  const Time& time = engine().time();
  const float dt = static_cast<float>(realTime ? time.unscaledDeltaTime() : time.deltaTime());
  for (Piece& p : pieces_) {
    GameObject* object = p.object.get();
    if (!object || !object->activeSelf()) continue;
    p.age += dt;
    if (p.age >= p.how.life) {
      object->setActive(false);
      --flying_;
      continue;
    }
    // The velocity is changed in the piece's own copy of the launch, which the next launch
    // overwrites.
    if (p.how.falls) p.how.velocity.y -= kGravity * dt;
    Vec3 at = object->transform().position() + p.how.velocity * dt;
    // Pieces that land skid to rest on the road.
    if (at.y < p.how.size / 2) {
      at.y = p.how.size / 2;
      // Gravity pulls a landed piece under again on the next update, so its sideways speed halves
      // each time until it rests.
      p.how.velocity = p.how.velocity * 0.5f;
      p.how.velocity.y = 0;
    }
    object->transform().setPosition(at);
    const float share = p.age / p.how.life;
    // Taken from the launch size, not the current one, so it doesn't compound: a spark of 0.12
    // shrinks towards 0.06.
    const float size = p.how.size * (1 + p.how.growth * share) * (p.how.falls ? 1 - 0.5f * share : 1);
    object->transform().localScale = {size, size, size};
  }
}

}  // namespace ot
