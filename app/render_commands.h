#pragma once
#include <functional>
#include <string>

namespace ot {

class Console;
class Engine;

// screenshot and screen, and the UI event system that turns the console's touches into widget input.
void addRenderCommands(Console& console);

// Draws the current frame into a PNG at the path; empty on success, otherwise the reason.
using ScreenshotCapture = std::function<std::string(Engine& engine, const std::string& path)>;
// The screenshot command drawing with another renderer (the window's GPU one).
void setScreenshotCapture(Console& console, ScreenshotCapture capture);

}  // namespace ot
