/*
 * Walks the object tree of each canvas and paints its widgets through whichever painter it is
 * given. The walk hands clip, pose and alpha down as arguments, while the pose and alpha of the
 * object being drawn also sit in pose_ and alpha_, where the widget methods read them. Rectangles
 * and clips stay in layout units until toPixels turns them into output pixels. The painter is
 * borrowed for one drawCanvases call, so the drawing methods work only inside it.
 */
#include "platform/render/canvas_renderer.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/button.h"
#include "platform/engine/event_system.h"
#include "platform/engine/focus_navigator.h"
#include "platform/engine/game_object.h"
#include "platform/engine/scroll_rect.h"
#include "platform/render/sprite_painter.h"

namespace ot {

namespace {

constexpr float kPressedShade = 0.72f;
constexpr Color kDisabledTint{0.55f, 0.55f, 0.58f, 0.7f};
constexpr Color kKnob{0.97f, 0.97f, 1.0f, 1};
constexpr Color kKnobRim{0.08f, 0.08f, 0.1f, 0.9f};
constexpr Color kFocusRing{1.0f, 0.84f, 0.2f, 1};
constexpr float kFocusRingGap = 3;           // reference pixels between the widget and its ring
constexpr float kFocusRingWidth = 4;         // reference pixels
constexpr Vec2 kPlatePadding{0.35f, 0.08f};  // beyond the glyphs, in font sizes
constexpr float kPlateRounding = 0.25f;

// The columns the glyphs cover, over the full line height: a wrapped or aligned mask is as
// wide as its box, and plates of "0" and "y" should stand equally tall.
UiRect coveredColumns(const TextCache::Rendered& drawn, Vec2 topLeft) {
  // Starting from the far ends means a mask without a covered pixel leaves right below left and
  // gives an empty rectangle.
  int left = drawn.width, right = 0;
  for (int y = 0; y < drawn.height; ++y) {
    const MaskRow& row = drawn.rows[y];
    if (row.first >= row.last) continue;
    left = std::min(left, row.first);
    right = std::max(right, row.last);
  }
  if (right <= left) return {topLeft.x, topLeft.y, 0, 0};
  return {topLeft.x + static_cast<float>(left), topLeft.y, static_cast<float>(right - left),
          static_cast<float>(drawn.height)};
}

UiRect intersect(const UiRect& a, const UiRect& b) {
  float left = std::max(a.x, b.x), top = std::max(a.y, b.y);
  float right = std::min(a.x + a.w, b.x + b.w), bottom = std::min(a.y + a.h, b.y + b.h);
  // Areas that don't meet get size 0, not a negative one: spans 0 to 10 and 20 to 30 give left 20,
  // right 10, width 0. drawObject stops at such a clip.
  return {left, top, std::max(0.0f, right - left), std::max(0.0f, bottom - top)};
}

Color multiply(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

// A button shows its state on the image it drives: darker while held, greyed when it
// cannot be used.
Color buttonTint(const Image& image) {
  for (const auto& c : image.gameObject().components()) {
    auto* button = dynamic_cast<const Button*>(c.get());
    // A button without a target graphic drives the images on its own object; only buttons on that
    // object are looked at.
    if (!button || !(button->targetGraphic == &image || !button->targetGraphic)) continue;
    if (!button->interactable) return kDisabledTint;
    if (button->pressed) return {kPressedShade, kPressedShade, kPressedShade, 1};
  }
  return {1, 1, 1, 1};
}

}  // namespace

void CanvasRenderer::drawCanvases(const Engine& engine, CanvasPainter& painter, const CanvasLayout& layout) {
  painter_ = &painter;
  layout_ = layout;
  const FocusNavigator* navigator = FocusNavigator::find(engine);
  ringAround_ = navigator ? navigator->ringAround() : nullptr;
  // Every canvas starts afresh with the whole screen as clip, no turn and full alpha, so nothing
  // carries over from the canvas before it.
  for (Canvas* canvas : canvasesInDrawOrder(engine)) drawObject(canvas->gameObject(), layout.screen, CanvasPose{}, 1);
  painter_ = nullptr;
}

void CanvasRenderer::drawObject(GameObject& object, const UiRect& clip, const CanvasPose& above, float alpha) {
  if (!object.activeSelf() || object.destroyed() || clip.w <= 0 || clip.h <= 0) return;
  // Alpha multiplies down the tree: 0.5 under 0.5 shows at 0.25. At 0 the whole subtree is
  // skipped, children included.
  alpha *= ownAlpha(object);
  if (alpha <= 0) return;
  pose_ = poseOf(object, above);
  alpha_ = alpha;
  // Drawing a child overwrites pose_, so the children get this copy; otherwise a turned child
  // would also turn the siblings after it.
  const CanvasPose pose = pose_;
  UiRect childClip = clip;
  for (const auto& c : object.components()) {
    auto* widget = dynamic_cast<const Widget*>(c.get());
    if (!widget || !widget->enabled()) continue;
    // Subtrees drawn earlier leave their own clips in the painter, so the clip is set again before
    // each widget.
    painter_->setClip(clipPixels(clip));
    drawWidget(*widget);
    // A scroll view narrows the clip of the children only; nested ones intersect, so an inner view
    // can't show content outside the outer one.
    if (auto* scroll = dynamic_cast<const ScrollRect*>(widget))
      childClip = intersect(childClip, scroll->rectIn(layout_));
  }
  for (const auto& child : object.children()) drawObject(*child, childClip, pose, alpha);
  // Drawn after the children so that they can't cover it, and with the object's own clip, since a
  // scroll view's narrower one would cut off a ring lying outside its edge.
  if (ringAround_ && &ringAround_->gameObject() == &object) {
    painter_->setClip(clipPixels(clip));
    drawFocusRing(*ringAround_);
  }
}

// Four bars just outside the widget, over its caption and children.
void CanvasRenderer::drawFocusRing(const Widget& widget) {
  UiRect r = widget.rectIn(layout_);
  float gap = kFocusRingGap, width = kFocusRingWidth;
  // The ring reaches 3 + 4 = 7 units out on each side: a 100 by 40 widget at (50, 50) gets an
  // outer rectangle of 114 by 54 at (43, 43).
  UiRect outer{r.x - gap - width, r.y - gap - width, r.w + 2 * (gap + width), r.h + 2 * (gap + width)};
  const UiRect bars[] = {{outer.x, outer.y, outer.w, width},
                         {outer.x, outer.y + outer.h - width, outer.w, width},
                         {outer.x, outer.y, width, outer.h},
                         {outer.x + outer.w - width, outer.y, width, outer.h}};
  ShapePainter shapes(*painter_);
  for (const UiRect& bar : bars) shapes.fillRoundedRect(layout_.toPixels(bar), 0, kFocusRing);
}

CanvasPose CanvasRenderer::poseOf(const GameObject& object, const CanvasPose& above) const {
  float degrees = object.transform().localEulerAngles().z;
  const Widget* widget = object.getComponent<Widget>();
  // Without a widget there is no rectangle to find a pivot in, so the object's own rotation is
  // ignored and its children take the pose from above.
  if (degrees == 0 || !widget) return above;
  UiRect rect = pixelsOf(*widget);
  // The pivot is found in the unturned layout, with y measured down from the top; the pose above
  // then carries it along with everything else.
  Vec2 pivot{rect.x + widget->pivot.x * rect.w, rect.y + widget->pivot.y * rect.h};
  return above.turnedAbout(pivot, degrees);
}

// The first kind that matches paints; a widget of any other kind paints nothing here.
void CanvasRenderer::drawWidget(const Widget& widget) {
  if (auto* image = dynamic_cast<const Image*>(&widget)) return drawImage(*image);
  if (auto* raw = dynamic_cast<const RawImage*>(&widget)) return drawRawImage(*raw);
  if (auto* text = dynamic_cast<const Text*>(&widget)) return drawText(*text);
  if (auto* slider = dynamic_cast<const Slider*>(&widget)) return drawSlider(*slider);
}

void CanvasRenderer::drawImage(const Image& image) {
  Color color = faded(multiply(image.color, buttonTint(image)));
  if (color.a <= 0) return;
  UiRect rect = pixelsOf(image);
  float radius = image.cornerRadius * layout_.scale;
  // The plain shape below serves when there is no sprite or the sprite painter returns false.
  if (!image.sprite.empty() && SpritePainter(*painter_).draw(image.sprite, rect, color, pose_)) return;
  ShapePainter shapes(*painter_);
  float fill = image.filled ? clamp01(image.fillAmount) : 1.0f;
  if (fill <= 0) return;
  // A clip rectangle can't turn with the shape, so a turned bar is made narrower instead of being
  // cut.
  if (pose_.turned) return shapes.fillRoundedRect({rect.x, rect.y, rect.w * fill, rect.h}, radius, color, pose_);
  if (!image.filled) return shapes.fillRoundedRect(rect, radius, color);
  // The bar keeps its rounded ends: the whole shape is drawn, clipped to the filled part.
  PixelRect outer = painter_->clip();
  // A 200 pixel bar at x 10 filled to 0.25 is clipped to x 10 to 60. Intersecting with the outer
  // clip keeps the bar inside its scroll view, and the outer clip is put back afterwards.
  painter_->setClip(outer.intersect(coveredPixels({rect.x, rect.y, rect.w * fill, rect.h})));
  shapes.fillRoundedRect(rect, radius, color);
  painter_->setClip(outer);
}

void CanvasRenderer::drawRawImage(const RawImage& image) {
  UiRect rect = pixelsOf(image);
  Rgba8 tint = toRgba8(faded(image.color));
  const Texture* texture = image.texture.get();
  // Four bytes a pixel, multiplied as size_t so that large sizes don't overflow int; a negative
  // size counts as 0.
  size_t needed =
      texture ? static_cast<size_t>(std::max(texture->width, 0)) * static_cast<size_t>(std::max(texture->height, 0)) * 4
              : 0;
  // With no pixels to show, or fewer than the size calls for, a plain rectangle in the tint stands
  // in, so drawImage never reads past the end of the data.
  if (!texture || needed == 0 || (texture->rgba.size() < needed && !painter_->holdsPictureOf(*texture))) {
    if (pose_.turned) return ShapePainter(*painter_).fillRoundedRect(rect, 0, faded(image.color), pose_);
    return painter_->fillRect(rect, tint);
  }
  painter_->drawImage(*texture, rect, tint, pose_);
}

void CanvasRenderer::drawText(const Text& text) {
  Color color = faded(text.color);
  Color plate = faded(text.plate);
  // A plate can show behind fully transparent text, so both must be invisible to stop here.
  if (color.a <= 0 && plate.a <= 0) return;
  UiRect rect = pixelsOf(text);
  // Text is rendered at its output size rather than scaled: size 15 at scale 1.25 is 18.75 and
  // becomes 19 pixels.
  int pixelSize = static_cast<int>(std::lround(text.fontSize * layout_.scale));
  TextCache::Rendered drawn = text_.get({text.text, pixelSize, text.bold, static_cast<int>(rect.w), text.align});
  if (!drawn.mask) return;
  float w = static_cast<float>(drawn.width), h = static_cast<float>(drawn.height);
  float x = rect.x;
  if (text.align == TextAlign::Center) x = rect.x + (rect.w - w) / 2;
  if (text.align == TextAlign::Right) x = rect.x + rect.w - w;
  Vec2 topLeft{std::round(x), std::round(rect.y + (rect.h - h) / 2)};
  if (plate.a > 0) drawPlate(coveredColumns(drawn, topLeft), static_cast<float>(pixelSize), plate);
  if (color.a <= 0) return;
  painter_->drawText(drawn, topLeft, toRgba8(color), pose_);
}

void CanvasRenderer::drawPlate(const UiRect& glyphs, float pixelSize, Color color) {
  if (glyphs.w <= 0) return;
  // At 20 pixels the plate reaches 7 pixels past the glyphs at the sides and 1.6 above and below,
  // with corners of radius 5.
  float padX = pixelSize * kPlatePadding.x, padY = pixelSize * kPlatePadding.y;
  UiRect plate{glyphs.x - padX, glyphs.y - padY, glyphs.w + 2 * padX, glyphs.h + 2 * padY};
  ShapePainter shapes(*painter_);
  if (pose_.turned) return shapes.fillRoundedRect(plate, pixelSize * kPlateRounding, color, pose_);
  shapes.fillRoundedRect(plate, pixelSize * kPlateRounding, color);
}

void CanvasRenderer::drawSlider(const Slider& slider) {
  UiRect rect = pixelsOf(slider);
  float span = slider.maxValue - slider.minValue;
  // A range of no width puts the knob at the left end. With a range of 0 to 10, value 2.5 gives
  // 0.25, which is 50 pixels along a 200 pixel slider.
  float t = span != 0 ? clamp01((slider.value() - slider.minValue) / span) : 0;
  float knob = std::min(rect.h, 48 * layout_.scale);
  // The knob is a disc: a turned slider only moves its centre.
  Vec2 centre = pose_.apply({rect.x + t * rect.w, rect.y + rect.h / 2});
  UiRect rim{centre.x - knob / 2, centre.y - knob / 2, knob, knob};
  // The rim stays at least 2 pixels wide: a 48 pixel knob gets 3.84, a 20 pixel one 2 instead of
  // 1.6.
  float inset = std::max(2.0f, knob * 0.08f);
  UiRect face{rim.x + inset, rim.y + inset, knob - 2 * inset, knob - 2 * inset};
  ShapePainter shapes(*painter_);
  shapes.fillRoundedRect(rim, knob / 2, faded(slider.interactable ? kKnobRim : kDisabledTint));
  shapes.fillRoundedRect(face, face.w / 2, faded(slider.interactable ? kKnob : kDisabledTint));
}

}  // namespace ot
