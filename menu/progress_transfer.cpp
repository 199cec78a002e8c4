/*
 * Carries the player's progress between devices as a text code on the clipboard, and tells of a
 * save that was restored or started over. An import has two stages: importPasted decodes the code
 * into pending_ and opens the question, and the save stays untouched until confirmImport replaces
 * it and reloads the scene. cancelImport drops pending_ instead.
 */
#include "menu/progress_transfer.h"

#include "menu/menu_script.h"
#include "menu/set_shown.h"
#include "platform/definitions/save_keys.h"
#include "platform/engine/engine.h"
#include "platform/engine/snapshot_moment.h"
#include "platform/engine/text.h"
#include "platform/store/progress_code.h"

namespace ot {
namespace {

// Null means either that the key is missing or that its value isn't an int32_t. The pointer leads
// into `entries`, so it holds only while that vector is unchanged.
const int32_t* intEntry(const std::vector<SaveEntry>& entries, const std::string& key) {
  for (const SaveEntry& entry : entries)
    if (entry.key == key) return std::get_if<int32_t>(&entry.value);
  return nullptr;
}

// Only a stored 1 counts as set; a missing key, another type or another number is false.
bool flagSet(const std::vector<SaveEntry>& entries, const std::string& key) {
  const int32_t* value = intEntry(entries, key);
  return value && *value == 1;
}

}  // namespace

ProgressSummary ProgressSummary::of(const std::vector<SaveEntry>& entries, int carCount) {
  ProgressSummary summary;
  if (const int32_t* cash = intEntry(entries, keys::kCurrency)) summary.cash = *cash;
  for (int car = 0; car < carCount; ++car) summary.carsOwned += flagSet(entries, keys::carOwned(car));
  // Counting starts at level 2 because levelsOpen already begins at 1 for level 1: with the keys
  // of levels 2 and 3 set, the result is 3.
  for (int level = 2; level <= MenuScript::kLevelCount; ++level)
    summary.levelsOpen += flagSet(entries, keys::levelUnlocked(level));
  return summary;
}

std::string ProgressSummary::question() const {
  return "This code holds $ " + std::to_string(cash) + ", " + std::to_string(carsOwned) + " cars owned and " +
         std::to_string(levelsOpen) + " levels open. Replace your progress with it?";
}

// A fresh game after damage is news to the player as much as a restore is.
void ProgressTransfer::showRestoredNotice() {
  // Both values are taken before the early return, so both calls happen even when the label is
  // unset. If both are present, the text speaks of the restore.
  const std::optional<SnapshotTime> restored = prefs().takeRestoredFrom();
  const bool startedOver = prefs().takeStartedOver();
  if ((!restored && !startedOver) || !menu().progressRestored) return;
  menu().progressRestored->text =
      restored ? "Your progress was restored from " + formatShortGeneral(localTimeOf(*restored), engine().culture())
               : "Your progress could not be read, so a new game was started";
  menu().progressRestored->setEnabled(true);
}

void ProgressTransfer::exportToClipboard() {
  const Clipboard& clipboard = engine().application().clipboard();
  if (!clipboard.available()) return tell("There is no clipboard here.");
  const bool copied = clipboard.copy(ProgressCode::write(prefs().entries()));
  tell(copied ? "Progress code copied. Paste it into Overtake on your other device." : "Could not copy the code.");
}

// The answer may come after the menu is gone (a browser asks first): then nobody hears it.
void ProgressTransfer::importFromClipboard() {
  Clipboard& clipboard = engine().application().clipboard();
  if (!clipboard.available()) return tell("There is no clipboard here.");
  // The weak pointer expires with this object, the owner of alive_, so the callback can tell
  // whether `this` still exists before using it.
  clipboard.paste([this, alive = std::weak_ptr<int>(alive_)](const std::optional<std::string>& pasted) {
    if (alive.lock()) importPasted(pasted);
  });
}

// A missing or unreadable paste ends with a message and leaves pending_ and the panel as they
// were.
void ProgressTransfer::importPasted(const std::optional<std::string>& pasted) {
  if (!pasted) return tell("Copy a progress code first.");
  ProgressCode::Read read = ProgressCode::read(*pasted);
  if (!read.ok()) return tell(ProgressCode::describe(read.problem));
  pending_ = std::move(read.entries);
  // The summary is built from pending_, since read.entries has just been moved from.
  if (menu().importProgressQuestion)
    menu().importProgressQuestion->text = ProgressSummary::of(pending_, menu().carCatalogue.count()).question();
  setShown(menu().importProgressPanel, true);
}

// The menu is built again on the imported save, so every panel shows it.
void ProgressTransfer::confirmImport() {
  setShown(menu().importProgressPanel, false);
  // Nothing is replaced without a pending import. As pending_ is cleared after use, a second
  // confirmation ends here as well.
  if (pending_.empty()) return;
  prefs().replaceWith(pending_);
  pending_.clear();
  engine().log().info("progress imported from a progress code");
  engine().scenes().loadScene(engine().scenes().activeScene()->buildIndex());
}

void ProgressTransfer::cancelImport() {
  pending_.clear();
  setShown(menu().importProgressPanel, false);
}

// Without a message label in the scene the text is dropped.
void ProgressTransfer::tell(const std::string& text) {
  if (menu().progressCodeMessage) menu().progressCodeMessage->text = text;
}

}  // namespace ot
