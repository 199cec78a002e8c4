#include <iterator>
#include <string_view>

#include "menu/name_editor.h"
#include "scenes/menu_layout.h"
#include "scenes/menu_widgets.h"

namespace ot {

using namespace ui;

namespace {

constexpr UiRect kEditorRect{190, 30, 900, 660};
constexpr float kKeyLeft = 50;
constexpr float kKeyTop = 214;
constexpr float kKeyPitchX = 80;
constexpr float kKeyPitchY = 76;
constexpr float kKeyWidth = 72;
constexpr float kKeyHeight = 68;

// A keyboard's rows, the last one set in by half a key as on a real one.
constexpr std::string_view kKeyRows[] = {"1234567890", "QWERTYUIOP", "ASDFGHJKL-", "ZXCVBNM_."};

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
  const float top = kKeyTop + static_cast<float>(std::size(kKeyRows)) * kKeyPitchY + 8;
  makeButton(
      card, "SpaceKey", {50, top, 260, 80}, "SPACE", "NameEditor.Space", [&editor] { editor.Type(' '); }, kLocked,
      kText);
  makeButton(
      card, "DeleteKey", {320, top, 170, 80}, "DELETE", "NameEditor.Delete", [&editor] { editor.Delete(); }, kSecondary,
      kText);
  answering(makeButton(
                card, "NameCancelButton", {500, top, 170, 80}, "CANCEL", "NameEditor.Cancel",
                [&editor] { editor.Cancel(); }, kSecondary, kText),
            Shortcut::Back);
  makeButton(card, "NameOkButton", {680, top, 170, 80}, "OK", "NameEditor.Ok", [&editor] { editor.Ok(); });
}

}  // namespace

void buildMenuNameEditor(GameObject* canvas, GameObject* settingsCard) {
  NameEditor* editor = settingsCard->getComponent<NameEditor>();
  GameObject* layer = menuDialog(canvas, "NameEditorPanel", kEditorRect, "YOUR NAME");
  editor->editor = layer;
  GameObject* card = dialogCard(layer);
  GameObject* field = makePanel(card, "NameField", {50, 96, 800, 72}, kBackdrop);
  editor->typedLabel = makeLabel(field, "Typed", {0, 0, 800, 72}, "|", kBodySize, kText);
  editor->typedLabel->bold = true;
  editor->messageLabel = makeLabel(card, "Message", {50, 172, 800, 36}, "", kSmallSize, kAccent);
  buildCharacterKeys(*editor, card);
  buildEditorButtons(*editor, card);
}

}  // namespace ot
