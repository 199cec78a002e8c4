#include <gtest/gtest.h>

#include <cmath>

#include "platform/web/frame_pacer.h"
#include "platform/web/render_size.h"

namespace ot {
namespace {

TEST(RenderSizeTest, TheScreensPixelsUpToTheLimitKeepingTheShape) {
  struct Case {
    double width, height, ratio;
    int expectedWidth, expectedHeight;
  };
  for (Case c : {
           Case{1280, 720, 1, 1280, 720},     // a desktop window: its own pixels
           Case{1280, 720, 1.25, 1600, 900},  // right at the limit
           Case{844, 390, 3, 1765, 815},      // a phone at 3x: shrunk evenly
           Case{0, 0, 1, 1, 1},               // a canvas not laid out yet
           Case{640, 360, 0, 640, 360},       // no pixel ratio reported
           Case{640, 360, std::nan(""), 640, 360},
       }) {
    RenderSize size = renderSizeFor(c.width, c.height, c.ratio);
    EXPECT_EQ(size.width, c.expectedWidth) << c.width << "x" << c.height << "@" << c.ratio;
    EXPECT_EQ(size.height, c.expectedHeight) << c.width << "x" << c.height << "@" << c.ratio;
    EXPECT_LE(size.width * size.height, kMaxPixels);
  }
}

// Game frames run on the target's beat whatever the screen's refresh rate: every browser
// frame at 60 Hz, every other one at 120 Hz, and a stall moves the beat on.
TEST(FramePacerTest, GameFramesKeepTheTargetRate) {
  struct Case {
    double refresh;
    int target;
    int expectedFrames;
  };
  for (Case c : {Case{60, 60, 60}, Case{120, 60, 60}, Case{144, 60, 60}, Case{60, 30, 30}, Case{90, -1, 60},
                 Case{59.9, 60, 60}}) {
    FramePacer pacer;
    int frames = 0;
    for (int i = 0; i < c.refresh; ++i) frames += pacer.due(i / c.refresh, c.target);
    EXPECT_NEAR(frames, c.expectedFrames, 1) << c.refresh << " Hz, target " << c.target;
  }
  FramePacer pacer;
  ASSERT_TRUE(pacer.due(0, 60));
  EXPECT_EQ(pacer.secondsSinceLast(), 0);
  ASSERT_TRUE(pacer.due(2.0, 60));
  EXPECT_DOUBLE_EQ(pacer.secondsSinceLast(), 2.0);
  EXPECT_FALSE(pacer.due(2.005, 60));
  EXPECT_TRUE(pacer.due(2.0 + 1.0 / 60, 60));
}

}  // namespace
}  // namespace ot
