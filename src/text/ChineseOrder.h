#pragma once
// GB <-> Big5 code tables and the table-based conversions. The client keeps its texts
// in GBK; the bitmap font is ordered by Big5 codes, so every double-byte character is
// turned into a Big5 code before it is drawn (GBToBig5), and Big5 typed in is turned
// back (Big5ToGB).
//
// A code holds the first byte in its high half; 0x2020 (two blanks) marks a missing
// counterpart. The built-in values are generated at build time from the system's code
// pages; FillChineseOrder copies them in at start, and DZ_Read may patch them.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

constexpr int kGBOrderCount = 13001;     // GB index 0..13000
constexpr int kBig5OrderCount = 14758;   // Big5 index 0..14757
constexpr uint16_t kNoCounterpart = 0x2020;

extern uint16_t GBOrder[kGBOrderCount];
extern uint16_t Big5Order[kBig5OrderCount];

// Both tables back to their built-in values.
void FillChineseOrder();

// (first - 0xA1) x 94 + (second - 0xA1); the pair DE B9 is 13000. No range check.
int GBIndex(std::string_view pair);
int GBIndex(uint8_t first, uint8_t second);
// Rows of 157 places; -1 for a second byte outside 0x40..0x7E and 0xA1..0xFE, or a
// pair shorter than two bytes.
int Big5Index(std::string_view pair);
bool IsBig5Pair(std::string_view pair);

// The two-byte text of a code, high byte first.
std::string CodeToText(uint16_t code);
// Digits 0..9 and A..F only (any other character gives 0; "" gives 0). Saturates at
// 0x100000000 so that an over-long text cannot overflow.
int64_t HexToInt(std::string_view text);

// Table patches: false (and no change) for an index or code out of range.
bool AddGBOrder(int index, int64_t code);
// A code of 0x10000 or more is stored as 0x2020.
bool AddBID5Order(int index, int64_t code);

// With convert false, or an empty text, the text unchanged. A 0 byte and the five
// bytes after it pass unchanged.
std::string GBToBig5(std::string_view text, bool convert);
std::string Big5ToGB(std::string_view text);

// The first two bytes GBToBig5 (convert true) gives for a two-byte text: what the
// text renderer needs of each character, without building a string.
void GBPairToBig5(uint8_t first, uint8_t second, uint8_t out[2]);

// The Big5 code of a character of GBK's extension (a lead of 0x81..0xA0, or a trail
// below 0xA1: the traditional characters GBK adds to GB2312, such as 動 or 獎), or 0
// when the pair is none or Big5 has no form of it. The GB index cannot reach these
// (it is negative, or lands on another character), so GBToBig5 and the renderer
// convert them through this built-in table first; without it they would show as "?"
// or as a wrong glyph.
uint16_t GBKExtensionBig5(uint8_t first, uint8_t second);
