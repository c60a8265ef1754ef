#pragma once
// The glyph-order files "dat\FontAr.dat" (patches GBOrder) and "dat\FontAr_BIG5.dat"
// (patches Big5Order) in the data folder: lines of "index,code" (decimal, hex; commas
// or blanks between fields, further fields ignored), every byte of a line combined
// with 0x6D. Later lines win. Bad lines are logged and skipped.
#include <string>

// Both files from the data folder; when either is missing the tables stay as they are
// and one line is logged.
void DZ_Read();
// One file: into Big5Order (Big5 true, AddBID5Order) or GBOrder (AddGBOrder); Label is
// the name the log lines show.
void DZ_ReadFile(const std::string& FileName, const std::string& Label, bool Big5);

constexpr unsigned char kGlyphOrderKey = 0x6D;
