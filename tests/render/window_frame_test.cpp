/*
 * Paints frames obtained from WindowFrame, presents them and reads the window's framebuffer back
 * to see what arrived. Each test opens a window, calls begin for a frame, paints one half red and
 * the other blue, then calls present. A frame either borrows the window's own pixels or is a
 * smaller buffer that is scaled up when presented.
 */
#include <gtest/gtest.h>

#include "platform/render/rasterizer.h"
#include "platform/render/window_frame.h"

namespace ot {
namespace {

// A real SDL window on SDL's display-less video driver, which keeps its framebuffer in memory.
class WindowFrameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // SDL picks its video driver during SDL_Init, so the hint has to come first.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
  }
  void TearDown() override {
    // The window goes before SDL_Quit. The pointer is still null if SetUp failed or the test never
    // opened a window.
    if (window_) SDL_DestroyWindow(window_);
    SDL_Quit();
  }
  SDL_Window* open(int width, int height) {
    window_ = SDL_CreateWindow("test", 0, 0, width, height, SDL_WINDOW_HIDDEN);
    return window_;
  }
  // The colour the window's framebuffer shows at a pixel, as 0xRRGGBB.
  uint32_t shown(int x, int y) {
    // Fetched anew on each call because SDL invalidates a window's surface when the window is
    // resized.
    SDL_Surface* surface = SDL_GetWindowSurface(window_);
    // The pitch is the length of a row in bytes and may include padding, so rows are not found by
    // width times 4. The step of 4 along the row relies on 32-bit pixels.
    const Uint8* row = static_cast<const Uint8*>(surface->pixels) + static_cast<ptrdiff_t>(y) * surface->pitch;
    Uint32 value = *reinterpret_cast<const Uint32*>(row + static_cast<ptrdiff_t>(x) * 4);
    Uint8 r = 0, g = 0, b = 0;
    SDL_GetRGB(value, surface->format, &r, &g, &b);
    return (uint32_t{r} << 16) | (uint32_t{g} << 8) | b;
  }

  SDL_Window* window_ = nullptr;
};

// Left half red, right half blue.
void paintHalves(PixelBuffer& frame) {
  Rasterizer raster(frame);
  float half = static_cast<float>(frame.width()) / 2;
  raster.fillRect(0, 0, half, static_cast<float>(frame.height()), {255, 0, 0, 255});
  raster.fillRect(half, 0, half, static_cast<float>(frame.height()), {0, 0, 255, 255});
}

TEST_F(WindowFrameTest, AWindowOfUsualSizeIsDrawnIntoStraight) {
  ASSERT_TRUE(open(320, 180));
  WindowFrame shown(window_);
  const char* error = "";
  PixelBuffer* frame = shown.begin(error);
  ASSERT_TRUE(frame) << error;
  EXPECT_TRUE(frame->borrowed());
  EXPECT_EQ(frame->width(), 320);
  EXPECT_EQ(frame->height(), 180);
  paintHalves(*frame);
  shown.present();
  // The local WindowFrame hides the fixture's method of the same name, hence this->. The halves
  // meet at x 160, so 159 is the last red column.
  EXPECT_EQ(this->shown(0, 0), 0xFF0000u);
  EXPECT_EQ(this->shown(159, 179), 0xFF0000u);
  EXPECT_EQ(this->shown(160, 0), 0x0000FFu);
  EXPECT_EQ(this->shown(319, 179), 0x0000FFu);
}

TEST_F(WindowFrameTest, LargeWindowsGetASmallerFrameScaledUpAndFollowResizes) {
  ASSERT_TRUE(open(2560, 1440));
  WindowFrame shown(window_);
  const char* error = "";
  PixelBuffer* frame = shown.begin(error);
  ASSERT_TRUE(frame) << error;
  EXPECT_FALSE(frame->borrowed());
  EXPECT_LE(static_cast<double>(frame->width()) * frame->height(), WindowFrame::kMostPixelsDrawn);
  // Cross-multiplied to test for exactly 16:9 in whole numbers; a frame with another shape would
  // be stretched unevenly.
  EXPECT_EQ(frame->width() * 9, frame->height() * 16);
  paintHalves(*frame);
  shown.present();
  EXPECT_EQ(this->shown(0, 0), 0xFF0000u);
  // The colours change at x 1280. Reading ten pixels to either side avoids columns that scaling
  // may have blended.
  EXPECT_EQ(this->shown(1270, 1439), 0xFF0000u);
  EXPECT_EQ(this->shown(1290, 0), 0x0000FFu);
  EXPECT_EQ(this->shown(2559, 1439), 0x0000FFu);

  SDL_SetWindowSize(window_, 400, 300);
  // The same WindowFrame has to notice the new size in begin, and a window this small gets a
  // borrowed frame again.
  frame = shown.begin(error);
  ASSERT_TRUE(frame) << error;
  EXPECT_TRUE(frame->borrowed());
  EXPECT_EQ(frame->width(), 400);
  EXPECT_EQ(frame->height(), 300);
}

}  // namespace
}  // namespace ot
