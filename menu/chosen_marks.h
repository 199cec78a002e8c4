#pragma once
#include <array>
#include <cstddef>

#include "platform/engine/image.h"

namespace ot {

// Colours a settings row of choice buttons: the chosen one bright, the others dimmed.
template <size_t N>
void showChosen(const std::array<Image*, N>& images, const int (&choices)[N], int chosen) {
  constexpr Color kSelected{1, 1, 0, 1};
  constexpr Color kDimmed{0.3f, 0.3f, 0.3f, 0.8f};
  for (size_t i = 0; i < N; ++i)
    if (images[i]) images[i]->color = choices[i] == chosen ? kSelected : kDimmed;
}

}  // namespace ot
