#pragma once
// String helpers over byte strings (GBK). Case folding touches only ASCII A-Z/a-z:
// double-byte characters are compared byte for byte.
#include <cstdarg>
#include <cstdint>
#include <string>
#include <string_view>

std::string UpperCase(std::string_view s);
std::string LowerCase(std::string_view s);
// <0, 0, >0 comparing without ASCII case; the order of the archives' name lists.
int CompareText(std::string_view a, std::string_view b);
bool SameText(std::string_view a, std::string_view b);
// The locale-aware form used by sorted string lists; ours folds ASCII case only, so
// it is CompareText.
inline int AnsiCompareText(std::string_view a, std::string_view b) { return CompareText(a, b); }

std::string Trim(std::string_view s);       // drops bytes <= ' ' at both ends
std::string TrimLeft(std::string_view s);
std::string TrimRight(std::string_view s);

std::string IntToStr(int64_t value);
// Decimal with an optional sign, or hex with "$" or "0x"; anything else gives def.
int64_t StrToInt64Def(std::string_view s, int64_t def);
int StrToIntDef(std::string_view s, int def);
// Like StrToIntDef but reports failure.
bool TryStrToInt(std::string_view s, int& value);

// printf-style formatting into a std::string.
std::string Format(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
std::string FormatV(const char* fmt, va_list args);
