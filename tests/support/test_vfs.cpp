/*
 * Wraps SQLite's default VFS so that I/O on a save file, its WAL and its rollback journal is
 * counted, can be made to fail, and is mirrored in an in-memory model of what a disk would hold.
 * The shim functions are the callbacks SQLite calls; they find their TestVfs through the file or
 * through pAppData, have it record the operation, and forward to the real file if it agrees.
 * Writes pile up as unsynced operations until a sync folds them into the synced bytes. After a
 * cut, the connections must be closed before writeImagesAfterCut() turns the models into files.
 */
#include "support/test_vfs.h"

#include <sqlite3.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace ot::test {

// Replaying unsynced over synced in order gives the file as its connections see it, so the order
// of the operations must be kept.
struct TestVfs::FileModel {
  struct Operation {
    // For a truncate this is the new file size, and data stays empty.
    int64_t offset = 0;
    std::string data;
    bool truncate = false;
  };
  bool isSaveFile = false;
  bool isWal = false;
  // Cleared by a delete, so that no image is written for the path; opening the path again sets it.
  bool exists = true;
  std::string synced;
  std::vector<Operation> unsynced;
};

// SQLite allocates this and passes it around as a sqlite3_file*, so base must stay the first
// member for the cast in shim() to hold. The model is null for files that are not modelled, which
// then skip the simulated failures on write, truncate and sync.
struct ShimFile {
  sqlite3_file base;
  TestVfs* owner;
  TestVfs::FileModel* model;
  sqlite3_file* real;
};

namespace {

TestVfs* ownerOf(sqlite3_vfs* vfs) { return static_cast<TestVfs*>(vfs->pAppData); }
ShimFile* shim(sqlite3_file* file) { return reinterpret_cast<ShimFile*>(file); }
sqlite3_file* real(sqlite3_file* file) { return shim(file)->real; }

std::string readWholeFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeAt(std::string& bytes, int64_t offset, std::string_view data) {
  const size_t end = static_cast<size_t>(offset) + data.size();
  // A write past the end fills the gap with zeros, as when an earlier write that would have
  // extended the file was dropped by the cut.
  if (bytes.size() < end) bytes.resize(end, '\0');
  bytes.replace(static_cast<size_t>(offset), data.size(), data);
}

// Only a write honours length; a truncate takes effect whole.
void apply(std::string& bytes, const TestVfs::FileModel::Operation& op, size_t length) {
  if (op.truncate) {
    bytes.resize(static_cast<size_t>(op.offset), '\0');
  } else {
    writeAt(bytes, op.offset, std::string_view(op.data).substr(0, length));
  }
}

// What the disk holds after the power went off: each unsynced operation landed whole,
// not at all, or (a write) only its first sectors.
std::string imageAfterCut(const TestVfs::FileModel& file, std::mt19937& random) {
  constexpr size_t kSector = 512;
  std::string bytes = file.synced;
  for (const auto& op : file.unsynced) {
    switch (random() % 3) {
      case 0: apply(bytes, op, op.data.size()); break;
      case 1: break;
      default:
        // A 4096-byte write has 8 sectors, so 0 to 7 of them land, never the whole write. A
        // truncate, or a write of at most 512 bytes, is dropped here.
        if (!op.truncate && op.data.size() > kSector)
          apply(bytes, op, kSector * (random() % (op.data.size() / kSector)));
        break;
    }
  }
  return bytes;
}

int shimClose(sqlite3_file* file) {
  const int rc = real(file)->pMethods ? real(file)->pMethods->xClose(real(file)) : SQLITE_OK;
  file->pMethods = nullptr;
  return rc;
}

// Reads come from the real file, which receives accepted writes at once, so connections see
// unsynced data just as they would through a system's page cache.
int shimRead(sqlite3_file* file, void* data, int size, sqlite3_int64 offset) {
  return real(file)->pMethods->xRead(real(file), data, size, offset);
}

int shimWrite(sqlite3_file* file, const void* data, int size, sqlite3_int64 offset) {
  // Checked before recording, so a write refused for a full disk is neither counted nor kept in
  // the model.
  if (shim(file)->model && shim(file)->owner->diskFull()) return SQLITE_FULL;
  // Recording comes first: the write that triggers the cut enters the model as unsynced, yet
  // SQLite gets an error and the real file is left untouched.
  if (shim(file)->model && !shim(file)->owner->recordWrite(*shim(file)->model, offset, data, size))
    return SQLITE_IOERR_WRITE;
  return real(file)->pMethods->xWrite(real(file), data, size, offset);
}

int shimTruncate(sqlite3_file* file, sqlite3_int64 size) {
  if (shim(file)->model && !shim(file)->owner->recordTruncate(*shim(file)->model, size)) return SQLITE_IOERR_TRUNCATE;
  return real(file)->pMethods->xTruncate(real(file), size);
}

int shimSync(sqlite3_file* file, int) {
  // The delay is served before recordSync() takes the mutex. The real xSync is not called on any
  // path; only the model changes.
  if (shim(file)->model) shim(file)->owner->waitAsASlowSync();
  return !shim(file)->model || shim(file)->owner->recordSync(*shim(file)->model) ? SQLITE_OK : SQLITE_IOERR_FSYNC;
}

int shimFileSize(sqlite3_file* file, sqlite3_int64* size) { return real(file)->pMethods->xFileSize(real(file), size); }
// Lock results are passed through unchanged; only counted.
int countedLock(sqlite3_file* file, int result) {
  shim(file)->owner->recordLock(result);
  return result;
}

int shimLock(sqlite3_file* file, int level) {
  return countedLock(file, real(file)->pMethods->xLock(real(file), level));
}
int shimUnlock(sqlite3_file* file, int level) {
  return countedLock(file, real(file)->pMethods->xUnlock(real(file), level));
}
int shimCheckReservedLock(sqlite3_file* file, int* out) {
  return real(file)->pMethods->xCheckReservedLock(real(file), out);
}
int shimFileControl(sqlite3_file* file, int op, void* arg) {
  return real(file)->pMethods->xFileControl(real(file), op, arg);
}
int shimSectorSize(sqlite3_file* file) { return real(file)->pMethods->xSectorSize(real(file)); }
int shimDeviceCharacteristics(sqlite3_file* file) { return real(file)->pMethods->xDeviceCharacteristics(real(file)); }
// A full disk cannot grow the shared-memory index either: mapping a region that does not
// exist yet fails as the real file system does.
int shimShmMap(sqlite3_file* file, int region, int size, int extend, void volatile** out) {
  if (extend && shim(file)->owner->diskFull()) {
    // Passing 0 for extend asks for the region without creating it. SQLite's convention is then to
    // return SQLITE_OK with a null pointer if it does not exist, which the next line turns into
    // the error; regions already there still map.
    const int rc = real(file)->pMethods->xShmMap(real(file), region, size, 0, out);
    return rc == SQLITE_OK && *out == nullptr ? SQLITE_IOERR_SHMSIZE : rc;
  }
  return real(file)->pMethods->xShmMap(real(file), region, size, extend, out);
}
int shimShmLock(sqlite3_file* file, int offset, int n, int flags) {
  return countedLock(file, real(file)->pMethods->xShmLock(real(file), offset, n, flags));
}
void shimShmBarrier(sqlite3_file* file) { real(file)->pMethods->xShmBarrier(real(file)); }
int shimShmUnmap(sqlite3_file* file, int deleteFlag) { return real(file)->pMethods->xShmUnmap(real(file), deleteFlag); }
// No memory-mapped reads: every byte goes through xRead.
int shimFetch(sqlite3_file*, sqlite3_int64, int, void** out) {
  *out = nullptr;
  return SQLITE_OK;
}
// Nothing to release, since shimFetch hands out no pointer.
int shimUnfetch(sqlite3_file*, sqlite3_int64, void*) { return SQLITE_OK; }

// clang-format off
const sqlite3_io_methods kShimMethods = {
    3,          shimClose,        shimRead,         shimWrite,        shimTruncate,  shimSync,
    shimFileSize, shimLock,       shimUnlock,       shimCheckReservedLock, shimFileControl, shimSectorSize,
    shimDeviceCharacteristics, shimShmMap, shimShmLock, shimShmBarrier, shimShmUnmap, shimFetch,
    shimUnfetch,
};
// clang-format on

int shimAccess(sqlite3_vfs* vfs, const char* name, int flags, int* out) {
  // The callback gets the real VFS, not the wrapper, because the wrapper's pAppData has been
  // replaced with the TestVfs.
  sqlite3_vfs* base = ownerOf(vfs)->base();
  return base->xAccess(base, name, flags, out);
}

int shimFullPathname(sqlite3_vfs* vfs, const char* name, int size, char* out) {
  sqlite3_vfs* base = ownerOf(vfs)->base();
  return base->xFullPathname(base, name, size, out);
}

int shimOpen(sqlite3_vfs* vfs, const char* name, sqlite3_file* file, int flags, int* outFlags) {
  TestVfs* owner = ownerOf(vfs);
  ShimFile* wrapper = shim(file);
  wrapper->owner = owner;
  // The real file object sits right behind the wrapper, in the extra room the constructor asks for
  // through szOsFile.
  wrapper->real = reinterpret_cast<sqlite3_file*>(wrapper + 1);
  wrapper->model = nullptr;
  // SQLite calls xClose only on a file whose pMethods is set, so it stays null until the real open
  // has succeeded.
  file->pMethods = nullptr;
  const int rc = owner->base()->xOpen(owner->base(), name, wrapper->real, flags, outFlags);
  if (rc != SQLITE_OK || !wrapper->real->pMethods) return rc;
  // SQLite passes a null name for some temporary files. The model is made after the real open,
  // when the file can already be read for its starting bytes.
  if (name) wrapper->model = owner->modelOnOpen(name, flags);
  file->pMethods = &kShimMethods;
  return SQLITE_OK;
}

// SQLite sleeps through its VFS whenever it waits for a lock: a busy handler, or a reader
// retrying while a checkpoint or a WAL restart holds the index.
int shimSleep(sqlite3_vfs* vfs, int microseconds) {
  TestVfs* owner = ownerOf(vfs);
  owner->recordBusyWait();
  return owner->base()->xSleep(owner->base(), microseconds);
}

int shimDelete(sqlite3_vfs* vfs, const char* name, int syncDir) {
  TestVfs* owner = ownerOf(vfs);
  // After a cut the delete is refused before the real file is touched, so even files without a
  // model stay in place.
  if (!owner->recordDelete(name)) return SQLITE_IOERR_DELETE;
  return owner->base()->xDelete(owner->base(), name, syncDir);
}

}  // namespace

TestVfs::TestVfs() : vfs_(std::make_unique<sqlite3_vfs>()) {
  real_ = sqlite3_vfs_find(nullptr);
  *vfs_ = *real_;
  vfs_->zName = "ot-test";
  vfs_->pNext = nullptr;
  vfs_->pAppData = this;
  // SQLite allocates this many bytes per open file: the wrapper followed by the real VFS's own
  // file object.
  vfs_->szOsFile = static_cast<int>(sizeof(ShimFile)) + real_->szOsFile;
  vfs_->xOpen = shimOpen;
  vfs_->xDelete = shimDelete;
  vfs_->xAccess = shimAccess;
  vfs_->xFullPathname = shimFullPathname;
  vfs_->xSleep = shimSleep;
  // The 1 makes this the default VFS, so connections opened without naming one use it.
  sqlite3_vfs_register(vfs_.get(), 1);
}

TestVfs::~TestVfs() {
  // Must happen before vfs_ is freed, or SQLite would keep a dangling pointer. Connections have to
  // be closed by then too, as their files point back to this object.
  sqlite3_vfs_unregister(vfs_.get());
  sqlite3_vfs_register(real_, 1);
}

// The save file, its WAL and its rollback journal are modelled; temporary files are not.
TestVfs::FileModel* TestVfs::modelOnOpen(const std::string& path, int flags) {
  if (!(flags & (SQLITE_OPEN_MAIN_DB | SQLITE_OPEN_WAL | SQLITE_OPEN_MAIN_JOURNAL))) return nullptr;
  std::lock_guard lock(mutex_);
  FileModel& model = modelFor(path);
  model.isSaveFile = (flags & SQLITE_OPEN_MAIN_DB) != 0;
  model.isWal = (flags & SQLITE_OPEN_WAL) != 0;
  model.exists = true;
  // The pointer outlives the lock: the map holds each model by unique_ptr, so later insertions do
  // not move it. It stays valid until writeImagesAfterCut() clears the map.
  return &model;
}

TestVfs::FileModel& TestVfs::modelFor(const std::string& path) {
  auto& model = files_[path];
  if (!model) {
    model = std::make_unique<FileModel>();
    // What the file holds at its first open counts as already synced. Later opens reuse the model,
    // since reading again would take unsynced writes for durable ones.
    model->synced = readWholeFile(path);
  }
  return *model;
}

TestVfs::ThreadCounts TestVfs::countsOf(std::thread::id thread) const {
  std::lock_guard lock(mutex_);
  auto it = counts_.find(thread);
  // A thread that has done no counted I/O gets all zeros, without an entry being added.
  return it == counts_.end() ? ThreadCounts{} : it->second;
}

TestVfs::ThreadCounts TestVfs::allThreads() const {
  std::lock_guard lock(mutex_);
  ThreadCounts sum;
  for (const auto& [thread, counts] : counts_) {
    sum.syncs += counts.syncs;
    sum.saveFileWrites += counts.saveFileWrites;
    sum.walHeaderWrites += counts.walHeaderWrites;
    sum.lockCalls += counts.lockCalls;
    sum.lockRefusals += counts.lockRefusals;
    sum.busyWaits += counts.busyWaits;
  }
  return sum;
}

uint64_t TestVfs::writeCount() const {
  std::lock_guard lock(mutex_);
  return writes_;
}

uint64_t TestVfs::writesCoveredByLastWalSync() const {
  std::lock_guard lock(mutex_);
  return coveredBySync_;
}

void TestVfs::setDiskFull(bool full) {
  std::lock_guard lock(mutex_);
  diskFull_ = full;
}

void TestVfs::setSyncDelay(std::chrono::milliseconds delay) {
  std::lock_guard lock(mutex_);
  syncDelay_ = delay;
}

// Outside the lock: other threads' writes go on while this one waits for its sync.
void TestVfs::waitAsASlowSync() const {
  std::chrono::milliseconds delay{0};
  {
    std::lock_guard lock(mutex_);
    delay = syncDelay_;
  }
  if (delay.count() > 0) std::this_thread::sleep_for(delay);
}

bool TestVfs::diskFull() const {
  std::lock_guard lock(mutex_);
  return diskFull_;
}

void TestVfs::cut() {
  std::lock_guard lock(mutex_);
  cut_ = true;
}

// Numbers follow the running total of writeCount(), which is not reset by a cut. With 10 writes
// done, 13 fails the third write from now; a number already passed fails the next one.
void TestVfs::cutAtWrite(uint64_t writeNumber) {
  std::lock_guard lock(mutex_);
  cutAt_ = writeNumber;
}

bool TestVfs::isCut() const {
  std::lock_guard lock(mutex_);
  return cut_;
}

bool TestVfs::recordWrite(FileModel& file, int64_t offset, const void* data, int size) {
  std::lock_guard lock(mutex_);
  if (cut_) return false;
  ThreadCounts& counts = counts_[std::this_thread::get_id()];
  counts.saveFileWrites += file.isSaveFile;
  // The WAL header lies at offset 0, so a write there means the log is starting over.
  counts.walHeaderWrites += file.isWal && offset == 0;
  file.unsynced.push_back({offset, std::string(static_cast<const char*>(data), static_cast<size_t>(size)), false});
  const bool cutNow = ++writes_ >= cutAt_;
  // The write the power failed in may still have reached the disk in part.
  if (cutNow) cut_ = true;
  return !cutNow;
}

bool TestVfs::recordTruncate(FileModel& file, int64_t size) {
  std::lock_guard lock(mutex_);
  if (cut_) return false;
  // Truncates do not advance writes_, so cutAtWrite() cannot land on one.
  file.unsynced.push_back({size, {}, true});
  return true;
}

bool TestVfs::recordSync(FileModel& file) {
  std::lock_guard lock(mutex_);
  if (cut_) return false;
  ++counts_[std::this_thread::get_id()].syncs;
  // Operations are applied whole and in order, so a later write wins over an earlier one at the
  // same offset.
  for (const auto& op : file.unsynced) apply(file.synced, op, op.data.size());
  file.unsynced.clear();
  // With 7 writes issued over all files, a WAL sync here sets this to 7; syncs of other files
  // leave it alone.
  if (file.isWal) coveredBySync_ = writes_;
  return true;
}

bool TestVfs::recordDelete(const std::string& path) {
  std::lock_guard lock(mutex_);
  if (cut_) return false;
  if (auto it = files_.find(path); it != files_.end()) {
    // A delete is modelled as durable at once. The entry stays, emptied, so a file created again
    // at this path starts with no old bytes.
    it->second->exists = false;
    it->second->synced.clear();
    it->second->unsynced.clear();
  }
  return true;
}

void TestVfs::recordLock(int result) {
  std::lock_guard lock(mutex_);
  ThreadCounts& counts = counts_[std::this_thread::get_id()];
  ++counts.lockCalls;
  // The mask strips extended codes: SQLITE_BUSY_RECOVERY is 261, and 261 & 0xff is 5, SQLITE_BUSY.
  counts.lockRefusals += (result & 0xff) == SQLITE_BUSY;
}

void TestVfs::recordBusyWait() {
  std::lock_guard lock(mutex_);
  ++counts_[std::this_thread::get_id()].busyWaits;
}

void TestVfs::writeImagesAfterCut(std::mt19937& random) {
  std::lock_guard lock(mutex_);
  for (const auto& [path, file] : files_) {
    std::error_code ignored;
    std::filesystem::remove(path, ignored);
    if (file->exists) std::ofstream(path, std::ios::binary) << imageAfterCut(*file, random);
    // The index is named after the database, so the 4 characters of "-wal" come off first: both
    // save.db and save.db-wal give save.db-shm.
    std::filesystem::remove(path.substr(0, path.size() - (file->isWal ? 4 : 0)) + "-shm", ignored);
  }
  // Dropping the models makes the next open read the images just written as its synced bytes.
  // Files still open would be left with dangling model pointers.
  files_.clear();
  cut_ = false;
  cutAt_ = UINT64_MAX;
}

}  // namespace ot::test
