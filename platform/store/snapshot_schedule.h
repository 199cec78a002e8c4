#pragma once

namespace ot {

// When the next snapshot is due: after every race's results, and after ten minutes of play
// that changed the save.
class SnapshotSchedule {
 public:
  static constexpr double kPlayInterval = 600.0;

  void ask() { asked_ = true; }
  void played(double seconds) { playedSince_ += seconds; }
  void changed() { changedSince_ = true; }
  bool due() const { return asked_ || (changedSince_ && playedSince_ >= kPlayInterval); }
  void started() {
    asked_ = false;
    changedSince_ = false;
    playedSince_ = 0.0;
  }

 private:
  bool asked_ = false;
  bool changedSince_ = false;
  double playedSince_ = 0.0;
};

}  // namespace ot
