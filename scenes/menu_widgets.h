#pragma once
#include <functional>
#include <string>

#include "menu/menu_script.h"
#include "scenes/ui/ui_kit.h"

namespace ot {

// A button bound to a MenuScript handler; the object carries the handler's name.
Button* menuButton(MenuScript& menu, GameObject* parent, const std::string& handler, UiRect rect, std::string caption,
                   void (MenuScript::*method)(), Color color = ui::kAccent, Color captionColor = ui::kAccentText);

// A button bound under `handler` to any call of MenuScript.
Button* menuButtonCalling(GameObject* parent, const std::string& handler, UiRect rect, std::string caption,
                          std::function<void()> call, Color color = ui::kAccent, Color captionColor = ui::kAccentText);

// A full-screen group, stretched over any screen; shown at once or left hidden for a handler
// to open. A coloured one takes the touches that would reach the screens below.
GameObject* menuScreen(GameObject* canvas, std::string name, bool shown, Color color = {0, 0, 0, 0});

// A dimmed full-screen layer with a card (its child "Card") in the middle, under a title;
// hidden until its button opens it.
GameObject* menuDialog(GameObject* canvas, std::string name, UiRect card, std::string title);
GameObject* dialogCard(GameObject* dialogLayer);

// A panel title in the top band of a screen.
Text* screenTitle(GameObject* screen, std::string text);

}  // namespace ot
