/*
 * Builds the dialog in which the player types a name on an on-screen keyboard. The NameEditor
 * component lives on the settings card, not on this dialog, and must already be there when
 * buildMenuNameEditor runs. Each key's callback goes to that component, which is also given the
 * dialog layer and the two labels for the typed text and for messages. Character keys come from
 * the kKeyRows strings, and the editing buttons form one more row beneath them.
 */
#include <iterator>
#include <string_view>

#include "menu/name_editor.h"
#include "scenes/menu_layout.h"
#include "scenes/menu_widgets.h"

namespace ot {

using namespace ui;

namespace {

constexpr UiRect kEditorRect{140, 40, 1000, 640};
constexpr float kKeyLeft = 50;
constexpr float kKeyTop = 184;
constexpr float kKeyPitchX = 90;
constexpr float kKeyPitchY = 86;
constexpr float kKeyWidth = 82;
constexpr float kKeyHeight = 80;  // a finger's size on a small phone as well

// A keyboard's rows, the last one set in by half a key as on a real one.
constexpr std::string_view kKeyRows[] = {"1234567890", "QWERTYUIOP", "ASDFGHJKL-", "ZXCVBNM_."};

// Punctuation gets a spelled-out object name, such as "KeyDash"; letters and digits are appended
// as they are, giving "KeyQ" or "Key7".
std::string keyObjectName(char c) {
  switch (c) {
    case '-': return "KeyDash";
    case '_': return "KeyUnderscore";
    case '.': return "KeyDot";
    default: return std::string("Key") + c;
  }
}

void buildCharacterKeys(NameEditor& editor, GameObject* card) {
  for (size_t row = 0; row < std::size(kKeyRows); ++row) {
    // The last row has nine keys against ten in the others, so half a pitch, 45, keeps it centred:
    // it runs from 95 to 897 where a full row runs from 50 to 942.
    float left = kKeyLeft + (row + 1 == std::size(kKeyRows) ? kKeyPitchX / 2 : 0);
    float top = kKeyTop + static_cast<float>(row) * kKeyPitchY;
    for (size_t column = 0; column < kKeyRows[row].size(); ++column) {
      char c = kKeyRows[row][column];
      UiRect rect{left + static_cast<float>(column) * kKeyPitchX, top, kKeyWidth, kKeyHeight};
      Button* key = makeButton(
          card, keyObjectName(c), rect, std::string(1, c), std::string("NameEditor.Type(") + c + ")",
          [&editor, c] { editor.Type(c); }, kLocked, kText);
      captionOf(*key)->fontSize = kBodySize;
    }
  }
}

void buildEditorButtons(NameEditor& editor, GameObject* card) {
  // One pitch below the last character row: 184 + 4 * 86 = 528. The buttons end at 608, within the
  // 640-high card, so another row of characters would need a taller card.
  const float top = kKeyTop + static_cast<float>(std::size(kKeyRows)) * kKeyPitchY;
  makeButton(
      card, "SpaceKey", {50, top, 290, 80}, "SPACE", "NameEditor.Space", [&editor] { editor.Type(' '); }, kLocked,
      kText);
  makeButton(
      card, "DeleteKey", {350, top, 190, 80}, "DELETE", "NameEditor.Delete", [&editor] { editor.Delete(); }, kSecondary,
      kText);
  answering(makeButton(
                card, "NameCancelButton", {550, top, 190, 80}, "CANCEL", "NameEditor.Cancel",
                [&editor] { editor.Cancel(); }, kSecondary, kText),
            Shortcut::Back);
  makeButton(card, "NameOkButton", {750, top, 192, 80}, "OK", "NameEditor.Ok", [&editor] { editor.Ok(); });
}

}  // namespace

void buildMenuNameEditor(GameObject* canvas, GameObject* settingsCard) {
  NameEditor* editor = settingsCard->getComponent<NameEditor>();
  GameObject* layer = menuDialog(canvas, "NameEditorPanel", kEditorRect, "YOUR NAME");
  editor->editor = layer;
  // Finds the "Card" child that menuDialog has made; everything below is placed relative to it.
  GameObject* card = dialogCard(layer);
  GameObject* field = makePanel(card, "NameField", {50, 90, 892, 60}, kBackdrop);
  editor->typedLabel = makeLabel(field, "Typed", {0, 0, 892, 60}, "|", kBodySize, kText);
  editor->typedLabel->bold = true;
  editor->messageLabel = makeLabel(card, "Message", {50, 152, 892, 30}, "", kSmallSize, kAccent);
  buildCharacterKeys(*editor, card);
  buildEditorButtons(*editor, card);
}

}  // namespace ot
