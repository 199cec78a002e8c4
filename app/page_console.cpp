/*
 * Runs one console line at a time and answers with its captured output or error text.
 */
#include "app/page_console.h"

#include "app/console_extensions.h"

namespace ot {

namespace {

std::string withoutLastBreak(std::string text) {
  if (!text.empty() && text.back() == '\n') text.pop_back();
  return text;
}

}  // namespace

PageConsole::PageConsole(GameSession& session) : console_(session, out_, err_) { addConsoleExtensions(console_); }

PageConsole::Outcome PageConsole::run(const std::string& line) {
  // The streams outlive each call, so without clearing, an answer would repeat earlier lines'
  // text.
  out_.str("");
  err_.str("");
  std::istringstream script(line);
  bool ok = console_.run(script) == 0;
  return {ok, withoutLastBreak(ok ? out_.str() : err_.str())};
}

}  // namespace ot
