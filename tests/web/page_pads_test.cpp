/*
 * Feeds button masks and raw axis values through the page's pad reader and checks the names and
 * values that reach the pad. The button test keeps one pad across updates, since a press and a
 * hold differ only in what came before.
 */
#include <gtest/gtest.h>

#include "platform/render/pad_dead_zone.h"
#include "platform/web/page_pads.h"

namespace ot {
namespace {

constexpr uint32_t bit(int button) { return 1u << button; }
constexpr std::array<float, PagePads::kAxisCount> kRest{};

// The standard layout's numbers become SDL's names, so a pad means the same in the browser.
TEST(PagePadsTest, StandardButtonsPressAndReleaseUnderSdlsNames) {
  Pad pad;
  PagePads pads;
  pads.update(pad, bit(0) | bit(1) | bit(9) | bit(15), kRest);
  for (const char* name : {"a", "b", "start", "dpright"}) {
    EXPECT_TRUE(pad.buttonDown(name)) << name;
    EXPECT_TRUE(pad.buttonHeld(name)) << name;
  }
  // Ends the frame in which "a" went down; the next mask still has its bit, so it must read as
  // held only.
  pad.endFrame();
  pads.update(pad, bit(0) | bit(1) | bit(9), kRest);
  EXPECT_FALSE(pad.buttonDown("a")) << "held, not pressed again";
  EXPECT_TRUE(pad.buttonHeld("a"));
  EXPECT_FALSE(pad.buttonHeld("dpright"));
  pads.update(pad, bit(6) | bit(7), kRest);
  EXPECT_FALSE(pad.buttonHeld("a"));
  EXPECT_FALSE(pad.buttonDown("lefttrigger")) << "the triggers are axes, as on the desktop";
}

TEST(PagePadsTest, SticksAndTriggersRestInsideTheDesktopsDeadZones) {
  struct Case {
    int axis;
    float raw;
    const char* name;
    float value;
  };
  // The range beyond the dead zone is stretched to 0 through 1: with a dead zone of 0.25, a raw
  // 0.5 would give 0.25 / 0.75, a third.
  const float half = (0.5f - kPadStickDeadZone) / (1 - kPadStickDeadZone);
  for (const Case& c :
       {Case{0, 0.2f, "leftx", 0}, Case{0, -0.5f, "leftx", -half}, Case{1, 1, "lefty", 1},
        Case{3, 0.5f, "righty", half}, Case{4, 0.1f, "lefttrigger", 0}, Case{5, 1, "righttrigger", 1}}) {
    Pad pad;
    PagePads pads;
    std::array<float, PagePads::kAxisCount> axes{};
    axes[static_cast<size_t>(c.axis)] = c.raw;
    pads.update(pad, 0, axes);
    EXPECT_NEAR(pad.axis(c.name), c.value, 1e-4) << c.name << " " << c.raw;
  }
}

}  // namespace
}  // namespace ot
