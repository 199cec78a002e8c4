/*
 * Each address has a bucket of tokens that refills with time, and a request spends one. Refilling
 * happens on the next request, so no timer is needed.
 */
#include "server/rate_limiter.h"

#include <algorithm>

namespace ot::server {

namespace {
constexpr std::chrono::seconds kSweepEvery{60};
constexpr size_t kMostAddresses = 100000;
}  // namespace

bool RateLimiter::allow(const std::string& address, Clock::time_point now) {
  std::lock_guard hold(lock_);
  if (now - lastSweep_ > kSweepEvery || buckets_.size() > kMostAddresses) forgetIdle(now);
  auto [at, added] = buckets_.try_emplace(address, Bucket{burst_, now});
  Bucket& bucket = at->second;
  double seconds = std::chrono::duration<double>(now - bucket.last).count();
  // At 12 a minute, 10 seconds bring 2 tokens. The cap keeps a long pause from saving up more than
  // one burst.
  bucket.tokens = std::min(burst_, bucket.tokens + std::max(seconds, 0.0) * perSecond_);
  bucket.last = now;
  if (bucket.tokens < 1) return false;
  bucket.tokens -= 1;
  return true;
}

// A bucket full again is the same as none.
void RateLimiter::forgetIdle(Clock::time_point now) {
  lastSweep_ = now;
  std::erase_if(buckets_, [&](const auto& entry) {
    double seconds = std::chrono::duration<double>(now - entry.second.last).count();
    // Counts the refill not yet added to the bucket.
    return entry.second.tokens + seconds * perSecond_ >= burst_;
  });
}

}  // namespace ot::server
