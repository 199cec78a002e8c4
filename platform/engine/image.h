#pragma once
#include <string>

#include "platform/engine/inspector.h"
#include "platform/engine/widget.h"

namespace ot {

// A coloured rectangle or a named sprite. With `filled` it draws only the left part given
// by fillAmount (stat bars).
class Image : public Widget {
 public:
  std::string_view className() const override { return "Image"; }
  void inspect(Inspector& in) override {
    Widget::inspect(in);
    in.field("fillAmount", fillAmount);
    in.field("sprite", sprite);
  }

  Color color{1, 1, 1, 1};
  std::string sprite;  // empty: a plain rectangle
  bool filled = false;
  float fillAmount = 1;
  float cornerRadius = 0;
};

}  // namespace ot
