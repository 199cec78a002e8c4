#pragma once

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>

namespace ot::test {

struct KilledWriter {
  bool started = false;
  bool killedByTheSignal = false;
  int32_t lastReported = -1;
};

// Forks a child that runs `write(reportFd)` until killed, reporting each frame number it
// made safe through the pipe; the parent sends SIGKILL once `reports` frames came in, then
// reads whatever was still reported before the child died.
template <class Writer>
KilledWriter killWriterAfter(int reports, Writer write) {
  KilledWriter result;
  int pipeFds[2];
  if (::pipe(pipeFds) != 0) return result;
  const pid_t child = ::fork();
  if (child < 0) return result;
  if (child == 0) {
    ::close(pipeFds[0]);
    write(pipeFds[1]);
    _exit(0);
  }
  ::close(pipeFds[1]);
  result.started = true;
  int32_t got = 0;
  for (int seen = 0; seen < reports && ::read(pipeFds[0], &got, sizeof got) == sizeof got; ++seen)
    result.lastReported = got;
  ::kill(child, SIGKILL);
  while (::read(pipeFds[0], &got, sizeof got) == sizeof got) result.lastReported = got;
  ::close(pipeFds[0]);
  int status = 0;
  ::waitpid(child, &status, 0);
  result.killedByTheSignal = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
  return result;
}

}  // namespace ot::test
