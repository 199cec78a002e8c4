/*
 * Draws the app icon, a car on a road at night, and saves it as a PNG. The rasterizer and the
 * shape painter write to the same pixels, and later shapes cover earlier ones, so the order has to
 * stay background, road, car. IconPen scales positions given as fractions of the picture, which
 * lets one drawing serve any icon size.
 */
#include "app/app_icon.h"

#include <array>
#include <vector>

#include "platform/render/offscreen_target.h"
#include "platform/render/rasterizer.h"
#include "platform/render/shape_painter.h"
#include "platform/render/software_canvas_painter.h"

namespace ot {

namespace {

constexpr Rgba8 kNight{14, 18, 34, 255};
constexpr Rgba8 kRoad{52, 56, 66, 255};
constexpr Rgba8 kLane{255, 210, 31, 255};
// A Color, unlike the others, because the rounded body goes through ShapePainter; the cabin
// converts it with toRgba8.
constexpr Color kBody{0.86f, 0.13f, 0.16f, 1};
constexpr Rgba8 kWindow{24, 28, 40, 255};
constexpr Rgba8 kLight{255, 238, 170, 255};
constexpr Rgba8 kTyre{10, 10, 12, 255};

// Points in icon units: 0..1 across and down, scaled to the picture.
struct IconPen {
  Rasterizer& raster;
  float size;

  // Takes the corners by value, so scaling them in place leaves the caller's list alone. At size
  // 512, x = 0.5 becomes 256.
  void polygon(std::vector<Vec2> corners, Rgba8 color) const {
    for (Vec2& p : corners) p = {p.x * size, p.y * size};
    raster.fillPolygon(corners.data(), static_cast<int>(corners.size()), color);
  }
  void rect(float x, float y, float w, float h, Rgba8 color) const {
    raster.fillRect(x * size, y * size, w * size, h * size, color);
  }
};

// The road narrows to the horizon; the lane marks shorten with the distance.
void drawRoad(const IconPen& pen) {
  // The lower corners lie outside the picture, at -0.05 and 1.05, so the road fills the whole
  // bottom edge.
  pen.polygon({{0.44f, 0.30f}, {0.56f, 0.30f}, {1.05f, 1.0f}, {-0.05f, 1.0f}}, kRoad);
  const std::array<std::array<float, 2>, 3> marks{{{0.33f, 0.40f}, {0.48f, 0.58f}, {0.70f, 0.88f}}};
  for (const auto& [top, bottom] : marks) {
    // Half the mark's width grows with the distance below the horizon at 0.30: about 0.005 at 0.33
    // and 0.024 at 0.88.
    const float halfTop = 0.004f + (top - 0.30f) * 0.035f;
    const float halfBottom = 0.004f + (bottom - 0.30f) * 0.035f;
    pen.polygon(
        {{0.5f - halfTop, top}, {0.5f + halfTop, top}, {0.5f + halfBottom, bottom}, {0.5f - halfBottom, bottom}},
        kLane);
  }
}

void drawCar(const IconPen& pen, ShapePainter& shapes) {
  // Tyres come first: the body, from 0.61 to 0.82, covers their tops and leaves the part from 0.82
  // to 0.88 showing.
  pen.rect(0.22f, 0.76f, 0.12f, 0.12f, kTyre);
  pen.rect(0.66f, 0.76f, 0.12f, 0.12f, kTyre);
  pen.polygon({{0.32f, 0.50f}, {0.68f, 0.50f}, {0.76f, 0.62f}, {0.24f, 0.62f}}, toRgba8(kBody));
  pen.polygon({{0.36f, 0.52f}, {0.64f, 0.52f}, {0.69f, 0.60f}, {0.31f, 0.60f}}, kWindow);
  const float s = pen.size;
  // This call bypasses the pen, so each measure is scaled by hand. The body starts at 0.61, just
  // above the cabin's lower edge at 0.62, which leaves no gap.
  shapes.fillRoundedRect({0.18f * s, 0.61f * s, 0.64f * s, 0.21f * s}, 0.04f * s, kBody);
  pen.rect(0.22f, 0.66f, 0.13f, 0.05f, kLight);
  pen.rect(0.65f, 0.66f, 0.13f, 0.05f, kLight);
  pen.rect(0.42f, 0.72f, 0.16f, 0.05f, kWindow);
}

}  // namespace

// `size` is the side of the square picture in pixels; savePng's result is passed on unchanged.
std::string writeAppIcon(int size, const std::string& path) {
  OffscreenTarget target(size, size);
  Rasterizer raster(target.pixels());
  SoftwareCanvasPainter painter(target.pixels());
  ShapePainter shapes(painter);
  const IconPen pen{raster, static_cast<float>(size)};
  raster.fill(kNight);
  drawRoad(pen);
  drawCar(pen, shapes);
  return target.savePng(path);
}

}  // namespace ot
