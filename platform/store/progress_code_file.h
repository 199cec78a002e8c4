#pragma once

#include <optional>
#include <string>

namespace ot {

// A progress code in a file the player names. Read only from a regular file and never more
// than the longest code; written as a new private file renamed into place, so neither a
// link nor a device nor the save's own files are ever written through.
struct ProgressCodeFile {
  struct Read {
    std::optional<std::string> code;
    std::string error;
  };

  static Read read(const std::string& path);
  // Empty, or why the file was refused or could not be written.
  static std::string write(const std::string& path, const std::string& savePath, const std::string& code);
};

}  // namespace ot
