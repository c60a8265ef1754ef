#pragma once
// The leading bytes of a request (its message code and, in the families that have
// them, the sub-code bytes after it) and the field encoders every request uses.
#include <cstdint>
#include <string>
#include <string_view>

template <class... TByte>
inline std::string Code(TByte... bytes) {
  return std::string{static_cast<char>(bytes)...};
}

// The field encoders of the requests, little-endian: a value outside the field raises
// std::out_of_range before anything is queued. In a namespace of their own: many
// units have short helpers of these names for their own layouts.
namespace wb_req {
std::string U8(int64_t value);
std::string U16(int64_t value);
std::string U32(int64_t value);
// A text with its length in front, as u8 or u16.
std::string S8(std::string_view text);
std::string S16(std::string_view text);
}  // namespace wb_req

// The requests built with the shared field writer take a u32 as it does: a value that
// would be negative as a signed 32-bit number (2^31 and above) raises
// std::out_of_range, as a negative one does.
std::string WriterU32(int64_t value);
