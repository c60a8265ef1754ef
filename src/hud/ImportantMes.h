#pragma once
// The important-message bar of the game stage: a floating window whose strip scrolls
// announcements from right to left, a column (8 pixels) every 250 ms; a double-byte
// character is two columns wide and steps whole every 500 ms, so no half character
// ever shows. Each message waits behind the one before by at least six blank
// columns and never starts left of the strip's right edge. When nothing is queued
// the last announcement (188/66) scrolls again.
#include <cstdint>
#include <string>
#include <vector>

#include "ui/FloatForm.h"

class Twix_ImportantMes : public Twix_FloatForm {
 public:
  static constexpr int32_t kColumnWidth = 8, kFontHeight = 15, kMinLeadIn = 6;
  static constexpr uint32_t kStepMs = 250;
  static constexpr uint16_t kShadow = 43008;

  struct TEntry {
    std::string Text;
    int32_t LeadIn = 0;
    uint8_t Colour = 0;  // index into the colour table, 0..4
  };
  // One piece of the strip as it is drawn: its text and its x against the strip.
  struct TPiece {
    std::string Text;
    int32_t X = 0;
    uint8_t Colour = 0;
  };

  // The argument is the bar's draggable switch.
  explicit Twix_ImportantMes(int32_t mode);
  int32_t FMode;

  // Queues Text behind what waits, with the lead-in of blank columns it needs.
  void Add(const std::string& Text, uint8_t Colour);
  // The server's announcement: it becomes the one that scrolls again, and is queued.
  void Announce(const std::string& Text);
  // Steps the scroll by the frame clock and draws the strip.
  void DrawTicker();
  // The pieces the strip shows now (no stepping).
  std::vector<TPiece> Pieces() const;
  // Text cut to at most Bytes bytes, never in the middle of a double-byte character.
  static std::string CutToWidth(const std::string& Text, int32_t Bytes);
  static uint16_t ColourOf(uint8_t Index);

  void Paint() override;

  std::vector<TEntry> FQueue;
  int32_t FScroll = 0;
  uint32_t FStepTime = 0;
  int32_t FColumns = 0;
  std::string FCurrent;
  bool FActive = true;

 private:
  int32_t FBack = -1;
};

inline Twix_ImportantMes* wb_ImportantMes = nullptr;
