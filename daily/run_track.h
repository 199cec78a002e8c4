#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/math.h"

namespace ot::daily {

// One physics step of a recorded car: position in centimetres, heading in tenths of a
// degree. Recording and replay both go through these whole numbers, so a replay lands on
// exactly the recorded values.
struct TrackSample {
  int32_t x = 0, y = 0, z = 0, heading = 0;
  friend bool operator==(const TrackSample&, const TrackSample&) = default;
};

TrackSample quantise(Vec3 position, float headingDegrees);
Vec3 positionOf(const TrackSample& sample);
float headingOf(const TrackSample& sample);

// Packs samples as the change of their change from step to step: a car on its way moves
// by almost the same amount each step, so most steps fit one byte and steady stretches
// (a car standing, cruising straight) a byte for many steps.
class TrackEncoder {
 public:
  void add(const TrackSample& sample);
  // The bytes so far, with any open run of steady steps closed.
  std::string bytes() const;
  size_t sampleCount() const { return count_; }

 private:
  void flushRun(std::string& out) const;

  std::string bytes_;
  TrackSample last_{}, step_{};
  size_t count_ = 0;
  int steadyRun_ = 0;
};

// Nullopt unless `bytes` holds exactly `count` samples; never reads past its end.
std::optional<std::vector<TrackSample>> decodeTrack(const std::string& bytes, size_t count);

}  // namespace ot::daily
