/*
 * Calls the application's submitter only when one is set and the save's due flag is exactly 1, and
 * discards the answer.
 */
#include "daily/due_run.h"

#include "platform/definitions/save_keys.h"
#include "platform/engine/engine.h"
#include "platform/store/save_store.h"

namespace ot {

void sendDueDailyRun(Engine& engine) {
  const DailySubmitter& submitter = engine.application().dailySubmitter();
  if (!submitter || engine.prefs().getInt(keys::kDailyRunDue) != 1) return;
  engine.log().info("sending the daily run kept off-line");
  submitter([](const std::string&) {});
}

}  // namespace ot
