/*
 * Works out which buttons and sliders a focus can rest on and which of them a directional move
 * reaches. The canvases are tried from the top down, and the first with a reachable target
 * supplies the whole layer. Reachability uses the same hit test as fingers, so whatever covers a
 * widget for touches also hides it from the focus. Moves are then chosen by the screen distance
 * between widget centres.
 */
#include "platform/engine/focus_layer.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/button.h"
#include "platform/engine/canvas.h"
#include "platform/engine/event_system.h"
#include "platform/engine/game_object.h"
#include "platform/engine/scroll_rect.h"
#include "platform/engine/slider.h"

namespace ot {

namespace {

// Sideways distance weighs more than distance along a move, so a move keeps to its row.
constexpr float kAcrossWeight = 2;

Vec2 centreOf(const UiRect& r) { return {r.x + r.w / 2, r.y + r.h / 2}; }

bool focusable(const Widget& w) { return dynamic_cast<const Button*>(&w) || dynamic_cast<const Slider*>(&w); }

bool isWithin(const GameObject& object, const GameObject& ancestor) {
  for (const GameObject* o = &object; o; o = o->parent())
    if (o == &ancestor) return true;
  return false;
}

// The search starts at the parent, so a ScrollRect on the widget's own object does not count as
// enclosing it.
ScrollRect* enclosingScroll(const Widget& w) {
  GameObject* parent = w.gameObject().parent();
  return parent ? parent->getComponentInParent<ScrollRect>() : nullptr;
}

// A finger at the widget's middle would press it; in a scroll view, a finger at the nearest
// point of the view would reach the view.
bool reachable(const Engine& engine, const Widget& w) {
  Vec2 point = centreOf(w.screenRect());
  ScrollRect* scroll = enclosingScroll(w);
  if (scroll) {
    UiRect view = scroll->screenRect();
    // The far edges are pulled in by one pixel to keep the point inside the view; std::clamp needs
    // the view to be at least one pixel wide and high.
    point = {std::clamp(point.x, view.x, view.x + view.w - 1), std::clamp(point.y, view.y, view.y + view.h - 1)};
  }
  Widget* hit = EventSystem::hitTest(engine, point);
  if (!hit) return false;
  if (scroll) return isWithin(hit->gameObject(), scroll->gameObject());
  // The hit may be a descendant of the widget, such as a label on a button that takes the touch
  // itself.
  return isWithin(hit->gameObject(), w.gameObject());
}

void collect(const Engine& engine, GameObject& object, std::vector<Widget*>& targets) {
  // Stopping here drops the whole subtree, which is why the object's own flag is enough below the
  // canvas.
  if (!object.activeSelf() || object.destroyed()) return;
  for (const auto& c : object.components())
    if (auto* w = dynamic_cast<Widget*>(c.get()); w && focusable(*w) && w->enabled() && reachable(engine, *w))
      targets.push_back(w);
  for (const auto& child : object.children()) collect(engine, *child, targets);
}

Vec2 unitOf(UiAction direction) {
  switch (direction) {
    case UiAction::Up: return {0, -1};
    case UiAction::Down: return {0, 1};
    case UiAction::Left: return {-1, 0};
    default: return {1, 0};
  }
}

}  // namespace

bool FocusLayer::contains(const Widget* widget) const {
  return std::find(targets.begin(), targets.end(), widget) != targets.end();
}

bool FocusLayer::navigable() const { return canvas && canvas->focusNavigation; }

FocusLayer topFocusLayer(const Engine& engine) {
  std::vector<Canvas*> canvases = canvasesInDrawOrder(engine);
  for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
    FocusLayer layer{*it, {}};
    collect(engine, (*it)->gameObject(), layer.targets);
    if (!layer.targets.empty()) return layer;
  }
  return {};
}

Widget* nearestToward(const FocusLayer& layer, const Widget& from, UiAction direction) {
  Vec2 start = centreOf(from.screenRect());
  Vec2 unit = unitOf(direction);
  Widget* best = nullptr;
  float bestScore = 0;
  for (Widget* candidate : layer.targets) {
    if (candidate == &from) continue;
    Vec2 delta = centreOf(candidate->screenRect()) - start;
    float along = delta.x * unit.x + delta.y * unit.y;
    // Drops targets behind, level with or less than a pixel ahead of the start.
    if (along < 1) continue;
    float across = std::fabs(delta.x * unit.y - delta.y * unit.x);
    // Moving Right, a target 100 ahead and 30 down scores 100 + 2 * 30 = 160 and beats one 50
    // ahead and 60 down, which scores 170. On a tie the earlier in hierarchy order stays.
    float score = along + kAcrossWeight * across;
    if (!best || score < bestScore) {
      best = candidate;
      bestScore = score;
    }
  }
  return best;
}

void scrollIntoView(Widget& widget) {
  ScrollRect* scroll = enclosingScroll(widget);
  if (!scroll) return;
  UiRect view = scroll->screenRect(), r = widget.screenRect();
  // An item spanning 380 to 460 in a view spanning 100 to 400 gives 400 - 460 = -60. An item that
  // sticks out at both ends is aligned by its low edge.
  auto overhang = [](float low, float high, float viewLow, float viewHigh) {
    if (low < viewLow) return viewLow - low;
    if (high > viewHigh) return viewHigh - high;
    return 0.0f;
  };
  scroll->scrollBy(
      {overhang(r.x, r.x + r.w, view.x, view.x + view.w), overhang(r.y, r.y + r.h, view.y, view.y + view.h)});
}

}  // namespace ot
