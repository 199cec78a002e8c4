#pragma once
#include <string>

namespace ot {

// Numbers in script arguments, parsed whole and held to ranges that later casts to int or
// float can take: a count of frames, a span of seconds, a plain value.
struct NumberArgs {
  static constexpr long long kMaxFrames = 10'000'000;
  static constexpr double kMaxSeconds = kMaxFrames / 60.0;
  static constexpr double kMaxValue = 1e9;

  static bool parseInt(const std::string& text, long long& out);
  // Finite and not NaN.
  static bool parseDouble(const std::string& text, double& out);
  // Each gives an empty string or the reason the argument is refused.
  static std::string frameCount(const std::string& text, long long& out);
  static std::string seconds(const std::string& text, double& out);
  static std::string value(const std::string& text, double& out);
};

}  // namespace ot
