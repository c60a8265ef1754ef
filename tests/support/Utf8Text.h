#pragma once
// The tests are compiled with a GBK execution character set: UTF-8 texts are written as
// u8 literals and read as bytes through U8.
#include <string>

inline std::string U8(const char8_t* s) { return reinterpret_cast<const char*>(s); }
