#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/widget.h"

namespace ot {

// Pixels handed over at run time (an ad's icon): width x height RGBA bytes.
struct Texture {
  int width = 0;
  int height = 0;
  std::vector<unsigned char> rgba;
};

class RawImage : public Widget {
 public:
  std::string_view className() const override { return "RawImage"; }
  std::shared_ptr<const Texture> texture;
  Color color{1, 1, 1, 1};
};

}  // namespace ot
