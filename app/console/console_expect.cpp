/*
 * Works out whether one script condition holds at this moment. The first token, unless quoted,
 * selects a saved preference, the active scene's name or the log; anything else is read as an
 * address. The answer goes to holds, while the returned text only says why the condition could not
 * be evaluated, so a condition that is merely false returns an empty string.
 */
#include "app/console/console.h"
#include "app/console/value_text.h"
#include "app/game_session.h"

namespace ot {

namespace {

// Reads the key by its stored type; a key without one is read as an Int.
InspectValue prefValue(SaveStore& store, const std::string& key) {
  switch (store.typeOf(key).value_or(PrefType::Int)) {
    case PrefType::Int: return static_cast<int64_t>(store.getInt(key));
    case PrefType::Float: return static_cast<double>(store.getFloat(key));
    case PrefType::String: return store.getString(key);
  }
  return {};
}

}  // namespace

// The expressions of `expect` and `until`.
std::string Console::evaluate(const std::vector<Token>& e, bool& holds, bool& unresolved) {
  if (e.empty()) return "missing expression";
  Engine& engine = session_.engine();
  const std::string& head = e[0].text;
  if (!e[0].quoted && head == "pref") {
    if (e.size() < 3) return "use pref KEY OP VALUE, pref KEY absent or pref KEY present";
    SaveStore& store = session_.store();
    if (e[2].text == "absent" || e[2].text == "present") {
      // Comparing the two truths serves both words: for a missing key, `absent` gives false ==
      // false, which holds.
      holds = store.hasKey(e[1].text) == (e[2].text == "present");
      return "";
    }
    std::string error;
    std::vector<Token> value(e.begin() + 3, e.end());
    if (!compareValue(prefValue(store, e[1].text), e[2].text, value, holds, error)) return error;
    return "";
  }
  if (!e[0].quoted && head == "scene") {
    std::string name;
    for (size_t i = 1; i < e.size(); ++i) name += (i > 1 ? " " : "") + e[i].text;
    Scene* active = engine.scenes().activeScene();
    holds = active && active->name() == name;
    return "";
  }
  if (!e[0].quoted && (head == "log" || (head == "no" && e.size() > 1 && e[1].text == "log"))) {
    bool negated = head == "no";
    size_t at = negated ? 2 : 1;
    if (e.size() != at + 1) return "use log \"TEXT\" or no log \"TEXT\"";
    // With `no log`, text that is not found gives false != true, which holds.
    holds = engine.log().contains(e[at].text) != negated;
    return "";
  }
  bool negated = !e[0].quoted && head == "not";
  size_t at = negated ? 1 : 0;
  if (e.size() <= at) return "missing address";
  ReadResult r = reader_.read(e[at].text);
  // Copied before the error return, so the caller can tell an address that may resolve later from
  // a malformed one.
  unresolved = r.unresolved;
  if (!r.error.empty()) return r.error;
  if (e.size() == at + 1) {
    holds = truthOf(r.value) != negated;
    return "";
  }
  if (negated) return "not takes a bare address";
  std::string error;
  std::vector<Token> value(e.begin() + 2, e.end());
  if (!compareValue(r.value, e[1].text, value, holds, error)) return error;
  return "";
}

}  // namespace ot
