#pragma once
// Small text helpers shared by the request builders and the tables: integer parsing,
// account-name normalisation, field splitting, zero-padded numbers, bit tests and the
// executable's file version.
#include <cstdint>
#include <string>
#include <string_view>

// The decimal value of text, or 0 when it is not a valid integer.
int StrToIntOrZero(std::string_view text);
// Every space (0x20) removed and ASCII letters lower-cased.
std::string StripSpacesLower(std::string_view text);
// Only digits once bytes 0..32 are trimmed from both ends; "" counts as numeric.
bool IsNumericText(std::string_view text);
// The index-th field (1-based) split at a one-byte delimiter; empty fields count;
// "" for an empty text or an index outside the fields.
std::string GetDelimitedField(std::string_view text, int index, char delimiter);
inline std::string TextOrEmpty(const char* text) { return text ? std::string(text) : std::string(); }
// result := prefix + value with at least `digits` digits (5..8; below 5 means 8) when
// value < 10^(digits+1); otherwise result is left as it was.
void AppendZeroPadded(std::string_view prefix, int64_t value, int digits, std::string& result);
// The account text sent at login.
std::string NormalizeAccountName(std::string_view name, std::string_view prefix);

inline bool IntHasBits(uint32_t value, uint32_t mask) { return (value & mask) == mask; }
inline bool WordHasBits(uint16_t value, uint16_t mask) { return (value & mask) == mask; }
inline bool ByteHasBits(uint8_t value, uint8_t mask) { return (value & mask) == mask; }

// The executable's file-version text (set by the build); "" when there is none.
std::string GetFileVersionText(std::string_view fileName);

// The process-wide version record; its text is filled at start-up.
struct TFileVersion {
  std::string Text;
};
extern TFileVersion wb_FileVersion;
