#pragma once

// The code page 932 tables, generated at build time (see cp932gen/).
#include <array>
#include <cstdint>

namespace hueloom::cp932 {

// Character of each single byte; 0 where the byte is no character by itself.
extern const std::array<char16_t, 256> SingleByte;
// Whether a byte starts a double-byte character.
extern const std::array<bool, 256> LeadByte;
// Character of each double-byte sequence, lead << 8 | trail; 0 where there is none.
extern const std::array<char16_t, 65536> DoubleByte;
// Bytes of each character (one byte below 0x100, else lead << 8 | trail); 0 where the
// code page has none. Characters below 0x80 are their own bytes and need no lookup.
extern const std::array<std::uint16_t, 65536> Encoded;

} // namespace hueloom::cp932
