/*
 * Decides which leaderboard address the page uses, from its parameter and the save. A valid
 * request is written to the save first and the result is then read back from there, so both paths
 * apply the same rules. The checks accept only a scheme, a host and an optional port.
 */
#include "app/leaderboard_address.h"

#include <cctype>
#include <string_view>

#include "platform/definitions/save_keys.h"
#include "platform/engine/log.h"
#include "platform/store/save_store.h"

namespace ot {

namespace {

constexpr std::string_view kOff = "off";
constexpr std::string_view kHttp = "http://";
constexpr std::string_view kHttps = "https://";
constexpr long kMostPort = 65535;

// The cast matters: isalnum is undefined for a negative char, which bytes above 127 can be.
bool isHostCharacter(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '-'; }

bool isHost(std::string_view host) {
  if (host.empty() || host.front() == '.' || host.front() == '-' || host.back() == '.' || host.back() == '-')
    return false;
  for (char c : host)
    if (!isHostCharacter(c)) return false;
  return true;
}

bool isPort(std::string_view port) {
  // Five digits at most keep the value at or below 99999, so the sum cannot overflow. The range
  // check then refuses 0 and 65536.
  if (port.empty() || port.size() > 5) return false;
  long value = 0;
  for (char c : port) {
    if (!std::isdigit(static_cast<unsigned char>(c))) return false;
    value = value * 10 + (c - '0');
  }
  return value >= 1 && value <= kMostPort;
}

std::string withoutTrailingSlash(std::string address) {
  if (!address.empty() && address.back() == '/') address.pop_back();
  return address;
}

// What the save holds, read as the page's answer; a value the page never writes is the
// page's own origin.
std::optional<std::string> saved(SaveStore& prefs) {
  if (!prefs.hasKey(keys::kLeaderboardUrl)) return "";
  std::string value = prefs.getString(keys::kLeaderboardUrl);
  if (value == kOff) return std::nullopt;
  // Checked again on reading, since the save can hold a value that did not come through this code.
  return isLeaderboardAddress(value) ? withoutTrailingSlash(value) : "";
}

}  // namespace

bool isLeaderboardAddress(const std::string& address) {
  std::string_view rest = address;
  std::string_view scheme = rest.starts_with(kHttp) ? kHttp : kHttps;
  if (!rest.starts_with(scheme)) return false;
  rest.remove_prefix(scheme.size());
  if (rest.ends_with('/')) rest.remove_suffix(1);
  size_t colon = rest.find(':');
  if (colon == std::string_view::npos) return isHost(rest);
  return isHost(rest.substr(0, colon)) && isPort(rest.substr(colon + 1));
}

std::optional<std::string> pageLeaderboardAddress(SaveStore& prefs, const std::optional<std::string>& asked, Log& log) {
  if (!asked) return saved(prefs);
  if (asked->empty()) {
    prefs.deleteKey(keys::kLeaderboardUrl);
  } else if (*asked == kOff || isLeaderboardAddress(*asked)) {
    prefs.setString(keys::kLeaderboardUrl, *asked);
  } else {
    log.error("the leaderboard address must be http:// or https:// and a host, not " + *asked);
  }
  // After a refused address this still returns the earlier choice.
  return saved(prefs);
}

}  // namespace ot
