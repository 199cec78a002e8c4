/*
 * Makes one pass over the moments, newest taken first, and collects those that neither keeping
 * rule covers.
 */
#include "platform/store/snapshot_retention.h"

#include <algorithm>

namespace ot {
namespace {

bool withinDaysKept(std::chrono::sys_days day, std::chrono::sys_days today) {
  // With today the 23rd, the 17th has age 6 and counts, the 16th has age 7 and does not; a future
  // day is negative and does not either.
  const auto age = (today - day).count();
  return age >= 0 && age < SnapshotRetention::kDaysKept;
}

}  // namespace

std::vector<SnapshotTime> SnapshotRetention::toDrop(const std::vector<SnapshotTime>& taken, SnapshotTime now) {
  using std::chrono::floor;
  using std::chrono::sys_days;
  const sys_days today = floor<std::chrono::days>(now);
  std::vector<SnapshotTime> dropped;
  std::vector<sys_days> daysSeen;
  for (size_t i = 0; i < taken.size(); ++i) {
    const sys_days day = floor<std::chrono::days>(taken[i]);
    const bool firstOfItsDay = std::find(daysSeen.begin(), daysSeen.end(), day) == daysSeen.end();
    // Recorded even for the newest few, so they use up their day's place.
    daysSeen.push_back(day);
    const bool newest = i < static_cast<size_t>(kNewestKept);
    if (!newest && !(firstOfItsDay && withinDaysKept(day, today))) {
      dropped.push_back(taken[i]);
    }
  }
  return dropped;
}

}  // namespace ot
