/*
 * Runs the overtake binary in a forked child whose standard streams are redirected. runOvertake
 * writes the input, gathers both outputs in one poll loop and then reaps the child. startOvertake
 * discards the output and hands the pipe's write end to the caller, who ends the run with
 * RunningGame::finish().
 */
#include "support/run_overtake.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>

namespace ot::test {

namespace {

// In the forked child, with its standard streams already in place.
[[noreturn]] void execOvertake(const std::vector<std::string>& args) {
  std::vector<char*> argv{const_cast<char*>(OT_OVERTAKE_BINARY)};
  for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  execv(argv[0], argv.data());
  // Reached only when execv fails; _exit skips the exit handlers inherited from the test process.
  _exit(127);
}

}  // namespace

RunResult runOvertake(const std::vector<std::string>& args, const std::string& input) {
  int in[2], out[2], err[2];
  if (pipe(in) || pipe(out) || pipe(err)) return {};
  pid_t child = fork();
  if (child == 0) {
    dup2(in[0], 0);
    dup2(out[1], 1);
    dup2(err[1], 2);
    // A copy of in[1] left open in the child would keep its own standard input from ever reaching
    // end of file.
    for (int fd : {in[0], in[1], out[0], out[1], err[0], err[1]}) close(fd);
    execOvertake(args);
  }
  close(in[0]);
  close(out[1]);
  close(err[1]);
  ssize_t written = write(in[1], input.data(), input.size());
  (void)written;
  close(in[1]);
  RunResult result;
  pollfd fds[2] = {{out[0], POLLIN, 0}, {err[0], POLLIN, 0}};
  std::string* sinks[2] = {&result.out, &result.err};
  int open = 2;
  char buffer[4096];
  while (open > 0 && poll(fds, 2, -1) > 0) {
    for (int i = 0; i < 2; ++i) {
      if (fds[i].fd < 0 || !(fds[i].revents & (POLLIN | POLLHUP))) continue;
      ssize_t n = read(fds[i].fd, buffer, sizeof buffer);
      if (n > 0) {
        sinks[i]->append(buffer, static_cast<size_t>(n));
      } else {
        close(fds[i].fd);
        // poll skips negative descriptors, so a finished stream keeps its slot while the other is
        // drained.
        fds[i].fd = -1;
        --open;
      }
    }
  }
  int status = 0;
  waitpid(child, &status, 0);
  result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return result;
}

RunningGame startOvertake(const std::vector<std::string>& args) {
  int in[2];
  if (pipe(in)) return {};
  pid_t child = fork();
  if (child == 0) {
    dup2(in[0], 0);
    close(in[0]);
    close(in[1]);
    int devnull = open("/dev/null", O_WRONLY);
    dup2(devnull, 1);
    dup2(devnull, 2);
    execOvertake(args);
  }
  close(in[0]);
  return {child, in[1]};
}

int RunningGame::finish() {
  // Closing comes first: a game that reads its script to the end would otherwise never exit, and
  // waitpid would hang.
  close(stdinFd);
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace ot::test
