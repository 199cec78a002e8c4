#pragma once

namespace ot {

// When the next snapshot is due: after every race's results, after ten minutes of play
// that changed the save, and for a save that has none yet (a first start, or a fresh one
// after damage) once the start has settled, so the first-run gift and the first purchases
// are not kept in the save alone.
class SnapshotSchedule {
 public:
  static constexpr double kPlayInterval = 600.0;
  static constexpr double kSettleTime = 3.0;
  // A purchase asks for one only when none was taken this session or in the last minute of
  // play, so a shopping spree costs one snapshot, not one a tap.
  static constexpr double kPurchaseInterval = 60.0;

  void ask() { asked_ = true; }
  void askOnceSettled() { settling_ = true; }
  void askIfStale() {
    if (!takenThisSession_ || playedSince_ >= kPurchaseInterval) asked_ = true;
  }
  void played(double seconds) { playedSince_ += seconds; }
  void changed() { changedSince_ = true; }
  bool due() const {
    return asked_ || (settling_ && playedSince_ >= kSettleTime) || (changedSince_ && playedSince_ >= kPlayInterval);
  }
  void started() {
    takenThisSession_ = true;
    asked_ = false;
    settling_ = false;
    changedSince_ = false;
    playedSince_ = 0.0;
  }

 private:
  bool asked_ = false;
  bool takenThisSession_ = false;
  bool settling_ = false;
  bool changedSince_ = false;
  double playedSince_ = 0.0;
};

}  // namespace ot
