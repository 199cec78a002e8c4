#include "platform/racing/kit_settings.h"

#include <cstdint>

#include "platform/engine/inspector.h"

namespace ot {

namespace {
void registerFields(KitSettings& s) {
  StaticFields::add("KitSettings", "mobileInput", [&s] { return InspectValue{s.mobileInput}; });
  auto number = [](const char* member, const int& value) {
    StaticFields::add("KitSettings", member, [&value] { return InspectValue{static_cast<int64_t>(value)}; });
  };
  number("distanceMoney", s.distanceMoney);
  number("nearMissMoney", s.nearMissMoney);
  number("overspeedMoney", s.overspeedMoney);
  number("oppositeMoney", s.oppositeMoney);
  StaticFields::add("KitSettings", "nearMissMinSpeed",
                    [&s] { return InspectValue{static_cast<double>(s.nearMissMinSpeed)}; });
}
}  // namespace

KitSettings& KitSettings::instance() {
  static KitSettings settings;
  static bool registered = (registerFields(settings), true);
  (void)registered;
  return settings;
}

// Scripts read the settings by name from the first frame, before any race touches them.
const bool kReadableAtStart = (KitSettings::instance(), true);

}  // namespace ot
