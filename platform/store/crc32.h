#pragma once

#include <cstdint>
#include <string_view>

namespace ot {

// The CRC-32 of zip and PNG (reflected, polynomial 0xEDB88320), so a damaged code is told
// apart from a sound one with near certainty.
uint32_t crc32Of(std::string_view bytes);

}  // namespace ot
