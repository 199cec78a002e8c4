#pragma once

namespace ot {

class SaveStore;

// "FrameRate": the pace the window draws at. The simulation steps on its fixed physics
// beat whatever is chosen, so only the drawing (and the battery it costs) changes.
namespace frameRates {

inline constexpr int kBatterySaver = 30;
inline constexpr int kSmooth = 60;
inline constexpr int kDisplayRefresh = -1;  // as often as the display refreshes
inline constexpr int kFallback = 60;        // when neither the game nor the display says

// Frames per second to draw at: the saved choice, else the game's own target frame rate.
// displayRefresh is the display's rate in hertz, 0 when unknown.
int renderRate(const SaveStore& prefs, int gameTarget, int displayRefresh);

}  // namespace frameRates
}  // namespace ot
