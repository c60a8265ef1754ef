#pragma once
// The staged duel's character choice. Mode 0: a player already on one of two sides
// picks any of the 21 characters (three pages); mode 1, the duel for a bride: one of
// the two fixed roles. The confirm button sends the choice and a notice confirms it;
// the close button sends nothing. Either frees the window at once.
#include <cstdint>
#include <string>

#include "ui/Form.h"

class TEminentFight_SelectNpc : public Twb_Form {
 public:
  TEminentFight_SelectNpc();
  // Lets the game session go of it: the stack's free queue frees it.
  ~TEminentFight_SelectNpc() override;

  static constexpr int32_t kRowsPerPage = 9, kSidePages = 3;
  // The two roles of the duel for a bride.
  static constexpr uint8_t kFirstBrideRole = 22, kLastBrideRole = 23;

  uint8_t FMode = 0;    // 0 two sides, 1 the duel for a bride
  uint8_t FSide = 1;    // 1 or 2
  uint8_t FPage = 1;    // 1..3
  uint8_t FChosen = 1;  // 1..23
  uint8_t FFrame = 0;
  uint32_t FFrameTime = 0;

  void Open(uint8_t Side, uint8_t Mode);
  void ConfirmClick();
  void Close();

  // The row shown in place Place (1..9) of the page; 0 when the place is empty.
  int32_t RowAt(int32_t Place) const;
  // The row whose name's rectangle holds the screen point; 0 none.
  int32_t RowHit(int32_t X, int32_t Y) const;
  static std::string SideName(uint8_t Side);

  void Paint() override;
  void Draw(Twb_MenuHandler& handler) override;
  void MouseDown(TShiftState shift, int x, int y) override;

 private:
  void DrawHeader();
  void DrawDetails();
  void DrawList();
};

