#pragma once
#include "menu/menu_part.h"
#include "platform/definitions/render_quality.h"

namespace ot {

// The settings dialog's Quality row: how sharp the page draws, kept in the save.
class QualitySetting : MenuPart {
 public:
  // The buttons, in the order of MenuScript::qualityImages.
  static constexpr int kChoices[] = {renderQuality::kLow, renderQuality::kMedium, renderQuality::kHigh};

  explicit QualitySetting(MenuScript& menu) : MenuPart(menu) {}

  // Shows the saved level (the default without one) as selected.
  void showSaved();
  void choose(int level);

 private:
  void show(int level);
};

}  // namespace ot
