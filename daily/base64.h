#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace ot::daily {

// Standard base64 with padding, so binary recordings fit a text key of the save store.
std::string toBase64(std::string_view bytes);
// Nullopt for any text that is not exactly what toBase64 writes.
std::optional<std::string> fromBase64(std::string_view text);

}  // namespace ot::daily
