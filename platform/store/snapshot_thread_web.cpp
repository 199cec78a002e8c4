#include "platform/store/snapshot_taker.h"

// The web build runs on one thread: a snapshot asked to run on a thread of its own is taken
// a slice per frame instead.
namespace ot {

void SnapshotTaker::startWorker() { mode_ = Mode::MainThreadSlices; }

}  // namespace ot
