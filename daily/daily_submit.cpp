/*
 * Sends at most once per component, then polls a shared slot each frame until the submitter's
 * callback has put the answer there.
 */
#include "daily/daily_submit.h"

#include "platform/engine/application.h"
#include "platform/engine/engine.h"
#include "platform/engine/inspector.h"
#include "platform/engine/text.h"

namespace ot {

void DailySubmit::inspect(Inspector& in) {
  Component::inspect(in);
  in.field("sent", sent);
  in.field("answer", answer);
  in.field("answerLabel", answerLabel);
}

void DailySubmit::SubmitButton() {
  const DailySubmitter& submitter = engine().application().dailySubmitter();
  if (sent || !submitter) return;
  sent = true;
  if (answerLabel) answerLabel->text = "SENDING";
  std::shared_ptr<std::string> slot = answer_;
  submitter([slot](std::string shown) { *slot = std::move(shown); });
}

void DailySubmit::update() {
  // An empty slot means no answer yet; comparing with the shown text keeps the label from being
  // rewritten every frame.
  if (answer_->empty() || answer == *answer_) return;
  answer = *answer_;
  if (answerLabel) answerLabel->text = answer;
}

}  // namespace ot
