/*
 * Edits the player's name in a dialog and keeps it in the save once it passes the name rules. Open
 * loads the kept name into a working copy, Type and Delete change that copy, and Ok stores it or
 * explains the refusal. The labels are redrawn from this state by show, while update follows the
 * save and feeds in the keyboard.
 */
#include "menu/name_editor.h"

#include "daily/player_identity.h"
#include "platform/definitions/save_keys.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/engine/input.h"
#include "platform/engine/inspector.h"
#include "platform/engine/text.h"
#include "platform/store/save_store.h"

namespace ot {

namespace {

// The board's rule in the player's words; the keys can type nothing else that breaks it.
std::string whyNotName(const std::string& name) {
  // The empty case must come first, since front() and back() are undefined on an empty string.
  if (name.empty()) return "TYPE A NAME FIRST";
  if (name.front() == ' ' || name.back() == ' ') return "NO SPACE AT THE START OR END";
  if (!daily::isPlayerName(name)) return "LETTERS, DIGITS, SPACES, - _ . ONLY";
  return "";
}

}  // namespace

void NameEditor::inspect(Inspector& in) {
  Component::inspect(in);
  in.field("typed", typed);
  in.field("message", message);
  in.field("nameLabel", nameLabel);
  in.field("editor", editor);
  in.field("typedLabel", typedLabel);
  in.field("messageLabel", messageLabel);
  in.handler("Open", [this] { Open(); });
  in.handlerWithArgs("Type", {Inspector::Arg::Text}, [this](const std::vector<std::string>& args) {
    for (char c : args.front()) Type(c);
  });
  in.handler("Space", [this] { Type(' '); });
  in.handler("Delete", [this] { Delete(); });
  in.handler("Ok", [this] { Ok(); });
  in.handler("Cancel", [this] { Cancel(); });
}

void NameEditor::update() {
  if (nameLabel) {
    // Done before the dialog check, so the row follows the save while the dialog is closed too.
    std::string name = daily::playerName(engine().prefs());
    if (nameLabel->text != name) nameLabel->text = std::move(name);
  }
  if (!editor || !editor->activeSelf()) return;
  const Input& input = engine().input();
  // Characters go in before backspace, so when both arrive in one frame the deletion applies last.
  for (char c : input.typedText) Type(c);
  if (input.keyDown("backspace")) Delete();
}

void NameEditor::Open() {
  std::string kept = engine().prefs().getString(keys::kPlayerName);
  // A stored value that breaks the name rules is not offered for editing; the dialog starts empty.
  typed = daily::isPlayerName(kept) ? kept : "";
  message.clear();
  if (editor) editor->setActive(true);
  show();
}

void NameEditor::Type(char c) {
  if (!daily::isNameCharacter(c)) return;
  if (typed.size() >= daily::kMostNameLength) {
    message = std::to_string(daily::kMostNameLength) + " CHARACTERS AT MOST";
  } else {
    typed += c;
    message.clear();
  }
  show();
}

void NameEditor::Delete() {
  // pop_back() on an empty string is undefined, hence the test.
  if (!typed.empty()) typed.pop_back();
  message.clear();
  show();
}

void NameEditor::Ok() {
  // An empty message means the name is accepted. Otherwise the dialog stays open with the typed
  // text intact.
  message = whyNotName(typed);
  if (message.empty()) {
    engine().prefs().setString(keys::kPlayerName, typed);
    close();
  }
  show();
}

// The typed text is not saved, and the next Open replaces it.
void NameEditor::Cancel() { close(); }

void NameEditor::close() {
  message.clear();
  if (editor) editor->setActive(false);
  show();
}

void NameEditor::show() {
  if (nameLabel) {
    std::string name = daily::playerName(engine().prefs());
    if (nameLabel->text != name) nameLabel->text = std::move(name);
  }
  // The bar is a cursor added for display only: typed "AB" shows as "AB|".
  if (typedLabel) typedLabel->text = typed + "|";
  if (messageLabel) messageLabel->text = message;
}

}  // namespace ot
