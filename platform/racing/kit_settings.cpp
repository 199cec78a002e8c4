/*
 * Keeps one settings object among the engine's services and publishes its fields by name when that
 * object is first fetched.
 */
#include "platform/racing/kit_settings.h"

#include <cstdint>

#include "platform/engine/engine.h"

namespace ot {

namespace {
// The getters hold references into `s`, so they report current values and `s` must outlive them.
void registerFields(StaticFields& table, KitSettings& s) {
  table.add("KitSettings", "mobileInput", [&s] { return InspectValue{s.mobileInput}; });
  auto number = [&table](const char* member, const int& value) {
    table.add("KitSettings", member, [&value] { return InspectValue{static_cast<int64_t>(value)}; });
  };
  number("distanceMoney", s.distanceMoney);
  number("nearMissMoney", s.nearMissMoney);
  number("overspeedMoney", s.overspeedMoney);
  number("oppositeMoney", s.oppositeMoney);
  table.add("KitSettings", "nearMissMinSpeed", [&s] { return InspectValue{static_cast<double>(s.nearMissMinSpeed)}; });
}
}  // namespace

KitSettings& KitSettings::of(Engine& engine) {
  // Looking before creating keeps later calls from registering the fields again.
  if (KitSettings* settings = engine.services().find<KitSettings>()) return *settings;
  KitSettings& settings = engine.services().get<KitSettings>();
  registerFields(engine.staticFields(), settings);
  return settings;
}

}  // namespace ot
