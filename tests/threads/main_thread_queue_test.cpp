/*
 * Four threads post 250 increments each while the test thread keeps draining until it has counted
 * 1000, which shows that no post is lost and that work runs on the thread that drains.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "platform/engine/main_thread_queue.h"

namespace ot {
namespace {

TEST(MainThreadQueue, WorkPostedFromOtherThreadsRunsOnTheDrainingThread) {
  MainThreadQueue queue;
  int counter = 0;  // touched only by the draining thread
  std::atomic<bool> done{false};
  std::vector<std::thread> posters;
  posters.reserve(4);
  for (int t = 0; t < 4; ++t)
    posters.emplace_back([&] {
      for (int i = 0; i < 250; ++i) queue.post([&] { ++counter; });
    });
  std::thread::id main = std::this_thread::get_id();
  std::thread::id ranOn;
  queue.post([&] { ranOn = std::this_thread::get_id(); });
  while (!done) {
    queue.drain();
    done = counter == 1000;
    if (!done) std::this_thread::yield();
    bool allJoinable = true;
    for (auto& p : posters) allJoinable = allJoinable && p.joinable();
    (void)allJoinable;
  }
  // The posters' lambdas refer to the queue and the counter, so each thread must end before those
  // go out of scope.
  for (auto& p : posters) p.join();
  queue.drain();
  EXPECT_EQ(counter, 1000);
  EXPECT_EQ(ranOn, main);
  EXPECT_TRUE(queue.empty());
}

}  // namespace
}  // namespace ot
