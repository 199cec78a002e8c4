#pragma once
#include "platform/engine/game_object.h"
#include "platform/engine/widget.h"

namespace ot {

class NativeAdPanel;

// The hidden panel of a native ad with its five widgets, laid out in `rect` of `holder`:
// icon on the left, ad-choices logo top right, headline, advertiser and call-to-action.
void buildNativeAdWidgets(NativeAdPanel& native, GameObject* holder, UiRect rect);

}  // namespace ot
