#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/definitions/render_quality.h"
#include "platform/definitions/save_keys.h"
#include "platform/store/save_store.h"
#include "platform/web/frame_pacer.h"
#include "platform/web/render_size.h"

namespace ot {
namespace {

TEST(RenderSizeTest, TheScreensPixelsUpToTheQualityCapKeepingTheShape) {
  const double none = std::numeric_limits<double>::infinity();
  struct Case {
    double width, height, ratio, cap;
    int expectedWidth, expectedHeight;
  };
  for (Case c : {
           Case{1280, 720, 1, none, 1280, 720},      // a desktop window: its own pixels
           Case{915, 412, 2.625, none, 2401, 1081},  // a phone at its native resolution
           Case{915, 412, 2.625, 2, 1830, 824},      // held to two pixels per CSS pixel
           Case{412, 915, 2.625, 1, 412, 915},       // one per CSS pixel, upright
           Case{1280, 720, 1.5, 2, 1920, 1080},      // a cap above the ratio changes nothing
           Case{3840, 2160, 2, none, 3840, 2160},    // past the ceiling: shrunk evenly
           Case{0, 0, 1, none, 1, 1},                // a canvas not laid out yet
           Case{640, 360, 0, none, 640, 360},        // no pixel ratio reported
           Case{640, 360, std::nan(""), 2, 640, 360},
           Case{640, 360, 2, std::nan(""), 1280, 720},  // no cap worth the name
       }) {
    RenderSize size = renderSizeFor(c.width, c.height, c.ratio, c.cap);
    EXPECT_EQ(size.width, c.expectedWidth) << c.width << "x" << c.height << "@" << c.ratio << " cap " << c.cap;
    EXPECT_EQ(size.height, c.expectedHeight) << c.width << "x" << c.height << "@" << c.ratio << " cap " << c.cap;
    EXPECT_LE(size.width * size.height, kMaxPixels);
  }
}

// The saved quality caps the phone's 2.625 pixels per CSS pixel; a save without a level, or
// with one no button gives, draws at MEDIUM.
TEST(RenderQualityTest, TheSavedLevelCapsThePhonesPixels) {
  struct Case {
    bool saved;
    int level;
    int expectedWidth, expectedHeight;
  };
  for (Case c : {Case{false, 0, 1830, 824}, Case{true, renderQuality::kLow, 915, 412},
                 Case{true, renderQuality::kMedium, 1830, 824}, Case{true, renderQuality::kHigh, 2401, 1081},
                 Case{true, 7, 1830, 824}, Case{true, -1, 1830, 824}}) {
    std::unique_ptr<SaveStore> prefs = SaveStore::openInMemory();
    if (c.saved) prefs->setInt(keys::kQuality, c.level);
    RenderSize size = renderSizeFor(915, 412, 2.625, renderQuality::pixelRatioCap(renderQuality::savedLevel(*prefs)));
    EXPECT_EQ(size.width, c.expectedWidth) << "saved " << c.saved << " level " << c.level;
    EXPECT_EQ(size.height, c.expectedHeight) << "saved " << c.saved << " level " << c.level;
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
