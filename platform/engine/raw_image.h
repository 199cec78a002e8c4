/*
 * A widget that shares ownership of a read-only texture and pairs it with a colour.
 */
#pragma once
#include <memory>
#include <string>

#include "platform/engine/texture.h"
#include "platform/engine/widget.h"

namespace ot {

class RawImage : public Widget {
 public:
  std::string_view className() const override { return "RawImage"; }
  std::shared_ptr<const Texture> texture;
  Color color{1, 1, 1, 1};
};

}  // namespace ot
