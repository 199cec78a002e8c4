/*
 * Sorts a file into one of four kinds from its first 100 bytes, without SQLite. The header is
 * read, then checked for length, magic text and application id, in that order. Closing the
 * descriptor drops this process's POSIX locks on the file, so the probe has to run while no SQLite
 * connection here has the save open.
 */
#include "platform/store/save_file_probe.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdint>
#include <cstring>

namespace ot {
namespace {

constexpr size_t kHeaderSize = 100;
constexpr size_t kApplicationIdOffset = 68;
constexpr char kSqliteMagic[] = "SQLite format 3";  // with its terminating zero: 16 bytes

// SQLite stores header numbers high byte first: 00 00 01 02 reads as 258 on any machine.
uint32_t readBigEndian32(const unsigned char* bytes) {
  return (uint32_t{bytes[0]} << 24) | (uint32_t{bytes[1]} << 16) | (uint32_t{bytes[2]} << 8) | uint32_t{bytes[3]};
}

// Loops because read() may return less than asked. A result below 100 means the file ended there;
// -1 leaves the cause in errno.
ssize_t readHeader(int fd, std::array<unsigned char, kHeaderSize>& header) {
  size_t filled = 0;
  while (filled < header.size()) {
    const ssize_t got = ::read(fd, header.data() + filled, header.size() - filled);
    if (got == 0) {
      break;
    }
    if (got < 0) {
      if (errno == EINTR) {
        continue;
      }
      return -1;
    }
    filled += static_cast<size_t>(got);
  }
  return static_cast<ssize_t>(filled);
}

SaveFileProbe classify(const std::array<unsigned char, kHeaderSize>& header, ssize_t size, int applicationId) {
  if (size == 0) {
    return {SaveFileProbe::Kind::Fresh, {}};
  }
  // A negative size would pass this cast as a huge number, so the caller has to turn read errors
  // away first.
  if (static_cast<size_t>(size) < kHeaderSize || std::memcmp(header.data(), kSqliteMagic, sizeof kSqliteMagic) != 0) {
    return {SaveFileProbe::Kind::NotASave, "not an SQLite database"};
  }
  if (readBigEndian32(header.data() + kApplicationIdOffset) != static_cast<uint32_t>(applicationId)) {
    return {SaveFileProbe::Kind::NotASave, "an SQLite database of another program"};
  }
  return {SaveFileProbe::Kind::Ours, {}};
}

}  // namespace

// O_NONBLOCK: a FIFO put in the save's place must not hold the game.
SaveFileProbe SaveFileProbe::of(const std::string& path, int applicationId) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    // Only a missing file counts as fresh; another error, such as denied permission, must not let
    // a new save be made over an existing one.
    if (errno == ENOENT) {
      return {Kind::Fresh, {}};
    }
    return {Kind::Unreadable, std::strerror(errno)};
  }
  std::array<unsigned char, kHeaderSize> header{};
  const ssize_t size = readHeader(fd, header);
  // Kept before close(), which may overwrite errno.
  const int readError = errno;
  ::close(fd);
  if (size < 0) {
    return {Kind::Unreadable, std::strerror(readError)};
  }
  return classify(header, size, applicationId);
}

}  // namespace ot
