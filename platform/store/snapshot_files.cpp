/*
 * Names, lists and numbers the snapshots beside a save, and carries out the file steps whose order
 * on disk matters. list() selects files by name, then opens each match to read the number stored
 * inside and sorts on it; nextSequence() relies on that order. In DurableFiles, publish() syncs
 * only the folder, so whoever calls it must have synced the content first, as replacePrivate()
 * does.
 */
#include "platform/store/snapshot_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <tuple>

#include "platform/store/sqlite_connection.h"

namespace ot {
namespace {

constexpr const char* kSnapshotInfix = ".snapshot-";
constexpr const char* kPendingSuffix = ".snapshot-new";
constexpr const char* kSequenceQuery = "SELECT sequence FROM snapshot_order";
constexpr const char* kTemporaryPattern = ".new-XXXXXX";

// Read without a lock or a journal: a published snapshot is never written again.
int64_t sequenceOf(const std::string& path) {
  const SqliteConnection snapshot(path, SqliteConnection::Access::Frozen);
  // A file that cannot be opened, lacks the table or has no row counts as 0, so it sorts behind
  // the numbered ones instead of ending the listing.
  return snapshot.ok() ? snapshot.queryInt(kSequenceQuery).value_or(0) : 0;
}

std::string lastError(const std::string& what) { return what + ": " + std::strerror(errno); }

std::string folderOf(const std::string& path) {
  // A bare "save.db" has an empty parent, which stands for the current folder.
  const std::string parent = std::filesystem::path(path).parent_path().string();
  return parent.empty() ? "." : parent;
}

// Takes over the descriptor: it is closed whether or not the sync worked, so callers must not use
// it again.
std::string syncDescriptor(int fd, const std::string& path) {
  const bool synced = ::fsync(fd) == 0;
  // The message is built before the close, which could overwrite errno.
  std::string why = synced ? std::string() : lastError("cannot sync " + path);
  ::close(fd);
  return why;
}

bool writeAll(int fd, const char* data, size_t size) {
  while (size > 0) {
    const ssize_t wrote = ::write(fd, data, size);
    if (wrote < 0 && errno == EINTR) continue;
    if (wrote <= 0) return false;
    // A write may accept less than it was offered: if 40000 of 65536 bytes go through, the next
    // pass offers the remaining 25536.
    data += wrote;
    size -= static_cast<size_t>(wrote);
  }
  return true;
}

std::string copyBytes(int in, int out) {
  char buffer[1 << 16];
  for (;;) {
    const ssize_t got = ::read(in, buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return lastError("cannot read the snapshot");
    // Zero bytes means the end of the source, so an empty file copies successfully.
    if (got == 0) return {};
    if (!writeAll(out, buffer, static_cast<size_t>(got))) return lastError("cannot write the copy");
  }
}

}  // namespace

std::string SnapshotFiles::pathFor(const std::string& savePath, SnapshotTime time) {
  return savePath + kSnapshotInfix + snapshotStamp(time);
}

std::string SnapshotFiles::pendingPath(const std::string& savePath) { return savePath + kPendingSuffix; }

std::vector<SnapshotFile> SnapshotFiles::list(const std::string& savePath) {
  const std::filesystem::path save(savePath);
  // For "save.db" the prefix is "save.db.snapshot-", 17 characters, and the rest of the name must
  // parse as a stamp.
  const std::string prefix = save.filename().string() + kSnapshotInfix;
  std::vector<SnapshotFile> found;
  std::error_code error;
  // With the error argument, a folder that cannot be opened yields an empty list rather than an
  // exception.
  for (const auto& entry : std::filesystem::directory_iterator(folderOf(savePath), error)) {
    const std::string name = entry.path().filename().string();
    if (!name.starts_with(prefix) || !entry.is_regular_file(error)) continue;
    if (auto time = parseSnapshotStamp(std::string_view(name).substr(prefix.size()))) {
      found.push_back({entry.path().string(), *time, sequenceOf(entry.path().string())});
    }
  }
  // The sequence decides first: number 7 stamped 08:00 comes before number 6 stamped 09:00, as
  // happens when the clock was set back between them.
  std::sort(found.begin(), found.end(), [](const SnapshotFile& a, const SnapshotFile& b) {
    return std::tie(a.sequence, a.time) > std::tie(b.sequence, b.time);
  });
  return found;
}

int64_t SnapshotFiles::nextSequence(const std::string& savePath) {
  const std::vector<SnapshotFile> taken = list(savePath);
  // The front holds the highest number, so 12 there gives 13. The first snapshot gets 1, above the
  // 0 of unnumbered files.
  return (taken.empty() ? 0 : taken.front().sequence) + 1;
}

// The save restored from a snapshot carries its table along; the copy's own replaces it.
bool SnapshotFiles::writeSequence(SqliteConnection& copy, int64_t sequence) {
  return copy.exec("DROP TABLE IF EXISTS snapshot_order") &&
         copy.exec("CREATE TABLE snapshot_order(sequence INTEGER NOT NULL)") &&
         copy.exec("INSERT INTO snapshot_order VALUES(" + std::to_string(sequence) + ")");
}

std::string DurableFiles::createPrivate(const std::string& path) {
  ::unlink(path.c_str());
  // O_EXCL makes this fail if the name was taken again after the unlink, even by a symbolic link,
  // instead of opening a file with other permissions.
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  if (fd < 0) return lastError("cannot create " + path);
  ::close(fd);
  return {};
}

std::string DurableFiles::sync(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return lastError("cannot open " + path);
  return syncDescriptor(fd, path);
}

std::string DurableFiles::publish(const std::string& from, const std::string& to) {
  // A rename replaces an existing target in one step, but only works within one file system.
  if (::rename(from.c_str(), to.c_str()) != 0) return lastError("cannot rename " + from);
  // A folder that cannot be synced still holds the file; only its name may be lost.
  const int folder = ::open(folderOf(to).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folder >= 0) {
    ::fsync(folder);
    ::close(folder);
  }
  return {};
}

std::string DurableFiles::copy(const std::string& from, const std::string& to) {
  const int in = ::open(from.c_str(), O_RDONLY | O_CLOEXEC);
  if (in < 0) return lastError("cannot open " + from);
  ::unlink(to.c_str());
  const int out = ::open(to.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  if (out < 0) {
    ::close(in);
    return lastError("cannot create " + to);
  }
  std::string why = copyBytes(in, out);
  ::close(in);
  // Runs even after a failed copy because it also closes the descriptor; the copy's own error is
  // the one reported.
  const std::string synced = syncDescriptor(out, to);
  if (why.empty()) why = synced;
  if (!why.empty()) ::unlink(to.c_str());
  return why;
}

std::string DurableFiles::replacePrivate(const std::string& path, const std::string& text) {
  // mkstemp writes the chosen name over the X characters, so this string then names the real file.
  // Being beside the target keeps the later rename on one file system.
  std::string pending = path + kTemporaryPattern;
  const int fd = ::mkstemp(pending.data());
  if (fd < 0) return lastError("cannot create a file beside " + path);
  std::string why = writeAll(fd, text.data(), text.size()) ? std::string() : lastError("cannot write " + pending);
  const std::string synced = syncDescriptor(fd, pending);
  if (why.empty()) why = synced;
  // Reached only once the text is written and synced, so a failure up to here leaves the old file
  // untouched.
  if (why.empty()) why = publish(pending, path);
  if (!why.empty()) ::unlink(pending.c_str());
  return why;
}

void DurableFiles::remove(const std::string& path) { ::unlink(path.c_str()); }

void DurableFiles::removeWithJournals(const std::string& path) {
  // The empty suffix is the database itself; names that do not exist are passed over.
  for (const char* suffix : {"", "-wal", "-shm"}) remove(path + suffix);
}

}  // namespace ot
