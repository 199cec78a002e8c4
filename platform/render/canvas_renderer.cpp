#include "platform/render/canvas_renderer.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/button.h"
#include "platform/engine/event_system.h"
#include "platform/engine/game_object.h"
#include "platform/engine/scroll_rect.h"
#include "platform/render/sdl_color.h"

namespace ot {

namespace {

constexpr float kPressedShade = 0.72f;
constexpr Color kDisabledTint{0.55f, 0.55f, 0.58f, 0.7f};
constexpr Color kKnob{0.97f, 0.97f, 1.0f, 1};
constexpr Color kKnobRim{0.08f, 0.08f, 0.1f, 0.9f};

UiRect intersect(const UiRect& a, const UiRect& b) {
  float left = std::max(a.x, b.x), top = std::max(a.y, b.y);
  float right = std::min(a.x + a.w, b.x + b.w), bottom = std::min(a.y + a.h, b.y + b.h);
  return {left, top, std::max(0.0f, right - left), std::max(0.0f, bottom - top)};
}

Color multiply(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

// A button shows its state on the image it drives: darker while held, greyed when it
// cannot be used.
Color buttonTint(const Image& image) {
  for (const auto& c : image.gameObject().components()) {
    auto* button = dynamic_cast<const Button*>(c.get());
    if (!button || !(button->targetGraphic == &image || !button->targetGraphic)) continue;
    if (!button->interactable) return kDisabledTint;
    if (button->pressed) return {kPressedShade, kPressedShade, kPressedShade, 1};
  }
  return {1, 1, 1, 1};
}

}  // namespace

CanvasRenderer::CanvasRenderer(SDL_Renderer* renderer, TextCache& text)
    : renderer_(renderer), text_(text), shapes_(renderer), rawTextures_(renderer) {}

void CanvasRenderer::drawCanvases(const Engine& engine, const Letterbox& box) {
  box_ = box;
  const UiRect screen{0, 0, Widget::kCanvasWidth, Widget::kCanvasHeight};
  for (Canvas* canvas : canvasesInDrawOrder(engine)) drawObject(canvas->gameObject(), screen);
  SDL_RenderSetClipRect(renderer_, nullptr);
}

void CanvasRenderer::drawObject(GameObject& object, const UiRect& clip) {
  if (!object.activeSelf() || object.destroyed() || clip.w <= 0 || clip.h <= 0) return;
  UiRect childClip = clip;
  for (const auto& c : object.components()) {
    auto* widget = dynamic_cast<const Widget*>(c.get());
    if (!widget || !widget->enabled()) continue;
    applyClip(clip);
    drawWidget(*widget);
    if (auto* scroll = dynamic_cast<const ScrollRect*>(widget)) childClip = intersect(childClip, scroll->screenRect());
  }
  for (const auto& child : object.children()) drawObject(*child, childClip);
}

void CanvasRenderer::applyClip(const UiRect& clip) {
  SDL_Rect pixels = Letterbox::pixelRect(box_.toOutput(clip));
  SDL_RenderSetClipRect(renderer_, &pixels);
}

void CanvasRenderer::drawWidget(const Widget& widget) {
  if (auto* image = dynamic_cast<const Image*>(&widget)) return drawImage(*image);
  if (auto* raw = dynamic_cast<const RawImage*>(&widget)) return drawRawImage(*raw);
  if (auto* text = dynamic_cast<const Text*>(&widget)) return drawText(*text);
  if (auto* slider = dynamic_cast<const Slider*>(&widget)) return drawSlider(*slider);
}

void CanvasRenderer::drawImage(const Image& image) {
  Color color = multiply(image.color, buttonTint(image));
  if (color.a <= 0) return;
  SDL_FRect rect = box_.toOutput(image.screenRect());
  float radius = image.cornerRadius * box_.scale;
  if (!image.filled) return shapes_.fillRoundedRect(rect, radius, color);
  float fill = clamp01(image.fillAmount);
  if (fill <= 0) return;
  // The bar keeps its rounded ends: the full shape is drawn, clipped to the filled part.
  SDL_Rect current;
  SDL_RenderGetClipRect(renderer_, &current);
  SDL_Rect filled = Letterbox::pixelRect({rect.x, rect.y, rect.w * fill, rect.h});
  SDL_Rect both;
  if (!SDL_IntersectRect(&current, &filled, &both)) return;
  SDL_RenderSetClipRect(renderer_, &both);
  shapes_.fillRoundedRect(rect, radius, color);
  SDL_RenderSetClipRect(renderer_, &current);
}

void CanvasRenderer::drawRawImage(const RawImage& image) {
  SDL_FRect rect = box_.toOutput(image.screenRect());
  SDL_Texture* texture = rawTextures_.get(image.texture);
  if (!texture) return shapes_.fillRect(rect, image.color);
  SDL_Color c = toSdlColor(image.color);
  SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
  SDL_SetTextureAlphaMod(texture, c.a);
  SDL_RenderCopyF(renderer_, texture, nullptr, &rect);
}

void CanvasRenderer::drawText(const Text& text) {
  if (text.color.a <= 0) return;
  SDL_FRect rect = box_.toOutput(text.screenRect());
  int pixelSize = static_cast<int>(std::lround(text.fontSize * box_.scale));
  TextCache::Rendered line =
      text_.get({text.text, pixelSize, text.bold, static_cast<int>(rect.w), text.align});
  if (!line.texture) return;
  float w = static_cast<float>(line.width), h = static_cast<float>(line.height);
  float x = rect.x;
  if (text.align == TextAlign::Center) x = rect.x + (rect.w - w) / 2;
  if (text.align == TextAlign::Right) x = rect.x + rect.w - w;
  SDL_FRect where{std::round(x), std::round(rect.y + (rect.h - h) / 2), w, h};
  SDL_Color c = toSdlColor(text.color);
  SDL_SetTextureColorMod(line.texture, c.r, c.g, c.b);
  SDL_SetTextureAlphaMod(line.texture, c.a);
  SDL_RenderCopyF(renderer_, line.texture, nullptr, &where);
}

void CanvasRenderer::drawSlider(const Slider& slider) {
  SDL_FRect rect = box_.toOutput(slider.screenRect());
  float span = slider.maxValue - slider.minValue;
  float t = span != 0 ? clamp01((slider.value() - slider.minValue) / span) : 0;
  float knob = std::min(rect.h, 48 * box_.scale);
  SDL_FRect rim{rect.x + t * rect.w - knob / 2, rect.y + (rect.h - knob) / 2, knob, knob};
  float inset = std::max(2.0f, knob * 0.08f);
  SDL_FRect face{rim.x + inset, rim.y + inset, knob - 2 * inset, knob - 2 * inset};
  shapes_.fillRoundedRect(rim, knob / 2, slider.interactable ? kKnobRim : kDisabledTint);
  shapes_.fillRoundedRect(face, face.w / 2, slider.interactable ? kKnob : kDisabledTint);
}

}  // namespace ot
