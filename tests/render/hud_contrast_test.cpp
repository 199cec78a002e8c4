#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/definitions/save_keys.h"
#include "platform/definitions/scene_names.h"
#include "platform/engine/canvas_layout.h"
#include "platform/engine/text.h"
#include "platform/racing/race_director.h"
#include "render/render_fixture.h"
#include "scenes/build_list.h"
#include "scenes/content/environments.h"

namespace ot {
namespace {

// WCAG 2 relative luminance and contrast ratio.
double luminance(Color c) {
  auto linear = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
  return 0.2126 * linear(c.r) + 0.7152 * linear(c.g) + 0.0722 * linear(c.b);
}

double contrast(Color a, Color b) {
  double la = luminance(a), lb = luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

constexpr double kReadable = 4.5;

TEST(HudContrast, TheRatioFollowsTheStandard) {
  EXPECT_NEAR(contrast({1, 1, 1, 1}, {0, 0, 0, 1}), 21, 1e-9);
  EXPECT_NEAR(contrast({0.5f, 0.5f, 0.5f, 1}, {0.5f, 0.5f, 0.5f, 1}), 1, 1e-9);
  EXPECT_NEAR(contrast({1, 1, 1, 1}, {0.4627f, 0.4627f, 0.4627f, 1}), 4.54, 0.01);  // #767676 on white
}

struct Label {
  std::string name;
  Text* text;
};

void collectLabels(GameObject& object, const std::string& path, std::vector<Label>& out) {
  std::string here = path + "/" + object.name;
  if (!object.activeInHierarchy()) return;
  if (auto* text = object.getComponent<Text>(); text && text->enabled() && !text->text.empty() && text->color.a > 0)
    out.push_back({here, text});
  for (const auto& child : object.children()) collectLabels(*child, here, out);
}

std::vector<uint32_t> pixelsOf(const OffscreenTarget& target) {
  std::vector<uint32_t> out;
  auto& pixels = const_cast<OffscreenTarget&>(target).pixels();
  for (int y = 0; y < target.height(); ++y) out.insert(out.end(), pixels.row(y), pixels.row(y) + target.width());
  return out;
}

Color colourOf(uint32_t v) {
  auto channel = [v](int shift) { return static_cast<float>((v >> shift) & 0xFFu) / 255.0f; };
  return {channel(16), channel(8), channel(0), 1};
}

// The worst contrast between each label's colour and what lies behind its glyphs: the
// frame is drawn once as it is and once with every label's glyphs left out, and the
// pixels the glyphs changed are compared with the same pixels drawn without them.
void expectReadable(test::EngineFixture& game, const std::string& shot) {
  GameObject* hud = game.scene().findByPath("RaceHud");
  ASSERT_TRUE(hud) << shot;
  // A free ride's ghost gap shows only once a ghost drives beside the player: shown here.
  if (GameObject* ghostGap = hud->findChild("GhostGap")) {
    ghostGap->setActive(true);
    ghostGap->getComponent<Text>()->text = "GHOST -12 M";
  }
  std::vector<Label> labels;
  collectLabels(*hud, "", labels);
  ASSERT_FALSE(labels.empty()) << shot;
  test::Snapshot snapshot;
  std::vector<uint32_t> shown = pixelsOf(snapshot.draw(game.engine()));
  std::vector<Color> colours;
  for (const Label& label : labels) {
    colours.push_back(label.text->color);
    label.text->color.a = 0;
  }
  std::vector<uint32_t> behind = pixelsOf(snapshot.draw(game.engine()));
  const int width = game.engine().screen().width, height = game.engine().screen().height;
  const CanvasLayout layout = CanvasLayout::of(game.engine().screen());
  for (size_t i = 0; i < labels.size(); ++i) {
    labels[i].text->color = colours[i];
    UiRect r = layout.toPixels(labels[i].text->rectIn(layout));
    int glyphPixels = 0;
    double worst = 21;
    for (int y = std::max(0, static_cast<int>(r.y)); y < std::min(height, static_cast<int>(r.y + r.h)); ++y)
      for (int x = std::max(0, static_cast<int>(r.x)); x < std::min(width, static_cast<int>(r.x + r.w)); ++x) {
        size_t at = static_cast<size_t>(y) * width + static_cast<size_t>(x);
        if (shown[at] == behind[at]) continue;
        ++glyphPixels;
        worst = std::min(worst, contrast(colours[i], colourOf(behind[at])));
      }
    EXPECT_GT(glyphPixels, 0) << shot << ": " << labels[i].name << " \"" << labels[i].text->text << "\" drew nothing";
    EXPECT_GE(worst, kReadable) << shot << ": " << labels[i].name << " \"" << labels[i].text->text << "\"";
  }
}

// Free rides run as time trials so the time-left label shows too; the levels scene is
// looked at twice, with the target banner and then with the target label. On the reference
// screen and on a notched phone held sideways (915x412 CSS pixels at 2.625), where the HUD
// moves out to the corners over other parts of the sky.
TEST(HudContrast, EveryHudAndTargetLabelReadsOnEverySkyAndScreen) {
  for (const Screen& screen : {Screen{}, Screen{2401, 1081, {126, 0, 126, 55}}})
    for (const Environment& environment : environments()) {
      std::string scene(environment.sceneName);
      test::EngineFixture game(gameBuildList(), 3);
      game.engine().screen() = screen;
      bool levels = scene == scenes::kLevels;
      if (levels)
        crossScene().levels.levelNumber = 1;
      else
        game.store().setInt(keys::kSelectedModeIndex, RaceDirector::TimeTrial);
      game.engine().scenes().loadScene(scene);
      game.seconds(1);
      ASSERT_EQ(game.scene().name(), scene);
      auto shot = [&](const char* when) {
        std::string name = scene;
        name.append(" at ").append(when).append(" on ").append(std::to_string(screen.width));
        return name.append("x").append(std::to_string(screen.height));
      };
      expectReadable(game, shot("1 s"));
      if (!levels) continue;
      game.seconds(3);
      expectReadable(game, shot("4 s"));
    }
}

}  // namespace
}  // namespace ot
