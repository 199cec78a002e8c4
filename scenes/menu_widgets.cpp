/*
 * Shared building blocks for the menu's screens, laid over the general UI kit. menuButton wraps a
 * MenuScript method in a callback and passes it to menuButtonCalling, which makes the button;
 * menuDialog likewise builds on menuScreen and adds a card and a heading.
 */
#include "scenes/menu_widgets.h"

namespace ot {

Button* menuButton(MenuScript& menu, GameObject* parent, const std::string& handler, UiRect rect, std::string caption,
                   void (MenuScript::*method)(), Color color, Color captionColor) {
  // The callback keeps a reference to the menu, so the MenuScript must live as long as the button.
  return menuButtonCalling(
      parent, handler, rect, std::move(caption), [&menu, method] { (menu.*method)(); }, color, captionColor);
}

Button* menuButtonCalling(GameObject* parent, const std::string& handler, UiRect rect, std::string caption,
                          std::function<void()> call, Color color, Color captionColor) {
  // One string serves twice: "GarageButton" names the object, and "MenuScript.GarageButton" names
  // its handler.
  return ui::makeButton(parent, handler, rect, std::move(caption), "MenuScript." + handler, std::move(call), color,
                        captionColor);
}

GameObject* menuScreen(GameObject* canvas, std::string name, bool shown, Color color) {
  GameObject* screen = ui::anchor(
      ui::makePanel(canvas, std::move(name), {0, 0, Widget::kCanvasWidth, Widget::kCanvasHeight}, color), ui::kCover);
  // A coloured screen covers what lies below it, so touches must not reach through.
  if (auto* backdrop = screen->getComponent<Image>()) backdrop->raycastTarget = true;
  screen->setActive(shown);
  return screen;
}

GameObject* menuDialog(GameObject* canvas, std::string name, UiRect card, std::string title) {
  // Going through menuScreen gives the dimmed layer its touch blocking, so the screen below can't
  // be pressed while a dialog is open.
  GameObject* layer = menuScreen(canvas, std::move(name), false, {0, 0, 0, 0.6f});
  GameObject* body = ui::makePanel(layer, "Card", card, ui::kCard);
  Text* heading = ui::makeLabel(body, "Title", {0, 20, card.w, 60}, std::move(title), ui::kTitleSize, ui::kText);
  heading->bold = true;
  return layer;
}

// Relies on the name "Card" given in menuDialog; the two must change together.
GameObject* dialogCard(GameObject* dialogLayer) { return dialogLayer->findChild("Card"); }

Text* screenTitle(GameObject* screen, std::string text) {
  Text* title = ui::anchor(
      ui::makeLabel(screen, "Title", {240, 20, 800, 70}, std::move(text), ui::kTitleSize, ui::kText), ui::kTop);
  title->bold = true;
  return title;
}

}  // namespace ot
