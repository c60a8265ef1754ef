#pragma once
// The forty colour-effect tables, numbered 1-40: each maps an RGB565 colour to a tinted
// one, looked up once per pixel after the palette. Tables 1-9 and 21-28 are tints of
// the colour's grey level; every other table maps all colours to 0, so a layer drawn
// through it has no visible pixel. Shared by everything the sprite composer draws.
#include <array>
#include <cstdint>
#include <memory>

class TColorTables {
 public:
  static constexpr int kCount = 40;
  // Table n (1-40); null for any other n. The tables are built on first use.
  const uint16_t* Table(int n);
  // Whether table n has colours (1-9, 21-28).
  static bool Filled(int n) { return (n >= 1 && n <= 9) || (n >= 21 && n <= 28); }
  // Builds the tables; running it again changes nothing.
  void Build();

 private:
  std::array<const uint16_t*, kCount + 1> FTables{};
  std::unique_ptr<uint16_t[]> FFilled;  // the seventeen filled tables, one after another
  std::unique_ptr<uint16_t[]> FZeros;   // shared by the tables without colours
};

extern TColorTables wb_ColorTables;

// The grey levels of a colour: brightness R + G div 2 + B (0-93) scaled to 6 and 5 bits.
void GreyLevels(uint16_t Colour, int& G6, int& G5);
