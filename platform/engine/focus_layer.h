#pragma once
#include <optional>
#include <vector>

#include "platform/engine/pad_mapping.h"
#include "platform/engine/widget.h"

namespace ot {

class Canvas;
class Engine;

// The buttons and sliders a focus may rest on: those of the top-most canvas that has any a
// finger could press at their middle. A full-screen dialog, ad or form over them therefore
// leaves only its own. A button scrolled out of its view counts while the view is reachable
// (focusing it scrolls it in).
struct FocusLayer {
  Canvas* canvas = nullptr;
  std::vector<Widget*> targets;  // in hierarchy order

  bool contains(const Widget* widget) const;
  bool navigable() const;
};

FocusLayer topFocusLayer(const Engine& engine);

// The target nearest to `from` in the direction of a move (Up, Down, Left, Right); none
// when nothing lies that way.
Widget* nearestToward(const FocusLayer& layer, const Widget& from, UiAction direction);

// Scrolls the view holding `widget`, if any, until the widget is inside it.
void scrollIntoView(Widget& widget);

}  // namespace ot
