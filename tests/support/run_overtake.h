#pragma once
#include <string>
#include <vector>

namespace ot::test {

struct RunResult {
  int status = -1;
  std::string out;
  std::string err;
};

// Runs the overtake binary with the arguments, feeding `input` on standard input.
RunResult runOvertake(const std::vector<std::string>& args, const std::string& input = "");

// A game left running, reading its script from a pipe the test holds open.
struct RunningGame {
  int pid = -1;
  int stdinFd = -1;
  // Closes its script and waits for it; returns its exit status.
  int finish();
};
RunningGame startOvertake(const std::vector<std::string>& args);

}  // namespace ot::test
