/*
 * Reduces a colour to its grey level, tints that grey by table number, and stores the results for
 * all 65536 colours. Table runs Build on the first valid request; later calls only hand out the
 * stored pointer, which points into memory wb_ColorTables owns.
 */
#include "world/ColorTables.h"

TColorTables wb_ColorTables;

namespace {

// Rounds num / den to the nearest integer; none of the quotients below lands on a half.
int RoundDiv(int num, int den) { return (2 * num + den) / (2 * den); }

uint16_t Rgb(int r, int g, int b) { return static_cast<uint16_t>(r << 11 | g << 5 | b); }

uint16_t Tint(int table, int g6, int g5) {
  switch (table) {
    case 1: return Rgb(g5, 0, 0);
    case 2: return Rgb(0, g6, 0);
    case 3: return Rgb(0, RoundDiv(2 * g6, 3), g5);
    case 4: return Rgb(g5, g6, 0);
    case 5: return Rgb(g5, 0, g5);
    case 6: return Rgb(0, g6, g5);
    case 7: return Rgb(g5, g6, g5);
    case 8: return Rgb(g5, RoundDiv(2 * g6, 3), RoundDiv(2 * g5, 3));
    case 9: return Rgb(g5, (2 * g6) / 3, 0);
    // At g5 = 25, (9 * g5) / 7 is 32, one more than the five red bits hold, so red stays at 31
    // from there on.
    case 21: return Rgb(g5 <= 24 ? (9 * g5) / 7 : 31, (3 * g6) / 7, (6 * g5) / 7);
    case 22: return Rgb(g5, g6, (2 * g5) / 3);
    case 23: return Rgb(0, RoundDiv(2 * g6, 3), (2 * g5) / 3);
    case 24: return Rgb(g5, (3 * g6) / 7, 0);
    case 25: return Rgb(0, RoundDiv(2 * g6, 3), (3 * g5) / 7);
    case 26: return Rgb(RoundDiv(2 * g5, 3), 0, 0);
    case 27: return Rgb(0, RoundDiv(2 * g6, 3), 0);
    case 28: return Rgb(0, g6, g5);
    default: return 0;
  }
}

}  // namespace

void GreyLevels(uint16_t Colour, int& G6, int& G5) {
  // White, 0xFFFF, gives 31 + 63 / 2 + 31 = 93, which scales to 63 and 31, the tops of both
  // ranges.
  const int l = (Colour >> 11) + ((Colour >> 5) & 63) / 2 + (Colour & 31);
  G6 = RoundDiv(l * 63, 93);
  G5 = RoundDiv(l * 31, 93);
}

void TColorTables::Build() {
  if (FTables[1]) return;
  FFilled = std::make_unique<uint16_t[]>(17 * 65536);
  FZeros = std::make_unique<uint16_t[]>(65536);
  int next = 0;
  for (int n = 1; n <= kCount; ++n) {
    if (!Filled(n)) {
      FTables[n] = FZeros.get();
      continue;
    }
    // next moves on only for filled tables, so table 21 takes block 9, right behind table 9 in
    // block 8.
    uint16_t* t = FFilled.get() + static_cast<size_t>(next++) * 65536;
    for (int c = 0; c < 65536; ++c) {
      int g6 = 0, g5 = 0;
      GreyLevels(static_cast<uint16_t>(c), g6, g5);
      t[c] = Tint(n, g6, g5);
    }
    FTables[n] = t;
  }
}

const uint16_t* TColorTables::Table(int n) {
  if (n < 1 || n > kCount) return nullptr;
  if (!FTables[n]) Build();
  return FTables[n];
}
