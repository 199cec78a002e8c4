#include "app/render_commands.h"

#include <filesystem>
#include <memory>

#include "app/console/console.h"
#include "app/game_session.h"
#include "platform/engine/event_system.h"
#include "platform/engine/focus_navigator.h"
#include "platform/render/screenshot_writer.h"

namespace ot {

namespace {

bool endsWithPng(const std::string& name) {
  if (name.size() <= 4) return false;
  std::string tail = name.substr(name.size() - 4);
  for (char& c : tail) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return tail == ".png";
}

std::string screenshotPath(const std::string& dir, const std::string& name) {
  std::filesystem::path path(name);
  if (path.is_relative()) path = std::filesystem::path(dir) / path;
  std::error_code ignored;
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ignored);
  return path.string();
}

}  // namespace

void addRenderCommands(Console& console) {
  // Swipes and pinches reach buttons, sliders and scroll views as a finger's would; keys and
  // the pad move the menus' focus as in the window.
  auto events = std::make_shared<EventSystem>();
  FocusNavigator& navigator = FocusNavigator::of(console.session().engine());
  console.setBeforeFrame([&console, events, &navigator] {
    Engine& engine = console.session().engine();
    events->process(engine);
    navigator.process(engine);
  });
  auto writer = std::make_shared<ScreenshotWriter>();
  setScreenshotCapture(console,
                       [writer](Engine& engine, const std::string& path) { return writer->capture(engine, path); });
}

void setScreenshotCapture(Console& console, ScreenshotCapture capture) {
  console.addCommand(
      {"screenshot",
       {{"FILE.png", "draw the current frame into a PNG (in --screenshot-dir when the name is relative)"}},
       {1, 1},
       [&console, capture = std::move(capture)](const std::vector<Token>& a) -> std::string {
         if (a.size() != 1 || !endsWithPng(a[0].text)) return "screenshot needs a file name ending in .png";
         GameSession& session = console.session();
         return capture(session.engine(), screenshotPath(session.options().screenshotDir, a[0].text));
       }});
}

}  // namespace ot
