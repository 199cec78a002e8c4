#pragma once

namespace ot {

class Engine;
class MenuScript;
class SaveStore;

// Base of MenuScript's parts: each does one job of the menu on the scene references the
// scene builder set on MenuScript. A part belongs to its menu, so a copy of one, still
// acting on the first menu, is never made.
class MenuPart {
 public:
  MenuPart(const MenuPart&) = delete;
  MenuPart& operator=(const MenuPart&) = delete;

 protected:
  explicit MenuPart(MenuScript& menu) : menu_(menu) {}

  MenuScript& menu() const { return menu_; }
  Engine& engine() const;
  SaveStore& prefs() const;
  // The car on show is the player's ("CAR" + carcounter is 1).
  bool ownsCarOnShow() const;

 private:
  MenuScript& menu_;
};

}  // namespace ot
