#pragma once

#include <cstdlib>

namespace ot::test {

// Cases per probe: a few hundred by default, OT_ROBUSTNESS_SCALE times as many for a long run.
inline int robustnessCases(int byDefault) {
  const char* scale = std::getenv("OT_ROBUSTNESS_SCALE");
  const int factor = scale ? std::atoi(scale) : 1;
  return byDefault * (factor > 0 ? factor : 1);
}

}  // namespace ot::test
