/*
 * Translates ad formats to names and back through one table, and tells which formats pay a reward.
 */
#include "platform/ads/ad_types.h"

#include <array>
#include <utility>

namespace ot {

namespace {
constexpr std::array<std::pair<AdFormat, std::string_view>, 6> kNames{{
    {AdFormat::Rewarded, "rewarded"},
    {AdFormat::RewardedInterstitial, "rewarded-interstitial"},
    {AdFormat::Interstitial, "interstitial"},
    {AdFormat::AppOpen, "app-open"},
    {AdFormat::Native, "native"},
    {AdFormat::Banner, "banner"},
}};
}  // namespace

std::string_view formatName(AdFormat format) {
  for (const auto& [f, name] : kNames)
    if (f == format) return name;
  // A value missing from the table gives an empty name.
  return "";
}

// The match is exact, including case: "app-open" gives AppOpen, while "App-Open" gives nothing.
std::optional<AdFormat> formatNamed(std::string_view name) {
  for (const auto& [f, n] : kNames)
    if (n == name) return f;
  return std::nullopt;
}

bool isRewardedFormat(AdFormat format) {
  return format == AdFormat::Rewarded || format == AdFormat::RewardedInterstitial;
}

// Code 3 with the message "No fill" reads "Code: 3, Message: No fill".
std::string AdError::toString() const { return "Code: " + std::to_string(code) + ", Message: " + message; }

}  // namespace ot
