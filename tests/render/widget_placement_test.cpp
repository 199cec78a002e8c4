/*
 * Checks how widgets laid out for a 1280x720 reference land on screens of other shapes, with and
 * without insets. CanvasLayout turns a Screen into a scale, a canvas the size of the whole screen
 * and a safe area within it; rectIn then places a widget in that layout by its anchors and its
 * parent. The first tests cover the layout arithmetic, the next ones anchors and nesting. The last
 * draws real pixels and maps them back through the same layout to compare drawing with hit
 * testing.
 */
#include <gtest/gtest.h>

#include "platform/engine/button.h"
#include "platform/engine/canvas.h"
#include "platform/engine/canvas_layout.h"
#include "platform/engine/event_system.h"
#include "platform/engine/image.h"
#include "render_fixture.h"
#include "widget_placement.h"

namespace ot {
namespace {

using test::place;

// Phone, tablet and desktop shapes, with and without a notch's insets.
struct ScreenCase {
  const char* name;
  Screen screen;
};
const ScreenCase kScreens[] = {
    {"4:3", {1024, 768, {}}},
    {"16:9", {1280, 720, {}}},
    {"16:9 large", {2560, 1440, {}}},
    {"19.5:9", {2340, 1080, {}}},
    {"21:9", {2520, 1080, {}}},
    {"19.5:9 notched", {2340, 1080, {132, 0, 132, 63}}},
    {"21:9 notched one side", {2520, 1080, {150, 30, 0, 0}}},
};

TEST(CanvasLayoutTest, TheReferenceFitsTheSafeAreaAndTheCanvasGrowsToTheScreen) {
  struct Case {
    Screen screen;
    float scale, width, height;
  };
  // Without insets the scale is the smaller of width / 1280 and height / 720. For 1024x768 these
  // are 0.8 and 1.07, so 0.8 is used and the canvas becomes 1024 / 0.8 = 1280 by 768 / 0.8 = 960.
  // For 2340x1080 the height decides: 1.5, which gives 1560 by 720.
  for (Case c : {Case{{1024, 768, {}}, 0.8f, 1280, 960}, Case{{1280, 720, {}}, 1, 1280, 720},
                 Case{{2340, 1080, {}}, 1.5f, 1560, 720}, Case{{2520, 1080, {}}, 1.5f, 1680, 720},
                 Case{{640, 360, {}}, 0.5f, 1280, 720}}) {
    CanvasLayout layout = CanvasLayout::of(c.screen);
    EXPECT_FLOAT_EQ(layout.scale, c.scale) << c.screen.width << "x" << c.screen.height;
    EXPECT_FLOAT_EQ(layout.screen.w, c.width);
    EXPECT_FLOAT_EQ(layout.screen.h, c.height);
    EXPECT_FLOAT_EQ(layout.safe.w, c.width) << "no insets: the safe area is the screen";
  }
  for (const ScreenCase& c : kScreens) {
    CanvasLayout layout = CanvasLayout::of(c.screen);
    // The whole reference has to fit between the insets. On the notched 2340x1080 screen 1080 - 63
    // = 1017 pixels of height remain, so the scale can be at most 1017 / 720, about 1.41, instead
    // of 1.5. The small slack allows for float rounding.
    EXPECT_GE(layout.safe.w, Widget::kCanvasWidth - 1e-3f) << c.name;
    EXPECT_GE(layout.safe.h, Widget::kCanvasHeight - 1e-3f) << c.name;
    EXPECT_NEAR(layout.toPixels(layout.screen).w, static_cast<float>(c.screen.width), 1e-2f) << c.name;
    EXPECT_NEAR(layout.toPixels(layout.screen).h, static_cast<float>(c.screen.height), 1e-2f) << c.name;
    UiRect safe = layout.toPixels(layout.safe);
    EXPECT_NEAR(safe.x, c.screen.safeArea.left, 1e-2f) << c.name;
    EXPECT_NEAR(safe.y, c.screen.safeArea.top, 1e-2f) << c.name;
    Vec2 back = layout.fromPixels(layout.toPixels(Vec2{300, 200}));
    EXPECT_NEAR(back.x, 300, 1e-3f);
    EXPECT_NEAR(back.y, 200, 1e-3f);
  }
}

TEST(CanvasLayoutTest, InsetsThatLeaveNoScreenAreHeldBack) {
  const float nan = std::nanf("");
  // In turn: side insets wider than the screen, negative ones, ones that are not numbers, and top
  // and bottom insets that add up to 1800 on a height of 720.
  for (ScreenInsets in : {ScreenInsets{5000, 0, 5000, 0}, ScreenInsets{-40, -40, -40, -40},
                          ScreenInsets{nan, nan, nan, nan}, ScreenInsets{0, 900, 0, 900}}) {
    CanvasLayout layout = CanvasLayout::of({1280, 720, in});
    EXPECT_TRUE(std::isfinite(layout.scale) && layout.scale > 0) << in.left << " " << in.top;
    // These bounds also catch a NaN in the layout, as every ordered comparison with NaN is false.
    EXPECT_GE(layout.safe.x, 0);
    EXPECT_GE(layout.safe.y, 0);
    EXPECT_LE(layout.safe.x + layout.safe.w, layout.screen.w + 1e-3f);
    EXPECT_LE(layout.safe.y + layout.safe.h, layout.screen.h + 1e-3f);
  }
  CanvasLayout none = CanvasLayout::of({0, -5, {}});
  EXPECT_TRUE(std::isfinite(none.scale) && none.scale > 0);
}

struct PlacementTest : ::testing::Test {
  // Must be declared before f: members are built in order, and building f runs the scene builder
  // that sets this pointer. Declared after it, the initialiser would reset it to null.
  GameObject* canvas = nullptr;
  test::EngineFixture f{{{"s", [this](Scene& s) { canvas = ui(s); }}}};

  static GameObject* ui(Scene& s) {
    GameObject* o = s.createObject("Canvas");
    o->addComponent<Canvas>();
    return o;
  }
  // The rectangle is given as it would lie in the 1280x720 reference, or in the parent's own
  // rectangle for a nested widget. The anchors then decide which edges its margins are kept to.
  Image* anchored(GameObject* parent, const std::string& name, UiRect r, Anchors anchors) {
    Image* image = place<Image>(parent, name, r);
    image->anchors = anchors;
    return image;
  }
};

// Each corner widget keeps its margins to its corner of the safe area, the centred one stays
// centred, and a stretched backdrop covers the whole screen, notch and all.
TEST_F(PlacementTest, AnchorsHoldWidgetsToTheirEdgesOnEveryShape) {
  Image* topLeft = anchored(canvas, "TopLeft", {24, 20, 200, 100}, Anchors::at(0, 0));
  Image* topRight = anchored(canvas, "TopRight", {1170, 20, 80, 80}, Anchors::at(1, 0));
  Image* bottomLeft = anchored(canvas, "BottomLeft", {24, 560, 130, 130}, Anchors::at(0, 1));
  Image* bottomRight = anchored(canvas, "BottomRight", {1090, 520, 160, 170}, Anchors::at(1, 1));
  // No anchors are set here. The rectangle is centred in the reference, as (1280 - 700) / 2 = 290
  // and (720 - 560) / 2 = 80, and has to stay centred in the safe area.
  Image* centred = place<Image>(canvas, "Dialog", {290, 80, 700, 560});
  Image* backdrop = anchored(canvas, "Backdrop", {0, 0, 1280, 720}, Anchors::stretch());
  Image* topBar = anchored(canvas, "TopBar", {0, 0, 1280, 90}, Anchors::stretchAcross(0));
  for (const ScreenCase& c : kScreens) {
    CanvasLayout layout = CanvasLayout::of(c.screen);
    const UiRect& safe = layout.safe;
    // The canvas origin is the corner of the screen, not of the safe area, so margins are measured
    // from the safe edges.
    float right = safe.x + safe.w, bottom = safe.y + safe.h;
    UiRect r = topLeft->rectIn(layout);
    EXPECT_NEAR(r.x - safe.x, 24, 1e-2f) << c.name;
    EXPECT_NEAR(r.y - safe.y, 20, 1e-2f) << c.name;
    r = topRight->rectIn(layout);
    // The margin comes from the reference rectangle: 1280 - (1170 + 80) = 30. The bottom widgets
    // get theirs in the same way, for example 720 - (560 + 130) = 30.
    EXPECT_NEAR(right - (r.x + r.w), 30, 1e-2f) << c.name;
    EXPECT_NEAR(r.y - safe.y, 20, 1e-2f) << c.name;
    r = bottomLeft->rectIn(layout);
    EXPECT_NEAR(r.x - safe.x, 24, 1e-2f) << c.name;
    EXPECT_NEAR(bottom - (r.y + r.h), 30, 1e-2f) << c.name;
    r = bottomRight->rectIn(layout);
    EXPECT_NEAR(right - (r.x + r.w), 30, 1e-2f) << c.name;
    EXPECT_NEAR(bottom - (r.y + r.h), 30, 1e-2f) << c.name;
    EXPECT_NEAR(r.w, 160, 1e-3f) << c.name << ": anchored widgets keep their size";
    r = centred->rectIn(layout);
    EXPECT_NEAR(r.x + r.w / 2, safe.x + safe.w / 2, 1e-2f) << c.name;
    EXPECT_NEAR(r.y + r.h / 2, safe.y + safe.h / 2, 1e-2f) << c.name;
    // A full stretch is measured against the whole screen, so the backdrop starts at 0 even where
    // the safe area starts further in.
    r = backdrop->rectIn(layout);
    EXPECT_NEAR(r.x, 0, 1e-2f) << c.name;
    EXPECT_NEAR(r.y, 0, 1e-2f) << c.name;
    EXPECT_NEAR(r.w, layout.screen.w, 1e-2f) << c.name;
    EXPECT_NEAR(r.h, layout.screen.h, 1e-2f) << c.name;
    r = topBar->rectIn(layout);
    EXPECT_NEAR(r.w, layout.screen.w, 1e-2f) << c.name << ": the bar runs under the notch";
    EXPECT_NEAR(r.y - safe.y, 0, 1e-2f) << c.name << ": but is not stretched down";
    EXPECT_NEAR(r.h, 90, 1e-3f) << c.name;
  }
}

// Children lay out in their parent: in a centred panel they keep their place; in a stretched
// screen, corner children reach the corners of the safe area, never the notch.
TEST_F(PlacementTest, ChildrenFollowTheirParentAndKeepClearOfTheNotch) {
  Image* panel = place<Image>(canvas, "Panel", {290, 80, 700, 560});
  // The position is relative to the panel, which keeps its 700 by 560 size on every screen. A
  // right anchor therefore leaves the child 600 from the panel's left edge.
  Image* inPanel = anchored(&panel->gameObject(), "Close", {600, 20, 80, 80}, Anchors::at(1, 0));
  Image* screen = anchored(canvas, "Screen", {0, 0, 1280, 720}, Anchors::stretch());
  Image* back = anchored(&screen->gameObject(), "Back", {20, 20, 160, 80}, Anchors::at(0, 0));
  // The parent reaches under the notch, but the child's margins count from the safe area: 1280 -
  // (1100 + 160) = 20 across and 720 - (620 + 80) = 20 down.
  Image* next = anchored(&screen->gameObject(), "Next", {1100, 620, 160, 80}, Anchors::at(1, 1));
  for (const ScreenCase& c : kScreens) {
    CanvasLayout layout = CanvasLayout::of(c.screen);
    UiRect p = panel->rectIn(layout), r = inPanel->rectIn(layout);
    EXPECT_NEAR(r.x - p.x, 600, 1e-2f) << c.name;
    EXPECT_NEAR(r.y - p.y, 20, 1e-2f) << c.name;
    r = back->rectIn(layout);
    EXPECT_NEAR(r.x - layout.safe.x, 20, 1e-2f) << c.name;
    EXPECT_NEAR(r.y - layout.safe.y, 20, 1e-2f) << c.name;
    r = next->rectIn(layout);
    EXPECT_NEAR(layout.safe.x + layout.safe.w - (r.x + r.w), 20, 1e-2f) << c.name;
    EXPECT_NEAR(layout.safe.y + layout.safe.h - (r.y + r.h), 20, 1e-2f) << c.name;
  }
}

// What the renderer draws where is what a finger there hits: the drawn pixels of a corner
// button, mapped back to the canvas, hit that button and nothing outside them does.
TEST_F(PlacementTest, HitTestingFindsWidgetsWhereTheyAreDrawn) {
  Image* shade = anchored(canvas, "Shade", {0, 0, 1280, 720}, Anchors::stretch());
  // Opaque black behind the buttons keeps the background out of the colour search, so green marks
  // only pause and blue only gas.
  shade->color = {0, 0, 0, 1};
  Image* pause = anchored(canvas, "Pause", {1170, 230, 80, 80}, Anchors::at(1, 0));
  pause->color = {0, 1, 0, 1};
  pause->raycastTarget = true;
  Image* gas = anchored(canvas, "Gas", {1090, 520, 160, 170}, Anchors::at(1, 1));
  gas->color = {0, 0, 1, 1};
  gas->raycastTarget = true;
  test::Snapshot shot;
  for (const ScreenCase& c : kScreens) {
    // The screen has to be set before drawing, since the picture takes its size from it.
    f.engine().screen() = c.screen;
    const OffscreenTarget& drawn = shot.draw(f.engine());
    ASSERT_EQ(drawn.width(), c.screen.width) << c.name;
    CanvasLayout layout = CanvasLayout::of(c.screen);
    for (auto [widget, channel] : {std::pair{pause, 'g'}, std::pair{gas, 'b'}}) {
      // The bounds start inside out, so the first matching pixel sets all four. If none matches,
      // x1 stays at -1 and the assertion after the loops reports the widget as not drawn.
      int x0 = drawn.width(), y0 = drawn.height(), x1 = -1, y1 = -1;
      for (int y = 0; y < drawn.height(); ++y)
        for (int x = 0; x < drawn.width(); ++x)
          if (test::isMostly(drawn.pixel(x, y), channel)) {
            x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
          }
      ASSERT_GE(x1, x0) << c.name << ": " << widget->gameObject().name << " not drawn";
      EXPECT_LT(x1, c.screen.width - static_cast<int>(c.screen.safeArea.right)) << c.name << ": inside the safe area";
      EXPECT_GE(y0, static_cast<int>(c.screen.safeArea.top)) << c.name;
      // Hit testing works in canvas units, so the pixel is first mapped back through the layout.
      auto hitAt = [&](float px, float py) { return EventSystem::hitTest(f.engine(), layout.fromPixels({px, py})); };
      // Samples stay 2 pixels inside and 3 outside the drawn bounds, so rounding at the edge
      // pixels cannot decide the result.
      const float inner = 2, outer = 3;
      for (auto [px, py] : {std::pair{x0 + inner, y0 + inner}, std::pair{x1 - inner, y1 - inner},
                            std::pair{(x0 + x1) / 2.0f, (y0 + y1) / 2.0f}})
        EXPECT_EQ(hitAt(px, py), widget) << c.name << " at " << px << "," << py;
      // One point beyond the middle of each side. Something else may be hit there, but not this
      // widget.
      for (auto [px, py] : {std::pair{x0 - outer, (y0 + y1) / 2.0f}, std::pair{x1 + outer, (y0 + y1) / 2.0f},
                            std::pair{(x0 + x1) / 2.0f, y0 - outer}, std::pair{(x0 + x1) / 2.0f, y1 + outer}})
        EXPECT_NE(hitAt(px, py), widget) << c.name << " at " << px << "," << py;
    }
  }
}

}  // namespace
}  // namespace ot
