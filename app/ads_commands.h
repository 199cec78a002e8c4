#pragma once

namespace ot {

class Console;

// ads and consent: the simulated network's settings and its screens.
void addAdsCommands(Console& console);

}  // namespace ot
