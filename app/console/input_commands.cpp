/*
 * Registers the script commands that act as the player's hands, and carries them out. Taps look
 * for a button and click it directly, while swipes and pinches are built as a list of touches per
 * frame that playTouches feeds through step, so those two advance the game themselves. The other
 * commands set input state or act on a component and return without running a frame. Each command
 * returns an empty string or the reason it was refused.
 */
#include <algorithm>

#include "app/console/console.h"
#include "app/console/number_args.h"
#include "app/game_session.h"
#include "platform/engine/button.h"
#include "platform/engine/canvas_layout.h"
#include "platform/engine/pad_mapping.h"
#include "platform/engine/slider.h"

namespace ot {

namespace {

// Includes hidden and disabled buttons, so that tap can explain why a bound button cannot be
// pressed.
std::vector<Button*> buttonsBoundTo(Engine& engine, const std::string& handler) {
  std::vector<Button*> found;
  for (Scene* scene : engine.scenes().loadedScenes())
    scene->forEachObject([&](GameObject& o) {
      if (o.destroyed()) return;
      for (const auto& c : o.components())
        if (auto* b = dynamic_cast<Button*>(c.get()); b && b->boundTo(handler)) found.push_back(b);
    });
  return found;
}

// An empty result means the button can be tapped; otherwise the first obstacle found is named.
std::string whyNotTappable(const Button& b) {
  if (!b.gameObject().activeInHierarchy()) return "button " + b.gameObject().path() + " is hidden";
  if (!b.enabled()) return "button " + b.gameObject().path() + " is disabled";
  if (!b.interactable) return "button " + b.gameObject().path() + " is not interactable";
  return "";
}

// The numbers of a gesture; the last one, when given, is its length in seconds.
std::string gestureNumbers(const std::vector<Token>& a, double* values, size_t secondsAt) {
  // Only the numbers given are written, so an omitted length keeps the caller's default. The arity
  // of the command keeps the count within the caller's array.
  for (size_t i = 0; i < a.size(); ++i)
    if (std::string why =
            i == secondsAt ? NumberArgs::seconds(a[i].text, values[i]) : NumberArgs::value(a[i].text, values[i]);
        !why.empty())
      return why;
  return "";
}

std::string padNames(bool axes) {
  std::string names;
  for (const PadBinding& binding : kPadBindings)
    if (binding.axis == axes) names += (names.empty() ? "" : ", ") + std::string(binding.name);
  return names;
}

// a[1] exists because the pad command is registered with at least two arguments; the exact count
// differs between button and axis, so each form checks its own.
std::string padButton(Pad& pad, const std::vector<Token>& a) {
  const PadBinding* binding = padBinding(a[1].text);
  if (!binding || binding->axis) return "unknown pad button " + a[1].text + " (one of " + padNames(false) + ")";
  if (a.size() != 2) return "pad button takes one name";
  pad.tap(a[1].text);
  return "";
}

std::string padAxis(Pad& pad, const std::vector<Token>& a) {
  const PadBinding* binding = padBinding(a[1].text);
  if (!binding || !binding->axis) return "unknown pad axis " + a[1].text + " (one of " + padNames(true) + ")";
  if (a.size() != 3) return "pad axis needs a name and a value";
  double value = 0;
  if (std::string why = NumberArgs::value(a[2].text, value); !why.empty()) return why;
  // Out-of-range values are refused here, unlike those of tilt, which are clamped.
  if (value < -1 || value > 1) return "pad axis value " + a[2].text + " is outside -1..1";
  pad.setAxis(a[1].text, static_cast<float>(value));
  return "";
}

std::string padCommand(Pad& pad, const std::vector<Token>& a) {
  if (a[0].text == "button") return padButton(pad, a);
  if (a[0].text == "axis") return padAxis(pad, a);
  return "pad takes button NAME or axis NAME VALUE";
}

}  // namespace

// Fingers, buttons, sliders, the phone's tilt, the keyboard and a game pad.
void Console::addInputCommands() {
  // The commands outlive this function. Those that capture engine by reference refer to the
  // session's Engine itself, not to this local name, so the session must outlive the console.
  Engine& engine = session_.engine();
  auto tapCommand = [this](const std::vector<Token>& a) -> std::string {
    if (a[0].text.empty()) return "tap needs a handler or a path";
    // The cover check comes before any lookup and applies to both forms of tap. It is optional:
    // with no check set, taps go ahead.
    if (screenCovered_ && screenCovered_()) return "the screen is covered by a full-screen ad or form";
    return a[0].text.front() == '/' ? tapPath(a[0].text) : tap(a[0].text);
  };
  auto call = [this](const std::vector<Token>& a) -> std::string {
    std::string error;
    auto fn = reader_.handler(a[0].text, error);
    if (!fn) return error;
    fn();
    return "";
  };
  // Makes both press and release from one body. The flag stays as set after the command returns,
  // so a pedal is held over the following frames until it is released.
  auto hold = [this](bool down) {
    return [this, down](const std::vector<Token>& a) -> std::string {
      ReadResult r = reader_.read(a[0].text);
      if (!r.error.empty()) return r.error;
      GameObject* object = nullptr;
      if (auto* o = std::get_if<GameObject*>(&r.value)) object = *o;
      // A component address stands for its object, so any component beside the button will do to
      // name it.
      if (auto* c = std::get_if<Component*>(&r.value); c && *c) object = &(*c)->gameObject();
      Button* button = object ? object->getComponent<Button>() : nullptr;
      if (!button) return "no button at " + a[0].text;
      button->pressed = down;
      return "";
    };
  };
  auto slide = [this](const std::vector<Token>& a) -> std::string {
    double v = 0;
    if (std::string why = NumberArgs::value(a[1].text, v); !why.empty()) return why;
    ReadResult r = reader_.read(a[0].text);
    if (!r.error.empty()) return r.error;
    auto* c = std::get_if<Component*>(&r.value);
    Slider* slider = c ? dynamic_cast<Slider*>(*c) : nullptr;
    // An object address finds the slider on that object, whereas a component address must name the
    // slider itself.
    if (auto* o = std::get_if<GameObject*>(&r.value); o && *o) slider = (*o)->getComponent<Slider>();
    if (!slider) return "no slider at " + a[0].text;
    slider->setValue(static_cast<float>(v));
    return "";
  };
  auto swipe = [this](const std::vector<Token>& a) -> std::string {
    double v[5] = {0, 0, 0, 0, 0.2};
    if (std::string why = gestureNumbers(a, v, 4); !why.empty()) return why;
    // At least one step, so that a length of 0 still has a Began and an Ended frame and the
    // division below never has a zero divisor.
    int n = std::max(1, framesFor(v[4]));
    std::vector<std::vector<Touch>> frames;
    Vec2 from{float(v[0]), float(v[1])}, to{float(v[2]), float(v[3])}, last = from;
    // Both ends are included: 12 steps make 13 frames of touches, the first exactly at the start
    // and the last exactly at the end.
    for (int i = 0; i <= n; ++i) {
      float t = float(i) / float(n);
      Vec2 p = from + (to - from) * t;
      TouchPhase phase = i == 0 ? TouchPhase::Began : (i == n ? TouchPhase::Ended : TouchPhase::Moved);
      // The last value is the movement since the previous frame; it is zero on the first, as last
      // starts at from.
      frames.push_back({Touch{0, phase, p, p - last}});
      last = p;
    }
    return playTouches(frames);
  };
  // The fingers lie on a level line through the screen's centre and move by equal and opposite
  // amounts, so their midpoint stays put.
  auto pinch = [this](const std::vector<Token>& a) -> std::string {
    double v[3] = {0, 0, 0.2};
    if (std::string why = gestureNumbers(a, v, 2); !why.empty()) return why;
    int n = std::max(1, framesFor(v[2]));
    std::vector<std::vector<Touch>> frames;
    const UiRect screen = CanvasLayout::of(session_.engine().screen()).screen;
    Vec2 centre{screen.w / 2, screen.h / 2};
    float lastHalf = float(v[0]) / 2;
    for (int i = 0; i <= n; ++i) {
      // Half the distance at step i: from 100 to 300 in 12 steps, step 6 gives (100 + 200 * 6 /
      // 12) / 2 = 100, which puts the fingers 200 apart.
      float half = float(v[0] + (v[1] - v[0]) * i / n) / 2;
      TouchPhase phase = i == 0 ? TouchPhase::Began : (i == n ? TouchPhase::Ended : TouchPhase::Moved);
      frames.push_back({Touch{0, phase, {centre.x - half, centre.y}, {-(half - lastHalf), 0}},
                        Touch{1, phase, {centre.x + half, centre.y}, {half - lastHalf, 0}}});
      lastHalf = half;
    }
    return playTouches(frames);
  };
  auto tilt = [&engine](const std::vector<Token>& a) -> std::string {
    double x = 0;
    if (std::string why = NumberArgs::value(a[0].text, x); !why.empty()) return why;
    engine.input().tilt = std::clamp(static_cast<float>(x), -1.0f, 1.0f);
    return "";
  };
  auto key = [this, &engine](const std::vector<Token>& a) -> std::string {
    static const std::vector<std::string> known{"escape", "left", "right", "up",    "down",
                                                "space",  "c",    "p",     "enter", "backspace"};
    if (std::find(known.begin(), known.end(), a[0].text) == known.end()) return "unknown key";
    // The press is also noted in keysToRelease_, as nothing in this command lets the key go.
    engine.input().pressKey(a[0].text);
    keysToRelease_.push_back(a[0].text);
    return "";
  };
  auto type = [&engine](const std::vector<Token>& a) -> std::string {
    // Appending lets several type commands before the same frame add up to one text.
    engine.input().typedText += a[0].text;
    return "";
  };

  const Arity one{1, 1};
  // clang-format off
  addCommand({"tap", {{"HANDLER", "press the button bound to HANDLER as a finger would: the first one in hierarchy "
                                  "order that is active and interactable; refused while a full-screen ad or consent "
                                  "form covers the screen"},
                      {"/Path", "press the button at that path, same rules"}},
              one, tapCommand});
  addCommand({"call", {{"HANDLER", "invoke a public handler directly (for handlers no button is bound to)"}}, one, call});
  addCommand({"press", {{"ADDRESS", "hold a button or pedal"}}, one, hold(true)});
  addCommand({"release", {{"ADDRESS", "let go a button or pedal"}}, one, hold(false)});
  addCommand({"slide", {{"ADDRESS VALUE", "move a slider to VALUE (fires its change event)"}}, {2, 2}, slide});
  addCommand({"swipe", {{"X0 Y0 X1 Y1 [SECONDS]",
                         "one finger from (X0,Y0) to (X1,Y1), screen pixels of 1280x720 (default 0.2 s)"}},
              {4, 5}, swipe});
  addCommand({"pinch", {{"D0 D1 [SECONDS]", "two fingers moving from distance D0 to D1 (default 0.2 s)"}}, {2, 3}, pinch});
  addCommand({"tilt", {{"X", "the phone's sideways tilt, -1..1, until changed"}}, one, tilt});
  addCommand({"key", {{"NAME", "one key press: escape, left, right, up, down, space, c, p, enter, backspace"}}, one, key});
  addCommand({"type", {{"TEXT", "a keyboard types TEXT as text on the next frame (in double quotes for spaces)"}}, one,
              type});
  // The arity spans both forms, two arguments for a button and three for an axis.
  addCommand({"pad",
              {{"button NAME", "a game-pad button press and release: " + padNames(false)},
               {"axis NAME VALUE", "a game-pad axis held at VALUE (-1..1) until changed: " + padNames(true)}},
              {2, 3}, [&engine](const std::vector<Token>& a) { return padCommand(engine.input().pad, a); }});
  // clang-format on
}

// Several buttons may share a handler, for instance on different screens, so the first one that
// can be tapped gets the click. When none can, the reason given is that of the first in hierarchy
// order.
std::string Console::tap(const std::string& handler) {
  std::vector<Button*> bound = buttonsBoundTo(session_.engine(), handler);
  if (bound.empty()) return "no button is bound to " + handler;
  for (Button* b : bound)
    if (whyNotTappable(*b).empty()) {
      b->click();
      return "";
    }
  return whyNotTappable(*bound.front());
}

std::string Console::tapPath(const std::string& path) {
  GameObject* object = reader_.objectAtPath(path);
  if (!object) return "no object at " + path;
  Button* b = object->getComponent<Button>();
  if (!b) return "no button at " + path;
  if (std::string why = whyNotTappable(*b); !why.empty()) return why;
  b->click();
  return "";
}

// Each entry is the whole set of fingers for one frame and must be in place before step runs it. A
// quit ends the gesture early, which is not reported as an error.
std::string Console::playTouches(const std::vector<std::vector<Touch>>& frames) {
  Input& input = session_.engine().input();
  for (const auto& touches : frames) {
    input.touches = touches;
    bool running = step();
    if (!running) break;
  }
  // Without this the last touches would still be set for the next frame, after the gesture has
  // ended.
  input.touches.clear();
  return "";
}

}  // namespace ot
