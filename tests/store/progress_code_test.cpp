/*
 * Tests the text code that carries a whole save to another place, along with the packing and
 * checksum beneath it. Round trips go through real stores and are compared by expectSameSave.
 * Refusals use codes put together by hand: entry, varint, floatBits and stringEntries build a
 * payload, and craftedCode wraps it with header, packing, checksum and Base32, so one layer can be
 * wrong while the others are sound. The LzPack tests at the end feed the packer directly.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>
#include <random>

#include "platform/store/base32_text.h"
#include "platform/store/crc32.h"
#include "platform/store/lz_pack.h"
#include "platform/store/progress_code.h"
#include "platform/store/snapshot_files.h"
#include "store/snapshot_fixture.h"
#include "store/temp_save_dir.h"

namespace ot {
namespace {

// Values compare by bits, so a NaN or -0.0 that came back changed is seen.
void expectSameSave(const std::vector<SaveEntry>& got, const std::vector<SaveEntry>& want) {
  // The loop reads both lists by position, so a difference in size has to end the check here.
  // Order counts as well: the same entries in another order do not match.
  ASSERT_EQ(got.size(), want.size());
  for (size_t i = 0; i < want.size(); ++i) {
    SCOPED_TRACE(want[i].key);
    EXPECT_EQ(got[i].key, want[i].key);
    // The types must agree before std::get below, which throws when the value holds another type.
    ASSERT_EQ(got[i].value.index(), want[i].value.index());
    if (const float* f = std::get_if<float>(&want[i].value)) {
      EXPECT_EQ(std::bit_cast<uint32_t>(std::get<float>(got[i].value)), std::bit_cast<uint32_t>(*f));
    } else {
      EXPECT_EQ(got[i].value, want[i].value);
    }
  }
}

// Adds values at the edge of their types to the usual keys: both int limits, the smallest denormal
// float, text outside ASCII and a string of exactly kLongestString bytes, which must still pass.
void fillEdges(SaveStore& store) {
  fillSave(store, 12);
  store.setInt("MIN", std::numeric_limits<int32_t>::min());
  store.setInt("MAX", std::numeric_limits<int32_t>::max());
  store.setFloat("TINY", std::numeric_limits<float>::denorm_min());
  store.setString("PlayDate", "12/23/2026 4:51:13 AM");
  store.setString("UNICODE",
                  "Gr\xc3\xbc\xc3\x9f"
                  "e \xe2\x9c\x93");
  store.setString("LONG", std::string(ProgressCode::kLongestString, 'z'));
}

TEST(ProgressCode, MovesTheWholeSaveToAnotherKeyByKeyAndTypeByType) {
  TempSaveDir from, to;
  OpenResult source = SaveStore::openFile(from.savePath());
  OpenResult target = SaveStore::openFile(to.savePath());
  ASSERT_TRUE(source.store && target.store);
  fillEdges(*source.store);
  // Currency is in both saves and must take the source's value. ONLYHERE is in the target alone
  // and must be gone afterwards, because an import replaces the save and does not merge into it.
  target.store->setInt("Currency", 5);
  target.store->setInt("ONLYHERE", 1);
  const std::vector<SaveEntry> replaced = target.store->entries();

  const std::string code = ProgressCode::write(source.store->entries());
  // The alphabet is the ten digits and 22 letters, 32 signs in all, with I, L, O and U left out.
  EXPECT_EQ(code.find_first_not_of("0123456789ABCDEFGHJKMNPQRSTVWXYZ"), std::string::npos) << "one copy-safe line";
  ProgressCode::Read read = ProgressCode::read(code);
  ASSERT_TRUE(read.ok());
  target.store->replaceWith(read.entries);
  expectSameSave(target.store->entries(), source.store->entries());
  // The store is closed first so that the next check reads what reached the file, not what the
  // store held in memory.
  target.store.reset();
  expectSameSave(entriesOfFile(to.savePath()), source.store->entries());

  // The import itself leaves one snapshot, and it must hold the entries from before the import,
  // ONLYHERE included.
  const std::vector<SnapshotFile> kept = SnapshotFiles::list(to.savePath());
  ASSERT_EQ(kept.size(), 1u) << "what the import replaced";
  expectSameSave(entriesOfFile(kept[0].path), replaced);
}

TEST(ProgressCode, ReadingIgnoresCaseSpacesAndDashesAndTakesLookAlikes) {
  const std::vector<SaveEntry> save{{"Currency", int32_t{100}}, {"lvl2", int32_t{1}}};
  std::string code = ProgressCode::write(save);
  std::string typed;
  for (size_t i = 0; i < code.size(); ++i) {
    char c = code[i];
    // O and L are not in the alphabet, so a reader can take them for 0 and 1 without confusing
    // them with another sign.
    if (c == '0') c = 'o';
    if (c == '1') c = 'l';
    typed += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // Breaks the code into groups of four with alternating separators: a dash after the 4th
    // character, a space after the 8th, a dash after the 12th.
    if (i % 4 == 3) typed += i % 8 == 7 ? " " : "-";
  }
  const ProgressCode::Read read = ProgressCode::read(typed + "\n");
  ASSERT_TRUE(read.ok());
  EXPECT_EQ(read.entries, save);
}

TEST(ProgressCode, EveryOneCharacterChangeIsRefused) {
  const std::string code = ProgressCode::write({{"Currency", int32_t{48000}}, {"CAR1", int32_t{1}}});
  for (size_t at = 0; at < code.size(); ++at) {
    for (char other : {'0', 'Z', '7'}) {
      // Putting in the character that is already there changes nothing, and the code would rightly
      // be accepted.
      if (code[at] == other) continue;
      std::string changed = code;
      changed[at] = other;
      EXPECT_FALSE(ProgressCode::read(changed).ok()) << "position " << at << " as " << other;
    }
  }
  // The length matters too: one character fewer is refused, and so is an added "0", which carries
  // only zero bits and could pass for padding.
  EXPECT_FALSE(ProgressCode::read(code.substr(0, code.size() - 1)).ok());
  EXPECT_FALSE(ProgressCode::read(code + "0").ok());
}

// A code made by hand with a sound checksum, so only what it carries can be at fault.
std::string craftedCode(int version, const std::string& payload, std::string_view magic = "OTP") {
  // The layout is the magic, one version byte, the payload's size in four bytes with the highest
  // first, the packed payload and a four-byte checksum. A payload of 300 bytes gives the size
  // bytes 00 00 01 2C.
  std::string bytes(magic);
  bytes += static_cast<char>(version);
  // This is the size before packing, which tells the reader how much the packed stream has to
  // yield.
  for (int shift = 24; shift >= 0; shift -= 8) bytes += static_cast<char>((payload.size() >> shift) & 0xFF);
  bytes += LzPack::pack(payload);
  // The checksum is taken last, over header and packed bytes alike, so a foreign magic or another
  // version still comes with a matching one.
  const uint32_t crc = crc32Of(bytes);
  for (int shift = 24; shift >= 0; shift -= 8) bytes += static_cast<char>((crc >> shift) & 0xFF);
  return Base32Text::encode(bytes);
}

// One entry: key length, key, type, then four value bytes (or a length and text).
std::string entry(const std::string& key, char type, const std::string& value) {
  // The key length is one raw byte, so keys must stay under 256 bytes. The type and value go in
  // unchecked, which lets a case pass an unknown type or too few bytes.
  return std::string(1, static_cast<char>(key.size())) + key + type + value;
}

// Seven bits to a byte, lowest first, with the high bit set on all but the last: 300 becomes AC
// 02, and 0 becomes a single zero byte.
std::string varint(size_t value) {
  std::string out;
  for (; value >= 0x80; value >>= 7) out += static_cast<char>((value & 0x7F) | 0x80);
  return out + static_cast<char>(value);
}

// Writes the bit pattern with the highest byte first, so 1.0f becomes 3F 80 00 00. Nothing is
// filtered, so a NaN or an infinity gets as far as the reader.
std::string floatBits(float value) {
  const auto bits = std::bit_cast<uint32_t>(value);
  std::string out;
  for (int shift = 24; shift >= 0; shift -= 8) out += static_cast<char>((bits >> shift) & 0xFF);
  return out;
}

// `count` entries "K0", "K1", ... each holding a string of `length` bytes.
std::string stringEntries(size_t count, size_t length) {
  // The numbered keys are all different, so a refusal cannot come from a repeated key. Type 2 is a
  // string, whose value starts with its own length.
  std::string payload = varint(count);
  for (size_t i = 0; i < count; ++i)
    payload += entry("K" + std::to_string(i), 2, varint(length) + std::string(length, 's'));
  return payload;
}

TEST(ProgressCode, ForeignOrMalformedCodesAreRefusedWithAReason) {
  using Problem = ProgressCode::Problem;
  // These four bytes are a plain int for type 0 and, as 0x01010101, a small finite float for type
  // 1, so a case using them fails for the reason it names and not for its value.
  const std::string four(4, '\x01');
  struct Case {
    const char* name;
    std::string code;
    Problem problem;
  };
  // The first payload byte is the number of entries: "\x03" before a single entry promises two
  // that never come. In the string case "\x7f" announces 127 bytes while three follow. The limits
  // are tried from both sides, with kMostEntries keys accepted and one more refused.
  const Case cases[] = {
      {"empty", "", Problem::NotACode},
      {"words", "hello world", Problem::NotACode},
      {"another game's code", craftedCode(1, std::string(1, '\0'), "XYZ"), Problem::NotACode},
      {"a newer version", craftedCode(2, std::string(1, '\0')), Problem::NewerVersion},
      {"a well-formed empty save", craftedCode(1, std::string(1, '\0')), Problem::None},
      {"a key with a space", craftedCode(1, "\x01" + entry("MY KEY", 0, four)), Problem::Damaged},
      {"a key with a quote", craftedCode(1, "\x01" + entry("K'); DROP TABLE prefs;--", 0, four)), Problem::Damaged},
      {"an empty key", craftedCode(1, "\x01" + entry("", 0, four)), Problem::Damaged},
      {"a key twice", craftedCode(1, "\x02" + entry("A", 0, four) + entry("A", 1, four)), Problem::Damaged},
      {"an unknown type", craftedCode(1, "\x01" + entry("A", 3, four)), Problem::Damaged},
      {"a value cut short", craftedCode(1, "\x01" + entry("A", 0, "\x01\x02")), Problem::Damaged},
      {"a string longer than the code",
       craftedCode(1, "\x01" + entry("A", 2,
                                     "\x7f"
                                     "abc")),
       Problem::Damaged},
      {"more entries than it holds", craftedCode(1, "\x03" + entry("A", 0, four)), Problem::Damaged},
      {"bytes after the last entry", craftedCode(1, "\x01" + entry("A", 0, four) + "x"), Problem::Damaged},
      {"version 0", craftedCode(0, std::string(1, '\0')), Problem::NotACode},
      {"a NaN", craftedCode(1, "\x01" + entry("SOUND", 1, floatBits(std::nanf("")))), Problem::Damaged},
      {"an infinity", craftedCode(1, "\x01" + entry("SOUND", 1, floatBits(std::numeric_limits<float>::infinity()))),
       Problem::Damaged},
      {"as many keys as a save may hold", craftedCode(1, stringEntries(SaveLimits::kMostEntries, 1)), Problem::None},
      {"one key more", craftedCode(1, stringEntries(SaveLimits::kMostEntries + 1, 1)), Problem::Damaged},
      {"strings of a megabyte up to the size a save may have",
       craftedCode(
           1, stringEntries(SaveLimits::kLargestSave / ProgressCode::kLongestString - 1, ProgressCode::kLongestString)),
       Problem::None},
      {"strings of a megabyte beyond it",
       craftedCode(
           1, stringEntries(SaveLimits::kLargestSave / ProgressCode::kLongestString + 1, ProgressCode::kLongestString)),
       Problem::Damaged},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ProgressCode::read(c.code).problem, c.problem);
  }
  EXPECT_EQ(ProgressCode::describe(Problem::Damaged), "That progress code is damaged. Copy it again.");
}

// Strings of noise that do not pack: the longest code a save within the limits can give.
TEST(ProgressCode, TheLargestSaveGivesACodeWithinWhatAFileMayHold) {
  // A fixed seed gives the same noise in each run.
  std::mt19937 random(10);
  constexpr size_t kStrings = SaveLimits::kLargestSave / ProgressCode::kLongestString;
  std::string payload = varint(kStrings);
  for (size_t i = 0; i < kStrings; ++i) {
    // With a two-byte key such as K0, each pair comes to exactly kLongestString bytes, so kStrings
    // of them stay within kLargestSave while the key numbers have one digit.
    std::string noise(ProgressCode::kLongestString - 2, '\0');
    for (char& c : noise) c = static_cast<char>(random());
    payload += entry("K" + std::to_string(i), 2, varint(noise.size()) + noise);
  }
  const std::string code = craftedCode(1, payload);
  EXPECT_TRUE(ProgressCode::read(code).ok());
  // Base32 turns 5 bytes into 8 characters, so the text is about 1.6 times the packed bytes and
  // needs a limit of its own, above that of the save.
  EXPECT_LE(code.size(), ProgressCode::kLongestCodeText);
  EXPECT_LT(ProgressCode::kLongestCodeText, size_t{16} << 20) << "reading a code file stays cheap";
}

TEST(LzPack, PacksRepeatsAndUnpacksExactlyWhatWasPacked) {
  std::mt19937 random(16);
  std::string noise(5000, '\0');
  for (char& c : noise) c = static_cast<char>(random());
  std::string keys;
  // Only the car number differs from one round to the next, so nearly all of this text repeats,
  // and it has to pack to less than half its size.
  for (int car = 0; car < 12; ++car)
    keys += "CAR" + std::to_string(car) +
            "SPEEDLEVEL\x01"
            "CAR" +
            std::to_string(car) + "PAINT";
  // Runs from nothing at all and two bytes, through a run of 70000, which is more than 16 bits can
  // count, to noise with no repeats to use and a mix of both kinds.
  for (const std::string& bytes :
       {std::string(), std::string("ab"), std::string(70000, 'x'), noise, keys, keys + noise}) {
    const std::string packed = LzPack::pack(bytes);
    EXPECT_EQ(LzPack::unpack(packed, bytes.size()), bytes) << bytes.size();
    EXPECT_FALSE(LzPack::unpack(packed, bytes.size() + 1)) << "the stated size must match";
  }
  EXPECT_LT(LzPack::pack(keys).size(), keys.size() / 2);
  EXPECT_EQ(crc32Of("123456789"), 0xCBF43926u) << "the standard check value";
}

TEST(LzPack, RefusesStreamsThatReachOutsideWhatTheyWrote) {
  struct Case {
    const char* name;
    std::string packed;
    size_t size;
  };
  // A first byte below 0x80 is followed by that many literals plus one, so "\x02" takes three.
  // From 0x80 up it is a copy, followed by a two-byte distance with the high byte first. The
  // lengths are passed because the streams contain zero bytes, and the literals are split because
  // "\x00a" would be read as the single byte 0x0A.
  const Case cases[] = {
      {"a copy before the start",
       std::string("\x00"
                   "a\x80\x00\x02",
                   5),
       4},
      {"a copy from distance 0",
       std::string("\x00"
                   "a\x80\x00\x00",
                   5),
       4},
      {"a copy cut short",
       std::string("\x00"
                   "a\x80\x00",
                   4),
       4},
      {"literals cut short",
       std::string("\x05"
                   "ab",
                   3),
       6},
      {"more than stated",
       std::string("\x02"
                   "abc",
                   4),
       2},
      {"less than stated",
       std::string("\x02"
                   "abc",
                   4),
       9},
  };
  for (const Case& c : cases) EXPECT_FALSE(LzPack::unpack(c.packed, c.size)) << c.name;
  // One literal "a", then 0x81 copies four bytes from distance 1, giving 1 + 4 = 5. The copy reads
  // bytes it has only just written, so it has to go forward one byte at a time; a block copy would
  // not do.
  EXPECT_EQ(LzPack::unpack(std::string("\x00"
                                       "a\x81\x00\x01",
                                       5),
                           5),
            "aaaaa")
      << "an overlapping copy";
}

}  // namespace
}  // namespace ot
