/*
 * Builds small widget trees for the overlays: each make function adds a named child object, puts a
 * widget or canvas on it and returns a pointer the caller can adjust further. place() does the
 * shared positioning step.
 */
#include "platform/ads/overlay_widgets.h"

namespace ot::overlay {

namespace {
template <class W>
W* place(GameObject& object, UiRect rect) {
  auto* widget = object.addComponent<W>();
  widget->position = {rect.x, rect.y};
  widget->size = {rect.w, rect.h};
  return widget;
}
}  // namespace

// Sets every widget found on this object, such as both the Image and the Button of a makeButton()
// result; its children keep their anchors.
void anchor(GameObject& object, Anchors anchors) {
  for (const auto& c : object.components())
    if (auto* widget = dynamic_cast<Widget*>(c.get())) widget->anchors = anchors;
}

GameObject* makeCanvas(GameObject& parent, std::string name, int sortOrder) {
  GameObject* object = parent.createChild(std::move(name));
  object->addComponent<Canvas>()->sortOrder = sortOrder;
  return object;
}

Image* makeRect(GameObject& parent, std::string name, UiRect rect, Color color, bool blocksTouches) {
  Image* image = place<Image>(*parent.createChild(std::move(name)), rect);
  image->color = color;
  image->raycastTarget = blocksTouches;
  return image;
}

Text* makeText(GameObject& parent, std::string name, UiRect rect, std::string text, float size, Color color) {
  Text* label = place<Text>(*parent.createChild(std::move(name)), rect);
  label->text = std::move(text);
  label->fontSize = size;
  label->color = color;
  return label;
}

Button* makeButton(GameObject& parent, std::string name, UiRect rect, std::string caption, std::string handlerName,
                   std::function<void()> handler) {
  GameObject* object = parent.createChild(std::move(name));
  Image* background = place<Image>(*object, rect);
  background->color = kAction;
  background->cornerRadius = 12;
  Button* button = place<Button>(*object, rect);
  button->targetGraphic = background;
  button->addHandler(std::move(handlerName), std::move(handler));
  // The caption sits on a child object and takes the button's size from 0, 0: a 300 by 80 button
  // gets a {0, 0, 300, 80} text.
  makeText(*object, "Text", {0, 0, rect.w, rect.h}, std::move(caption), 26, kLight)->bold = true;
  return button;
}

}  // namespace ot::overlay
