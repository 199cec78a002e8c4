/*
 * Compares each frame's button bits with those of the previous call and passes on only the
 * changes, as presses and releases. The axes are sent on every call, changed or not, once their
 * dead zone is taken off.
 */
#include "platform/web/page_pads.h"

#include "platform/render/pad_dead_zone.h"

namespace ot {

namespace {

// The standard layout's buttons by index, under SDL's game-controller names; the triggers
// (6 and 7) are axes there, so they have none.
constexpr std::array<const char*, PagePads::kButtonCount> kButtonNames{
    "a",     "b",         "x",          "y",    "leftshoulder", "rightshoulder", nullptr,   nullptr, "back",
    "start", "leftstick", "rightstick", "dpup", "dpdown",       "dpleft",        "dpright", "guide"};
constexpr std::array<const char*, PagePads::kAxisCount> kAxisNames{"leftx",  "lefty",       "rightx",
                                                                   "righty", "lefttrigger", "righttrigger"};
constexpr int kFirstTrigger = 4;

}  // namespace

void PagePads::update(Pad& pad, uint32_t pressed, const std::array<float, kAxisCount>& axes) {
  for (int i = 0; i < kButtonCount; ++i) {
    const char* name = kButtonNames[static_cast<size_t>(i)];
    const uint32_t bit = 1u << i;
    // A button held from before has equal bits and is not pressed again. Indices 6 and 7 have no
    // name and are skipped.
    if (!name || (pressed & bit) == (held_ & bit)) continue;
    if (pressed & bit)
      pad.press(name);
    else
      pad.release(name);
  }
  // Stored only after the loop, which still needs the previous call's bits.
  held_ = pressed;
  for (int i = 0; i < kAxisCount; ++i) {
    const float deadZone = i >= kFirstTrigger ? kPadTriggerDeadZone : kPadStickDeadZone;
    pad.setAxis(kAxisNames[static_cast<size_t>(i)], pastDeadZone(axes[static_cast<size_t>(i)], deadZone));
  }
}

}  // namespace ot
