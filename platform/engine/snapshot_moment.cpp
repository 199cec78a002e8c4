/*
 * Converts between the game's date-time and SnapshotTime by shifting serial seconds, so that
 * midnight on 1 January 1970 becomes zero.
 */
#include "platform/engine/snapshot_moment.h"

namespace ot {
namespace {

const int64_t kUnixEpochSerial = toSerialSeconds({1970, 1, 1, 0, 0, 0});

}  // namespace

SnapshotTime snapshotTimeOf(const LocalDateTime& time) {
  return SnapshotTime(std::chrono::seconds(toSerialSeconds(time) - kUnixEpochSerial));
}

LocalDateTime localTimeOf(SnapshotTime time) {
  return fromSerialSeconds(time.time_since_epoch().count() + kUnixEpochSerial);
}

}  // namespace ot
