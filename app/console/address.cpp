/*
 * Turns the text by which a script names a game value or handler into a value read from the
 * running game or a function to call. parseAddress splits the text into an Address, taking a
 * leading slash as an object path and anything else as a class member. AddressReader looks that
 * Address up in the scenes anew on each call and keeps no component pointers in between;
 * readProperty then takes a named property off the object or component found. Handlers follow the
 * same route but end in a function carrying its own copy of the arguments. Failures come back as
 * error text.
 */
#include "app/console/address.h"

#include <charconv>

#include "platform/engine/button.h"
#include "platform/engine/camera.h"
#include "platform/engine/canvas_layout.h"
#include "platform/engine/engine.h"
#include "platform/engine/image.h"
#include "platform/engine/mesh_renderer.h"
#include "platform/engine/raw_image.h"
#include "platform/engine/slider.h"
#include "platform/engine/text.h"

namespace ot {

namespace {

// Cuts the argument list off the member: `Set(1, "a b")` leaves `Set` in member and gives the
// arguments `1` and `a b`. A member without a parenthesis passes through unchanged with no
// arguments, which is the case for plain fields.
bool splitArgs(std::string& member, std::vector<std::string>& args, std::string& error) {
  size_t open = member.find('(');
  if (open == std::string::npos) return true;
  if (member.back() != ')') {
    error = "bad handler call " + member;
    return false;
  }
  // The 2 leaves out both parentheses, so `Set()` gives an empty string and the loop adds no
  // argument.
  std::string inside = member.substr(open + 1, member.size() - open - 2);
  member.resize(open);
  size_t start = 0;
  // Letting start equal the size keeps the empty argument after a trailing comma: `1,` gives `1`
  // and an empty string.
  while (!inside.empty() && start <= inside.size()) {
    size_t comma = inside.find(',', start);
    std::string arg = inside.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
    while (!arg.empty() && arg.front() == ' ') arg.erase(arg.begin());
    while (!arg.empty() && arg.back() == ' ') arg.pop_back();
    // Trimming has already stopped at the quote marks, so blanks inside them survive. The length
    // check keeps a lone quote mark from counting as both ends.
    if (arg.size() >= 2 && arg.front() == '"' && arg.back() == '"') arg = arg.substr(1, arg.size() - 2);
    args.push_back(arg);
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
  return true;
}

// Reads `Name` or `Name[n]`; without brackets out.index keeps its value. An empty name returns
// false with error still empty, and parseAddress then words the message.
bool parseClass(std::string head, Address& out, std::string& error) {
  size_t bracket = head.find('[');
  if (bracket != std::string::npos) {
    if (head.back() != ']') {
      error = "bad index in " + head;
      return false;
    }
    std::string digits = head.substr(bracket + 1, head.size() - bracket - 2);
    int index = 0;
    auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), index);
    // The end check refuses digits followed by other text, such as `2x`; empty brackets already
    // fail in from_chars.
    if (ec != std::errc() || end != digits.data() + digits.size() || index < 0) {
      error = "bad index in " + head;
      return false;
    }
    out.index = index;
    head.resize(bracket);
  }
  out.className = head;
  return !head.empty();
}

// A null component fails every cast and gives no colour, so readProperty can pass one when the
// address named an object.
std::optional<Color> colorOf(Component* c) {
  if (auto* image = dynamic_cast<Image*>(c)) return image->color;
  if (auto* text = dynamic_cast<Text*>(c)) return text->color;
  if (auto* raw = dynamic_cast<RawImage*>(c)) return raw->color;
  if (auto* mesh = dynamic_cast<MeshRenderer*>(c); mesh && mesh->material) return mesh->material->color;
  return std::nullopt;
}

template <class T>
T* onObject(GameObject* object, Component* preferred) {
  if (auto* own = dynamic_cast<T*>(preferred)) return own;
  return object ? object->getComponent<T>() : nullptr;
}

InspectValue vec(Vec3 v) { return std::vector<double>{v.x, v.y, v.z}; }

// from_chars checks the range, so 2147483648 fails, and the end check refuses trailing text such
// as `12x`.
bool isInt32(const std::string& text) {
  int32_t value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  return !text.empty() && ec == std::errc() && end == text.data() + text.size();
}

// The handler runs only with the arguments it declared, so it never sees a bad one.
std::string checkHandlerArgs(const std::string& name, const std::vector<Inspector::Arg>& params,
                             const std::vector<std::string>& args) {
  // The counts must match before the loop below may index params by argument position.
  if (args.size() != params.size())
    return name + " takes " + std::to_string(params.size()) + " argument" + (params.size() == 1 ? "" : "s") + ", not " +
           std::to_string(args.size());
  for (size_t i = 0; i < args.size(); ++i)
    if (params[i] == Inspector::Arg::Int && !isInt32(args[i]))
      return name + " needs a whole number in the 32-bit range, not \"" + args[i] + "\"";
  return "";
}

}  // namespace

bool parseAddress(const std::string& text, Address& out, std::string& error) {
  if (text.empty()) {
    error = "empty address";
    return false;
  }
  if (text.front() == '/') {
    // A property is looked for only after the last slash, so dots in parent names stay in the
    // path: `/UI/v1.2/Label.text` splits into `/UI/v1.2/Label` and `text`.
    size_t lastSlash = text.rfind('/');
    size_t dot = text.find('.', lastSlash);
    out.path = text.substr(0, dot);
    if (dot != std::string::npos) out.property = text.substr(dot + 1);
    return true;
  }
  size_t firstDot = text.find('.');
  if (firstDot == std::string::npos) {
    error = "address needs Class.member: " + text;
    return false;
  }
  if (!parseClass(text.substr(0, firstDot), out, error)) {
    if (error.empty()) error = "bad address " + text;
    return false;
  }
  std::string rest = text.substr(firstDot + 1);
  size_t paren = rest.find('(');
  size_t secondDot = rest.find('.');
  // A dot starts a property only when it comes before any parenthesis. `Hud.Set(1.5)` keeps its
  // decimal point within the member, while `Hud.label.text` becomes member `label` and property
  // `text`.
  if (secondDot != std::string::npos && (paren == std::string::npos || secondDot < paren)) {
    out.member = rest.substr(0, secondDot);
    out.property = rest.substr(secondDot + 1);
  } else {
    out.member = rest;
  }
  if (out.member.empty()) {
    error = "bad address " + text;
    return false;
  }
  return splitArgs(out.member, out.args, error);
}

std::vector<Component*> AddressReader::liveComponents(const std::string& className) const {
  std::vector<Component*> found;
  for (Scene* scene : engine_.scenes().loadedScenes())
    scene->forEachObject([&](GameObject& o) {
      // Destroyed objects are passed over, so they take up no index in `Class[n]`.
      if (o.destroyed()) return;
      for (const auto& c : o.components())
        if (c->className() == className) found.push_back(c.get());
    });
  return found;
}

// The active scene wins when it and the persistent scene both have an object at this path; other
// loaded scenes are not searched.
GameObject* AddressReader::objectAtPath(const std::string& path) const {
  Scene* active = engine_.scenes().activeScene();
  GameObject* found = active ? active->findByPath(path) : nullptr;
  return found ? found : engine_.scenes().persistentScene().findByPath(path);
}

// Static fields come first because they need no live component, but only for an address without an
// index: `Class[0].x` goes straight to the component.
ReadResult AddressReader::readMember(const Address& a) const {
  if (a.index < 0)
    if (const Inspector::Getter* statics = engine_.staticFields().find(a.className, a.member))
      return {(*statics)(), ""};
  std::vector<Component*> live = liveComponents(a.className);
  if (live.empty()) return {{}, "unknown class or no live component: " + a.className};
  size_t index = a.index < 0 ? 0 : static_cast<size_t>(a.index);
  if (index >= live.size()) return {{}, "no " + a.className + "[" + std::to_string(index) + "]"};
  // The component describes its fields to a fresh Inspector, and the getter is called before that
  // Inspector goes out of scope.
  Inspector inspector;
  live[index]->inspect(inspector);
  const Inspector::Getter* getter = inspector.findField(a.member);
  if (!getter) return {{}, "unknown member " + a.className + "." + a.member};
  return {(*getter)(), ""};
}

// Text that cannot be parsed returns with unresolved false, since waiting would not change it. Any
// error from resolve counts as unresolved, even for a misspelt class, which looks the same here as
// a class with no live component yet.
ReadResult AddressReader::read(const std::string& text) const {
  Address a;
  std::string error;
  if (!parseAddress(text, a, error)) return {{}, error};
  ReadResult result = resolve(a);
  result.unresolved = !result.error.empty();
  return result;
}

ReadResult AddressReader::resolve(const Address& a) const {
  ReadResult base;
  if (!a.path.empty()) {
    GameObject* object = objectAtPath(a.path);
    if (!object) return {{}, "no object at " + a.path};
    base.value = object;
  } else {
    base = readMember(a);
    if (!base.error.empty()) return base;
  }
  if (a.property.empty()) return base;
  return readProperty(base.value, a.property);
}

// Chooses the component and checks the arguments now, and leaves only the call to the returned
// function. That function does not look the component up again, so run it while the component is
// still alive.
std::function<void()> AddressReader::handler(const std::string& text, std::string& error) const {
  Address a;
  if (!parseAddress(text, a, error)) return nullptr;
  if (!a.path.empty() || !a.property.empty()) {
    error = "not a handler: " + text;
    return nullptr;
  }
  std::vector<Component*> live = liveComponents(a.className);
  size_t index = a.index < 0 ? 0 : static_cast<size_t>(a.index);
  if (live.empty()) {
    error = "unknown class or no live component: " + a.className;
    return nullptr;
  }
  if (index >= live.size()) {
    error = "no " + a.className + "[" + std::to_string(index) + "]";
    return nullptr;
  }
  auto inspector = std::make_shared<Inspector>();
  live[index]->inspect(*inspector);
  const Inspector::HandlerEntry* entry = inspector->findHandler(a.member);
  if (!entry) {
    error = "unknown handler " + a.className + "." + a.member;
    return nullptr;
  }
  error = checkHandlerArgs(a.className + "." + a.member, entry->params, a.args);
  if (!error.empty()) return nullptr;
  // Sharing the Inspector keeps entry valid after this method returns; the arguments are copied
  // because the Address is a local.
  return [inspector, entry, args = a.args] { entry->call(args); };
}

// Properties found on any object are answered first. Those that need a certain component fall
// through to the error at the end when the object has none.
ReadResult readProperty(const InspectValue& target, const std::string& property) {
  auto* asObject = std::get_if<GameObject*>(&target);
  auto* asComponent = std::get_if<Component*>(&target);
  Component* component = asComponent ? *asComponent : nullptr;
  // A component target also yields its object; a null reference of either kind, or a plain value
  // such as a number, ends in the error below.
  GameObject* object = asObject ? *asObject : (component ? &component->gameObject() : nullptr);
  if (!object) return {{}, "no object to read ." + property + " from (null reference)"};

  if (property == "active") return {object->activeInHierarchy(), ""};
  if (property == "activeSelf") return {object->activeSelf(), ""};
  if (property == "enabled") return {component ? component->enabled() : object->activeSelf(), ""};
  if (property == "visible") return {object->activeInHierarchy() && (component ? component->enabled() : true), ""};
  if (property == "childCount") return {static_cast<int64_t>(object->childCount()), ""};
  if (property == "position") return {vec(object->transform().position()), ""};
  if (property == "euler") return {vec(object->transform().eulerAngles()), ""};
  if (property == "text") {
    // The target's own text comes before that of a child, so the address of a button can give its
    // label.
    if (auto* text = onObject<Text>(object, component)) return {text->text, ""};
    if (Text* inner = object->getComponentInChildren<Text>(true)) return {inner->text, ""};
  }
  if (property == "interactable") {
    if (auto* button = onObject<Button>(object, component)) return {button->interactable, ""};
    if (auto* slider = onObject<Slider>(object, component)) return {slider->interactable, ""};
  }
  if (property == "rect")
    if (auto* widget = onObject<Widget>(object, component)) {
      const CanvasLayout layout = CanvasLayout::of(object->engine().screen());
      UiRect r = layout.toPixels(widget->rectIn(layout));
      return {std::vector<double>{r.x, r.y, r.w, r.h}, ""};
    }
  if (property == "alpha")
    if (auto* widget = onObject<Widget>(object, component)) return {static_cast<double>(widget->alpha), ""};
  if (property == "fill")
    if (auto* image = onObject<Image>(object, component)) return {static_cast<double>(image->fillAmount), ""};
  if (property == "value")
    if (auto* slider = onObject<Slider>(object, component)) return {static_cast<double>(slider->value()), ""};
  if (property == "fov")
    if (auto* camera = onObject<Camera>(object, component)) return {static_cast<double>(camera->fieldOfView), ""};
  if (property == "color") {
    std::optional<Color> c = colorOf(component);
    // The named component has first say; after it the object's components are tried in order until
    // one has a colour.
    for (size_t i = 0; !c && i < object->components().size(); ++i) c = colorOf(object->components()[i].get());
    if (c) return {std::vector<double>{c->r, c->g, c->b, c->a}, ""};
  }
  return {{}, "no property ." + property + " on " + object->name};
}

}  // namespace ot
