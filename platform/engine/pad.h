#pragma once
#include <map>
#include <set>
#include <string>

namespace ot {

// A game pad's state for the current frame, by SDL's game-controller names: buttons ("a",
// "start", "dpleft" ...) pressed, held or let go, and axes ("leftx", "righttrigger" ...)
// at -1..1 until they move again.
class Pad {
 public:
  bool buttonDown(const std::string& name) const { return down_.count(name) > 0; }
  bool buttonHeld(const std::string& name) const { return held_.count(name) > 0; }
  float axis(const std::string& name) const {
    auto found = axes_.find(name);
    return found == axes_.end() ? 0.0f : found->second;
  }

  void press(const std::string& name) {
    down_.insert(name);
    held_.insert(name);
  }
  void release(const std::string& name) { held_.erase(name); }
  // Pressed now and let go once this frame has run.
  void tap(const std::string& name) {
    press(name);
    tapped_.insert(name);
  }
  void setAxis(const std::string& name, float value) { axes_[name] = value; }

  // Clears what only lasts one frame.
  void endFrame() {
    down_.clear();
    for (const std::string& name : tapped_) held_.erase(name);
    tapped_.clear();
  }

 private:
  std::set<std::string> down_;
  std::set<std::string> held_;
  std::set<std::string> tapped_;
  std::map<std::string, float> axes_;
};

}  // namespace ot
