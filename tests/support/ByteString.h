#pragma once
// A byte string written as numbers: ByteString({0x07, 0x01, 100, 0}), the client's own
// (engine/util/WireBytes.h), and one byte on its own.
#include <string>

#include "engine/util/WireBytes.h"

inline std::string OneByte(int b) { return std::string(1, static_cast<char>(b)); }
