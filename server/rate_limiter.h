#pragma once
#include <chrono>
#include <map>
#include <mutex>
#include <string>

namespace ot::server {

// So many requests per address per minute, refilled steadily (a token bucket). Addresses
// not seen for a while are forgotten, so the table stays small under a flood of addresses.
class RateLimiter {
 public:
  using Clock = std::chrono::steady_clock;
  RateLimiter(double perMinute, double burst) : perSecond_(perMinute / 60), burst_(burst) {}
  bool allow(const std::string& address, Clock::time_point now = Clock::now());

 private:
  struct Bucket {
    double tokens;
    Clock::time_point last;
  };
  void forgetIdle(Clock::time_point now);

  double perSecond_, burst_;
  std::map<std::string, Bucket> buckets_;
  Clock::time_point lastSweep_{};
  std::mutex lock_;
};

}  // namespace ot::server
