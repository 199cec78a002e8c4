#include "race/number_label.h"

#include <cmath>
#include <cstdio>

#include "platform/engine/text.h"

namespace ot {

NumberLabel::NumberLabel(const char* pattern, int decimals) : pattern_(pattern), scale_(std::pow(10.0, decimals)) {}

void NumberLabel::show(Text& label, double value) {
  if (shown_ && label.text == text_ && showsSameAs(value)) return;
  char buffer[48];
  std::snprintf(buffer, sizeof buffer, pattern_, value);
  text_ = buffer;
  value_ = value;
  shown_ = true;
  label.text = text_;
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
