#pragma once
#include <functional>
#include <string>

#include "platform/engine/button.h"
#include "platform/engine/canvas.h"
#include "platform/engine/image.h"
#include "platform/engine/raw_image.h"
#include "platform/engine/scene.h"
#include "platform/engine/slider.h"
#include "platform/engine/text.h"
#include "scenes/ui/ui_palette.h"

namespace ot::ui {

// Small builders for canvas widgets. Positions are reference pixels relative to the parent
// widget (1280x720 canvas, origin top left). Widgets are centred in their parent unless
// anchored: on a wider or taller screen they hold on to the edge or corner they name.

inline constexpr Anchors kTopLeft = Anchors::at(0, 0);
inline constexpr Anchors kTop = Anchors::at(0.5f, 0);
inline constexpr Anchors kTopRight = Anchors::at(1, 0);
inline constexpr Anchors kLeft = Anchors::at(0, 0.5f);
inline constexpr Anchors kRight = Anchors::at(1, 0.5f);
inline constexpr Anchors kBottomLeft = Anchors::at(0, 1);
inline constexpr Anchors kBottom = Anchors::at(0.5f, 1);
inline constexpr Anchors kBottomRight = Anchors::at(1, 1);
inline constexpr Anchors kCover = Anchors::stretch();

// Anchors every widget of the object (a button's image and the button alike).
GameObject* anchor(GameObject* object, Anchors anchors);
template <class W>
W* anchor(W* widget, Anchors anchors) {
  anchor(&widget->gameObject(), anchors);
  return widget;
}

GameObject* makeCanvas(Scene& scene, std::string name, int sortOrder);

// A grouping object with a background image; `color.a == 0` gives an invisible group.
GameObject* makePanel(GameObject* parent, std::string name, UiRect rect, Color color = kBackdrop);

Text* makeLabel(GameObject* parent, std::string name, UiRect rect, std::string text, float size = kBodySize,
                Color color = kText, TextAlign align = TextAlign::Center);

Image* makeImage(GameObject* parent, std::string name, UiRect rect, Color color);
RawImage* makeRawImage(GameObject* parent, std::string name, UiRect rect);

// A horizontal bar: a track with a filled image child named "Fill"; returns the fill.
Image* makeBar(GameObject* parent, std::string name, UiRect rect, Color fill = kAccent);

// A button with its background image and a caption child named "Text". The handler name is
// what the console taps ("MenuScript.NextCarButton").
Button* makeButton(GameObject* parent, std::string name, UiRect rect, std::string caption, std::string handlerName,
                   std::function<void()> handler, Color color = kAccent, Color captionColor = kAccentText);

Text* captionOf(const Button& button);

// The button also answers to a key or pad shortcut (Esc or B goes back, Start pauses).
Button* answering(Button* button, Shortcut shortcut);

Slider* makeSlider(GameObject* parent, std::string name, UiRect rect, std::string handlerName,
                   std::function<void(float)> handler);

}  // namespace ot::ui
