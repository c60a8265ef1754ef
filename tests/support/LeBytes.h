#pragma once
// Little-endian numbers as payload bytes, for the tests that build server messages field by field.
#include <cstdint>
#include <string>

inline std::string U8(uint8_t v) { return std::string(1, static_cast<char>(v)); }
inline std::string U16(uint16_t v) { return U8(static_cast<uint8_t>(v)) + U8(static_cast<uint8_t>(v >> 8)); }
inline std::string U32(uint32_t v) { return U16(static_cast<uint16_t>(v)) + U16(static_cast<uint16_t>(v >> 16)); }
