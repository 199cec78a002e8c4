/*
 * After the frame's updates, moves segments the car has left behind forward by whole loop lengths,
 * which keeps their spacing.
 */
#include "race/road_looper.h"

#include "platform/engine/game_object.h"
#include "platform/engine/inspector.h"
#include "race/smooth_camera.h"

namespace ot {

void RoadLooper::inspect(Inspector& in) {
  Component::inspect(in);
  in.field("segmentLength", segmentLength);
  in.field("moves", moves);
}

void RoadLooper::lateUpdate() {
  Transform* car = SmoothCamera::target();
  if (!car) return;
  float carZ = car->position().z;
  float loop = segmentLength * static_cast<float>(segments.size());
  for (GameObject* segment : segments) {
    Vec3& at = segment->transform().localPosition;
    // With the default lengths, a segment at z 0 moves once the car passes z 100. Repeating the
    // step catches up after a long jump.
    while (at.z + segmentLength < carZ - keepBehind) {
      at.z += loop;
      ++moves;
    }
  }
}

}  // namespace ot
