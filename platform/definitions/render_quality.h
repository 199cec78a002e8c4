#pragma once

namespace ot {

class SaveStore;

// "QUALITY": how sharp the page draws, as a cap on the screen pixels per CSS pixel, so a
// slow phone can trade pixels for frames. The levels are stored by number; a save without
// one, or with a number no level has, draws at the default.
namespace renderQuality {

inline constexpr int kLow = 0;     // one pixel per CSS pixel
inline constexpr int kMedium = 1;  // up to two
inline constexpr int kHigh = 2;    // the screen's own pixels
inline constexpr int kDefault = kMedium;

int savedLevel(const SaveStore& prefs);
// Screen pixels per CSS pixel at most; infinity for no cap.
double pixelRatioCap(int level);

}  // namespace renderQuality
}  // namespace ot
