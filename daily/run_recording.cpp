/*
 * Turns a RunRecording into base64 text and back. The bytes are a magic, a version, the facts of
 * the run, the packed track, the packed inputs, the opening frames and a checksum over all of
 * that. decodeRecording first checks magic and checksum, then reads the fields in the order
 * encodeRecording wrote them, and unpacks track and inputs only once the facts are in range. There
 * are no field names or tags, so a change to order or width needs a new version and a branch in
 * the decoder.
 */
#include "daily/run_recording.h"

#include <bit>
#include <cmath>
#include <utility>

#include "daily/base64.h"

namespace ot::daily {

namespace {

constexpr std::string_view kMagic = "OTGH";
// Car and scene counts are exclusive limits in factsInRange, while kTopLevel is itself an allowed
// level.
constexpr int kCarCount = 12;
constexpr int kTopLevel = 5;
constexpr int kSceneCount = 64;
constexpr size_t kChecksumSize = 4;

// The common reflected CRC-32, bit by bit. 0u - (crc & 1u) is all ones when the low bit is set and
// zero otherwise, so the polynomial is mixed in without a branch.
uint32_t crc32(std::string_view bytes) {
  uint32_t crc = 0xFFFFFFFFu;
  for (char c : bytes) {
    crc ^= static_cast<uint8_t>(c);
    for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
  }
  return ~crc;
}

// Lowest byte first, whatever the machine's own order: 0x0102 in two bytes is 02 01. Higher bits
// that do not fit are dropped silently.
void putUint(std::string& out, uint64_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xff));
}

// Reads little-endian whole numbers from the front of a byte string, and remembers when
// one ran past its end.
class Reader {
 public:
  explicit Reader(std::string_view bytes) : bytes_(bytes) {}
  uint64_t take(int count) {
    uint64_t value = 0;
    // A short read gives 0 and does not move on. Callers may read several fields in a row and ask
    // ok() once, since the flag is never cleared.
    if (at_ + static_cast<size_t>(count) > bytes_.size()) {
      short_ = true;
      return 0;
    }
    for (int i = 0; i < count; ++i) value |= static_cast<uint64_t>(static_cast<uint8_t>(bytes_[at_ + i])) << (8 * i);
    at_ += static_cast<size_t>(count);
    return value;
  }
  std::string_view takeBytes(size_t count) {
    // The second test catches a count so large that at_ + count wraps around.
    if (at_ + count > bytes_.size() || count > bytes_.size()) {
      short_ = true;
      return {};
    }
    std::string_view part = bytes_.substr(at_, count);
    at_ += count;
    return part;
  }
  bool ok() const { return !short_; }
  bool atEnd() const { return at_ == bytes_.size(); }

 private:
  std::string_view bytes_;
  size_t at_ = 0;
  bool short_ = false;
};

// The opening frames as runs of one frame time: a byte of count, then the time's bits.
void putOpening(std::string& out, const RunRecording& r) {
  // Times are stored as their raw bits, so a decoded double is exactly the recorded one, with no
  // rounding from a text form.
  putUint(out, std::bit_cast<uint64_t>(r.openingTime), 8);
  putUint(out, std::bit_cast<uint64_t>(r.openingBacklog), 8);
  std::vector<std::pair<int, double>> runs;
  for (double frame : r.openingFrames) {
    // The count has one byte, so 600 equal frames become runs of 255, 255 and 90.
    if (!runs.empty() && runs.back().second == frame && runs.back().first < 255)
      ++runs.back().first;
    else
      runs.emplace_back(1, frame);
  }
  putUint(out, runs.size(), 2);
  for (const auto& [count, frame] : runs) {
    putUint(out, static_cast<uint64_t>(count), 1);
    putUint(out, std::bit_cast<uint64_t>(frame), 8);
  }
}

// A frame the engine could have run (a paused one has no scaled time): longer ones are cut
// to its longest step.
bool isFrameTime(double seconds) { return std::isfinite(seconds) && seconds >= 0 && seconds <= 1.0 / 3.0; }

bool takeOpening(Reader& in, RunRecording& r) {
  r.openingTime = std::bit_cast<double>(in.take(8));
  r.openingBacklog = std::bit_cast<double>(in.take(8));
  size_t runs = in.take(2);
  for (size_t i = 0; i < runs && in.ok(); ++i) {
    auto count = static_cast<size_t>(in.take(1));
    double frame = std::bit_cast<double>(in.take(8));
    // The total is checked before the insert, so a damaged count cannot grow the list past its
    // limit. A read past the end gives a count of 0 and is refused here too.
    if (count == 0 || !isFrameTime(frame) || r.openingFrames.size() + count > RunRecording::kMostOpeningFrames)
      return false;
    r.openingFrames.insert(r.openingFrames.end(), count, frame);
  }
  // The engine steps with a hair of tolerance, so its backlog can sit a hair below zero.
  constexpr double kLeastBacklog = -0.02, kMostBacklog = 1;
  return in.ok() && std::isfinite(r.openingTime) && r.openingTime >= 0 && std::isfinite(r.openingBacklog) &&
         r.openingBacklog > kLeastBacklog && r.openingBacklog < kMostBacklog;
}

// Range check for values read from a recording. A field of one byte can hold up to 255, far more
// than the game has cars, levels or modes.
bool factsInRange(const RunRecording& r) {
  bool levels = true;
  for (int level : r.upgradeLevels) levels = levels && level >= 0 && level <= kTopLevel;
  return levels && r.race.scene >= 0 && r.race.scene < kSceneCount && r.race.mode >= 0 && r.race.mode <= 2 &&
         r.car >= 0 && r.car < kCarCount && r.day >= 0 && std::isfinite(r.score);
}

}  // namespace

std::string encodeRecording(const RunRecording& r) {
  TrackEncoder track;
  for (const TrackSample& sample : r.samples) track.add(sample);
  std::string packed = track.bytes();
  std::string out(kMagic);
  putUint(out, RunRecording::kVersion, 1);
  putUint(out, static_cast<uint64_t>(r.race.scene), 1);
  putUint(out, static_cast<uint64_t>(r.race.mode), 1);
  putUint(out, static_cast<uint64_t>(r.car), 1);
  for (int level : r.upgradeLevels) putUint(out, static_cast<uint64_t>(level), 1);
  putUint(out, r.race.seed, 8);
  putUint(out, static_cast<uint32_t>(r.day), 4);
  putUint(out, std::bit_cast<uint32_t>(r.score), 4);
  // Both the step count and the byte length are written: the length finds the end of the packed
  // part, the count tells decodeTrack how many samples to expect.
  putUint(out, r.samples.size(), 4);
  putUint(out, packed.size(), 4);
  out += packed;
  std::string inputs = encodeInputs(r.inputs);
  putUint(out, r.inputs.size(), 4);
  putUint(out, inputs.size(), 4);
  out += inputs;
  putOpening(out, r);
  // Must come last, since it covers everything written so far, the magic included.
  putUint(out, crc32(out), kChecksumSize);
  return toBase64(out);
}

std::optional<RunRecording> decodeRecording(const std::string& text, std::string& why) {
  std::optional<std::string> bytes = fromBase64(text);
  if (!bytes || bytes->size() < kMagic.size() + kChecksumSize) {
    why = "not a recording";
    return std::nullopt;
  }
  // The size test above guarantees room for both magic and checksum, so this subtraction cannot
  // wrap.
  std::string_view body(bytes->data(), bytes->size() - kChecksumSize);
  Reader checksum(std::string_view(*bytes).substr(body.size()));
  if (body.substr(0, kMagic.size()) != kMagic) {
    why = "not a recording";
    return std::nullopt;
  }
  // Tested before any field is read, so accidental damage is mostly reported here and not as a
  // later, vaguer reason.
  if (checksum.take(4) != crc32(body)) {
    why = "checksum failed";
    return std::nullopt;
  }
  Reader in(body.substr(kMagic.size()));
  auto version = static_cast<int>(in.take(1));
  if (version < RunRecording::kOldestReadVersion || version > RunRecording::kVersion) {
    why = "version " + std::to_string(version) + ", this game reads versions up to " +
          std::to_string(RunRecording::kVersion);
    return std::nullopt;
  }
  RunRecording r;
  r.race.scene = static_cast<int>(in.take(1));
  r.race.mode = static_cast<int>(in.take(1));
  r.car = static_cast<int>(in.take(1));
  for (int& level : r.upgradeLevels) level = static_cast<int>(in.take(1));
  r.race.seed = in.take(8);
  // The cast through int32_t brings back the sign, so a negative day is seen as such and refused
  // by factsInRange.
  r.day = static_cast<int>(static_cast<int32_t>(in.take(4)));
  r.score = std::bit_cast<float>(static_cast<uint32_t>(in.take(4)));
  size_t steps = in.take(4);
  std::string_view packed = in.takeBytes(in.take(4));
  // Version 1 ends after the track. Its input count stays 0 and decodeInputs then returns an empty
  // list, so old recordings still load but carry no inputs.
  size_t inputSteps = version > 1 ? in.take(4) : 0;
  std::string_view inputs = version > 1 ? in.takeBytes(in.take(4)) : std::string_view{};
  bool opening = version == 1 || takeOpening(in, r);
  // atEnd refuses leftover bytes, and the step limits are tested before the counts reach the two
  // decoders below.
  if (!opening || !in.ok() || !in.atEnd() || !factsInRange(r) || steps > RunRecording::kMostSteps ||
      inputSteps > RunRecording::kMostSteps) {
    why = "damaged facts";
    return std::nullopt;
  }
  std::optional<std::vector<TrackSample>> samples = decodeTrack(std::string(packed), steps);
  if (!samples) {
    why = "damaged track";
    return std::nullopt;
  }
  std::optional<std::vector<StepInput>> driven = decodeInputs(inputs, inputSteps);
  if (!driven) {
    why = "damaged inputs";
    return std::nullopt;
  }
  r.samples = std::move(*samples);
  r.inputs = std::move(*driven);
  return r;
}

}  // namespace ot::daily
