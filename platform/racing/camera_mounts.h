#pragma once
#include "platform/engine/component.h"

namespace ot {

// Marks, inside a player car, where the hood view sits.
class HoodCameraMount : public Component {
 public:
  std::string_view className() const override { return "HoodCameraMount"; }
};

// Marks, inside a player car, the point the chase camera aims at.
class ChaseCameraMount : public Component {
 public:
  std::string_view className() const override { return "ChaseCameraMount"; }
};

}  // namespace ot
