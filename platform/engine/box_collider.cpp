#include "platform/engine/box_collider.h"

#include <cstring>

#include "platform/engine/engine.h"

namespace ot {

BoxCollider::BoxCollider() = default;

BoxCollider::~BoxCollider() {
  if (registered_) engine().physics().remove(this);
}

void BoxCollider::awake() {
  registered_ = true;
  engine().physics().add(this);
}

Aabb BoxCollider::worldBounds() const {
  const Transform& t = gameObject().transform();
  auto [c, frameStamp] = t.placePoint(center);
  // Cars move but seldom turn or grow: the extent outlives most steps. The size is compared
  // bit for bit, as a cache key.
  // NOLINTNEXTLINE(bugprone-suspicious-memory-comparison)
  if (frameStamp != extentFrame_ || std::memcmp(&size, &extentSize_, sizeof size) != 0) {
    Transform::Frame frame = t.worldFrame();
    Vec3 half = scaleEach(size, frame.scale) * 0.5f;
    const Quat& r = frame.rotation;
    Vec3 ax = r.rotate({half.x, 0, 0}), ay = r.rotate({0, half.y, 0}), az = r.rotate({0, 0, half.z});
    extent_ = {std::fabs(ax.x) + std::fabs(ay.x) + std::fabs(az.x), std::fabs(ax.y) + std::fabs(ay.y) + std::fabs(az.y),
               std::fabs(ax.z) + std::fabs(ay.z) + std::fabs(az.z)};
    extentFrame_ = frameStamp;
    extentSize_ = size;
  }
  return {c - extent_, c + extent_};
}

}  // namespace ot
