/*
 * Turns one frame's key and pad actions into focus moves, slider steps and button presses. Each
 * frame the focus is first settled on a target of the current top layer, then the actions run in
 * order until one presses a button. The focused widget is kept as a raw pointer beside its life
 * token, and reads go through focused(), which gives null once the widget is gone.
 */
#include "platform/engine/focus_navigator.h"

#include <algorithm>

#include "platform/engine/button.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/engine/slider.h"

namespace ot {

namespace {

bool isShortcut(UiAction action) { return action == UiAction::Back || action == UiAction::Pause; }

bool touchBegan(const Input& input) {
  return std::any_of(input.touches.begin(), input.touches.end(),
                     [](const Touch& t) { return t.phase == TouchPhase::Began; });
}

}  // namespace

// The fields are added only when the navigator is made. Their getters capture it by reference, so
// it must stay at the same address for as long as they can be read.
FocusNavigator& FocusNavigator::of(Engine& engine) {
  if (FocusNavigator* found = engine.services().find<FocusNavigator>()) return *found;
  FocusNavigator& made = engine.services().get<FocusNavigator>();
  StaticFields& fields = engine.staticFields();
  fields.add("Focus", "name", [&made] { return InspectValue{made.focusedName()}; });
  fields.add("Focus", "handler", [&made] { return InspectValue{made.focusedHandler()}; });
  fields.add("Focus", "shown", [&made] { return InspectValue{made.shown_}; });
  return made;
}

const FocusNavigator* FocusNavigator::find(const Engine& engine) { return engine.services().find<FocusNavigator>(); }

Widget* FocusNavigator::focused() const { return focusedLife_.expired() ? nullptr : focused_; }

const Widget* FocusNavigator::ringAround() const { return shown_ ? focused() : nullptr; }

void FocusNavigator::process(Engine& engine) {
  Input& input = engine.input();
  // Comes before the actions, so a move in the same frame as a new touch finds the ring hidden and
  // only shows it again.
  if (touchBegan(input)) shown_ = false;
  StickDirections sticks = stickDirections(input.pad);
  std::vector<UiAction> actions = uiActionsPressed(input, sticks_, sticks);
  // Stored before the early return, so the next frame compares with the latest directions even
  // when this one does nothing.
  sticks_ = sticks;
  if (actions.empty() && !shown_) return;
  FocusLayer layer = settle(engine);
  bool wasShown = shown_;
  if (!actions.empty()) shown_ = true;
  for (UiAction action : actions) {
    // The first move or press only shows where the focus is; shortcuts act at once.
    if (!wasShown && !isShortcut(action)) continue;
    if (act(layer, action)) {
      // The click may have changed the screen, so the focus is settled again within the same
      // frame.
      settle(engine);
      return;
    }
  }
}

// A focus left on a screen that has gone moves to the first target of the new one.
FocusLayer FocusNavigator::settle(const Engine& engine) {
  FocusLayer layer = topFocusLayer(engine);
  // A layer without a canvas is not navigable either, so front() below is reached only when there
  // are targets.
  if (!layer.navigable())
    focus(nullptr);
  else if (!layer.contains(focused()))
    focus(layer.targets.front());
  return layer;
}

// True when it pressed a button: the screen may have changed, so the frame's other actions
// are dropped.
bool FocusNavigator::act(const FocusLayer& layer, UiAction action) {
  // Shortcuts are handled before the navigable check, so they also work on a canvas with
  // focusNavigation off and with nothing focused.
  if (action == UiAction::Back) return pressShortcut(layer, Shortcut::Back);
  if (action == UiAction::Pause) return pressShortcut(layer, Shortcut::Pause);
  Widget* current = focused();
  if (!layer.navigable() || !current) return false;
  if (action == UiAction::Confirm) {
    auto* button = dynamic_cast<Button*>(current);
    if (button) press(*button);
    return button != nullptr;
  }
  auto* slider = dynamic_cast<Slider*>(current);
  if (slider && (action == UiAction::Left || action == UiAction::Right)) {
    // A slider from 0 to 50 moves by 50 * 0.1 = 5 per press. Up and Down fall through to move(),
    // which lets the focus leave the slider.
    float step = (slider->maxValue - slider->minValue) * kSliderStep;
    slider->setValue(slider->value() + (action == UiAction::Right ? step : -step));
    return false;
  }
  move(layer, action);
  return false;
}

// The caller must have checked that something is focused, since the result of focused() is
// dereferenced.
void FocusNavigator::move(const FocusLayer& layer, UiAction direction) {
  if (Widget* next = nearestToward(layer, *focused(), direction)) {
    focus(next);
    scrollIntoView(*next);
  }
}

void FocusNavigator::press(Button& button) {
  ++clicks_;
  button.click();
}

// The top-most target answering to the shortcut: the last in hierarchy order.
bool FocusNavigator::pressShortcut(const FocusLayer& layer, Shortcut shortcut) {
  for (auto it = layer.targets.rbegin(); it != layer.targets.rend(); ++it)
    if (auto* button = dynamic_cast<Button*>(*it); button && button->answers(shortcut)) {
      press(*button);
      return true;
    }
  return false;
}

void FocusNavigator::focus(Widget* widget) {
  focused_ = widget;
  // An empty token counts as expired, so focused() gives null after focus(nullptr).
  focusedLife_ = widget ? widget->lifeToken() : std::weak_ptr<void>();
}

std::string FocusNavigator::focusedName() const {
  const Widget* w = focused();
  return w ? w->gameObject().name : "";
}

std::string FocusNavigator::focusedHandler() const {
  auto* button = dynamic_cast<const Button*>(focused());
  // Only the first handler is named; a slider, a button without handlers or no focus gives an
  // empty string.
  return button && !button->onClick.empty() ? button->onClick.front().name : "";
}

}  // namespace ot
