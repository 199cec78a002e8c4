#pragma once
#include "menu/menu_script.h"

namespace ot {

// The panel groups of the menu scene. Each builder creates its widgets under `parent`,
// binds its buttons to MenuScript and fills MenuScript's fields.
void buildMenuTopBar(MenuScript& menu, GameObject* canvas);
void buildMenuMainPanel(MenuScript& menu, GameObject* canvas);
void buildMenuGaragePanel(MenuScript& menu, GameObject* canvas);
void buildMenuCustomisePanel(MenuScript& menu, GameObject* garage);
void buildMenuUpgradePanel(MenuScript& menu, GameObject* garage);
void buildMenuRacePanels(MenuScript& menu, GameObject* canvas);
void buildMenuLevelList(MenuScript& menu, GameObject* canvas);
void buildMenuDialogs(MenuScript& menu, GameObject* canvas);
void buildMenuGifts(MenuScript& menu, GameObject* canvas);

}  // namespace ot
