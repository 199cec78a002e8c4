/*
 * Builds canvas widgets in one consistent way: create a child object, add the widget component,
 * then set its rectangle and style. placeWidget does the middle step for images, labels, panels
 * and sliders, and the larger builders compose the smaller ones. Some callers rely on child names
 * set here, such as the "Text" child that captionOf looks up.
 */
#include "scenes/ui/ui_kit.h"

namespace ot::ui {

namespace {

template <typename W>
W* placeWidget(GameObject* object, UiRect rect) {
  auto* widget = object->addComponent<W>();
  widget->position = {rect.x, rect.y};
  widget->size = {rect.w, rect.h};
  return widget;
}

}  // namespace

GameObject* anchor(GameObject* object, Anchors anchors) {
  // Components that are not widgets are skipped, and children keep their own anchors.
  for (const auto& c : object->components())
    if (auto* widget = dynamic_cast<Widget*>(c.get())) widget->anchors = anchors;
  return object;
}

GameObject* makeCanvas(Scene& scene, std::string name, int sortOrder) {
  GameObject* object = scene.createObject(std::move(name));
  object->addComponent<Canvas>()->sortOrder = sortOrder;
  return object;
}

GameObject* makePanel(GameObject* parent, std::string name, UiRect rect, Color color) {
  GameObject* object = parent->createChild(std::move(name));
  // A visible panel carries an Image and a transparent one a Panel, so code that looks for an
  // Image on the object finds one only when alpha is above zero.
  if (color.a > 0) {
    Image* background = placeWidget<Image>(object, rect);
    background->color = color;
    background->cornerRadius = 18;
  } else {
    placeWidget<Panel>(object, rect);
  }
  return object;
}

Text* makeLabel(GameObject* parent, std::string name, UiRect rect, std::string text, float size, Color color,
                TextAlign align) {
  Text* label = placeWidget<Text>(parent->createChild(std::move(name)), rect);
  label->text = std::move(text);
  label->fontSize = size;
  label->color = color;
  label->align = align;
  return label;
}

Image* makeImage(GameObject* parent, std::string name, UiRect rect, Color color) {
  Image* image = placeWidget<Image>(parent->createChild(std::move(name)), rect);
  image->color = color;
  return image;
}

RawImage* makeRawImage(GameObject* parent, std::string name, UiRect rect) {
  return placeWidget<RawImage>(parent->createChild(std::move(name)), rect);
}

Image* makeBar(GameObject* parent, std::string name, UiRect rect, Color fill) {
  Image* track = makeImage(parent, std::move(name), rect, kBarTrack);
  track->cornerRadius = rect.h / 2;
  Image* bar = makeImage(&track->gameObject(), "Fill", {0, 0, rect.w, rect.h}, fill);
  bar->filled = true;
  bar->cornerRadius = rect.h / 2;
  // The result is the inner fill, not the whole bar. To anchor, move or hide the bar, go through
  // its parent, the track.
  return bar;
}

Button* answering(Button* button, Shortcut shortcut) {
  // Shortcuts add up: calling this twice leaves the button answering to both.
  button->shortcuts.push_back(shortcut);
  return button;
}

Button* makeButton(GameObject* parent, std::string name, UiRect rect, std::string caption, std::string handlerName,
                   std::function<void()> handler, Color color, Color captionColor) {
  GameObject* object = parent->createChild(std::move(name));
  Image* background = placeWidget<Image>(object, rect);
  background->color = color;
  background->cornerRadius = 14;
  Button* button = object->addComponent<Button>();
  // The button copies the image's rectangle, so the area that responds matches the picture. Moving
  // one later means moving the other too.
  button->position = background->position;
  button->size = background->size;
  button->targetGraphic = background;
  // With an empty handler name the handler is dropped, even if one was passed.
  if (!handlerName.empty()) button->addHandler(std::move(handlerName), std::move(handler));
  // A height of exactly 80 already gets the body size; 79 gets the small one.
  float textSize = rect.h >= 80 ? kBodySize : kSmallSize;
  makeLabel(object, "Text", {0, 0, rect.w, rect.h}, std::move(caption), textSize, captionColor);
  return button;
}

// Gives null when the button has no "Text" child or that child has no Text component, so renaming
// the caption in makeButton would break this lookup.
Text* captionOf(const Button& button) {
  GameObject* caption = button.gameObject().findChild("Text");
  return caption ? caption->getComponent<Text>() : nullptr;
}

Slider* makeSlider(GameObject* parent, std::string name, UiRect rect, std::string handlerName,
                   std::function<void(float)> handler) {
  GameObject* object = parent->createChild(std::move(name));
  // The 16 pixel track is centred in the slider's height: for a height of 60 it runs from 22 to
  // 38. The rest of the rectangle still belongs to the slider.
  makeBar(object, "Track", {0, rect.h / 2 - 8, rect.w, 16}, kSecondary);
  Slider* slider = placeWidget<Slider>(object, rect);
  slider->addHandler(std::move(handlerName), std::move(handler));
  return slider;
}

}  // namespace ot::ui
