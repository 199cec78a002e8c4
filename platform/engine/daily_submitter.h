#pragma once
#include <functional>
#include <string>

namespace ot {

// Sends the last daily run to the leaderboard and later hands `shown` the line the results
// show. The app builds and reads the request, which game code cannot: it holds no JSON.
using DailySubmitter = std::function<void(std::function<void(std::string shown)> shown)>;

}  // namespace ot
