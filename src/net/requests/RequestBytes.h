#pragma once
// The leading bytes of a request: its message code and, in the families that have
// them, the sub-code bytes after it.
#include <cstdint>
#include <string>

template <class... TByte>
inline std::string Code(TByte... bytes) {
  return std::string{static_cast<char>(bytes)...};
}

// The requests built with the shared field writer take a u32 as it does: a value that
// would be negative as a signed 32-bit number (2^31 and above) raises
// std::out_of_range, as a negative one does.
std::string WriterU32(int64_t value);
