#pragma once
#include <functional>
#include <mutex>
#include <string>
#include <vector>

namespace ot {

enum class LogLevel { Info, Error };

struct LogLine {
  LogLevel level;
  std::string text;
};

// The game's diagnostics. Lines are kept (the console's `expect log` reads them) and passed
// to an optional sink that prints them. Any thread may write: the ads SDK's callbacks log
// from the network's thread.
class Log {
 public:
  using Sink = std::function<void(const LogLine&)>;

  void info(std::string text) { write(LogLevel::Info, std::move(text)); }
  void error(std::string text) { write(LogLevel::Error, std::move(text)); }
  void write(LogLevel level, std::string text);

  void setSink(Sink sink) {
    std::lock_guard lock(mutex_);
    sink_ = std::move(sink);
  }
  std::vector<LogLine> lines() const;
  bool contains(const std::string& fragment) const;
  void clear();

  static std::string format(const LogLine& line);

 private:
  mutable std::mutex mutex_;
  std::vector<LogLine> lines_;
  Sink sink_;
};

}  // namespace ot
