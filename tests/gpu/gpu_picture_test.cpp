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
