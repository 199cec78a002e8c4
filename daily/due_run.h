#pragma once

namespace ot {

class Engine;

// Sends again the daily run a server out of reach left due. Nothing shows the answer: the
// submitter clears the flag once the server took it, or keeps it for the next try.
void sendDueDailyRun(Engine& engine);

}  // namespace ot
