/*
 * Scans the line once, left to right, skipping blanks and cutting a quoted token or a bare word at
 * each stop.
 */
#include "app/console/tokens.h"

#include <cctype>

namespace ot {

std::vector<Token> tokenize(const std::string& line, std::string& error) {
  std::vector<Token> tokens;
  size_t i = 0;
  while (i < line.size()) {
    if (std::isspace(static_cast<unsigned char>(line[i]))) {
      ++i;
      continue;
    }
    Token token;
    if (line[i] == '"') {
      // There is no escape for a quote inside quoted text; the next one closes it. An empty pair
      // still yields a token.
      size_t close = line.find('"', i + 1);
      if (close == std::string::npos) {
        error = "unterminated string";
        return {};
      }
      token.text = line.substr(i + 1, close - i - 1);
      token.quoted = true;
      // No blank is needed after the closing quote: "a"b gives two tokens.
      i = close + 1;
    } else {
      size_t end = i;
      // A quoted argument inside a handler call, SelectLevel("x"), stays part of the word.
      while (end < line.size() && !std::isspace(static_cast<unsigned char>(line[end]))) ++end;
      token.text = line.substr(i, end - i);
      i = end;
    }
    tokens.push_back(std::move(token));
  }
  return tokens;
}

}  // namespace ot
