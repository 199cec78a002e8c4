#pragma once
#include <string>

#include "platform/engine/inspector.h"
#include "platform/engine/widget.h"

namespace ot {

enum class TextAlign { Left, Center, Right };

class Text : public Widget {
 public:
  std::string_view className() const override { return "Text"; }
  void inspect(Inspector& in) override {
    Widget::inspect(in);
    in.field("text", text);
  }

  std::string text;
  float fontSize = 28;
  Color color{1, 1, 1, 1};
  TextAlign align = TextAlign::Center;
  bool bold = false;
  // Drawn behind the glyphs (not the whole rect) whenever there is text, so a label over
  // the 3D view reads on every sky; transparent for none.
  Color plate{0, 0, 0, 0};
};

}  // namespace ot
