#pragma once
#include <array>

namespace ot {

inline constexpr int kEnvironmentCount = 10;

// The loading scene's route number of environment 1..10; 0 for any other number.
inline constexpr int environmentRoute(int environment) {
  constexpr std::array<int, kEnvironmentCount> kRoutes{2, 3, 4, 5, 6, 7, 8, 8, 10, 11};
  if (environment < 1 || environment > kEnvironmentCount) return 0;
  return kRoutes[static_cast<size_t>(environment - 1)];
}

}  // namespace ot
