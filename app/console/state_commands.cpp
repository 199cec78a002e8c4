/*
 * Registers the console commands that read, change or check game state, and holds the code behind
 * `save` and `pref set`. Each command is a lambda over the argument tokens. It returns an empty
 * string on success and otherwise the text of the failure, while normal output goes through print.
 * Save-store work goes through the session's store, and the log commands use the session's engine.
 */
#include <cmath>
#include <cstdint>
#include <limits>

#include "app/console/console.h"
#include "app/console/number_args.h"
#include "app/game_session.h"
#include "platform/store/progress_code.h"

namespace ot {

namespace {

std::string join(const std::vector<Token>& tokens, size_t from) {
  std::string out;
  // The blank goes before each token but the first one taken, so the tokens scene and Menu give
  // "scene Menu". Quotes around a token are not put back.
  for (size_t i = from; i < tokens.size(); ++i) out += (i > from ? " " : "") + tokens[i].text;
  return out;
}

}  // namespace

// The save store, expectations, printed values, the kept log and this list itself.
void Console::addStateCommands() {
  Engine& engine = session_.engine();
  auto pref = [this](const std::vector<Token>& a) -> std::string {
    // A `set` with the wrong number of arguments still goes to prefSet, which answers with its own
    // usage line.
    if (!a.empty() && a[0].text == "set") return prefSet(a);
    if (a.size() == 2 && a[0].text == "delete") {
      if (a[1].text.empty()) return "the key must not be empty";
      session_.store().deleteKey(a[1].text);
      return "";
    }
    return "use pref set KEY int|float|string VALUE or pref delete KEY";
  };
  auto expect = [this](const std::vector<Token>& a) -> std::string {
    bool holds = false;
    bool unresolved = false;
    // An error from evaluate comes before the truth value. Unlike `until`, this command fails at
    // once on an address that does not resolve.
    if (std::string error = evaluate(a, holds, unresolved); !error.empty()) return error;
    return holds ? "" : "not true: " + join(a, 0);
  };
  auto printValues = [this](const std::vector<Token>& a) { return printCommand(a); };
  auto log = [&engine](const std::vector<Token>& a) -> std::string {
    // a[0] is read without a size check, so this relies on the arity {1, 1} the command is
    // registered with.
    if (a[0].text != "clear") return "use log clear";
    engine.log().clear();
    return "";
  };
  auto save = [this](const std::vector<Token>& a) { return saveCommand(a); };
  auto help = [this](const std::vector<Token>&) -> std::string {
    // The list is read when help runs, not when it is registered, so commands added after this one
    // are covered too.
    for (const std::string& line : commands_.helpLines()) print(line);
    return "";
  };

  // clang-format off
  addCommand({"pref", {{"set KEY int|float|string VALUE", "write a save-store key"},
                       {"delete KEY", "remove a key"}},
              {1, 4}, pref});
  addCommand({"expect", {{"EXPR", "fail unless EXPR holds: pref KEY OP VALUE, pref KEY absent|present, ADDRESS OP "
                                  "VALUE, ADDRESS, not ADDRESS, scene NAME, log \"TEXT\", no log \"TEXT\"; OP one of "
                                  "== != < <= > >= ~="}},
              {1, Arity::kAny}, expect});
  addCommand({"print", {{"pref KEY", "write a save-store value (or absent) to standard output"},
                        {"ADDRESS", "write the value at ADDRESS"},
                        {"prefs", "write every save-store key with its type and value, one per line"},
                        {"tree", "write the loaded scenes' objects with their components"},
                        {"log", "write the kept log lines"},
                        {"state", "write every cross-scene field"}},
              {1, 2}, printValues});
  addCommand({"log", {{"clear", "forget the kept log lines"}}, {1, 1}, log});
  addCommand({"save", {{"export", "print the whole save as one progress code (one line)"},
                       {"import CODE", "replace the save with the one in CODE (a snapshot of the old one is kept); "
                                       "a damaged or foreign code fails the command and changes nothing"}},
              {1, 2}, save});
  addCommand({"help", {{"", "list every command with its arguments and a one-line description"}}, {0, 0}, help});
  // clang-format on
}

std::string Console::saveCommand(const std::vector<Token>& a) {
  SaveStore& store = session_.store();
  if (a.size() == 1 && a[0].text == "export") {
    print(ProgressCode::write(store.entries()));
    return "";
  }
  if (a.size() != 2 || a[0].text != "import") return "use save export or save import CODE";
  ProgressCode::Read read = ProgressCode::read(a[1].text);
  // The code is decoded completely before the store is touched, so a code that does not read
  // leaves the current save as it was.
  if (!read.ok()) return ProgressCode::describe(read.problem);
  store.replaceWith(read.entries);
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
    // The number is read wider than it is stored, so 2147483648 is refused here instead of
    // changing its value in the cast to int32_t.
    if (!NumberArgs::parseInt(a[3].text, v) || v < INT32_MIN || v > INT32_MAX) return "bad number";
    store.setInt(key, static_cast<int32_t>(v));
  } else if (type == "float") {
    double v = 0;
    // Checked as a double first: 1e39 is a valid double but lies beyond float, and converting it
    // would be undefined.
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
