#include "app/console/console.h"

#include <cmath>
#include <limits>
#include <istream>
#include <ostream>

#include "app/console/number_args.h"
#include "app/console/value_text.h"
#include "app/game_session.h"
#include "platform/engine/button.h"
#include "platform/engine/slider.h"

namespace ot {

namespace {

constexpr double kMaxClockShift = 1e9;  // seconds, about 31 years

int framesFor(double seconds) { return std::max(0, static_cast<int>(std::ceil(seconds / Console::kFrameTime - 1e-6))); }

// "+30h", "-1h", "+90m", "+20s", "+2d" in seconds.
bool parseDuration(const std::string& text, double& seconds) {
  if (text.size() < 3 || (text[0] != '+' && text[0] != '-')) return false;
  double amount = 0;
  if (!NumberArgs::parseDouble(text.substr(1, text.size() - 2), amount)) return false;
  double unit = 0;
  switch (text.back()) {
    case 'd': unit = 86400; break;
    case 'h': unit = 3600; break;
    case 'm': unit = 60; break;
    case 's': unit = 1; break;
    default: return false;
  }
  seconds = (text[0] == '-' ? -amount : amount) * unit;
  return std::fabs(seconds) <= kMaxClockShift;
}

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

std::string whyNotTappable(const Button& b) {
  if (!b.gameObject().activeInHierarchy()) return "button " + b.gameObject().path() + " is hidden";
  if (!b.enabled()) return "button " + b.gameObject().path() + " is disabled";
  if (!b.interactable) return "button " + b.gameObject().path() + " is not interactable";
  return "";
}

std::string join(const std::vector<Token>& tokens, size_t from) {
  std::string out;
  for (size_t i = from; i < tokens.size(); ++i) out += (i > from ? " " : "") + tokens[i].text;
  return out;
}

}  // namespace

Console::Console(GameSession& session, std::ostream& out, std::ostream& err)
    : session_(session), out_(out), err_(err), reader_(session.engine()) {
  addBuiltins();
  for (const char* later : {"autopilot", "tracker", "crash", "ads", "consent", "screenshot"})
    addCommand(later, [](const std::vector<Token>&) { return std::string("not available in this build"); });
}

void Console::addCommand(const std::string& name, Command command, Arity arity) {
  commands_[name] = {std::move(command), arity};
}

void Console::print(const std::string& line) { out_ << line << std::endl; }

bool Console::step() {
  Engine& engine = session_.engine();
  if (beforeFrame_) beforeFrame_();
  engine.frame(kFrameTime);
  if (afterFrame_) afterFrame_();
  for (const std::string& key : keysToRelease_) engine.input().releaseKey(key);
  keysToRelease_.clear();
  if (engine.application().quitRequested()) quit_ = true;
  return !quit_;
}

bool Console::stepFrames(int count) {
  for (int i = 0; i < count; ++i)
    if (!step()) return false;
  return true;
}

int Console::run(std::istream& script) {
  std::string line;
  int number = 0;
  while (!quit_ && std::getline(script, line)) {
    ++number;
    std::string error;
    std::vector<Token> tokens = tokenize(line, error);
    if (error.empty() && (tokens.empty() || (!tokens[0].quoted && tokens[0].text.front() == '#'))) continue;
    if (error.empty()) error = execute(tokens);
    if (!error.empty()) {
      err_ << "line " << number << ": " << (tokens.empty() ? line : tokens[0].text) << ": " << error << std::endl;
      return 1;
    }
    // A quit asked for between frames ends the run after one more frame.
    if (!quit_ && session_.engine().application().quitRequested()) step();
  }
  return 0;
}

std::string Console::execute(const std::vector<Token>& tokens) {
  if (tokens[0].text.empty()) return "empty command";
  auto it = commands_.find(tokens[0].text);
  if (it == commands_.end()) return "unknown command";
  std::vector<Token> args(tokens.begin() + 1, tokens.end());
  const Arity& arity = it->second.arity;
  if (args.size() < arity.least)
    return "needs " + std::string(arity.least == arity.most ? "" : "at least ") + std::to_string(arity.least) +
           " argument" + (arity.least == 1 ? "" : "s");
  if (args.size() > arity.most)
    return "too many arguments (" + (arity.most == 0 ? std::string("takes none") : "at most " + std::to_string(arity.most)) + ")";
  return it->second.run(args);
}

void Console::addBuiltins() {
  Engine& engine = session_.engine();
  const Arity one{1, 1};
  const Arity none{0, 0};

  addCommand("frames", [this](const std::vector<Token>& a) -> std::string {
    long long n = 0;
    if (std::string why = NumberArgs::frameCount(a[0].text, n); !why.empty()) return why;
    stepFrames(static_cast<int>(n));
    return "";
  }, one);
  addCommand("wait", [this](const std::vector<Token>& a) -> std::string {
    double s = 0;
    if (std::string why = NumberArgs::seconds(a[0].text, s); !why.empty()) return why;
    stepFrames(framesFor(s));
    return "";
  }, one);
  addCommand("until", [this](const std::vector<Token>& a) -> std::string {
    std::vector<Token> expression = a;
    double limit = 60;
    if (a.size() >= 2 && a[a.size() - 2].text == "within") {
      if (std::string why = NumberArgs::seconds(a.back().text, limit); !why.empty()) return why;
      expression.resize(a.size() - 2);
    }
    int frames = framesFor(limit);
    for (int i = 0;; ++i) {
      bool holds = false;
      if (std::string error = evaluate(expression, holds); !error.empty()) return error;
      if (holds) return "";
      if (i >= frames) return "not true within " + formatNumber(limit) + " s";
      if (!step()) return "";
    }
  }, {1, Arity::kAny});
  addCommand("tap", [this](const std::vector<Token>& a) -> std::string {
    if (a[0].text.empty()) return "tap needs a handler or a path";
    if (screenCovered_ && screenCovered_()) return "the screen is covered by a full-screen ad or form";
    return a[0].text.front() == '/' ? tapPath(a[0].text) : tap(a[0].text);
  }, one);
  addCommand("call", [this](const std::vector<Token>& a) -> std::string {
    std::string error;
    auto fn = reader_.handler(a[0].text, error);
    if (!fn) return error;
    fn();
    return "";
  }, one);
  auto hold = [this](bool down) {
    return [this, down](const std::vector<Token>& a) -> std::string {
      ReadResult r = reader_.read(a[0].text);
      if (!r.error.empty()) return r.error;
      GameObject* object = nullptr;
      if (auto* o = std::get_if<GameObject*>(&r.value)) object = *o;
      if (auto* c = std::get_if<Component*>(&r.value); c && *c) object = &(*c)->gameObject();
      Button* button = object ? object->getComponent<Button>() : nullptr;
      if (!button) return "no button at " + a[0].text;
      button->pressed = down;
      return "";
    };
  };
  addCommand("press", hold(true), one);
  addCommand("release", hold(false), one);
  addCommand("slide", [this](const std::vector<Token>& a) -> std::string {
    double v = 0;
    if (std::string why = NumberArgs::value(a[1].text, v); !why.empty()) return why;
    ReadResult r = reader_.read(a[0].text);
    if (!r.error.empty()) return r.error;
    auto* c = std::get_if<Component*>(&r.value);
    Slider* slider = c ? dynamic_cast<Slider*>(*c) : nullptr;
    if (auto* o = std::get_if<GameObject*>(&r.value); o && *o) slider = (*o)->getComponent<Slider>();
    if (!slider) return "no slider at " + a[0].text;
    slider->setValue(static_cast<float>(v));
    return "";
  }, {2, 2});
  addCommand("swipe", [this](const std::vector<Token>& a) -> std::string {
    double v[5] = {0, 0, 0, 0, 0.2};
    for (size_t i = 0; i < a.size(); ++i)
      if (std::string why = i == 4 ? NumberArgs::seconds(a[i].text, v[i]) : NumberArgs::value(a[i].text, v[i]);
          !why.empty())
        return why;
    int n = std::max(1, framesFor(v[4]));
    std::vector<std::vector<Touch>> frames;
    Vec2 from{float(v[0]), float(v[1])}, to{float(v[2]), float(v[3])}, last = from;
    for (int i = 0; i <= n; ++i) {
      float t = float(i) / float(n);
      Vec2 p = from + (to - from) * t;
      TouchPhase phase = i == 0 ? TouchPhase::Began : (i == n ? TouchPhase::Ended : TouchPhase::Moved);
      frames.push_back({Touch{0, phase, p, p - last}});
      last = p;
    }
    return playTouches(frames);
  }, {4, 5});
  addCommand("pinch", [this](const std::vector<Token>& a) -> std::string {
    double v[3] = {0, 0, 0.2};
    for (size_t i = 0; i < a.size(); ++i)
      if (std::string why = i == 2 ? NumberArgs::seconds(a[i].text, v[i]) : NumberArgs::value(a[i].text, v[i]);
          !why.empty())
        return why;
    int n = std::max(1, framesFor(v[2]));
    std::vector<std::vector<Touch>> frames;
    Vec2 centre{Widget::kCanvasWidth / 2, Widget::kCanvasHeight / 2};
    float lastHalf = float(v[0]) / 2;
    for (int i = 0; i <= n; ++i) {
      float half = float(v[0] + (v[1] - v[0]) * i / n) / 2;
      TouchPhase phase = i == 0 ? TouchPhase::Began : (i == n ? TouchPhase::Ended : TouchPhase::Moved);
      frames.push_back({Touch{0, phase, {centre.x - half, centre.y}, {-(half - lastHalf), 0}},
                        Touch{1, phase, {centre.x + half, centre.y}, {half - lastHalf, 0}}});
      lastHalf = half;
    }
    return playTouches(frames);
  }, {2, 3});
  addCommand("tilt", [&engine](const std::vector<Token>& a) -> std::string {
    double x = 0;
    if (std::string why = NumberArgs::value(a[0].text, x); !why.empty()) return why;
    engine.input().tilt = std::clamp(static_cast<float>(x), -1.0f, 1.0f);
    return "";
  }, one);
  addCommand("key", [this, &engine](const std::vector<Token>& a) -> std::string {
    static const std::vector<std::string> known{"escape", "left", "right", "up", "down", "space", "c", "p"};
    if (std::find(known.begin(), known.end(), a[0].text) == known.end()) return "unknown key";
    engine.input().pressKey(a[0].text);
    keysToRelease_.push_back(a[0].text);
    return "";
  }, one);
  addCommand("background", [&engine](const std::vector<Token>&) -> std::string {
    engine.setApplicationPaused(true);
    return "";
  }, none);
  addCommand("foreground", [&engine](const std::vector<Token>&) -> std::string {
    engine.setApplicationPaused(false);
    return "";
  }, none);
  addCommand("clock", [&engine](const std::vector<Token>& a) -> std::string {
    double seconds = 0;
    if (!parseDuration(a[0].text, seconds)) return "bad duration (like +30h, -1h, +90m)";
    engine.clock().moveBy(seconds);
    return "";
  }, one);
  addCommand("pref", [this](const std::vector<Token>& a) -> std::string {
    if (!a.empty() && a[0].text == "set") return prefSet(a);
    if (a.size() == 2 && a[0].text == "delete") {
      if (a[1].text.empty()) return "the key must not be empty";
      session_.store().deleteKey(a[1].text);
      return "";
    }
    return "use pref set KEY int|float|string VALUE or pref delete KEY";
  }, {1, 4});
  addCommand("expect", [this](const std::vector<Token>& a) -> std::string {
    bool holds = false;
    if (std::string error = evaluate(a, holds); !error.empty()) return error;
    return holds ? "" : "not true: " + join(a, 0);
  }, {1, Arity::kAny});
  addCommand("print", [this](const std::vector<Token>& a) { return printCommand(a); }, {1, 2});
  addCommand("log", [&engine](const std::vector<Token>& a) -> std::string {
    if (a[0].text != "clear") return "use log clear";
    engine.log().clear();
    return "";
  }, one);
  addCommand("quit", [this](const std::vector<Token>&) -> std::string {
    quit_ = true;
    return "";
  }, none);
}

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

std::string Console::playTouches(const std::vector<std::vector<Touch>>& frames) {
  Input& input = session_.engine().input();
  for (const auto& touches : frames) {
    input.touches = touches;
    bool running = step();
    if (!running) break;
  }
  input.touches.clear();
  return "";
}

std::string Console::prefSet(const std::vector<Token>& a) {
  if (a.size() != 4) return "use pref set KEY int|float|string VALUE";
  SaveStore& store = session_.store();
  const std::string& key = a[1].text;
  const std::string& type = a[2].text;
  if (key.empty()) return "the key must not be empty";
  if (type == "int") {
    long long v = 0;
    if (!NumberArgs::parseInt(a[3].text, v) || v < INT32_MIN || v > INT32_MAX) return "bad number";
    store.setInt(key, static_cast<int32_t>(v));
  } else if (type == "float") {
    double v = 0;
    if (!NumberArgs::parseDouble(a[3].text, v) || std::fabs(v) > std::numeric_limits<float>::max()) return "bad number";
    store.setFloat(key, static_cast<float>(v));
  } else if (type == "string") {
    store.setString(key, a[3].text);
  } else {
    return "type must be int, float or string";
  }
  return "";
}

}  // namespace ot
