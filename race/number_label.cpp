#include "race/number_label.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "platform/engine/text.h"

namespace ot {

NumberLabel::NumberLabel(const char* pattern, int decimals)
    : pattern_(pattern), scale_(std::pow(10.0, decimals)), plainWhole_(std::strcmp(pattern, "%.0f") == 0) {}

void NumberLabel::show(Text& label, double value) {
  if (shown_ && label.text == text_ && showsSameAs(value)) return;
  char buffer[48];
  if (!writeWhole(buffer, sizeof buffer, value)) std::snprintf(buffer, sizeof buffer, pattern_, value);
  text_ = buffer;
  value_ = value;
  shown_ = true;
  label.text = text_;
}

// A score grows past a whole number nearly every frame; printing a whole number as an
// integer gives printf's "%.0f" digits without its float machinery. Negative zero ("-0")
// and numbers too large to be held exactly are left to printf.
bool NumberLabel::writeWhole(char* buffer, size_t size, double value) const {
  constexpr double kExactLimit = 1e15;
  if (!plainWhole_ || value != std::floor(value) || std::fabs(value) >= kExactLimit ||
      (value == 0 && std::signbit(value)))
    return false;
  auto [end, error] = std::to_chars(buffer, buffer + size - 1, static_cast<long long>(value));
  if (error != std::errc{}) return false;
  *end = '\0';
  return true;
}

// Both values lie well inside the rounding interval of the same last digit (the margin
// dwarfs any error of the scaling), with the same sign, so printf gives the same text.
bool NumberLabel::showsSameAs(double value) const {
  constexpr double kMargin = 0.49;
  double before = value_ * scale_, now = value * scale_;
  double digit = std::round(before);
  return std::round(now) == digit && std::fabs(before - digit) < kMargin && std::fabs(now - digit) < kMargin &&
         std::signbit(before) == std::signbit(now);
}

}  // namespace ot
