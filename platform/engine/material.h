#pragma once
#include <string>

#include "platform/engine/math.h"

namespace ot {

// A shared material: every renderer that holds it shows its current colour.
struct Material {
  std::string name;
  Color color{1, 1, 1, 1};
  bool emissive = false;  // glows: drawn without shading or fog (neon, lights)
  float gloss = 0;        // 0..1: a sun highlight on lacquered paint (the GPU picture only)
};

}  // namespace ot
