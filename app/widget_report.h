#pragma once
#include <string>

namespace ot {

class Engine;
class FontLibrary;

// The widgets on screen, for the page's readability check: as a JSON array, each shown
// text with its size, the size of its ink and the button it sits on, and each button a
// finger can press; rectangles in the canvas's 1280x720 reference pixels.
std::string widgetReport(const Engine& engine, FontLibrary& fonts);

}  // namespace ot
