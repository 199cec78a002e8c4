/*
 * Registers the console commands that set the screen and draw it to a PNG, and gives touches and
 * menu focus their turn ahead of each frame. A command's arguments are checked before the engine
 * is touched, and a refusal travels back as the returned text, empty meaning success. The
 * screenshot command knows no renderer: it is handed a capture function, so the drawing can differ
 * while name checks and path building stay the same.
 */
#include "app/render_commands.h"

#include <filesystem>
#include <memory>

#include "app/console/console.h"
#include "app/console/number_args.h"
#include "app/game_session.h"
#include "platform/engine/event_system.h"
#include "platform/engine/focus_navigator.h"
#include "platform/render/screenshot_writer.h"

namespace ot {

namespace {

// A bare ".png" is refused because nothing stands before the extension. Case is folded, so
// "Shot.PNG" passes; the cast to unsigned char is needed since tolower is undefined for negative
// values.
bool endsWithPng(const std::string& name) {
  if (name.size() <= 4) return false;
  std::string tail = name.substr(name.size() - 4);
  for (char& c : tail) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return tail == ".png";
}

// With the directory "shots", "a/b.png" becomes "shots/a/b.png" and "shots/a" is created if
// absent; an absolute name ignores the directory. The error code keeps a failed creation from
// throwing.
std::string screenshotPath(const std::string& dir, const std::string& name) {
  std::filesystem::path path(name);
  if (path.is_relative()) path = std::filesystem::path(dir) / path;
  std::error_code ignored;
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ignored);
  return path.string();
}

constexpr long long kLargestScreen = 8192;  // pixels a side: more than any display, less than memory

// `screen W H [L T R B]`: a size in whole pixels and insets within it.
std::string readScreen(const std::vector<Token>& a, Screen& screen) {
  long long size[2] = {0, 0};
  for (int i = 0; i < 2; ++i)
    if (!NumberArgs::parseInt(a[static_cast<size_t>(i)].text, size[i]) || size[i] < 1 || size[i] > kLargestScreen)
      return "screen needs a width and height of 1 to " + std::to_string(kLargestScreen) + " pixels";
  // Three, four or five arguments end here, so insets are given all together or not at all.
  if (a.size() != 2 && a.size() != 6) return "screen takes the four insets together: left, top, right, bottom";
  double inset[4] = {0, 0, 0, 0};
  // Argument 2 fills inset 0, argument 5 inset 3. With only a width and height the loop does not
  // run and the insets stay 0.
  for (size_t i = 2; i < a.size(); ++i)
    if (!NumberArgs::parseDouble(a[i].text, inset[i - 2]) || inset[i - 2] < 0)
      return "screen insets are pixels, 0 or more";
  // Opposite insets are added: at a width of 1280, left 640 with right 640 is refused, while 640
  // with 639 leaves one pixel.
  if (inset[0] + inset[2] >= static_cast<double>(size[0]) || inset[1] + inset[3] >= static_cast<double>(size[1]))
    return "screen insets must leave some of the screen";
  // Written only after every check, so a refused line leaves the caller's value as it was. The
  // size limit makes the narrowing to int lossless.
  screen = {static_cast<int>(size[0]),
            static_cast<int>(size[1]),
            {static_cast<float>(inset[0]), static_cast<float>(inset[1]), static_cast<float>(inset[2]),
             static_cast<float>(inset[3])}};
  return "";
}

}  // namespace

void addRenderCommands(Console& console) {
  // Swipes and pinches reach buttons, sliders and scroll views as a finger's would; keys and
  // the pad move the menus' focus as in the window.
  auto events = std::make_shared<EventSystem>();
  FocusNavigator& navigator = FocusNavigator::of(console.session().engine());
  // The hook outlives this function, so it owns a share of the event system; the navigator is only
  // referred to.
  console.setBeforeFrame([&console, events, &navigator] {
    Engine& engine = console.session().engine();
    events->process(engine);
    navigator.process(engine);
  });
  auto writer = std::make_shared<ScreenshotWriter>();
  setScreenshotCapture(console,
                       [writer](Engine& engine, const std::string& path) { return writer->capture(engine, path); });
  console.addCommand(
      {"screen",
       {{"W H [L T R B]",
         "the screen's size and safe-area insets (left, top, right, bottom) in pixels, default 1280 720 and none; "
         "layout, touches and screenshots follow it"}},
       {2, 6},
       [&console](const std::vector<Token>& a) -> std::string {
         Screen screen;
         if (std::string why = readScreen(a, screen); !why.empty()) return why;
         // The whole screen is replaced, so "screen 1280 720" also clears insets set by an earlier
         // command.
         console.session().engine().screen() = screen;
         return "";
       }});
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
