/*
 * Checks a web address or quality level before it takes effect, and leaves things as they were
 * when the check fails.
 */
#include "platform/engine/application.h"

#include <algorithm>
#include <cctype>

namespace ot {

bool isWebAddress(const std::string& url) {
  auto startsWith = [&](const char* prefix) {
    std::string p(prefix);
    if (url.size() <= p.size()) return false;
    return std::equal(p.begin(), p.end(), url.begin(),
                      [](char a, char b) { return a == std::tolower(static_cast<unsigned char>(b)); });
  };
  if (!startsWith("http://") && !startsWith("https://")) return false;
  return std::none_of(url.begin(), url.end(),
                      [](char c) { return std::iscntrl(static_cast<unsigned char>(c)) || c == ' '; });
}

bool Application::openUrl(const std::string& url) {
  if (!isWebAddress(url)) return false;
  // The result tells whether the address was accepted, so it is true even with no opener set.
  if (urlOpener_) urlOpener_(url);
  return true;
}

void Application::setQualityLevel(int level) {
  if (level >= 0 && level < static_cast<int>(qualityNames_.size())) qualityLevel_ = level;
}

}  // namespace ot
