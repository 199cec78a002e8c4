/*
 * Runs a script line by line: run tokenizes a line, execute finds the command and checks its
 * argument count, and the command advances the game through step when it needs time to pass. A
 * line by itself runs no frame. The first failure stops the script, and quit_ ends both the script
 * and multi-frame steps.
 */
#include "app/console/console.h"

#include <algorithm>
#include <cmath>
#include <istream>
#include <ostream>

#include "app/game_session.h"

namespace ot {

Console::Console(GameSession& session, std::ostream& out, std::ostream& err)
    : session_(session), out_(out), err_(err), reader_(session.engine()) {
  addTimeCommands();
  addInputCommands();
  addStateCommands();
  // These rows hold the names until addCommand replaces them. The default arity accepts any count,
  // so a script gets this message and not a complaint about arguments.
  for (const char* later : {"autopilot", "tracker", "crash", "ads", "consent", "screenshot"})
    addCommand({later, {{"", "not available in this build"}}, {}, [](const std::vector<Token>&) {
                  return std::string("not available in this build");
                }});
}

int Console::framesFor(double seconds) { return std::max(0, static_cast<int>(std::ceil(seconds / kFrameTime - 1e-6))); }

void Console::addCommand(ConsoleCommand command) { commands_.add(std::move(command)); }

void Console::print(const std::string& line) { out_ << line << std::endl; }

bool Console::step() {
  Engine& engine = session_.engine();
  if (beforeFrame_) beforeFrame_();
  engine.frame(kFrameTime);
  if (afterFrame_) afterFrame_();
  // Releasing after the frame makes a key press last exactly one frame.
  for (const std::string& key : keysToRelease_) engine.input().releaseKey(key);
  keysToRelease_.clear();
  if (engine.application().quitRequested()) quit_ = true;
  return !quit_;
}

bool Console::stepFrames(int count) {
  for (int i = 0; i < count; ++i)
    if (!step()) return false;
  return true;
}

int Console::run(std::istream& script) {
  std::string line;
  int number = 0;
  while (!quit_ && std::getline(script, line)) {
    ++number;
    std::string error;
    std::vector<Token> tokens = tokenize(line, error);
    // Blank lines and # comments are skipped but still counted, so error messages give the
    // script's own line numbers. A quoted "#" is a command word.
    if (error.empty() && (tokens.empty() || (!tokens[0].quoted && tokens[0].text.front() == '#'))) continue;
    if (error.empty()) error = execute(tokens);
    if (!error.empty()) {
      err_ << "line " << number << ": " << (tokens.empty() ? line : tokens[0].text) << ": " << error << std::endl;
      return 1;
    }
    // A quit asked for between frames ends the run after one more frame.
    if (!quit_ && session_.engine().application().quitRequested()) step();
  }
  return 0;
}

std::string Console::execute(const std::vector<Token>& tokens) {
  if (tokens[0].text.empty()) return "empty command";
  const ConsoleCommand* command = commands_.find(tokens[0].text);
  if (!command) return "unknown command";
  // Commands see their first argument as a[0]; the arity checks below are what let them index
  // without a test of their own.
  std::vector<Token> args(tokens.begin() + 1, tokens.end());
  const Arity& arity = command->arity;
  if (args.size() < arity.least)
    return "needs " + std::string(arity.least == arity.most ? "" : "at least ") + std::to_string(arity.least) +
           " argument" + (arity.least == 1 ? "" : "s");
  if (args.size() > arity.most)
    return "too many arguments (" +
           (arity.most == 0 ? std::string("takes none") : "at most " + std::to_string(arity.most)) + ")";
  return command->run(args);
}

}  // namespace ot
