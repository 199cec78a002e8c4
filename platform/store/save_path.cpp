#include "platform/store/save_path.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

namespace ot {
namespace {

constexpr const char* kSaveName = "/overtake/save.db";

std::string homeFolder() {
  if (const char* home = std::getenv("HOME"); home && *home) {
    return home;
  }
  const passwd* user = ::getpwuid(::getuid());
  return user && user->pw_dir ? user->pw_dir : "";
}

}  // namespace

std::string defaultSavePath() {
  // The XDG rules say a relative XDG_DATA_HOME is to be ignored.
  if (const char* dataHome = std::getenv("XDG_DATA_HOME"); dataHome && dataHome[0] == '/') {
    return std::string(dataHome) + kSaveName;
  }
  return homeFolder() + "/.local/share" + kSaveName;
}

}  // namespace ot
