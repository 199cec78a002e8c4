#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "menu/menu_part.h"
#include "platform/store/save_store.h"

namespace ot {

// What a progress code holds, as the player is asked about it before an import.
struct ProgressSummary {
  int32_t cash = 0;
  int carsOwned = 0;
  int levelsOpen = 1;

  // Level 1 is always open; cars count from 0 to carCount - 1.
  static ProgressSummary of(const std::vector<SaveEntry>& entries, int carCount);
  std::string question() const;
};

// Settings' "Export progress" and "Import progress" through the clipboard, and the garage's
// line after a damaged save was restored from a snapshot.
class ProgressTransfer : MenuPart {
 public:
  explicit ProgressTransfer(MenuScript& menu) : MenuPart(menu) {}

  void showRestoredNotice();
  void exportToClipboard();
  // Reads the clipboard and, for a sound code, asks before anything is replaced.
  void importFromClipboard();
  void importPasted(const std::optional<std::string>& pasted);
  void confirmImport();
  void cancelImport();

 private:
  void tell(const std::string& text);

  std::vector<SaveEntry> pending_;
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace ot
