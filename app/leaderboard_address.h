#pragma once
#include <optional>
#include <string>

namespace ot {

class SaveStore;
class Log;

// Where the page's leaderboard is: "" for the page's own origin (requests go to relative
// paths), an http(s) address without a trailing '/', or nullopt when the player turned it
// off. `asked` is the page's ?leaderboard= parameter, if any: an address or "off" is kept
// in the save so an installed app remembers it, an empty one goes back to the page's own
// origin, and anything else is refused in the log and changes nothing.
std::optional<std::string> pageLeaderboardAddress(SaveStore& prefs, const std::optional<std::string>& asked, Log& log);

// An http:// or https:// address of a host (name or IPv4) with an optional port and
// nothing after it but one '/': no user, path, query or fragment can ride along.
bool isLeaderboardAddress(const std::string& address);

}  // namespace ot
