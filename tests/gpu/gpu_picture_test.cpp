#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "gpu/gpu_fixture.h"
#include "gpu/picture_compare.h"

namespace ot::test {
namespace {

// The UI drawn by both renderers: within 24 of 255 per channel on 98 % of the pixels
// (edges are anti-aliased on the GPU, and blending rounds differently).
constexpr int kUiTolerance = 24;
constexpr double kUiShare = 0.98;
// The 3D view is lit differently on purpose: on a 32x18 grid, most cells show the same
// kind of colour.
constexpr double kSceneShare = 0.75;

class GpuPictures : public GpuFixture {
 protected:
  // OT_GPU_PICTURES=DIR keeps the GPU's whole frames, for the docs and for a look.
  void keep(const std::string& name) {
    const char* dir = std::getenv("OT_GPU_PICTURES");
    if (!dir) return;
    EXPECT_EQ(onGpu().savePng(std::string(dir) + "/" + name + ".png"), "");
  }
  void expectAlike(const char* what) {
    keep(what);
    double ui = shareAlike(onGpu(kCanvasesOnly), inSoftware(kCanvasesOnly), kUiTolerance);
    EXPECT_GE(ui, kUiShare) << what << ": canvases";
    double scene = shareOfCellsAlike(onGpu(kSceneOnly), inSoftware(kSceneOnly), 32, 18);
    EXPECT_GE(scene, kSceneShare) << what << ": 3D view";
  }
};

TEST_F(GpuPictures, GarageFoldOutAndWheelMatchTheSoftwarePicture) {
  play("wait 0.3\ntap MenuScript.ClaimCashButton\nwait 0.5\n");
  expectAlike("gpu_garage");
  play(
      "tap MenuScript.GarageBacktoMainButton\ntap MenuScript.GetFreeCashButton\nframes 1\n"
      "tap FreeCash.FreeCashButton\nwait 0.2\n");
  expectAlike("gpu_free_cash_fold_out");
  play("wait 0.3\ntap LuckyWheelPanel.OpenFreeGiftButton\ntap SpinningWheel.FreeGiftButton\nwait 1\n");
  expectAlike("gpu_lucky_wheel");
}

TEST_F(GpuPictures, RaceAndResultsMatchTheSoftwarePicture) {
  play(
      "wait 0.3\ntap MenuScript.ClaimCashButton\ntap MenuScript.SelectCarButton\ntap MenuScript.SelectFreeMode\n"
      "tap MenuScript.SelectEnv1\ntap MenuScript.SelectOneWay\nuntil scene \"01-HighwaySunny\" within 8\n"
      "frames 2\nautopilot on\nwait 8\n");
  expectAlike("gpu_race");
  play("crash\nwait 2\n");
  expectAlike("gpu_results");
}

// The hood view's rear-view mirror is drawn by its own camera into a texture: on the GPU as
// in software it shows the road behind, turned left to right, with the cars overtaken on it.
TEST_F(GpuPictures, TheHoodViewsMirrorShowsTheTrafficBehindAsTheSoftwarePictureDoes) {
  play(
      "wait 0.3\ntap MenuScript.ClaimCashButton\ntap MenuScript.SelectCarButton\ntap MenuScript.SelectFreeMode\n"
      "tap MenuScript.SelectEnv1\ntap MenuScript.SelectOneWay\nuntil scene \"01-HighwaySunny\" within 8\n"
      "frames 2\nautopilot on\nwait 20\ntap RaceDirector.CameraButton\nframes 1\nwait 3.5\n"
      "expect RearViewMirror.shown\n");
  // The mirror's picture on a 1280x720 screen, inside its frame.
  constexpr int kX = 510, kY = 110;
  OffscreenTarget software(260, 94), gpu(260, 94);
  // The GPU draws first: the software renderer fills the texture's own pixels, which the GPU
  // must not need.
  auto mirrorsAlike = [&] {
    cropInto(onGpu(), kX, kY, gpu);
    cropInto(inSoftware(), kX, kY, software);
    return shareOfCellsAlike(gpu, software, 13, 5);
  };
  EXPECT_GE(mirrorsAlike(), kSceneShare);
  keep("gpu_hood_mirrors");
  // Later frames show the mirror's picture drawn afresh.
  play("wait 1\n");
  EXPECT_GE(mirrorsAlike(), kSceneShare) << "a second later";
}

// The share of the picture's leftmost and rightmost columns that are near black: bars.
double shareOfSidesBlack(const OffscreenTarget& picture) {
  long black = 0, seen = 0;
  for (int y = 0; y < picture.height(); ++y)
    for (int x : {0, picture.width() - 1}) {
      uint32_t p = picture.pixels().row(y)[x];
      black += ((p >> 16) & 255) < 10 && ((p >> 8) & 255) < 10 && (p & 255) < 10;
      ++seen;
    }
  return static_cast<double>(black) / static_cast<double>(seen);
}

// Any screen's shape: the GPU's view fills it as the software one does, and its HUD keeps
// to the same anchored places inside the safe area.
TEST_F(GpuPictures, ARaceFillsScreensOfEveryShapeAsTheSoftwarePictureDoes) {
  play(
      "wait 0.3\ntap MenuScript.ClaimCashButton\ntap MenuScript.SelectCarButton\ntap MenuScript.SelectFreeMode\n"
      "tap MenuScript.SelectEnv1\ntap MenuScript.SelectOneWay\nuntil scene \"01-HighwaySunny\" within 8\n"
      "frames 2\nautopilot on\nwait 4\n");
  const struct {
    const char* name;
    const char* screen;
  } screens[] = {
      {"gpu_race_notched_phone", "screen 2340 1080 126 0 126 63"},
      {"gpu_race_portrait_phone", "screen 1080 2340 0 126 0 90"},
      {"gpu_race_tablet", "screen 2048 1536"},
  };
  for (const auto& s : screens) {
    play(std::string(s.screen) + "\nframes 1\n");
    expectAlike(s.name);
    EXPECT_LT(shareOfSidesBlack(onGpu(kSceneOnly)), 0.02) << s.name << ": bars at the sides";
  }
}

TEST_F(GpuPictures, TheNightHighwayIsLitByTheCarsLamps) {
  play(
      "wait 0.3\ntap MenuScript.ClaimCashButton\ntap MenuScript.SelectCarButton\ntap MenuScript.SelectFreeMode\n"
      "pref set ENV9 int 1\ntap MenuScript.SelectEnv9\ntap MenuScript.SelectOneWay\n"
      "until scene \"12-NightHighway\" within 8\nframes 2\nautopilot on\nwait 6\n");
  expectAlike("gpu_night");
}

// Instancing keeps the draw calls flat however much traffic there is.
TEST_F(GpuPictures, DrawCallsStayFewInTheGarageAndARaceFullOfTraffic) {
  play("wait 0.3\ntap MenuScript.ClaimCashButton\nwait 0.5\n");
  onGpu();
  EXPECT_LE(gpuDrawCalls(), 40) << "garage";
  play(
      "tap MenuScript.SelectCarButton\ntap MenuScript.SelectFreeMode\ntap MenuScript.SelectEnv1\n"
      "tap MenuScript.SelectOneWay\nuntil scene \"01-HighwaySunny\" within 8\nframes 2\nautopilot on\nwait 20\n"
      "expect TrafficCar[39].nearMissAllowed != 2\n");
  onGpu();
  EXPECT_LE(gpuDrawCalls(), 80) << "race";
}

}  // namespace
}  // namespace ot::test
