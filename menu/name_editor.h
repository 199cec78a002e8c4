#pragma once
#include <string>

#include "platform/engine/component.h"

namespace ot {

class Text;

// The settings' player name: shows the kept one and changes it in a dialog of keys that a
// finger, a pad's focus or a keyboard types on. Only a name the leaderboard takes is kept.
class NameEditor : public Component {
 public:
  std::string_view className() const override { return "NameEditor"; }
  void inspect(Inspector& in) override;
  // Keeps the row up to date with the save (an imported progress code brings its own name)
  // and types what the keyboard typed while the dialog is open.
  void update() override;

  void Open();
  // Characters a name may not hold, and any past the longest name, are not typed.
  void Type(char c);
  void Delete();
  void Ok();
  void Cancel();

  // Scene set-up.
  Text* nameLabel = nullptr;  // the settings row
  GameObject* editor = nullptr;
  Text* typedLabel = nullptr;
  Text* messageLabel = nullptr;

  std::string typed;    // the name being typed
  std::string message;  // why the name cannot be kept yet, or that it is full

 private:
  void close();
  void show();
};

}  // namespace ot
