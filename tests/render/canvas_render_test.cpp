/*
 * Draws widgets into an off-screen target and judges them by reading single pixels or counting
 * bright ones. The fixture builds a scene with one canvas; a test places widgets on it, draws,
 * changes a field and draws again, so a difference between two draws comes from that field. Widget
 * rectangles and pixel coordinates coincide in the snapshots, which lets expected positions be
 * worked out from the rectangles. The counting helpers look at the red channel alone, so tests
 * pick colours by whether they contain red. The output-size test uses its own renderer and targets
 * instead of the shared snapshot.
 */
#include <gtest/gtest.h>

#include "platform/engine/button.h"
#include "platform/engine/canvas.h"
#include "platform/engine/focus_navigator.h"
#include "platform/engine/image.h"
#include "platform/engine/raw_image.h"
#include "platform/engine/scroll_rect.h"
#include "platform/engine/text.h"
#include "platform/render/frame_renderer.h"
#include "render_fixture.h"
#include "widget_placement.h"

namespace ot {
namespace {

using test::place;

GameObject* canvasIn(Scene& s, int sortOrder = 0) {
  GameObject* o = s.createObject("Canvas" + std::to_string(sortOrder));
  o->addComponent<Canvas>()->sortOrder = sortOrder;
  return o;
}

// Only red is compared, so white and red pixels count while green and blue ones do not. The right
// and bottom edges are exclusive: x 100 with width 600 covers columns 100 to 699.
int brightPixels(const OffscreenTarget& t, UiRect r) {
  int count = 0;
  for (int y = static_cast<int>(r.y); y < r.y + r.h; ++y)
    for (int x = static_cast<int>(r.x); x < r.x + r.w; ++x)
      if (t.pixel(x, y).r > 0.5f) ++count;
  return count;
}

// Columns holding any bright pixel: the horizontal extent of drawn text.
std::pair<int, int> brightColumns(const OffscreenTarget& t, UiRect r) {
  // Both stay -1 when the rectangle holds no bright pixel.
  int first = -1, last = -1;
  for (int x = static_cast<int>(r.x); x < r.x + r.w; ++x)
    for (int y = static_cast<int>(r.y); y < r.y + r.h; ++y)
      if (t.pixel(x, y).r > 0.5f) {
        // Columns are visited left to right, so first is set once and last is overwritten by each
        // later hit. One bright pixel settles a column, hence the break.
        if (first < 0) first = x;
        last = x;
        break;
      }
  return {first, last};
}

// The scene builder runs while f is being constructed and fills in scene and canvas. Both must be
// declared before f: members initialise in declaration order, so placed after it their null
// initialisers would wipe what the builder stored.
struct CanvasRenderTest : ::testing::Test {
  Scene* scene = nullptr;
  GameObject* canvas = nullptr;
  test::EngineFixture f{{{"s", [this](Scene& s) {
                            scene = &s;
                            canvas = canvasIn(s);
                          }}}};
  test::Snapshot shot;
};

TEST_F(CanvasRenderTest, TextDrawsUtf8WithItsAlignment) {
  const UiRect box{100, 100, 600, 80};
  Text* label = place<Text>(canvas, "Label", box);
  label->text = "Übermacht 5";
  label->fontSize = 40;
  int withUmlaut = brightPixels(shot.draw(f.engine()), box);
  EXPECT_GT(withUmlaut, 400);
  label->text = "Ubermacht 5";
  // The two strings differ only in the dots, so the drop in the count can come from nothing else.
  EXPECT_LT(brightPixels(shot.draw(f.engine()), box), withUmlaut) << "the dots of the Ü are drawn";

  // The box spans columns 100 to 699, so left-aligned text must start within 10 pixels of 100,
  // right-aligned text must end past 690, and centred text has its middle near 100 + 600 / 2 =
  // 400.
  label->align = TextAlign::Left;
  auto left = brightColumns(shot.draw(f.engine()), box);
  EXPECT_LT(left.first, 110);
  label->align = TextAlign::Right;
  auto right = brightColumns(shot.draw(f.engine()), box);
  EXPECT_GT(right.second, 690);
  label->align = TextAlign::Center;
  auto centre = brightColumns(shot.draw(f.engine()), box);
  EXPECT_NEAR((centre.first + centre.second) / 2.0, 400, 6);

  label->fontSize = 20;
  // Halving the font size shrinks glyphs in both directions, to roughly a quarter of the area, so
  // half the earlier count is a loose limit.
  EXPECT_LT(brightPixels(shot.draw(f.engine()), box), withUmlaut / 2);
  label->color = {0, 1, 0, 1};
  EXPECT_EQ(brightPixels(shot.draw(f.engine()), box), 0) << "green text has no red";
}

// A plate stands behind the glyphs only: a wide label's plate leaves the rest of its box
// (where a neighbouring button may sit) alone. It stays when the glyphs are faded out and
// goes with the text.
TEST_F(CanvasRenderTest, TextPlatesCoverTheGlyphsNotTheWholeBox) {
  const UiRect box{100, 100, 1000, 80};
  Text* label = place<Text>(canvas, "Label", box);
  label->text = "II";
  label->fontSize = 40;
  // Blue glyphs contain no red, so the helpers measure the red plate alone.
  label->color = {0, 0, 1, 1};
  label->plate = {1, 0, 0, 1};
  const OffscreenTarget& plated = shot.draw(f.engine());
  auto [first, last] = brightColumns(plated, box);
  // The box's middle is 100 + 1000 / 2 = 600, so the plate has to fit within 40 pixels either side
  // of it, although the box is 1000 wide.
  EXPECT_GT(first, 560);
  EXPECT_LT(last, 640);
  EXPECT_GT(brightPixels(plated, {560, 100, 80, 80}), 1000);
  label->color.a = 0;
  EXPECT_EQ(brightColumns(shot.draw(f.engine()), box), std::make_pair(first, last));
  label->text = "";
  EXPECT_EQ(brightPixels(shot.draw(f.engine()), box), 0);
}

TEST_F(CanvasRenderTest, ImagesFillFromTheLeftAndRoundTheirCorners) {
  Image* bar = place<Image>(canvas, "Bar", {100, 100, 400, 60});
  bar->color = {1, 0, 0, 1};
  bar->filled = true;
  // A quarter of 400 is 100, so the fill ends at x 200: the probe at 150 lies inside it and the
  // one at 300 beyond.
  bar->fillAmount = 0.25f;
  Image* card = place<Image>(canvas, "Card", {100, 300, 200, 200});
  card->color = {1, 0, 0, 1};
  // The corner's arc is centred on (140, 340). The probe at (102, 302) is 38 pixels away on each
  // axis, about 54 in all, and so outside the radius of 40.
  card->cornerRadius = 40;
  const OffscreenTarget& t = shot.draw(f.engine());
  EXPECT_GT(t.pixel(150, 130).r, 0.9f);
  EXPECT_LT(t.pixel(300, 130).r, 0.1f) << "beyond the fill amount";
  EXPECT_GT(t.pixel(200, 400).r, 0.9f);
  EXPECT_LT(t.pixel(102, 302).r, 0.1f) << "the rounded corner leaves the tip empty";
}

TEST_F(CanvasRenderTest, KnownSpritesDrawAsSymbolsAndOthersAsRectangles) {
  Image* icon = place<Image>(canvas, "Icon", {100, 100, 100, 100});
  icon->color = {1, 0, 0, 1};
  icon->sprite = "icon_gameover";
  const OffscreenTarget& t = shot.draw(f.engine());
  EXPECT_TRUE(test::isMostly(t.pixel(150, 115), 'r')) << "the badge";
  // The red tint has no green in it, so high green here can only be the white cross.
  EXPECT_GT(t.pixel(150, 150).g, 0.9f) << "the white cross in its middle";
  EXPECT_LT(t.pixel(102, 102).r, 0.1f) << "a round badge leaves the corner empty";
  icon->sprite = "some_picture";
  EXPECT_TRUE(test::isMostly(shot.draw(f.engine()).pixel(150, 150), 'r'));
}

TEST_F(CanvasRenderTest, ScrollViewsClipTheirContent) {
  ScrollRect* view = place<ScrollRect>(canvas, "View", {100, 100, 300, 100});
  view->contentSize = {900, 100};
  Image* wide = place<Image>(&view->gameObject(), "Row", {0, 0, 900, 100});
  wide->color = {1, 0, 0, 1};
  const OffscreenTarget& t = shot.draw(f.engine());
  // The view shows columns 100 to 399. Column 450 is within the 900-wide row but outside the view,
  // so only clipping keeps it dark.
  EXPECT_GT(t.pixel(350, 150).r, 0.9f);
  EXPECT_LT(t.pixel(450, 150).r, 0.1f);
  // Scrolled to the end, the content moves left by 900 - 300 = 600 and its last third must still
  // fill the view.
  view->horizontalNormalizedPosition = 1;
  EXPECT_GT(shot.draw(f.engine()).pixel(120, 150).r, 0.9f);
}

TEST_F(CanvasRenderTest, ButtonsShowPressedAndUnusableStates) {
  Image* face = place<Image>(canvas, "Button", {100, 100, 200, 100});
  face->color = {1, 1, 1, 1};
  Button* button = face->gameObject().addComponent<Button>();
  // The button is added straight to the face's object without place, so it takes its rectangle
  // from the face by hand.
  button->position = face->position;
  button->size = face->size;
  button->targetGraphic = face;
  Color normal = shot.draw(f.engine()).pixel(200, 150);
  button->pressed = true;
  Color pressed = shot.draw(f.engine()).pixel(200, 150);
  // Pressed is cleared first so that the next draw shows the unusable state by itself.
  button->pressed = false;
  button->interactable = false;
  Color unusable = shot.draw(f.engine()).pixel(200, 150);
  EXPECT_LT(pressed.r, normal.r);
  EXPECT_LT(unusable.r, normal.r);
  EXPECT_NE(pressed, unusable);
}

// The ring shows only once the keys or a pad have moved the focus, and a touch hides it.
TEST_F(CanvasRenderTest, TheFocusRingAppearsOnlyOnceNavigationIsUsed) {
  Button* button = place<Button>(canvas, "Button", {100, 100, 200, 100});
  place<Image>(&button->gameObject(), "Face", {0, 0, 200, 100})->color = {0, 0, 1, 1};
  FocusNavigator& navigator = FocusNavigator::of(f.engine());
  // Column 95 is five pixels left of the button's edge at 100, where the face never reaches and
  // only the ring can change the colour.
  auto ringPixel = [&] { return shot.draw(f.engine()).pixel(95, 150); };
  auto frame = [&] {
    // The navigator runs before the engine's frame, so it sees the key or touch the test has just
    // set.
    navigator.process(f.engine());
    f.frames(1);
  };
  Color before = ringPixel();
  frame();
  EXPECT_EQ(ringPixel(), before);
  f.engine().input().pressKey("down");
  frame();
  Color ring = ringPixel();
  EXPECT_GT(ring.r, 0.8f);
  EXPECT_GT(ring.g, 0.6f);
  EXPECT_LT(ring.b, 0.4f);
  // The touch lands well away from the button, so touching anywhere is enough to hide the ring.
  f.engine().input().touches = {Touch{0, TouchPhase::Began, {1000, 600}, {}}};
  frame();
  EXPECT_EQ(ringPixel(), before);
}

TEST_F(CanvasRenderTest, HigherCanvasesAndLaterSiblingsDrawOnTop) {
  Image* under = place<Image>(canvas, "Under", {100, 100, 200, 200});
  under->color = {1, 0, 0, 1};
  Image* sibling = place<Image>(canvas, "Sibling", {200, 100, 200, 200});
  sibling->color = {0, 1, 0, 1};
  GameObject* high = canvasIn(*scene, 5);
  Image* topmost = place<Image>(high, "Top", {250, 100, 200, 200});
  topmost->color = {0, 0, 1, 1};
  const OffscreenTarget& t = shot.draw(f.engine());
  // The images span columns 100 to 299, 200 to 399 and 250 to 449. Column 150 has only the first,
  // 220 has the first two, and 300 has the sibling beneath the higher canvas, which shows again
  // once that canvas is inactive.
  EXPECT_TRUE(test::isMostly(t.pixel(150, 150), 'r'));
  EXPECT_TRUE(test::isMostly(t.pixel(220, 150), 'g'));
  EXPECT_TRUE(test::isMostly(t.pixel(300, 150), 'b'));
  high->setActive(false);
  EXPECT_TRUE(test::isMostly(shot.draw(f.engine()).pixel(300, 150), 'g'));
}

TEST_F(CanvasRenderTest, RawImagesShowTheirPixelsTinted) {
  RawImage* icon = place<RawImage>(canvas, "Icon", {100, 100, 64, 64});
  auto texture = std::make_shared<Texture>();
  texture->width = 2;
  texture->height = 2;
  // Two by two pixels of four bytes each make 16; the loop then sets green and alpha in each
  // pixel.
  texture->rgba.assign(16, 0);
  for (int i = 0; i < 4; ++i) texture->rgba[i * 4 + 1] = texture->rgba[i * 4 + 3] = 255;  // green
  icon->texture = texture;
  EXPECT_TRUE(test::isMostly(shot.draw(f.engine()).pixel(130, 130), 'g'));
  auto broken = std::make_shared<Texture>();
  broken->width = 100;
  broken->height = 100;  // no pixels: drawn as a plain tinted rectangle
  icon->texture = broken;
  icon->color = {1, 0, 0, 1};
  EXPECT_TRUE(test::isMostly(shot.draw(f.engine()).pixel(130, 130), 'r'));
}

// No bars at any shape: a stretched backdrop reaches every edge, and tiny outputs still draw.
TEST_F(CanvasRenderTest, AnyOutputSizeIsCoveredAndTinyOnesStillDraw) {
  Image* full = place<Image>(canvas, "Full", {0, 0, 1280, 720});
  full->anchors = Anchors::stretch();
  full->color = {1, 0, 0, 1};
  Text* label = place<Text>(canvas, "Label", {0, 0, 1280, 720});
  label->text = "Overtake";
  label->fontSize = 200;
  std::string error;
  std::unique_ptr<FrameRenderer> renderer = FrameRenderer::create(error);
  // A null renderer has to end the test here, before the loop dereferences it.
  ASSERT_TRUE(renderer) << error;
  // The shapes run from narrower than 16:9 (1280x1000) to far wider (2000x300). At 1x1 all five
  // probes fall on the same pixel.
  for (auto [w, h] : {std::pair{1, 1}, std::pair{3, 2}, std::pair{64, 36}, std::pair{1280, 1000}, std::pair{2000, 300},
                      std::pair{2400, 1080}}) {
    OffscreenTarget target(w, h);
    renderer->draw(f.engine(), target.pixels());
    for (auto [x, y] :
         {std::pair{0, 0}, std::pair{w - 1, 0}, std::pair{0, h - 1}, std::pair{w - 1, h - 1}, std::pair{w / 2, h - 1}})
      EXPECT_GT(target.pixel(x, y).r, 0.9f) << w << "x" << h << " at " << x << "," << y;
  }
}

}  // namespace
}  // namespace ot
