#include "scenes/results_screen.h"

namespace ot {

Scoreboard* buildResultsScreen(Scene&, GameObject&) { return nullptr; }

}  // namespace ot
