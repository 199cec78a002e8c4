/*
 * Turns inspected values into text for printing and tests them against the tokens of an
 * expectation. The form of the expected tokens, quoted text, true or false, or numbers, decides
 * how compareValue reads the actual value. Printing and comparing both take account of values that
 * began as floats, so 0.1 prints and matches as 0.1.
 */
#include "app/console/value_text.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "platform/engine/game_object.h"

namespace ot {

namespace {

// Narrowing a double beyond the float range is undefined, so such numbers stay doubles.
bool fitsFloat(double number) { return !(std::fabs(number) > std::numeric_limits<float>::max()); }

}  // namespace

std::string formatNumber(double number) {
  char buffer[64];
  // The 0.0f only fills the variable when narrowing is ruled out; the same test below then picks
  // the double.
  float asFloat = fitsFloat(number) ? static_cast<float>(number) : 0.0f;
  // Most game values are floats: print them as the float they are, not its double widening.
  auto [end, ec] = fitsFloat(number) && static_cast<double>(asFloat) == number
                       ? std::to_chars(buffer, buffer + sizeof buffer, asFloat)
                       : std::to_chars(buffer, buffer + sizeof buffer, number);
  (void)ec;
  // The shortest form of any double is far below 64 characters, so the conversion cannot run out
  // of room.
  return std::string(buffer, end);
}

std::string formatValue(const InspectValue& value) {
  struct Visitor {
    std::string operator()(std::monostate) const { return "null"; }
    std::string operator()(bool b) const { return b ? "true" : "false"; }
    std::string operator()(int64_t i) const { return std::to_string(i); }
    std::string operator()(double d) const { return formatNumber(d); }
    std::string operator()(const std::string& s) const { return s; }
    std::string operator()(const std::vector<double>& v) const {
      std::string out;
      for (size_t i = 0; i < v.size(); ++i) out += (i ? " " : "") + formatNumber(v[i]);
      return out;
    }
    std::string operator()(GameObject* o) const { return o ? o->path() : "null"; }
    std::string operator()(Component* c) const {
      return c ? std::string(c->className()) + " on " + c->gameObject().path() : "null";
    }
  };
  return std::visit(Visitor{}, value);
}

// Null pointers count as false, and so do an empty value and a list of numbers, which reach the
// last return.
bool truthOf(const InspectValue& value) {
  if (auto* b = std::get_if<bool>(&value)) return *b;
  if (auto* o = std::get_if<GameObject*>(&value)) return *o && (*o)->activeInHierarchy();
  if (auto* c = std::get_if<Component*>(&value)) return *c && (*c)->enabled();
  if (auto* i = std::get_if<int64_t>(&value)) return *i != 0;
  if (auto* d = std::get_if<double>(&value)) return *d != 0;
  if (auto* s = std::get_if<std::string>(&value)) return !s->empty();
  return false;
}

namespace {

// Has no finite check, so "inf" and "nan" are accepted as expected values.
bool parseNumber(const std::string& text, double& out) {
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return ec == std::errc() && end == text.data() + text.size();
}

// Returns false only for an unknown operator and then leaves result alone; the outcome of the
// comparison is in result. The ~= tolerance is absolute: 1.00005 matches 1, 1.001 does not.
bool applyOrder(double a, const std::string& op, double b, bool& result) {
  if (op == "==")
    result = a == b;
  else if (op == "!=")
    result = a != b;
  else if (op == "<")
    result = a < b;
  else if (op == "<=")
    result = a <= b;
  else if (op == ">")
    result = a > b;
  else if (op == ">=")
    result = a >= b;
  else if (op == "~=")
    result = std::fabs(a - b) <= 1e-4;
  else
    return false;
  return true;
}

// A bool becomes 1 or 0, so it can be compared with a number. Text sets ok to false and is left to
// the caller.
std::vector<double> numbersOf(const InspectValue& v, bool& ok) {
  ok = true;
  if (auto* b = std::get_if<bool>(&v)) return {*b ? 1.0 : 0.0};
  if (auto* i = std::get_if<int64_t>(&v)) return {static_cast<double>(*i)};
  if (auto* d = std::get_if<double>(&v)) return {*d};
  if (auto* list = std::get_if<std::vector<double>>(&v)) return *list;
  ok = false;
  return {};
}

}  // namespace

bool compareValue(const InspectValue& actual, const std::string& op, const std::vector<Token>& expected, bool& result,
                  std::string& error) {
  if (expected.empty()) {
    error = "missing value after " + op;
    return false;
  }
  // Quotes force a text comparison: "5" needs a text value, while a bare 5 goes on to the numeric
  // path.
  if (expected.size() == 1 && expected[0].quoted) {
    const std::string* text = std::get_if<std::string>(&actual);
    if (!text) {
      error = "value is not text: " + formatValue(actual);
      return false;
    }
    if (op == "==" || op == "~=")
      result = *text == expected[0].text;
    else if (op == "!=")
      result = *text != expected[0].text;
    else {
      error = "text compares only with == and !=";
      return false;
    }
    return true;
  }
  if (expected.size() == 1 && (expected[0].text == "true" || expected[0].text == "false")) {
    bool want = expected[0].text == "true";
    // Going through truthOf lets any value be compared with true or false, so an inactive object
    // equals false.
    bool have = truthOf(actual);
    if (op == "==")
      result = have == want;
    else if (op == "!=")
      result = have != want;
    else {
      error = "true/false compare only with == and !=";
      return false;
    }
    return true;
  }
  std::vector<double> want;
  for (const Token& t : expected) {
    double n = 0;
    if (!parseNumber(t.text, n)) {
      error = "bad number " + t.text;
      return false;
    }
    want.push_back(n);
  }
  bool numeric = false;
  std::vector<double> have = numbersOf(actual, numeric);
  // Text that holds a number compares as one, so a stored "12" equals a bare 12.
  if (!numeric && std::holds_alternative<std::string>(actual)) {
    double n = 0;
    numeric = parseNumber(std::get<std::string>(actual), n);
    have = {n};
  }
  if (!numeric) {
    error = "value is not a number: " + formatValue(actual);
    return false;
  }
  // Lists are compared position by position, so a value with three numbers needs three expected
  // ones.
  if (have.size() != want.size()) {
    error = "expected " + std::to_string(want.size()) + " numbers, value has " + std::to_string(have.size());
    return false;
  }
  // Game values are floats: 0.1 in a script means the float nearest to it.
  if (std::holds_alternative<double>(actual) || std::holds_alternative<std::vector<double>>(actual))
    for (size_t i = 0; i < want.size(); ++i) {
      // Without narrowing, a float 0.1 widened to 0.10000000149011612 would differ from the double
      // 0.1. A pair with either side beyond the float range stays double. Integers skip this step,
      // as floats would merge 16777216 and 16777217.
      if (fitsFloat(want[i]) && fitsFloat(have[i])) {
        want[i] = static_cast<float>(want[i]);
        have[i] = static_cast<float>(have[i]);
      }
    }
  result = true;
  for (size_t i = 0; i < have.size(); ++i) {
    bool one = false;
    if (!applyOrder(have[i], op, want[i], one)) {
      error = "unknown operator " + op;
      return false;
    }
    // The operator must hold for every pair: 1 2 < 2 2 fails on the second.
    result = result && one;
  }
  return true;
}

}  // namespace ot
