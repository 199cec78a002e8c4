/*
 * Prints game state as text for the console's print command: preferences, the object tree, the
 * log, static fields, or a single value found by address. printCommand picks by the first word and
 * sends its lines through Console::print, so they all land in the console's output stream. An
 * error is returned to the caller and not printed here.
 */
#include <functional>

#include "app/console/console.h"
#include "app/console/value_text.h"
#include "app/game_session.h"
#include "platform/engine/inspector.h"

namespace ot {

namespace {

std::string prefValueText(SaveStore& store, const std::string& key) {
  // Mirrors the typing rule of the expectations: a key without a stored type is read as an
  // integer.
  switch (store.typeOf(key).value_or(PrefType::Int)) {
    case PrefType::Int: return std::to_string(store.getInt(key));
    case PrefType::Float: return formatNumber(store.getFloat(key));
    case PrefType::String: return store.getString(key);
  }
  return {};
}

std::string prefLine(SaveStore& store, const std::string& key) {
  switch (store.typeOf(key).value_or(PrefType::Int)) {
    case PrefType::Int: return key + " int " + prefValueText(store, key);
    case PrefType::Float: return key + " float " + prefValueText(store, key);
    // The quotes make an empty string or trailing spaces visible in the list; `print pref` shows
    // the bare value.
    case PrefType::String: return key + " string \"" + prefValueText(store, key) + "\"";
  }
  return key;
}

// Prints the object before its children, two spaces per level, so a hidden child of a root reads `
// Panel (inactive) [Image, Button]`. The mark shows the object's own switch: a child of an
// inactive parent does not get it.
void printTree(GameObject& object, int depth, const std::function<void(const std::string&)>& print) {
  std::string line(static_cast<size_t>(depth) * 2, ' ');
  line += object.name;
  if (!object.activeSelf()) line += " (inactive)";
  std::string names;
  for (const auto& c : object.components()) {
    if (!names.empty()) names += ", ";
    names += c->className();
  }
  if (!names.empty()) line += " [" + names + "]";
  print(line);
  for (size_t i = 0; i < object.childCount(); ++i) printTree(*object.child(i), depth + 1, print);
}

}  // namespace

std::string Console::printCommand(const std::vector<Token>& a) {
  if (a.empty()) return "print what?";
  SaveStore& store = session_.store();
  Engine& engine = session_.engine();
  const std::string& what = a[0].text;
  if (what == "pref") {
    if (a.size() != 2) return "use print pref KEY";
    // The key is tested first because reading a missing one would print the integer fallback as if
    // it were stored.
    print(store.hasKey(a[1].text) ? prefValueText(store, a[1].text) : "absent");
    return "";
  }
  if (what == "prefs") {
    for (const std::string& key : store.keys()) print(prefLine(store, key));
    return "";
  }
  if (what == "tree") {
    for (Scene* scene : engine.scenes().loadedScenes()) {
      print("scene " + scene->name() + " (" + std::to_string(scene->buildIndex()) + ")");
      // Roots start at depth 1, which indents them under their scene's line.
      for (const auto& root : scene->roots()) printTree(*root, 1, [this](const std::string& l) { print(l); });
    }
    return "";
  }
  if (what == "log") {
    for (const LogLine& line : engine.log().lines()) print(Log::format(line));
    return "";
  }
  if (what == "state") {
    for (const auto& [name, getter] : engine.staticFields().all()) print(name + " = " + formatValue(getter()));
    return "";
  }
  // Reached when no keyword matched. A real address starts with a slash or contains a dot, so it
  // cannot collide with the words above.
  ReadResult r = reader_.read(what);
  if (!r.error.empty()) return r.error;
  print(formatValue(r.value));
  return "";
}

}  // namespace ot
