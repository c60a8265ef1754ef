#pragma once
// Double-byte characters in the client's code page, for the tests that type, wrap and
// cut texts: 中, 国 and 啊 in GBK.
#include <string>

inline const std::string kZhong = "\xD6\xD0";
inline const std::string kGuo = "\xB9\xFA";
inline const std::string kWide = "\xB0\xA1";
