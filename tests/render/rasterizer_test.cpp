/*
 * Checks the software rasterizer by drawing the same thing in two or more ways and comparing the
 * pixels exactly. Most tests fill separate pictures that start from the same background, so a
 * difference can come only from the drawing calls. Half-transparent colours make a pixel blended
 * twice or skipped visible. The rest check single pixels of masks, blended runs across all alpha
 * values, and filling around shapes, where coverage must be gathered and finished before it is
 * used.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/render/offscreen_target.h"
#include "platform/render/rasterizer.h"

namespace ot {
namespace {

// Alpha 128 makes the number of times a pixel is painted count: twice gives a stronger red than
// once.
constexpr Rgba8 kHalfRed{255, 0, 0, 128};

struct Picture {
  // Must stay above raster, which is built from this target's pixels.
  OffscreenTarget target{64, 48};
  Rasterizer raster{target.pixels()};
  Picture() { raster.fill({20, 40, 60, 255}); }
  std::vector<uint32_t> pixels() {
    std::vector<uint32_t> all;
    for (int y = 0; y < target.height(); ++y)
      all.insert(all.end(), target.pixels().row(y), target.pixels().row(y) + target.width());
    return all;
  }
};

// Points along a rectangle's outline, `perSide` on each side, clockwise from the top left.
std::vector<Vec2> outline(float x, float y, float w, float h, int perSide) {
  std::vector<Vec2> points;
  const Vec2 corners[4] = {{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}};
  for (int side = 0; side < 4; ++side)
    for (int i = 0; i < perSide; ++i) {
      // Stops short of 1, because the side's end is the first point of the next side and would
      // otherwise appear twice. One point per side gives just the four corners, and 15 give 60
      // points.
      float t = static_cast<float>(i) / static_cast<float>(perSide);
      points.push_back(corners[side] + (corners[(side + 1) % 4] - corners[side]) * t);
    }
  return points;
}

TEST(RasterizerTest, PolygonsOfAnyNumberOfCornersCoverWhatTheirOutlineEncloses) {
  Picture rect, square, many;
  // The edges fall between pixels on purpose of the comparison: all three ways must round 5.3 and
  // 45.5 to the same columns.
  rect.raster.fillRect(5.3f, 4.7f, 40.2f, 30.6f, kHalfRed);
  std::vector<Vec2> four = outline(5.3f, 4.7f, 40.2f, 30.6f, 1), sixty = outline(5.3f, 4.7f, 40.2f, 30.6f, 15);
  square.raster.fillPolygon(four.data(), static_cast<int>(four.size()), kHalfRed);
  many.raster.fillPolygon(sixty.data(), static_cast<int>(sixty.size()), kHalfRed);
  EXPECT_EQ(rect.pixels(), square.pixels());
  EXPECT_EQ(rect.pixels(), many.pixels());
}

TEST(RasterizerTest, TrianglesSharingEdgesNeitherOverlapNorLeaveGaps) {
  // A fan of thin slanted triangles, drawn half transparent, must look exactly like the
  // whole shape drawn once: a pixel blended twice or not at all would show.
  Vec2 centre{31.4f, 23.9f};
  std::vector<Vec2> ring;
  for (int i = 0; i < 13; ++i) {
    float angle = 6.2831853f * static_cast<float>(i) / 13.0f + 0.3f;
    ring.push_back({centre.x + 22.7f * std::cos(angle), centre.y + 19.3f * std::sin(angle)});
  }
  Picture fan, whole;
  for (size_t i = 0; i < ring.size(); ++i) {
    // The modulo joins the last ring point, 12, back to point 0 and closes the fan. Each line from
    // the centre is thus shared by two triangles, which must divide its pixels between them.
    const Vec2 triangle[3] = {centre, ring[i], ring[(i + 1) % ring.size()]};
    fan.raster.fillPolygon(triangle, 3, kHalfRed);
  }
  whole.raster.fillPolygon(ring.data(), static_cast<int>(ring.size()), kHalfRed);
  EXPECT_EQ(fan.pixels(), whole.pixels());
}

TEST(RasterizerTest, MasksKeepUncoveredPixelsAndPaintCoveredOnesInFull) {
  Picture picture;
  // Drawn from column 10, so the mask values 0, 255, 128 and 255 land on columns 10 to 13.
  const uint8_t mask[4] = {0, 255, 128, 255};
  uint32_t before = picture.target.pixels().row(3)[10];
  picture.raster.drawMask(mask, 4, 1, 10, 3, {250, 200, 100, 255});
  const uint32_t* row = picture.target.pixels().row(3);
  EXPECT_EQ(row[10], before);
  // Full coverage with an opaque colour replaces the pixel. Pixels are stored as alpha, red, green
  // and blue from the top byte down: 250, 200, 100 is FA, C8, 64.
  EXPECT_EQ(row[11], 0xFFFAC864u);
  EXPECT_EQ(row[13], 0xFFFAC864u);
  EXPECT_NE(row[12], before);
  EXPECT_NE(row[12], 0xFFFAC864u);
  // With alpha 0 even a fully covered pixel stays as it was. Column 9 lies outside the mask and
  // serves as the untouched background.
  picture.raster.drawMask(mask, 4, 1, 10, 4, {250, 200, 100, 0});
  EXPECT_EQ(picture.target.pixels().row(4)[11], picture.target.pixels().row(4)[9]);
}

TEST(RasterizerTest, MasksDrawnByTheirCoveredColumnsLookTheSame) {
  const uint8_t mask[3 * 5] = {0, 0, 90, 255, 0, 0, 0, 0, 0, 0, 200, 0, 0, 0, 30};
  // Gives the first covered column and the one past the last for each mask row. Row 0 has values
  // in columns 2 and 3, hence {2, 4}. Row 1 is empty, marked by a start beyond its end, and row 2
  // needs its full width because both outer columns are set.
  const MaskRow rows[3] = {{2, 4}, {5, 0}, {0, 5}};
  Picture whole, covered;
  // The 5-wide mask sticks out on the left at -3, fits at 7, and at 61 runs past the 64-pixel
  // width, so the column ranges are also tried with clipping.
  for (int x : {-3, 7, 61}) {
    whole.raster.drawMask(mask, 5, 3, x, 10, {250, 200, 100, 200});
    covered.raster.drawMask(mask, 5, 3, x, 10, {250, 200, 100, 200}, rows);
  }
  EXPECT_EQ(whole.pixels(), covered.pixels());
}

TEST(RasterizerTest, BlendedRunsMixEveryPixelOfARowAlike) {
  // Runs blend four pixels at a time and the rest one by one: seven pixels over the same
  // background must come out the same, for every alpha and many backgrounds.
  OffscreenTarget target{7, 256};
  Rasterizer raster{target.pixels()};
  // The alpha given here is only a placeholder and is replaced in the loop.
  for (Rgba8 color : {Rgba8{255, 0, 0, 0}, Rgba8{17, 200, 255, 0}, Rgba8{0, 0, 0, 0}, Rgba8{255, 255, 255, 0}})
    for (int alpha = 0; alpha < 256; ++alpha) {
      for (int y = 0; y < 256; ++y) {
        // The clip limits the fill to row y, so one target holds 256 backgrounds. The product y *
        // 37 wraps at 256: row 7 gives 259, stored as 3.
        target.pixels().setClip({0, y, 7, y + 1});
        raster.fill({static_cast<uint8_t>(y), static_cast<uint8_t>(255 - y), static_cast<uint8_t>(y * 37), 255});
      }
      // Without this the clip would still be the last row, and the blended rectangle would miss
      // the others.
      target.pixels().resetClip();
      color.a = static_cast<uint8_t>(alpha);
      raster.fillRect(0, 0, 7, 256, color);
      for (int y = 0; y < 256; ++y) {
        const uint32_t* row = target.pixels().row(y);
        // Pixel 0 belongs to the run of four and pixels 4 to 6 to the remainder, so comparing with
        // it sets both ways of blending against each other.
        for (int x = 1; x < 7; ++x) ASSERT_EQ(row[x], row[0]) << "alpha " << alpha << " row " << y << " pixel " << x;
        // Blending onto an opaque background has to leave it opaque.
        ASSERT_EQ(row[0] >> 24, 0xFFu);
      }
    }
}

TEST(RasterizerTest, FillingAroundOpaqueShapesLooksLikeFillingUnderThem) {
  // Shapes that overlap, leave gaps between them and stick out of the clip.
  const std::vector<std::vector<Vec2>> shapes = {
      {{-5, 30}, {20, 20.5f}, {24.3f, 47.2f}, {2, 60}}, {{20, 20.5f}, {40.7f, 18.1f}, {41, 40}, {24.3f, 47.2f}},
      {{40.9f, 18.1f}, {70, 25}, {63.5f, 44.4f}},       {{10, 5}, {30, 2.5f}, {25, 12}},
      {{28, 8}, {35, 8}, {35, 30}, {28, 30}},
  };
  const Rgba8 sky{90, 160, 240, 255}, ground{60, 120, 40, 255};
  Picture under, around;
  for (Picture* p : {&under, &around}) p->target.pixels().setClip({3, 2, 60, 45});
  under.raster.fill(sky);
  RowSpans covered;
  // Takes the same rows as the clip above, from 2 up to but not including 45.
  covered.reset(2, 45);
  // Gathers the rows' spans for all shapes before finish() is called. The sky is then filled only
  // into what no shape covers.
  for (const auto& shape : shapes) around.raster.coverPolygon(shape.data(), static_cast<int>(shape.size()), covered);
  covered.finish();
  around.raster.fillUncovered(covered, sky);
  // The ground is opaque, so pixels where the sky was left out get painted over here. A span wider
  // than its shape would leave the old background showing.
  for (Picture* p : {&under, &around})
    for (const auto& shape : shapes) p->raster.fillPolygon(shape.data(), static_cast<int>(shape.size()), ground);
  EXPECT_EQ(under.pixels(), around.pixels());
}

}  // namespace
}  // namespace ot
