#include "platform/engine/transform.h"

#include "platform/engine/game_object.h"

namespace ot {

void Transform::setLocalEulerAngles(Vec3 degrees) {
  localEuler_ = degrees;
  localRotation_ = Quat::fromEuler(degrees);
}

void Transform::setLocalRotation(Quat rotation) {
  localRotation_ = rotation;
  localEuler_ = rotation.toEuler();
}

Transform* Transform::parent() const {
  GameObject* p = owner_.parent();
  return p ? &p->transform() : nullptr;
}

Vec3 Transform::transformPoint(Vec3 local) const {
  for (const Transform* t = this; t; t = t->parent())
    local = t->localRotation_.rotate(scaleEach(local, t->localScale)) + t->localPosition;
  return local;
}

Transform::Frame Transform::worldFrame() const {
  const Transform* up = parent();
  if (!up) return {localRotation_, localScale};
  Frame above = up->worldFrame();
  return {above.rotation * localRotation_, scaleEach(above.scale, localScale)};
}

Vec3 Transform::inverseTransformPoint(Vec3 world) const {
  Transform* up = parent();
  Vec3 inParent = up ? up->inverseTransformPoint(world) : world;
  Vec3 p = localRotation_.inverse().rotate(inParent - localPosition);
  auto safe = [](float s) { return std::fabs(s) > 1e-9f ? 1.0f / s : 0.0f; };
  return {p.x * safe(localScale.x), p.y * safe(localScale.y), p.z * safe(localScale.z)};
}

Vec3 Transform::position() const {
  Transform* up = parent();
  return up ? up->transformPoint(localPosition) : localPosition;
}

void Transform::setPosition(Vec3 world) {
  Transform* up = parent();
  localPosition = up ? up->inverseTransformPoint(world) : world;
}

void Transform::setRotation(Quat world) {
  Transform* up = parent();
  setLocalRotation(up ? up->rotation().inverse() * world : world);
}

void Transform::lookAt(Vec3 worldTarget) {
  Vec3 direction = worldTarget - position();
  if (direction.length() < 1e-6f) return;
  setRotation(Quat::lookRotation(direction));
}

}  // namespace ot
