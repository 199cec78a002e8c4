/*
 * Turns floating point controls into whole-number steps and packs a list of them into a byte
 * string and back. Encoder and decoder both start from a default StepInput (all zero) and carry
 * the last input along, since holds and nudges mean something only relative to it. The two must
 * therefore change together: a different starting value or bias on one side shifts every input
 * after it. The decoder checks each operation before it adds steps and gives up on the first one
 * that does not fit.
 */
#include "daily/input_track.h"

#include <algorithm>
#include <cmath>

namespace ot::daily {

namespace {

// One byte: the kind in the top two bits, a count or a change in the low six.
constexpr uint8_t kHold = 0x00;   // the last input again for 1..64 steps
constexpr uint8_t kNudge = 0x40;  // steer moved by -32..31, one step
constexpr uint8_t kFull = 0x80;   // gas, brake and steer follow, one step
constexpr uint8_t kKindMask = 0xC0;
constexpr int kLow = 0x3F;
constexpr int kNudgeBias = 32;
constexpr size_t kLongestHold = 64;

// NaN and infinities become 0 before the clamp, since lround has no defined result for them.
// Halves round away from zero: 0.5 at scale 255 is 127.5 and gives 128.
uint8_t toByte(float value, float scale) {
  return static_cast<uint8_t>(std::lround(std::clamp(std::isfinite(value) ? value : 0.0f, 0.0f, 1.0f) * scale));
}

// The low bits store the count less one, so 64 fits in six bits: 130 held steps become 0x3F, 0x3F,
// 0x01. Zero steps write nothing.
void putHolds(std::string& out, size_t steps) {
  for (; steps > 0; steps -= std::min(steps, kLongestHold))
    out.push_back(static_cast<char>(kHold | (std::min(steps, kLongestHold) - 1)));
}

void putChange(std::string& out, const StepInput& last, const StepInput& next) {
  int nudge = next.steer - last.steer;
  // The bias makes the change non-negative: steer from 10 to 5 is -5, stored as 27, giving the
  // byte 0x5B. A change of 32 no longer fits and takes the four-byte form.
  if (next.gas == last.gas && next.brake == last.brake && nudge >= -kNudgeBias && nudge < kNudgeBias) {
    out.push_back(static_cast<char>(kNudge | (nudge + kNudgeBias)));
    return;
  }
  out.push_back(static_cast<char>(kFull));
  out.push_back(static_cast<char>(next.gas));
  out.push_back(static_cast<char>(next.brake));
  out.push_back(static_cast<char>(next.steer));
}

}  // namespace

StepInput StepInput::of(float gas, float brake, float steer) {
  // Scaling by 127 keeps left and right symmetric, so -128 never arises; decodeInputs refuses it.
  float s = std::clamp(std::isfinite(steer) ? steer : 0.0f, -1.0f, 1.0f);
  return {toByte(gas, 255), toByte(brake, 255), static_cast<int8_t>(std::lround(s * 127))};
}

std::string encodeInputs(const std::vector<StepInput>& inputs) {
  std::string out;
  StepInput last;
  size_t held = 0;
  for (const StepInput& next : inputs) {
    if (next == last) {
      ++held;
      continue;
    }
    // The held steps belong before the change, so they are written first. A list that opens with
    // zero inputs starts with a hold of the default.
    putHolds(out, held);
    held = 0;
    putChange(out, last, next);
    last = next;
  }
  putHolds(out, held);
  return out;
}

std::optional<std::vector<StepInput>> decodeInputs(std::string_view bytes, size_t count) {
  std::vector<StepInput> inputs;
  // `count` comes from the recording, so the reservation is also bounded by what the bytes could
  // yield at 64 steps each.
  inputs.reserve(std::min(count, bytes.size() * kLongestHold));
  StepInput last;
  for (size_t at = 0; at < bytes.size();) {
    auto op = static_cast<uint8_t>(bytes[at++]);
    uint8_t kind = op & kKindMask;
    if (kind == kHold) {
      size_t steps = static_cast<size_t>(op & kLow) + 1;
      // The size never exceeds `count` here, so the subtraction cannot wrap.
      if (steps > count - inputs.size()) return std::nullopt;
      inputs.insert(inputs.end(), steps, last);
      continue;
    }
    if (kind == kNudge) {
      int steer = last.steer + (op & kLow) - kNudgeBias;
      if (steer < -127 || steer > 127) return std::nullopt;
      last.steer = static_cast<int8_t>(steer);
    } else if (op == kFull && at + 3 <= bytes.size()) {
      last.gas = static_cast<uint8_t>(bytes[at]);
      last.brake = static_cast<uint8_t>(bytes[at + 1]);
      auto steer = static_cast<int8_t>(bytes[at + 2]);
      if (steer < -127) return std::nullopt;
      last.steer = steer;
      at += 3;
    } else {
      return std::nullopt;
    }
    if (inputs.size() >= count) return std::nullopt;
    inputs.push_back(last);
  }
  // Too few steps are refused as well, not padded.
  if (inputs.size() != count) return std::nullopt;
  return inputs;
}

}  // namespace ot::daily
