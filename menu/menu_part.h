#pragma once

namespace ot {

class Engine;
class MenuScript;
class SaveStore;

// Base of MenuScript's parts: each does one job of the menu on the scene references the
// scene builder set on MenuScript.
class MenuPart {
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
