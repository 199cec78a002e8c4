#include "platform/store/put_off_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <bit>
#include <cstring>
#include <string_view>

#include "platform/store/crc32.h"

namespace ot {
namespace {

// "OTPO", the body's checksum and its length, then the body: the save file's device and
// inode, the number of keys, and each key with its type and value, all little-endian.
constexpr std::string_view kMagic = "OTPO";
constexpr size_t kHeaderSize = 12;
// Far more than any save; a longer file is not ours.
constexpr uint32_t kLargestBody = 64u << 20;

void putUint(std::string& out, uint64_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xff));
}

void putText(std::string& out, std::string_view text) {
  putUint(out, text.size(), 4);
  out.append(text);
}

void putValue(std::string& out, const PrefValue& value) {
  out.push_back(static_cast<char>(value.index()));
  if (const auto* number = std::get_if<int32_t>(&value)) {
    putUint(out, static_cast<uint32_t>(*number), 4);
  } else if (const auto* real = std::get_if<float>(&value)) {
    putUint(out, std::bit_cast<uint32_t>(*real), 4);
  } else {
    putText(out, std::get<std::string>(value));
  }
}

// Reads the body front to back; every read is checked against what is left.
class BodyReader {
 public:
  explicit BodyReader(std::string_view bytes) : rest_(bytes) {}

  std::optional<uint64_t> uint(int bytes) {
    if (rest_.size() < static_cast<size_t>(bytes)) return std::nullopt;
    uint64_t value = 0;
    for (int i = 0; i < bytes; ++i) value |= uint64_t{static_cast<unsigned char>(rest_[i])} << (8 * i);
    rest_.remove_prefix(static_cast<size_t>(bytes));
    return value;
  }

  std::optional<std::string> text() {
    const std::optional<uint64_t> size = uint(4);
    if (!size || rest_.size() < *size) return std::nullopt;
    std::string text(rest_.substr(0, *size));
    rest_.remove_prefix(*size);
    return text;
  }

  std::optional<PrefValue> value() {
    const std::optional<uint64_t> type = uint(1);
    if (!type) return std::nullopt;
    switch (static_cast<PrefType>(*type)) {
      case PrefType::Int:
        if (auto bits = uint(4)) return PrefValue(static_cast<int32_t>(static_cast<uint32_t>(*bits)));
        return std::nullopt;
      case PrefType::Float:
        if (auto bits = uint(4)) return PrefValue(std::bit_cast<float>(static_cast<uint32_t>(*bits)));
        return std::nullopt;
      case PrefType::String:
        if (auto text = this->text()) return PrefValue(std::move(*text));
        return std::nullopt;
    }
    return std::nullopt;
  }

  bool done() const { return rest_.empty(); }

 private:
  std::string_view rest_;
};

std::optional<PutOffFile::Entries> parseEntries(BodyReader& body) {
  const std::optional<uint64_t> count = body.uint(4);
  if (!count) return std::nullopt;
  PutOffFile::Entries entries;
  for (uint64_t i = 0; i < *count; ++i) {
    std::optional<std::string> key = body.text();
    std::optional<PrefValue> value = key ? body.value() : std::nullopt;
    if (!value) return std::nullopt;
    entries.emplace_back(std::move(*key), std::move(*value));
  }
  return body.done() ? std::optional(std::move(entries)) : std::nullopt;
}

bool writeAll(int fd, std::string_view bytes) {
  for (off_t offset = 0; !bytes.empty();) {
    const ssize_t written = ::pwrite(fd, bytes.data(), bytes.size(), offset);
    if (written <= 0) return false;
    bytes.remove_prefix(static_cast<size_t>(written));
    offset += written;
  }
  return true;
}

std::optional<std::string> readWhole(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  std::string bytes;
  char chunk[65536];
  ssize_t got = 0;
  while (bytes.size() <= kHeaderSize + kLargestBody && (got = ::read(fd, chunk, sizeof chunk)) > 0) {
    bytes.append(chunk, static_cast<size_t>(got));
  }
  ::close(fd);
  return got < 0 ? std::nullopt : std::optional(std::move(bytes));
}

}  // namespace

// Only stat: opening the save file here and closing it would drop SQLite's locks on it.
PutOffFile::PutOffFile(const std::string& savePath) : path_(savePath + "-pending") {
  struct stat save {};
  if (::stat(savePath.c_str(), &save) == 0) {
    saveDevice_ = save.st_dev;
    saveInode_ = save.st_ino;
  }
  // A file left by an earlier run is emptied by the first commit.
  struct stat left {};
  holdsKeys_ = ::stat(path_.c_str(), &left) == 0;
}

// A quit that committed everything leaves no file behind.
PutOffFile::~PutOffFile() {
  const int fd = fd_.load();
  if (fd >= 0) ::close(fd);
  if (!holdsKeys_ && fd >= 0) ::unlink(path_.c_str());
}

bool PutOffFile::open() {
  if (fd_.load() >= 0) return true;
  fd_.store(::open(path_.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600));
  return fd_.load() >= 0;
}

bool PutOffFile::write(const PrefTable& prefs) {
  std::string body;
  putUint(body, saveDevice_, 8);
  putUint(body, saveInode_, 8);
  const std::vector<std::string> keys = prefs.sortedKeys();
  putUint(body, keys.size(), 4);
  for (const std::string& key : keys) {
    putText(body, key);
    putValue(body, *prefs.find(key));
  }
  std::string file(kMagic);
  putUint(file, crc32Of(body), 4);
  putUint(file, body.size(), 4);
  file += body;
  holdsKeys_ = true;
  // A kill between the two calls leaves the old tail after the new body, which the
  // length in the header leaves out.
  const bool written =
      open() && writeAll(fd_.load(), file) && ::ftruncate(fd_.load(), static_cast<off_t>(file.size())) == 0;
  unsynced_.store(true);
  return written;
}

// Left whole, the file would take a later opening back to an older frame: if it cannot be
// emptied it goes.
void PutOffFile::clear() {
  if (!holdsKeys_) return;
  if (open() && ::ftruncate(fd_.load(), 0) == 0) {
    unsynced_.store(true);
  } else {
    if (const int fd = fd_.exchange(-1); fd >= 0) ::close(fd);
    ::unlink(path_.c_str());
  }
  holdsKeys_ = false;
}

void PutOffFile::sync() {
  const int fd = fd_.load();
  if (fd >= 0 && unsynced_.exchange(false)) ::fsync(fd);
}

std::optional<PutOffFile::Entries> PutOffFile::read() const {
  const std::optional<std::string> file = readWhole(path_);
  if (!file || file->size() < kHeaderSize || std::string_view(*file).substr(0, 4) != kMagic) return std::nullopt;
  BodyReader header(std::string_view(*file).substr(4, 8));
  const uint64_t crc = header.uint(4).value_or(0);
  const uint64_t size = header.uint(4).value_or(0);
  if (size > kLargestBody || file->size() < kHeaderSize + size) return std::nullopt;
  const std::string_view bytes = std::string_view(*file).substr(kHeaderSize, size);
  if (crc32Of(bytes) != crc) return std::nullopt;
  BodyReader body(bytes);
  if (body.uint(8) != saveDevice_ || body.uint(8) != saveInode_) return std::nullopt;
  return parseEntries(body);
}

}  // namespace ot
