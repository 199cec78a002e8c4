#pragma once
#include <cstdint>

namespace ot {

// Seeded generator with its own arithmetic, so a seed gives the same traffic and scenery
// with every compiler and standard library. The seed goes through a mixing function before
// it fills the state, so neighbouring seeds (1, 2, 3 …) start far apart and give unrelated
// sequences rather than one sequence shifted by a few draws.
class Random {
 public:
  explicit Random(uint64_t seed = 1) { reseed(seed); }
  void reseed(uint64_t seed) {
    uint64_t mixer = mix(seed);
    for (uint64_t& word : state_) word = mix(mixer += kGolden);
  }

  uint64_t next() {
    const uint64_t result = rotateLeft(state_[1] * 5, 7) * 9;
    const uint64_t shifted = state_[1] << 17;
    state_[2] ^= state_[0];
    state_[3] ^= state_[1];
    state_[1] ^= state_[2];
    state_[0] ^= state_[3];
    state_[2] ^= shifted;
    state_[3] = rotateLeft(state_[3], 45);
    return result;
  }
  // Whole number in [minInclusive, maxExclusive).
  int range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    uint64_t span = static_cast<uint64_t>(maxExclusive - minInclusive);
    return minInclusive + static_cast<int>(next() % span);
  }
  // Float in [0, 1).
  float value() { return static_cast<float>(next() >> 40) / static_cast<float>(1ull << 24); }
  float range(float minInclusive, float maxInclusive) { return minInclusive + (maxInclusive - minInclusive) * value(); }
  // Names the generator's current state without drawing from it: two generators with the
  // same fingerprint give the same draws from here on.
  uint64_t fingerprint() const {
    uint64_t print = 0;
    for (uint64_t word : state_) print = mix(print ^ word);
    return print;
  }

 private:
  static constexpr uint64_t kGolden = 0x9E3779B97F4A7C15ull;
  // A bijective avalanche: every input bit flips about half of the output bits.
  static uint64_t mix(uint64_t z) {
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  static uint64_t rotateLeft(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

  // Never all zero: the mixed words of four distinct inputs cannot all be zero at once.
  uint64_t state_[4] = {};
};

}  // namespace ot
