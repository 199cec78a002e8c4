/*
 * Looks a browser key up in a fixed table that folds several keys onto one game name, such as
 * "GoBack" and "Escape" onto "escape"; matching is exact, so both cases of a letter are listed.
 */
#include "platform/web/dom_key_names.h"

#include <map>

namespace ot {

std::string keyNameForDomKey(const std::string& key) {
  static const std::map<std::string, std::string> names{
      {"Escape", "escape"},
      {"GoBack", "escape"},
      {"BrowserBack", "escape"},  // a phone's back key too
      {"ArrowLeft", "left"},
      {"ArrowRight", "right"},
      {"ArrowUp", "up"},  //
      {"ArrowDown", "down"},
      {" ", "space"},  //
      {"c", "c"},
      {"C", "c"},
      {"p", "p"},
      {"P", "p"},
      {"Backspace", "backspace"},
  };
  auto it = names.find(key);
  return it == names.end() ? "" : it->second;
}

}  // namespace ot
