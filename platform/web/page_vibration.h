#pragma once

namespace ot {

// Asks the phone's browser to vibrate for a moment; browsers without vibration ignore it.
void vibratePhone(int milliseconds);

}  // namespace ot
