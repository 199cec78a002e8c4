/*
 * Checks that driving inputs packed by encodeInputs() come back unchanged from decodeInputs(), and
 * that bytes which do not fit the claimed step count or the input ranges are refused. The reader
 * is given the number of steps along with the bytes, so too few and too many are both errors.
 * Rounding to whole numbers happens earlier, in StepInput::of().
 */
#include "daily/input_track.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace ot {
namespace {

using daily::StepInput;

std::vector<StepInput> held(size_t steps, StepInput input) { return std::vector<StepInput>(steps, input); }

TEST(InputTrack, EveryKindOfDrivingSurvivesTheRoundTrip) {
  std::vector<StepInput> tilt;
  tilt.reserve(500);
  // Steer moves on by 7 each step and wraps at 255: i = 36 gives 252 - 127 = 125, i = 37 gives 4 -
  // 127 = -123. No two neighbouring steps are equal, so nothing here can be packed as a hold.
  for (int i = 0; i < 500; ++i) tilt.push_back({255, 0, static_cast<int8_t>((i * 7) % 255 - 127)});
  std::vector<StepInput> buttons = held(3000, {255, 0, 0});
  for (StepInput change : {StepInput{255, 0, 127}, StepInput{0, 255, 0}, StepInput{255, 0, -127}})
    for (StepInput step : held(65, change)) buttons.push_back(step);
  const std::vector<std::vector<StepInput>> runs = {{}, held(1, {}), held(64, {}), held(65, {}), tilt, buttons};
  for (const auto& run : runs) {
    std::string bytes = daily::encodeInputs(run);
    auto back = daily::decodeInputs(bytes, run.size());
    ASSERT_TRUE(back) << run.size();
    EXPECT_EQ(*back, run);
  }
  EXPECT_LE(daily::encodeInputs(buttons).size(), 70u) << "held buttons cost a byte per 64 steps";
  EXPECT_LE(daily::encodeInputs(tilt).size(), tilt.size() * 4);
}

TEST(InputTrack, QuantisesToTheValuesItDrivesWith) {
  StepInput in = StepInput::of(1.0f, 0.5f, -1.0f);
  EXPECT_EQ(in, (StepInput{255, 128, -127}));
  EXPECT_EQ(in.gasValue(), 1.0f);
  EXPECT_EQ(in.steerValue(), -1.0f);
  EXPECT_EQ(StepInput::of(2, -1, 9), (StepInput{255, 0, 127})) << "clamped";
  EXPECT_EQ(StepInput::of(std::nanf(""), 0, std::nanf("")), StepInput{});
  EXPECT_EQ(StepInput::of(in.gasValue(), in.brakeValue(), in.steerValue()), in) << "a driven value records as itself";
}

TEST(InputTrack, DamagedBytesAreRefused) {
  const std::string good = daily::encodeInputs(held(10, {255, 0, 3}));
  struct Case {
    const char* name;
    std::string bytes;
    size_t count;
  };
  // The handwritten cases pass their length, because a string built from a plain literal would end
  // at the first \x00.
  const Case cases[] = {
      {"fewer steps than claimed", good, 11},
      {"more steps than claimed", good, 9},
      {"a full input cut short", std::string("\x80\x01", 2), 1},
      {"an unknown kind", std::string("\xC0", 1), 1},
      {"a full input with stray bits", std::string("\x81\x01\x02\x03", 4), 1},
      {"a steer past full lock", std::string("\x80\x00\x00\x80", 4), 1},
      {"a nudge past full lock", std::string("\x80\x00\x00\x7F\x7F", 5), 2},
      {"a hold before any input overruns", std::string("\x3F", 1), 3},
  };
  for (const Case& c : cases) EXPECT_FALSE(daily::decodeInputs(c.bytes, c.count)) << c.name;
}

}  // namespace
}  // namespace ot
