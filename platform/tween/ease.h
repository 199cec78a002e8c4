#pragma once

namespace ot {

// The curve a tween follows from its start value (0) to its end value (1).
enum class Ease { Linear, OutQuad, InOutQuad, OutBack };

// The eased fraction of the way at progress t in [0, 1]; OutBack overshoots a little
// before it settles on 1.
float applyEase(Ease ease, float t);

}  // namespace ot
