/*
 * Turns the command line into an `Options` value, or into a message when an argument is wrong. The
 * arguments are read once from left to right, and the first bad one ends the parse, so no
 * half-filled options get out. The list must not hold the program's name, which would be refused
 * as an unknown argument.
 */
#include "app/options.h"

#include <charconv>

namespace ot {

std::string usageText() {
  return "usage: overtake [--fullscreen] [--renderer gpu|software] [--script FILE] [--save FILE] [--seed N]\n"
         "                [--clock ISO] [--culture NAME] [--leaderboard URL] [--screenshot-dir DIR]\n"
         "       overtake --headless [--script FILE] [--save FILE] [--seed N] [--clock ISO] [--culture NAME]\n"
         "                [--screenshot-dir DIR] [--ads fill] [--leaderboard URL]\n"
         "       overtake --export-save FILE | --import-save FILE [--save FILE]\n"
         "The window plays a --script of console commands first, then hands the game over.\n";
}

namespace {
// The leaderboard is reached by plain http:// (a server on the player's own network, or
// the page's origin, which the browser reaches itself).
bool isServerAddress(const std::string& text) {
  const std::string scheme = "http://";
  return text.size() > scheme.size() && text.rfind(scheme, 0) == 0 &&
         text.find_first_of(" \t\r\n") == std::string::npos;
}

// The whole text must be digits that fit 64 bits: "12x" stops before the end, while "-1", an empty
// text and an overflow set `ec`.
bool parseSeed(const std::string& text, uint64_t& out) {
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return ec == std::errc() && end == text.data() + text.size();
}
}  // namespace

ParsedOptions parseOptions(const std::vector<std::string>& args) {
  Options o;
  auto fail = [](std::string message) { return ParsedOptions{std::nullopt, std::move(message), false}; };
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Steps `i` past the value so the loop doesn't read it as an option. The value isn't
    // inspected: "--save --headless" names a file "--headless".
    auto next = [&](std::string& value) {
      if (i + 1 >= args.size()) return false;
      value = args[++i];
      return true;
    };
    std::string value;
    // Help wins over whatever follows, but a bad argument before it has already failed.
    if (a == "--help" || a == "-h") return {std::nullopt, "", true};
    if (a == "--headless") {
      o.headless = true;
    } else if (a == "--fullscreen") {
      o.fullscreen = true;
    } else if (a == "--script") {
      if (!next(value)) return fail("--script needs a file");
      o.script = value;
    } else if (a == "--save") {
      if (!next(value)) return fail("--save needs a file");
      o.savePath = value;
    } else if (a == "--seed") {
      if (!next(value) || !parseSeed(value, o.seed)) return fail("--seed needs a whole number");
    } else if (a == "--clock") {
      // The assignment sits inside the test: an unreadable time leaves `clock` empty and fails the
      // parse.
      if (!next(value) || !(o.clock = parseIso(value))) return fail("--clock needs a time like 2026-12-23T09:00:00");
    } else if (a == "--culture") {
      // `Options::culture` has no empty state, so the lookup goes through an optional first.
      std::optional<Culture> culture;
      if (!next(value) || !(culture = cultureFromName(value)))
        return fail("--culture needs one of en-US, en-GB, de-DE, invariant");
      o.culture = *culture;
    } else if (a == "--screenshot-dir") {
      if (!next(value)) return fail("--screenshot-dir needs a folder");
      o.screenshotDir = value;
    } else if (a == "--ads") {
      if (!next(value) || value != "fill") return fail("--ads takes the word fill");
      o.adsFill = true;
    } else if (a == "--renderer") {
      if (!next(value) || (value != "gpu" && value != "software")) return fail("--renderer takes gpu or software");
      o.renderer = value == "gpu" ? Options::Renderer::Gpu : Options::Renderer::Software;
    } else if (a == "--leaderboard") {
      if (!next(value) || !isServerAddress(value)) return fail("--leaderboard needs an http:// address");
      o.leaderboard = value;
    } else if (a == "--export-save") {
      if (!next(value)) return fail("--export-save needs a file");
      o.exportSave = value;
    } else if (a == "--import-save") {
      if (!next(value)) return fail("--import-save needs a file");
      o.importSave = value;
    } else {
      return fail("unknown argument: " + a);
    }
  }
  // A repeated option keeps its last value, and combinations such as --headless with --fullscreen
  // are not checked here.
  return {o, "", false};
}

}  // namespace ot
