/*
 * Matches each frame's touches to the presses kept from earlier frames and turns them into button
 * clicks, slider values and scrolling. A new touch is hit-tested through the canvases in drawing
 * order and its target is fixed in a Press, so later touches of that finger act on this target
 * whatever lies under them. A Press can outlive its widgets, so later frames check the life tokens
 * before following the raw pointers.
 */
#include "platform/engine/event_system.h"

#include <algorithm>
#include <functional>

#include "platform/engine/button.h"
#include "platform/engine/canvas_layout.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/engine/scroll_rect.h"
#include "platform/engine/slider.h"

namespace ot {

namespace {

UiRect intersect(const UiRect& a, const UiRect& b) {
  float left = std::max(a.x, b.x), top = std::max(a.y, b.y);
  float right = std::min(a.x + a.w, b.x + b.w), bottom = std::min(a.y + a.h, b.y + b.h);
  // Rectangles that do not meet give a zero size, not a negative one. Spans 0..100 and 80..130
  // give x 80 and width 20.
  return {left, top, std::max(0.0f, right - left), std::max(0.0f, bottom - top)};
}

bool takesTouches(const Widget& w) {
  if (!w.raycastTarget || !w.enabled()) return false;
  if (auto* b = dynamic_cast<const Button*>(&w)) return b->interactable;
  if (auto* s = dynamic_cast<const Slider*>(&w)) return s->interactable;
  return true;
}

bool alive(const std::weak_ptr<void>& life) { return !life.expired(); }

// Visits the widgets of an active, visible object and its active children in drawing order;
// a scroll view clips what lies below it.
void visitWidgets(GameObject& object, UiRect clip, const std::function<void(Widget&, const UiRect&)>& visit) {
  // An inactive or fully transparent object hides its whole subtree, so its children get no
  // touches either.
  if (!object.activeSelf() || object.destroyed() || ownAlpha(object) <= 0) return;
  UiRect childClip = clip;
  for (const auto& c : object.components())
    if (auto* w = dynamic_cast<Widget*>(c.get())) {
      visit(*w, clip);
      if (auto* scroll = dynamic_cast<ScrollRect*>(w); scroll && scroll->enabled())
        childClip = intersect(childClip, scroll->screenRect());
    }
  for (const auto& child : object.children()) visitWidgets(*child, childClip, visit);
}

void setSliderFrom(Slider& slider, Vec2 point) {
  UiRect r = slider.screenRect();
  // A slider of no width yields its minimum instead of dividing by zero. With x 100, width 200 and
  // a range of 2 to 10, a finger at 150 gives t 0.25 and the value 4.
  float t = r.w > 0 ? clamp01((point.x - r.x) / r.w) : 0;
  slider.setValue(slider.minValue + t * (slider.maxValue - slider.minValue));
}

ScrollRect* enclosingScroll(Widget& target) {
  if (auto* own = dynamic_cast<ScrollRect*>(&target)) return own;
  GameObject* parent = target.gameObject().parent();
  return parent ? parent->getComponentInParent<ScrollRect>() : nullptr;
}

}  // namespace

std::vector<Canvas*> canvasesInDrawOrder(const Engine& engine) {
  std::vector<Canvas*> roots;
  for (Canvas* c : engine.activeCanvases()) {
    GameObject* parent = c->gameObject().parent();
    if (c->enabled() && !(parent && parent->getComponentInParent<Canvas>())) roots.push_back(c);
  }
  // The sort must be stable: canvases of equal sortOrder keep the hierarchy order they were
  // collected in.
  std::stable_sort(roots.begin(), roots.end(), [](Canvas* a, Canvas* b) { return a->sortOrder < b->sortOrder; });
  return roots;
}

Widget* EventSystem::hitTest(const Engine& engine, Vec2 point) {
  Widget* top = nullptr;
  const CanvasLayout layout = CanvasLayout::of(engine.screen());
  for (Canvas* canvas : canvasesInDrawOrder(engine))
    visitWidgets(canvas->gameObject(), layout.screen, [&](Widget& w, const UiRect& clip) {
      // Later widgets are drawn above earlier ones, so the last match wins and the walk cannot
      // stop early. A widget that takes no touches lets the finger through to what lies beneath.
      if (takesTouches(w) && clip.contains(point) && w.rectIn(layout).contains(point)) top = &w;
    });
  return top;
}

void EventSystem::process(Engine& engine) {
  for (Press& p : presses_) p.seen = false;
  for (const Touch& touch : engine.input().touches) {
    auto it = std::find_if(presses_.begin(), presses_.end(),
                           [&](const Press& p) { return !p.ended && p.fingerId == touch.fingerId; });
    if (touch.phase == TouchPhase::Began) {
      // A finger id that begins again while still held drops its old press without a click.
      if (it != presses_.end()) end(*it, touch.position, true);
      begin(engine, touch.fingerId, touch.position);
      continue;
    }
    if (it == presses_.end()) continue;
    it->seen = true;
    if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled)
      end(*it, touch.position, touch.phase == TouchPhase::Canceled);
    else
      move(*it, touch.position, touch.deltaPosition);
  }
  // A finger that vanished without lifting (the window lost it) never clicks.
  for (Press& p : presses_)
    if (!p.seen && !p.ended) end(p, p.start, true);
  // Ended presses stay in the list until here, skipped by the search above, so a finger may lift
  // and begin anew within one frame.
  std::erase_if(presses_, [](const Press& p) { return p.ended; });
}

void EventSystem::begin(const Engine& engine, int fingerId, Vec2 point) {
  Press press;
  press.fingerId = fingerId;
  press.start = point;
  press.seen = true;
  press.target = hitTest(engine, point);
  if (press.target) {
    press.targetLife = press.target->lifeToken();
    press.scroll = enclosingScroll(*press.target);
    if (press.scroll) press.scrollLife = press.scroll->lifeToken();
    if (auto* button = dynamic_cast<Button*>(press.target)) button->pressed = true;
    if (auto* slider = dynamic_cast<Slider*>(press.target)) setSliderFrom(*slider, point);
    // A finger that lands on the scroll view itself scrolls from its first move, with no
    // threshold.
    press.dragging = press.target == press.scroll;
  }
  // Stored even without a target; its empty life token then makes move and end do nothing.
  presses_.push_back(press);
}

void EventSystem::move(Press& press, Vec2 point, Vec2 delta) {
  if (!alive(press.targetLife)) return;
  if (auto* slider = dynamic_cast<Slider*>(press.target)) return setSliderFrom(*slider, point);
  auto* button = dynamic_cast<Button*>(press.target);
  if (!press.dragging && press.scroll && (point - press.start).length() > kDragThreshold) {
    press.dragging = true;
    if (button) button->pressed = false;
    // Nothing scrolled below the threshold, so the first drag step makes up the whole travel: 15
    // pixels from the start scroll 15, and later frames add only their own delta.
    delta = point - press.start;
  }
  if (press.dragging && alive(press.scrollLife)) press.scroll->scrollBy(delta);
  if (button && !press.dragging) button->pressed = button->screenRect().contains(point);
}

void EventSystem::end(Press& press, Vec2 point, bool canceled) {
  press.ended = true;
  if (!alive(press.targetLife)) return;
  auto* button = dynamic_cast<Button*>(press.target);
  if (!button) return;
  // Read before the reset: a finger last seen off the button has cleared it and does not click.
  bool wasPressed = button->pressed;
  button->pressed = false;
  bool stillTappable = button->interactable && button->enabled() && button->gameObject().activeInHierarchy();
  if (canceled || press.dragging || !wasPressed || !stillTappable || !button->screenRect().contains(point)) return;
  ++clicks_;
  button->click();
}

void EventSystem::scrollAt(const Engine& engine, Vec2 point, Vec2 delta) {
  Widget* target = hitTest(engine, point);
  if (ScrollRect* scroll = target ? enclosingScroll(*target) : nullptr) scroll->scrollBy(delta);
}

}  // namespace ot
