/*
 * Turns positions into whole-number samples and packs a list of them without loss. Each channel is
 * expected to move as it did in the step before, and only the error of that guess is stored;
 * decodeTrack() sums the errors twice to get the values back. Both sides start from zero position
 * and zero step, so a track can only be read from its beginning. TrackEncoder holds steady steps
 * back in steadyRun_ until another kind of step arrives, the run is full or bytes() is called.
 */
#include "daily/run_track.h"

#include <array>
#include <cmath>
#include <limits>

namespace ot::daily {

namespace {

constexpr float kUnitsPerMetre = 100;
constexpr float kUnitsPerDegree = 10;
// Values are kept well inside 32 bits, so the change of a change never overflows either.
constexpr int64_t kLimit = std::numeric_limits<int32_t>::max() / 4;

// A token byte: below kSmallSteps one step whose four changes are each -1, 0 or +1 (base
// three digits); from there to kFullStep a run of steady steps; kFullStep one step written
// out in full as four variable-length numbers.
constexpr int kSmallSteps = 81;
constexpr int kFullStep = 255;
constexpr int kShortestRun = 2;
// Tokens 81 to 254 stand for runs of 2 to 175 steps: 255 - 81 - 1 + 2 = 175.
constexpr int kLongestRun = kFullStep - kSmallSteps - 1 + kShortestRun;

// 1.234 m at 100 units becomes 123. NaN and infinity become 0, since clamp() would let NaN through
// to the integer cast.
int32_t quantised(float value, float units) {
  double scaled = std::round(static_cast<double>(value) * units);
  if (!std::isfinite(scaled)) return 0;
  auto bound = static_cast<double>(kLimit);
  return static_cast<int32_t>(std::clamp(scaled, -bound, bound));
}

using Channels = std::array<int64_t, 4>;

// The order x, y, z, heading is part of the packed format. Widening to 64 bits lets the
// differences be taken without overflow.
Channels channels(const TrackSample& s) { return {s.x, s.y, s.z, s.heading}; }

TrackSample fromChannels(const Channels& c) {
  return {static_cast<int32_t>(c[0]), static_cast<int32_t>(c[1]), static_cast<int32_t>(c[2]),
          static_cast<int32_t>(c[3])};
}

// Zigzag keeps small negative numbers short: 0, -1, 1, -2 become 0, 1, 2, 3. The result goes out
// seven bits a byte, lowest first, the top bit meaning that more follow: 100 becomes 200, written
// C8 01.
void putVarint(std::string& out, int64_t value) {
  uint64_t zigzag = (static_cast<uint64_t>(value) << 1) ^ static_cast<uint64_t>(value >> 63);
  while (zigzag >= 0x80) {
    out.push_back(static_cast<char>(zigzag | 0x80));
    zigzag >>= 7;
  }
  out.push_back(static_cast<char>(zigzag));
}

std::optional<int64_t> takeVarint(const std::string& in, size_t& at) {
  uint64_t zigzag = 0;
  // Ten bytes at most; a number that has still not ended by then is refused, as is one cut off by
  // the end of the input.
  for (int shift = 0; shift < 64; shift += 7) {
    if (at >= in.size()) return std::nullopt;
    auto byte = static_cast<uint8_t>(in[at++]);
    zigzag |= static_cast<uint64_t>(byte & 0x7f) << shift;
    if (!(byte & 0x80)) return static_cast<int64_t>(zigzag >> 1) ^ -static_cast<int64_t>(zigzag & 1);
  }
  return std::nullopt;
}

// Nothing outside what quantise() can write: values within the limit, steps between two of
// them within twice the limit.
bool inRange(const Channels& c, int64_t limit) {
  for (int64_t v : c)
    if (v < -limit || v > limit) return false;
  return true;
}

}  // namespace

TrackSample quantise(Vec3 position, float headingDegrees) {
  return {quantised(position.x, kUnitsPerMetre), quantised(position.y, kUnitsPerMetre),
          quantised(position.z, kUnitsPerMetre), quantised(headingDegrees, kUnitsPerDegree)};
}

Vec3 positionOf(const TrackSample& s) {
  return {static_cast<float>(s.x) / kUnitsPerMetre, static_cast<float>(s.y) / kUnitsPerMetre,
          static_cast<float>(s.z) / kUnitsPerMetre};
}

float headingOf(const TrackSample& s) { return static_cast<float>(s.heading) / kUnitsPerDegree; }

void TrackEncoder::add(const TrackSample& sample) {
  Channels now = channels(sample), last = channels(last_), step = channels(step_);
  Channels change{};
  bool small = true, steady = true;
  for (size_t i = 0; i < now.size(); ++i) {
    int64_t delta = now[i] - last[i];
    // With z at 1000, 1050 and 1101 the deltas are 50 and 51, so the third sample stores a change
    // of 1.
    change[i] = delta - step[i];
    step[i] = delta;
    small = small && change[i] >= -1 && change[i] <= 1;
    steady = steady && change[i] == 0;
  }
  last_ = sample;
  step_ = fromChannels(step);
  ++count_;
  if (steady) {
    if (++steadyRun_ < kLongestRun) return;
    flushRun(bytes_);
    steadyRun_ = 0;
    return;
  }
  // The held-back run goes out before this step's token, or the steps would decode in the wrong
  // order.
  flushRun(bytes_);
  steadyRun_ = 0;
  if (small) {
    int token = 0;
    // The heading is the highest digit, so the decoder gets x first from token % 3. Changes of 1,
    // 0, 0, -1 are the digits 2, 1, 1, 0 and give 2 + 3 + 9 + 0 = 14.
    for (size_t i = change.size(); i-- > 0;) token = token * 3 + static_cast<int>(change[i] + 1);
    bytes_.push_back(static_cast<char>(token));
    return;
  }
  bytes_.push_back(static_cast<char>(kFullStep));
  for (int64_t c : change) putVarint(bytes_, c);
}

// Leaves steadyRun_ alone so that bytes() can close the run in a copy while recording goes on;
// add() resets the count itself.
void TrackEncoder::flushRun(std::string& out) const {
  if (steadyRun_ == 0) return;
  // A single steady step is the small token 40, whose four digits are all 1. A run of 10 becomes
  // 81 + 10 - 2 = 89.
  if (steadyRun_ == 1)
    out.push_back(static_cast<char>((kSmallSteps - 1) / 2));  // four changes of 0
  else
    out.push_back(static_cast<char>(kSmallSteps + steadyRun_ - kShortestRun));
}

std::string TrackEncoder::bytes() const {
  std::string out = bytes_;
  flushRun(out);
  return out;
}

std::optional<std::vector<TrackSample>> decodeTrack(const std::string& bytes, size_t count) {
  std::vector<TrackSample> samples;
  // Limited by what the bytes could hold at best, so a large count beside few bytes reserves
  // little memory.
  samples.reserve(std::min(count, bytes.size() * static_cast<size_t>(kLongestRun)));
  Channels last{}, step{};
  auto apply = [&](const Channels& change) {
    for (size_t i = 0; i < last.size(); ++i) {
      step[i] += change[i];
      last[i] += step[i];
    }
    if (!inRange(last, kLimit) || !inRange(step, 2 * kLimit)) return false;
    samples.push_back(fromChannels(last));
    return true;
  };
  size_t at = 0;
  while (at < bytes.size()) {
    int token = static_cast<uint8_t>(bytes[at++]);
    if (token < kSmallSteps) {
      Channels change{};
      for (int64_t& c : change) {
        c = token % 3 - 1;
        token /= 3;
      }
      if (!apply(change)) return std::nullopt;
    } else if (token < kFullStep) {
      for (int run = token - kSmallSteps + kShortestRun; run > 0; --run)
        if (samples.size() >= count || !apply({})) return std::nullopt;
    } else {
      Channels change{};
      for (int64_t& c : change) {
        std::optional<int64_t> value = takeVarint(bytes, at);
        // The bound keeps the sums in apply() far from 64-bit overflow until its own range check
        // runs.
        if (!value || *value < -(int64_t{1} << 40) || *value > (int64_t{1} << 40)) return std::nullopt;
        c = *value;
      }
      if (!apply(change)) return std::nullopt;
    }
    if (samples.size() > count) return std::nullopt;
  }
  if (samples.size() != count) return std::nullopt;
  return samples;
}

}  // namespace ot::daily
