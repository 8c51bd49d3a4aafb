#pragma once
// The checksum an answers file names its data file by: CRC-32 (the one of
// zip, PNG and Ethernet), so that it can be checked with everyday tools.

#include <cstdint>
#include <string_view>

namespace quill {

std::uint32_t crc32(std::string_view bytes);

}  // namespace quill
