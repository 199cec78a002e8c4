#include "platform/engine/log.h"

namespace ot {

// Keeps memory bounded in long window sessions; tests read far fewer lines than this.
constexpr size_t kMaxKeptLines = 20000;

namespace {

// A line this long is a value gone wrong (a huge stored string); its head says enough.
constexpr size_t kMaxLineBytes = 4096;

bool isUtf8Continuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

void cutLongLine(std::string& text) {
  if (text.size() <= kMaxLineBytes) return;
  const std::string marker = " [line cut: " + std::to_string(text.size()) + " bytes]";
  size_t keep = kMaxLineBytes - marker.size();
  while (keep > 0 && isUtf8Continuation(text[keep])) --keep;
  text.resize(keep);
  text += marker;
}

}  // namespace

void Log::write(LogLevel level, std::string text) {
  cutLongLine(text);
  // The sink runs under the lock too, so printed lines keep the order they were kept in.
  std::lock_guard lock(mutex_);
  if (lines_.size() >= kMaxKeptLines) lines_.erase(lines_.begin(), lines_.begin() + kMaxKeptLines / 2);
  lines_.push_back({level, std::move(text)});
  if (sink_) sink_(lines_.back());
}

std::vector<LogLine> Log::lines() const {
  std::lock_guard lock(mutex_);
  return lines_;
}

void Log::clear() {
  std::lock_guard lock(mutex_);
  lines_.clear();
}

bool Log::contains(const std::string& fragment) const {
  std::lock_guard lock(mutex_);
  for (const auto& line : lines_)
    if (line.text.find(fragment) != std::string::npos) return true;
  return false;
}

std::string Log::format(const LogLine& line) {
  return (line.level == LogLevel::Info ? "[info] " : "[error] ") + line.text;
}

}  // namespace ot
