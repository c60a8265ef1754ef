#pragma once
// Text fireworks: a short text written over the map in glowing dots. The text is
// rasterised with the bitmap font into a dot grid, one spark per dot; the sparks of
// the first line fly from a point above the text to their places, then the text is
// shown line by line (eight bytes a line), each line flashing for a while before the
// next replaces it, and at the end the sparks vanish in random order. Up to ten run
// at once in the show record wb_TextFireShow of the scene's stay state; the particle system's drawing runs them.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/Types.h"

class TDirectDrawSurface;

// One dot of a text firework.
class TOzm_CharFire {
 public:
  // Colour 1..6 picks the picture row (variants 2 and 4 the rows 7..12); variants 1
  // and 2 use the 7-pixel sheet "cfr001", 3 and 4 the 9-pixel sheet "cfr002".
  TOzm_CharFire(uint8_t Colour, uint8_t Variant, int Picture);
  // The flight step towards the target (state 2 only).
  void Fly();
  // Draws the current frame and advances it every 300 ms; true when the frame wrapped.
  bool Draw(int32_t ViewX, int32_t ViewY, TDirectDrawSurface* Target);
  int32_t CellSize() const { return FVariant <= 2 ? 7 : 9; }

  int32_t FX = 0, FY = 0;
  int32_t FTargetX = 0, FTargetY = 0;
  int32_t FFromX = 0, FFromY = 0;
  uint32_t FLaunchTime = 0, FFrameTime = 0;
  uint8_t FState = 1;  // 1 resting, 2 flying
  uint8_t FFrame = 0;
  uint8_t FFrameCount = 4;
  TRect FSrcRect{};
  int32_t FSpeed = 120;
  uint8_t FRow = 1;
  uint8_t FVariant = 1;
  bool FActive = false;
  int FPicture = -1;
};

// One text firework.
class TOzm_LetCharFire {
 public:
  static constexpr int32_t kMaxLines = 12;
  static constexpr int32_t kBytesPerLine = 8;
  static constexpr int32_t kMaxBytes = kMaxLines * kBytesPerLine;

  explicit TOzm_LetCharFire(uint8_t Slot = 1);
  ~TOzm_LetCharFire();

  // The line count from the slot's text length, the origin of style 1 or 2 around
  // the map point (X, Y).
  void Prepare(uint8_t Style, int32_t X, int32_t Y);
  // Lays out the text (at most 96 bytes, cut on a character boundary) and makes its
  // sparks; style 2 always uses colour 5.
  void SetText(uint8_t Colour, uint8_t Style, const std::string& Text);
  // One frame; false once every spark is gone (the show then frees it).
  bool Run(TDirectDrawSurface* Target = nullptr);

  int32_t FCharCount = 0;
  uint8_t FFullCount = 0, FHalfCount = 0;
  std::vector<int32_t> FLineWidths;  // per line, dot columns
  std::vector<int32_t> FLineEnds;    // per line, index of its last spark (-1: none)
  std::vector<int32_t> FLineStarts;  // per line, index of its first spark
  int32_t FStripWidth = 0;
  int32_t FOriginX = 0, FOriginY = 0;
  std::vector<std::vector<uint8_t>> FStrips;  // per dot row, the cells side by side
  std::vector<std::unique_ptr<TOzm_CharFire>> FSparks;
  std::vector<int32_t> FSparkLines;  // line of each spark
  uint8_t FPageFlips = 0;
  bool FFlipPending = false;
  int32_t FPage = -1;
  std::vector<int32_t> FRemoveOrder, FLaunchOrder;
  size_t FCursor = 0;
  bool FShowing = false, FLaunched = false, FFinished = false;
  uint32_t FBatchTime = 0, FStartTime = 0, FPageTime = 0;
  uint8_t FStyle = 1, FColour = 1, FLines = 1, FSlot = 1;

 private:
  void ShowNextPage();
  void DrawSpark(int32_t Index, TDirectDrawSurface* Target);
  int32_t FirstLineCount() const { return FLineStarts.size() > 1 ? FLineStarts[1] : static_cast<int32_t>(FSparks.size()); }
};

// The glyph number of a two-byte Big5 character in the font: 0..13909 for a glyph,
// 65500 for a lead byte below 0x80, 65534 for an invalid code.
uint16_t CharFireGlyphIndex(uint8_t Lead, uint8_t Trail);

// The ten text-firework slots (slot numbers 1..10 at indexes 0..9).
struct TTextFireShow {
  static constexpr int kSlots = 10;
  uint8_t Active = 0;
  std::array<int32_t, kSlots> TextLength{};
  std::array<std::unique_ptr<TOzm_LetCharFire>, kSlots> Fires{};

  // The index of the first free slot, -1 when all ten are busy.
  int FreeSlot() const;
  // Starts a text firework of style 1 or 2 and colour 1..6 at the map point (X, Y)
  // in the first free slot, after a burst of Rockets rockets at the same point
  // (none for 0). False, and no burst, when all ten slots are busy.
  bool Start(uint8_t Style, int32_t X, int32_t Y, uint8_t Colour, const std::string& Text, int32_t Rockets);
  // The rockets of a style-2 text of Length bytes: 8 below 32, 16 below 64, 24 below
  // 96, 32 from there on.
  static int32_t RocketsForLength(size_t Length);
  void Clear();
};
