#pragma once
#include <cstdint>

namespace ot {

// Seeded generator with its own arithmetic, so a seed gives the same traffic and scenery
// with every compiler and standard library.
class Random {
 public:
  explicit Random(uint64_t seed = 1) { reseed(seed); }
  void reseed(uint64_t seed) { state_ = seed * 0x9E3779B97F4A7C15ull + 0x2545F4914F6CDD1Dull; }

  uint64_t next() {
    state_ += 0x9E3779B97F4A7C15ull;
    uint64_t z = state_;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  // Whole number in [minInclusive, maxExclusive).
  int range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    uint64_t span = static_cast<uint64_t>(maxExclusive - minInclusive);
    return minInclusive + static_cast<int>(next() % span);
  }
  // Float in [0, 1).
  float value() { return static_cast<float>(next() >> 40) / static_cast<float>(1ull << 24); }
  float range(float minInclusive, float maxInclusive) {
    return minInclusive + (maxInclusive - minInclusive) * value();
  }

 private:
  uint64_t state_ = 0;
};

}  // namespace ot
