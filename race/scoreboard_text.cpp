#include "race/scoreboard_text.h"

#include <cmath>
#include <cstdio>

namespace ot {

namespace {

// Enough digits that the expansion of any float is exact; the rounding decision needs them.
constexpr int kExactDigits = 160;

// Adds one to the last digit of a decimal string, carrying left; may grow it by a digit.
void roundUp(std::string& digits) {
  for (size_t i = digits.size(); i-- > 0;) {
    if (digits[i] == '.') continue;
    if (digits[i] != '9') {
      ++digits[i];
      return;
    }
    digits[i] = '0';
  }
  digits.insert(digits.begin(), '1');
}

}  // namespace

std::string fixedText(double value, int decimals) {
  if (!std::isfinite(value)) return std::isnan(value) ? "NaN" : (value > 0 ? "Infinity" : "-Infinity");
  char exact[512];
  std::snprintf(exact, sizeof exact, "%.*f", kExactDigits, std::fabs(value));
  std::string text(exact);
  const size_t point = text.find('.');
  const bool roundsAway = text[point + 1 + static_cast<size_t>(decimals)] >= '5';
  text.resize(decimals > 0 ? point + 1 + static_cast<size_t>(decimals) : point);
  if (roundsAway) roundUp(text);
  const bool zero = text.find_first_not_of("0.") == std::string::npos;
  return (value < 0 && !zero) ? "-" + text : text;
}

std::string generalText(float value) {
  char text[64];
  std::snprintf(text, sizeof text, "%.7G", static_cast<double>(value));
  return text;
}

}  // namespace ot
