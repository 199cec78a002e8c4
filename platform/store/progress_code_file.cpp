/*
 * Moves a code between a string and a file as plain text, without parsing it. Reading opens the
 * path first and checks type and size on the descriptor, so the checks and the bytes concern the
 * same file even if the path is replaced meanwhile. Writing checks the path, then leaves the
 * replacing to DurableFiles.
 */
#include "platform/store/progress_code_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/store/progress_code.h"
#include "platform/store/save_file_names.h"
#include "platform/store/snapshot_files.h"

namespace ot {
namespace {

// Call right after the failing call: a later one may change errno.
std::string systemError(const std::string& what) { return what + ": " + std::strerror(errno); }

std::string notRegular(const std::string& path) { return path + " is not a regular file"; }

std::string tooLarge(const std::string& path) { return path + " is too large to be a progress code"; }

// Reads one byte past the limit, so a file that grew after fstat is still refused.
ProgressCodeFile::Read readLimited(int fd, const std::string& path) {
  std::string text(ProgressCode::kLongestCodeText + 1, '\0');
  size_t filled = 0;
  while (filled < text.size()) {
    const ssize_t got = ::read(fd, text.data() + filled, text.size() - filled);
    // A signal came before any byte was read, so the same read is simply repeated.
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return {std::nullopt, systemError("cannot read " + path)};
    if (got == 0) break;
    filled += static_cast<size_t>(got);
  }
  if (filled > ProgressCode::kLongestCodeText) return {std::nullopt, tooLarge(path)};
  text.resize(filled);
  return {std::move(text), {}};
}

}  // namespace

// O_NONBLOCK, so a FIFO is refused at once instead of waiting for a writer.
ProgressCodeFile::Read ProgressCodeFile::read(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return {std::nullopt, systemError("cannot read " + path)};
  struct stat info {};
  // Each refusal fills this in rather than returning, so every path past the open reaches the
  // close.
  Read result;
  if (::fstat(fd, &info) != 0) {
    result.error = systemError("cannot read " + path);
  } else if (!S_ISREG(info.st_mode)) {
    result.error = notRegular(path);
  } else if (static_cast<uint64_t>(info.st_size) > ProgressCode::kLongestCodeText) {
    result.error = tooLarge(path);
  } else {
    result = readLimited(fd, path);
  }
  ::close(fd);
  return result;
}

std::string ProgressCodeFile::write(const std::string& path, const std::string& savePath, const std::string& code) {
  if (SaveFileNames::isSavesOwn(savePath, path)) return "refusing to write over the save's own file " + path;
  struct stat info {};
  // lstat does not follow links, so a link is refused even when it points to a regular file. A
  // path that does not exist yet goes on to be created.
  if (::lstat(path.c_str(), &info) == 0 && !S_ISREG(info.st_mode)) return notRegular(path);
  return DurableFiles::replacePrivate(path, code);
}

}  // namespace ot
