#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/button.h"
#include "platform/engine/focus_layer.h"
#include "platform/engine/pad_mapping.h"

namespace ot {

class Engine;
class Slider;

// Menus without a finger: the arrows, Enter and Esc, and a pad's d-pad, stick, A, B and
// Start move a focus over the buttons and sliders of the top-most canvas that takes input,
// press the focused button, and press the buttons that answer to going back or pausing.
// The ring around the focus shows from the first such press until a finger touches the
// screen, so nothing changes on screen for a player who never uses them.
class FocusNavigator {
 public:
  static constexpr float kSliderStep = 0.1f;  // share of a slider's range per press

  // The engine's navigator, made (with its `Focus.name`, `Focus.handler` and `Focus.shown`
  // fields for scripts) on first use.
  static FocusNavigator& of(Engine& engine);
  static const FocusNavigator* find(const Engine& engine);

  // Acts on this frame's keys and pad; call before the engine runs the frame, after the
  // touches have been handled.
  void process(Engine& engine);

  // The widget the ring is drawn around, or null while none is shown.
  const Widget* ringAround() const;
  // The focused widget, shown or not; null when it is gone.
  Widget* focused() const;
  bool shown() const { return shown_; }
  // Buttons pressed so far (the window sounds a click for each).
  int clickCount() const { return clicks_; }

 private:
  // A focused button a dialog came over, to go back to when the dialog closes.
  struct Covered {
    Widget* widget = nullptr;
    std::weak_ptr<void> life;
  };

  FocusLayer settle(const Engine& engine);
  Widget* uncovered(const FocusLayer& layer);
  static bool onShownScreen(const Widget& widget);
  static Widget* nearestTo(const FocusLayer& layer, const UiRect& rect);
  bool act(const FocusLayer& layer, UiAction action);
  void move(const FocusLayer& layer, UiAction direction);
  void press(Button& button);
  bool pressShortcut(const FocusLayer& layer, Shortcut shortcut);
  void focus(Widget* widget);
  std::string focusedName() const;
  std::string focusedHandler() const;

  Widget* focused_ = nullptr;
  std::weak_ptr<void> focusedLife_;
  UiRect lastRect_;
  const Canvas* focusedCanvas_ = nullptr;
  std::vector<Covered> covered_;
  Widget* pressed_ = nullptr;  // the button pressed this frame, until the focus settles
  std::weak_ptr<void> pressedLife_;
  bool shown_ = false;
  StickDirections sticks_{};
  int clicks_ = 0;
};

}  // namespace ot
