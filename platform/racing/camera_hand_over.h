#pragma once
#include "platform/engine/math.h"

namespace ot {

class GameObject;
class Transform;

// The placement the chase camera passes to the race camera that takes over from it.
struct CameraPlacement {
  float height = 0;    // its own y
  float width = 0;     // its own x
  float distance = 0;  // player car z minus its own z
  Quat rotation;       // its own rotation
  Transform* hoodMount = nullptr;
  GameObject* mirrors = nullptr;  // may be null
  float fieldOfView = 60;
};

// Implemented by the game's race camera on the object tagged "NewCamera".
class CameraHandOverTarget {
 public:
  virtual ~CameraHandOverTarget() = default;
  virtual void takeOver(const CameraPlacement& placement) = 0;
  virtual void changeView() = 0;
};

}  // namespace ot
