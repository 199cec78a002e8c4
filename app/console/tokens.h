#pragma once
#include <string>
#include <vector>

namespace ot {

struct Token {
  std::string text;
  bool quoted = false;  // written in double quotes
};

// Splits a script line at blanks; "double quoted text" stays one token.
std::vector<Token> tokenize(const std::string& line, std::string& error);

}  // namespace ot
