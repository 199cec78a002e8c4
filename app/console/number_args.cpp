/*
 * Turns argument text into numbers with std::from_chars, which ignores the locale. The two parse
 * functions accept text only when the number runs to its last character, so "12x" fails. The other
 * three add a range and return the refusal text, or an empty string when out may be used.
 */
#include "app/console/number_args.h"

#include <charconv>
#include <cmath>

#include "app/console/value_text.h"

namespace ot {

bool NumberArgs::parseInt(const std::string& text, long long& out) {
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return ec == std::errc() && end == text.data() + text.size();
}

bool NumberArgs::parseDouble(const std::string& text, double& out) {
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  // from_chars also reads "inf" and "nan", so the finite check keeps them from the callers.
  return ec == std::errc() && end == text.data() + text.size() && std::isfinite(out);
}

std::string NumberArgs::frameCount(const std::string& text, long long& out) {
  if (parseInt(text, out) && out >= 0 && out <= kMaxFrames) return "";
  std::string message = "bad number: a frame count is a whole number from 0 to ";
  message += std::to_string(kMaxFrames);
  return message;
}

std::string NumberArgs::seconds(const std::string& text, double& out) {
  if (!parseDouble(text, out) || out < 0 || out > kMaxSeconds)
    return "bad number: seconds go from 0 to " + formatNumber(kMaxSeconds);
  return "";
}

std::string NumberArgs::value(const std::string& text, double& out) {
  if (!parseDouble(text, out) || std::fabs(out) > kMaxValue)
    return "bad number: a value goes from -" + formatNumber(kMaxValue) + " to " + formatNumber(kMaxValue);
  return "";
}

}  // namespace ot
