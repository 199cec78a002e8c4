#include "platform/web/frame_pacer.h"

namespace ot {

namespace {
constexpr int kDefaultRate = 60;
}

bool FramePacer::due(double now, int targetRate) {
  double period = 1.0 / (targetRate > 0 ? targetRate : kDefaultRate);
  // A quarter period of slack takes the jitter of the screen's refresh.
  if (started_ && now + period / 4 < next_) return false;
  sinceLast_ = started_ ? now - last_ : 0;
  next_ = !started_ || now - next_ > period ? now + period : next_ + period;
  last_ = now;
  started_ = true;
  return true;
}

}  // namespace ot
