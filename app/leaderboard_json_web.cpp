/*
 * Implements the submission and reply functions without parsing JSON: submissions are an empty
 * object, and readers pass on only the answer's `error`.
 */
#include "app/leaderboard_json.h"

namespace ot {

std::string submissionBody(const std::string&, const std::string&, float, const std::string&) { return "{}"; }

SubmitReply readSubmitReply(const HttpAnswer& answer) { return {0, 0, answer.error}; }

BoardReply readBoardReply(const HttpAnswer& answer) { return {{}, 0, answer.error}; }

GhostReply readGhostReply(const HttpAnswer& answer) { return {0, "", "", answer.error}; }

}  // namespace ot
