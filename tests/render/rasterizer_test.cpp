#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/render/offscreen_target.h"
#include "platform/render/rasterizer.h"

namespace ot {
namespace {

constexpr Rgba8 kHalfRed{255, 0, 0, 128};

struct Picture {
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
      float t = static_cast<float>(i) / static_cast<float>(perSide);
      points.push_back(corners[side] + (corners[(side + 1) % 4] - corners[side]) * t);
    }
  return points;
}

TEST(RasterizerTest, PolygonsOfAnyNumberOfCornersCoverWhatTheirOutlineEncloses) {
  Picture rect, square, many;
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
    const Vec2 triangle[3] = {centre, ring[i], ring[(i + 1) % ring.size()]};
    fan.raster.fillPolygon(triangle, 3, kHalfRed);
  }
  whole.raster.fillPolygon(ring.data(), static_cast<int>(ring.size()), kHalfRed);
  EXPECT_EQ(fan.pixels(), whole.pixels());
}

TEST(RasterizerTest, MasksKeepUncoveredPixelsAndPaintCoveredOnesInFull) {
  Picture picture;
  const uint8_t mask[4] = {0, 255, 128, 255};
  uint32_t before = picture.target.pixels().row(3)[10];
  picture.raster.drawMask(mask, 4, 1, 10, 3, {250, 200, 100, 255});
  const uint32_t* row = picture.target.pixels().row(3);
  EXPECT_EQ(row[10], before);
  EXPECT_EQ(row[11], 0xFFFAC864u);
  EXPECT_EQ(row[13], 0xFFFAC864u);
  EXPECT_NE(row[12], before);
  EXPECT_NE(row[12], 0xFFFAC864u);
  picture.raster.drawMask(mask, 4, 1, 10, 4, {250, 200, 100, 0});
  EXPECT_EQ(picture.target.pixels().row(4)[11], picture.target.pixels().row(4)[9]);
}

}  // namespace
}  // namespace ot
