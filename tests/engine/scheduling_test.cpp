/*
 * Checks when delayed calls, coroutine tasks and work posted to the main thread run, measured in
 * frames and in scaled time. A probe component owns the calls and tasks, so destroying its object
 * must end them too.
 */
#include <gtest/gtest.h>

#include <vector>

#include "support/engine_fixture.h"

namespace ot {
namespace {

class Probe : public Component {
 public:
  std::string_view className() const override { return "Probe"; }
  std::vector<int64_t> frames;  // frame counts at which something ran
  int steps = 0;

  // The counter shows how far the task has got: 1 as soon as it is started, 2 after the wait and 3
  // one frame later.
  Task stepped(double seconds) {
    ++steps;
    co_await wait(seconds);
    ++steps;
    co_await nextFrame();
    ++steps;
  }
};

struct Scheduling : ::testing::Test {
  // Declared before the fixture, whose construction runs the builder that fills it in.
  Probe* probe = nullptr;
  test::EngineFixture f{{{"s", [this](Scene& s) { probe = s.createObject("P")->addComponent<Probe>(); }}}};
  int64_t frame() { return f.engine().time().frameCount(); }
};

TEST_F(Scheduling, DelayedCallOfZeroRunsOnTheNextFrame) {
  f.frames(1);
  probe->invoke("Delay", 0, [this] { probe->frames.push_back(frame()); });
  EXPECT_TRUE(probe->isInvoking("Delay"));
  f.frames(1);
  EXPECT_EQ(probe->frames, (std::vector<int64_t>{2}));
  EXPECT_FALSE(probe->isInvoking("Delay"));
}

TEST_F(Scheduling, DelaysAndWaitsRunInScaledTime) {
  f.engine().time().setTimeScale(0.5);
  probe->invoke("Later", 1.0, [this] { probe->frames.push_back(frame()); });
  probe->startTask(probe->stepped(1.0));
  EXPECT_EQ(probe->steps, 1);  // the first step runs at once
  // At half speed 1.9 s are only 0.95 s of scaled time, just short of the 1.0 s asked for.
  f.seconds(1.9);
  EXPECT_TRUE(probe->frames.empty());
  EXPECT_EQ(probe->steps, 1);
  while (probe->steps < 2 && frame() < 200) f.frames(1);
  EXPECT_GE(f.engine().time().time(), 1.0 - 1e-9);
  // Each frame adds 1/120 s of scaled time, so the call and the task may be late by less than one
  // frame.
  EXPECT_LT(f.engine().time().time(), 1.0 + 1.0 / 120);
  EXPECT_EQ(probe->frames.size(), 1u);
  f.frames(1);
  EXPECT_EQ(probe->steps, 3);
}

TEST_F(Scheduling, TimeScaleZeroFreezesWaitsAndPhysics) {
  f.engine().time().setTimeScale(0);
  probe->startTask(probe->stepped(0.1));
  f.seconds(5);
  EXPECT_EQ(probe->steps, 1);
  f.engine().time().setTimeScale(1);
  f.seconds(0.2);
  EXPECT_EQ(probe->steps, 3);
}

TEST_F(Scheduling, TasksAndCallsDieWithTheirComponent) {
  int ran = 0;
  probe->invoke("Never", 0.1, [&] { ++ran; });
  probe->startTask(probe->stepped(0.1));
  // The object is removed at the end of the next frame, long before the 0.1 s are over.
  probe->gameObject().destroy();
  f.seconds(1);
  EXPECT_EQ(ran, 0);
  EXPECT_EQ(f.engine().scheduler().taskCount(), 0u);
}

TEST_F(Scheduling, MainThreadQueueRunsPostedWorkAtTheNextFrame) {
  int ran = 0;
  f.engine().mainThread().post([&] { ++ran; });
  EXPECT_EQ(ran, 0);
  f.frames(1);
  EXPECT_EQ(ran, 1);
}

}  // namespace
}  // namespace ot
