/*
 * Sets up what the picture tests share: a game session driven by console lines, and a GPU and a
 * software renderer that draw the same frame of it. A test calls play() to bring the game to some
 * state, then onGpu() and inSoftware() to get the two pictures and compare them.
 */
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>

#include "app/console/console.h"
#include "app/console_extensions.h"
#include "app/game_session.h"
#include "platform/render/frame_renderer.h"
#include "platform/render/gpu_renderer.h"
#include "platform/render/offscreen_target.h"
#include "platform/render/window_gl.h"
#include "save/cross_scene_state.h"

namespace ot::test {

// A hidden window with an ES 3.0 context (Mesa under Xvfb), a headless game driven by
// console lines, and both renderers drawing its frames into pictures of its screen.
class GpuFixture : public ::testing::Test {
 protected:
  static constexpr int kWidth = 1280, kHeight = 720;

  void SetUp() override {
    crossScene().reset();
    ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
    // SDL reads the GL attributes when it creates a window, so they have to be requested first.
    WindowGl::requestAttributes(false);
    window_ = SDL_CreateWindow("gpu test", 0, 0, 64, 64, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    ASSERT_NE(window_, nullptr) << SDL_GetError();
    std::string error;
    gl_ = WindowGl::open(window_, error);
    ASSERT_TRUE(gl_) << error;
    gpu_ = GpuRenderer::create(error);
    ASSERT_TRUE(gpu_) << error;
    software_ = FrameRenderer::create(error);
    ASSERT_TRUE(software_) << error;
    Options options;
    options.headless = true;
    options.seed = 3;
    session_ = std::move(GameSession::create(options).session);
    ASSERT_TRUE(session_);
    console_ = std::make_unique<Console>(*session_, out_, err_);
    addConsoleExtensions(*console_);
  }
  void TearDown() override {
    // Order matters: the console refers to the session, the GPU renderer's objects need the
    // context, the context needs the window, and SDL goes last. This also runs when SetUp()
    // stopped half way, so the members may still be null here.
    console_.reset();
    session_.reset();
    gpu_.reset();
    gl_.reset();
    if (window_) SDL_DestroyWindow(window_);
    SDL_Quit();
    crossScene().reset();
  }

  void play(const std::string& lines) {
    std::istringstream script(lines);
    ASSERT_EQ(console_->run(script), 0) << err_.str();
  }
  // Both pictures are the size of the engine's screen (1280x720 unless a `screen` line says).
  const OffscreenTarget& onGpu(FrameParts parts = {}) {
    // The returned picture is overwritten by the next onGpu() call, so copy what must outlive it.
    // The software picture is a separate one, and one of each can be compared directly.
    gpu_->capture(session_->engine(), fitted(gpuPicture_), parts);
    return gpuPicture_;
  }
  const OffscreenTarget& inSoftware(FrameParts parts = {}) {
    software_->draw(session_->engine(), fitted(softwarePicture_).pixels(), parts);
    return softwarePicture_;
  }
  int gpuDrawCalls() const { return gpu_->lastDrawCalls(); }

  static constexpr FrameParts kSceneOnly{true, false};
  static constexpr FrameParts kCanvasesOnly{false, true};

 private:
  OffscreenTarget& fitted(OffscreenTarget& picture) const {
    const Screen& screen = session_->engine().screen();
    // A `screen` line can change the size between two pictures, so it is checked at each draw.
    if (picture.width() != screen.width || picture.height() != screen.height)
      picture.pixels().resize(screen.width, screen.height);
    return picture;
  }

  SDL_Window* window_ = nullptr;
  std::unique_ptr<WindowGl> gl_;
  std::unique_ptr<GpuRenderer> gpu_;
  std::unique_ptr<FrameRenderer> software_;
  std::unique_ptr<GameSession> session_;
  std::unique_ptr<Console> console_;
  std::ostringstream out_, err_;
  OffscreenTarget gpuPicture_{kWidth, kHeight}, softwarePicture_{kWidth, kHeight};
};

}  // namespace ot::test
