#pragma once
#include "menu/menu_script.h"
#include "platform/engine/widget.h"

namespace ot {

// The BACK button at the top left of the menu's screens; a finger-sized target on a small
// phone as well.
inline constexpr UiRect kBackButtonRect{20, 10, 160, 80};

// The panel groups of the menu scene. Each builder creates its widgets under `parent`,
// binds its buttons to MenuScript and fills MenuScript's fields.
void buildMenuTopBar(MenuScript& menu, GameObject* canvas);
void buildMenuMainPanel(MenuScript& menu, GameObject* canvas);
void buildMenuGaragePanel(MenuScript& menu, GameObject* canvas);
void buildMenuCustomisePanel(MenuScript& menu, GameObject* garage);
void buildMenuUpgradePanel(MenuScript& menu, GameObject* garage);
void buildMenuRacePanels(MenuScript& menu, GameObject* canvas);
void buildMenuLeaderboardPanel(MenuScript& menu, GameObject* canvas);
void buildMenuLevelList(MenuScript& menu, GameObject* canvas);
void buildMenuDialogs(MenuScript& menu, GameObject* canvas);
// The keys that type the player's name, over the settings card that holds its editor.
void buildMenuNameEditor(GameObject* canvas, GameObject* settingsCard);
void buildMenuGifts(MenuScript& menu, GameObject* canvas);

}  // namespace ot
