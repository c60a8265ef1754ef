#pragma once
// Code pages and Chinese character mapping. Inside the client every text is GBK
// (code page 936), Big5 (950) where it converts for traditional display; UTF-8 (65001)
// appears only at the platform boundary. Conversion goes through iconv; a source
// character that the target cannot represent becomes one '?', and an illegal source
// sequence skips the whole source character (in GBK and Big5 a lead byte 0x81..0xFE with
// a trail byte after it is one character; a lone lead byte at the end is dropped).
// Safe to call from any thread; an unknown code page returns the text unchanged.
#include <string>
#include <string_view>

enum : int { CP_GBK = 936, CP_BIG5 = 950, CP_UTF8 = 65001 };

std::string ConvertCodePage(std::string_view text, int fromCodePage, int toCodePage);
inline std::string GbkToUtf8(std::string_view s) { return ConvertCodePage(s, CP_GBK, CP_UTF8); }
inline std::string Utf8ToGbk(std::string_view s) { return ConvertCodePage(s, CP_UTF8, CP_GBK); }
inline std::string Big5ToUtf8(std::string_view s) { return ConvertCodePage(s, CP_BIG5, CP_UTF8); }
inline std::string Utf8ToBig5(std::string_view s) { return ConvertCodePage(s, CP_UTF8, CP_BIG5); }

// Simplified <-> traditional mapping, character by character, over UTF-8 text (illegal
// UTF-8 is skipped). The traditional side yields only characters that code page 950 can
// encode, the simplified side only characters of code page 936: a traditional form
// outside code page 950 is replaced by its Taiwan form where Big5 has that (為 for 为,
// not 爲); a mapped character still outside the code page falls back to the original
// one, or to '?' when that is outside too. The result has as many characters as the
// (legal) input.
std::string SimplifiedToTraditional(std::string_view utf8);
std::string TraditionalToSimplified(std::string_view utf8);

// The system locale from LC_ALL, else LANG (e.g. "zh_CN.UTF-8"); empty when both are
// unset or empty.
std::string SystemLocaleName();
// zh_TW, zh_HK and zh_MO mean traditional Chinese.
bool SystemLocaleIsTraditional();
// Any zh_ locale that is not traditional.
bool SystemLocaleIsSimplifiedChinese();
// The code page of the texts the client hands to the system's own places (message
// boxes): Big5 on a traditional-Chinese locale, where the client converts those texts
// to Big5 first, GBK everywhere else.
int SystemCodePage();
// Such a text as UTF-8 for the window system.
inline std::string SystemTextToUtf8(std::string_view s) { return ConvertCodePage(s, SystemCodePage(), CP_UTF8); }
