#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace ot {

// The kinds of advertisement the SDK serves.
enum class AdFormat { Rewarded, RewardedInterstitial, Interstitial, AppOpen, Native, Banner };

// The console's names: "rewarded", "rewarded-interstitial", "interstitial", "app-open",
// "native", "banner".
std::string_view formatName(AdFormat format);
std::optional<AdFormat> formatNamed(std::string_view name);
bool isRewardedFormat(AdFormat format);

struct AdError {
  int code = 0;
  std::string message;
  std::string toString() const;
};

// A request's targeting; the game only ever sends an empty one.
struct AdRequest {};

struct Reward {
  std::string type;
  double amount = 0;
};

}  // namespace ot
