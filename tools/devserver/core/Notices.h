#pragma once
// The server's short notices on the local server.
#include <cstdint>

// The server message code of a notice line.
inline constexpr uint8_t kNoticeCode = 93;
