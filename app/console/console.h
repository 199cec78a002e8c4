#pragma once
#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

#include "app/console/address.h"
#include "app/console/command_table.h"
#include "app/console/tokens.h"
#include "platform/engine/input.h"

namespace ot {

class GameSession;

// The headless console: runs a script of commands against the real game, one frame of
// 1/60 s at a time. Its own commands come in files by kind (input, time, state); the racing
// kit, the ads SDK and the renderer add theirs with addCommand.
class Console {
 public:
  using Arity = CommandArity;
  static constexpr double kFrameTime = 1.0 / 60.0;
  // Frames to run so that at least SECONDS pass.
  static int framesFor(double seconds);

  Console(GameSession& session, std::ostream& out, std::ostream& err);

  void addCommand(ConsoleCommand command);
  const CommandTable& commands() const { return commands_; }
  // Runs every line; returns the exit status (0 success, 1 a failed command).
  int run(std::istream& script);

  // Runs one frame with the scheduled touches; false once the game has quit.
  bool step();
  bool stepFrames(int count);
  // The game takes lines again after a quit it took back (a page cannot close itself).
  void resumeAfterQuit() { quit_ = false; }
  GameSession& session() { return session_; }
  const AddressReader& reader() const { return reader_; }
  // Something (a full-screen ad, a consent form) covers the screen: taps are refused.
  void setScreenCoveredCheck(std::function<bool()> check) { screenCovered_ = std::move(check); }
  void print(const std::string& line);
  // Runs before every frame, once the frame's touches are set (the UI event system).
  void setBeforeFrame(std::function<void()> hook) { beforeFrame_ = std::move(hook); }
  // Runs after every frame (the ad network catches up with the frame's clock).
  void setAfterFrame(std::function<void()> hook) { afterFrame_ = std::move(hook); }

 private:
  std::string execute(const std::vector<Token>& tokens);
  void addInputCommands();
  void addTimeCommands();
  void addStateCommands();
  std::string tap(const std::string& handler);
  std::string tapPath(const std::string& path);
  std::string playTouches(const std::vector<std::vector<Touch>>& frames);
  // An error with `unresolved` set means the address names nothing live yet.
  std::string evaluate(const std::vector<Token>& expression, bool& holds, bool& unresolved);
  std::string printCommand(const std::vector<Token>& args);
  std::string prefSet(const std::vector<Token>& args);
  std::string saveCommand(const std::vector<Token>& args);

  GameSession& session_;
  std::ostream& out_;
  std::ostream& err_;
  AddressReader reader_;
  CommandTable commands_;
  std::vector<std::string> keysToRelease_;
  std::function<bool()> screenCovered_;
  std::function<void()> beforeFrame_;
  std::function<void()> afterFrame_;
  bool quit_ = false;
};

}  // namespace ot
