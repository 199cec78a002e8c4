#pragma once
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/engine/button.h"
#include "platform/engine/engine.h"
#include "platform/engine/focus_layer.h"
#include "platform/engine/focus_navigator.h"
#include "platform/engine/game_object.h"

namespace ot::test {

// What a walk of the focus over a screen found: every target of the top layer, the ones
// the d-pad reached, and for each button pressed with A the handler that ran.
struct FocusWalk {
  std::vector<std::string> targets;
  std::vector<std::string> reached;
  std::map<std::string, std::string> pressed;  // object name -> handler that ran
};

// The d-pad moves from one widget to reach another, found by trying every move from every
// widget reached so far; empty when `to` cannot be reached (or is `from`).
inline std::vector<std::string> movesBetween(const FocusLayer& layer, Widget* from, Widget* to) {
  static const std::pair<UiAction, const char*> kMoves[] = {
      {UiAction::Up, "dpup"}, {UiAction::Down, "dpdown"}, {UiAction::Left, "dpleft"}, {UiAction::Right, "dpright"}};
  std::map<Widget*, std::vector<std::string>> paths{{from, {}}};
  std::deque<Widget*> open{from};
  while (!open.empty()) {
    Widget* at = open.front();
    open.pop_front();
    if (at == to) return paths[at];
    for (auto [move, control] : kMoves) {
      Widget* next = nearestToward(layer, *at, move);
      if (!next || paths.count(next)) continue;
      paths[next] = paths[at];
      paths[next].push_back(control);
      open.push_back(next);
    }
  }
  return {};
}

// Walks the focus to every target of the top layer with the pad, as a player would, and
// presses A on each button. The buttons' handlers are swapped for recorders first, so a
// press changes no screen. `frame` runs one frame with the navigator before it.
inline FocusWalk walkFocus(Engine& engine, const std::function<void()>& frame) {
  FocusWalk walk;
  FocusLayer layer = topFocusLayer(engine);
  for (Widget* target : layer.targets) {
    walk.targets.push_back(target->gameObject().name);
    auto* button = dynamic_cast<Button*>(target);
    if (!button || button->onClick.empty()) continue;
    std::string name = target->gameObject().name, handler = button->onClick.front().name;
    button->onClick = {{handler, [&walk, name, handler] { walk.pressed[name] = handler; }}};
  }
  auto tap = [&](const std::string& control) {
    engine.input().pad.tap(control);
    frame();
  };
  tap("dpdown");  // shows the focus
  FocusNavigator& navigator = FocusNavigator::of(engine);
  for (Widget* target : layer.targets) {
    for (const std::string& control : movesBetween(layer, navigator.focused(), target)) tap(control);
    if (navigator.focused() != target) continue;
    walk.reached.push_back(target->gameObject().name);
    if (dynamic_cast<Button*>(target)) tap("a");
  }
  return walk;
}

}  // namespace ot::test
