/*
 * Shows the loading service's progress on the bar and names the destination, asking the service
 * anew each frame.
 */
#include "race/load_screen_progress.h"

#include "platform/engine/engine.h"
#include "platform/engine/image.h"
#include "platform/engine/inspector.h"
#include "platform/engine/text.h"
#include "platform/loading/loading_screen_service.h"

namespace ot {

void LoadScreenProgress::inspect(Inspector& in) {
  Component::inspect(in);
  in.field("bar", bar);
  in.field("placeLabel", placeLabel);
}

void LoadScreenProgress::update() {
  const LoadingScreenService& service = LoadingScreenService::of(engine());
  if (bar) bar->fillAmount = service.progress();
  // Until placeTitle is set and the service has a target, the label keeps its text.
  if (placeLabel && placeTitle && !service.target().empty()) placeLabel->text = placeTitle(service.target());
}

}  // namespace ot
