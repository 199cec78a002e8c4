/*
 * Lays out an ad card inside the given rectangle and stores a pointer to each widget in the
 * NativeAdPanel that the caller passes in. The three labels start empty, so their texts have to be
 * set later through those pointers.
 */
#include "scenes/native_ad_widgets.h"

#include <algorithm>

#include "ads/native_ad_panel.h"
#include "platform/engine/raw_image.h"
#include "scenes/ui/ui_kit.h"

namespace ot {

void buildNativeAdWidgets(NativeAdPanel& native, GameObject* holder, UiRect rect) {
  GameObject* panel = ui::makePanel(holder, "AdNativePanel", rect, ui::kCard);
  const float pad = 16;
  // In the pause panel's 620 by 160 rectangle the icon is capped at 120, so the text starts at 152
  // and is 420 wide. It ends at 572, 8 short of the logo at 580.
  const float icon = std::min(rect.h - 2 * pad, 120.0f);
  const float textX = pad * 2 + icon;
  const float textW = rect.w - textX - 48;
  const float row = (rect.h - 2 * pad) / 3;
  native.adNativePanel = panel;
  native.adIcon = ui::makeRawImage(panel, "AdIcon", {pad, pad, icon, icon});
  native.adChoices = ui::makeRawImage(panel, "AdChoices", {rect.w - 40, 8, 32, 32});
  native.adHeadline =
      ui::makeLabel(panel, "AdHeadline", {textX, pad, textW, row}, "", ui::kBodySize, ui::kText, TextAlign::Left);
  native.adAdvertiser = ui::makeLabel(panel, "AdAdvertiser", {textX, pad + row, textW, row}, "", ui::kSmallSize,
                                      ui::kMutedText, TextAlign::Left);
  native.adCallToAction = ui::makeLabel(panel, "AdCallToAction", {textX, pad + 2 * row, textW, row}, "", ui::kBodySize,
                                        ui::kAccent, TextAlign::Left);
}

}  // namespace ot
