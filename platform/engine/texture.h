#pragma once
#include <vector>

namespace ot {

// Pixels handed over at run time (an ad's icon, a mirror's view): width x height RGBA bytes.
struct Texture {
  int width = 0;
  int height = 0;
  std::vector<unsigned char> rgba;
};

}  // namespace ot
