#include "platform/engine/local_clock.h"

#include <algorithm>
#include <cmath>
#include <ctime>

namespace ot {
namespace {

// Sums of 1/60 s frames land a hair below whole seconds; this keeps 60 frames one second.
constexpr double frameSumTolerance = 1e-6;

}  // namespace

LocalClock::LocalClock(LocalDateTime start)
    : startSerial_(std::clamp<int64_t>(toSerialSeconds(start), 0, latestSerialSeconds)) {}

LocalDateTime LocalClock::systemNow() {
  const std::time_t seconds = std::time(nullptr);
  std::tm local{};
  if (localtime_r(&seconds, &local) == nullptr) return fromSerialSeconds(0);
  // A leap second (tm_sec 60) is folded into the second before it.
  return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
          local.tm_hour,        local.tm_min,     std::min(local.tm_sec, 59)};
}

void LocalClock::advance(double seconds) {
  if (seconds > 0.0) shift(seconds);
}

void LocalClock::moveBy(double seconds) {
  if (std::isfinite(seconds)) shift(seconds);
}

// Clamping the offset keeps the sum in range and lets a clock pinned at an end move back
// at once.
void LocalClock::shift(double seconds) {
  const double earliest = -static_cast<double>(startSerial_);
  const double latest = static_cast<double>(latestSerialSeconds - startSerial_);
  elapsed_ = std::clamp(elapsed_ + seconds, earliest, latest);
}

LocalDateTime LocalClock::now() const {
  const auto wholeSeconds = static_cast<int64_t>(std::floor(elapsed_ + frameSumTolerance));
  return fromSerialSeconds(startSerial_ + wholeSeconds);
}

}  // namespace ot
