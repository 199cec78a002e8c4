/*
 * Supplies the name and id a player goes by on the leaderboard, and makes text from outside fit to
 * show. What the save holds is checked on every read: a bad name is replaced in the answer only, a
 * bad id by a new one that is written back. isNameCharacter is the shared rule behind both
 * accepting names and masking foreign text.
 */
#include "daily/player_identity.h"

#include <algorithm>
#include <random>

#include "platform/definitions/save_keys.h"
#include "platform/store/save_store.h"

namespace ot::daily {

namespace {

constexpr int kIdLength = 24;

// The id only tells players apart, so it comes from the system's randomness, not the
// game's seeded one, which would give every fresh save the same id.
std::string newPlayerId() {
  // 24 hex digits make 96 random bits, so two players getting the same id is very unlikely.
  static constexpr char kDigits[] = "0123456789abcdef";
  std::random_device device;
  std::uniform_int_distribution<int> digit(0, 15);
  std::string id;
  for (int i = 0; i < kIdLength; ++i) id += kDigits[digit(device)];
  return id;
}

}  // namespace

bool isNameCharacter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == ' ' || c == '-' ||
         c == '_' || c == '.';
}

bool isPlayerName(const std::string& name) {
  // The empty test must stay first: front and back are undefined on an empty string.
  return !name.empty() && name.size() <= kMostNameLength && name.front() != ' ' && name.back() != ' ' &&
         std::all_of(name.begin(), name.end(), isNameCharacter);
}

std::string playerName(const SaveStore& prefs) {
  std::string name = prefs.getString(keys::kPlayerName);
  return isPlayerName(name) ? name : "PLAYER";
}

std::string playerId(SaveStore& prefs) {
  std::string id = prefs.getString(keys::kPlayerId);
  // An id of another shape counts as missing, so changing kIdLength or the digits would give every
  // existing player a new id.
  if (id.size() == kIdLength &&
      std::all_of(id.begin(), id.end(), [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); }))
    return id;
  id = newPlayerId();
  prefs.setString(keys::kPlayerId, id);
  return id;
}

std::string shownName(const std::string& name) { return shownText(name, kMostNameLength); }

std::string shownText(const std::string& text, size_t most) {
  std::string shown = text.substr(0, most);
  std::replace_if(
      shown.begin(), shown.end(), [](char c) { return !isNameCharacter(c); }, '?');
  return shown;
}

}  // namespace ot::daily
