#pragma once
// The attribute window of a rebirth or an attribute pill: the seven basic attributes
// with a plus and a minus button each, the points still to place, a reset and a
// confirm button. The window kind (1..12) the server chose decides what may move: most
// kinds move points within a range around the opening values; kind 3 moves exactly one
// point, kind 11 keeps every attribute in 15..30, kinds 5, 6, 7 and 9 only add their
// one free point (kind 7 not to an attribute of 90 or more). Confirm sends the values
// once every point is placed; the server's answer closes the window.
#include <array>
#include <cstdint>
#include <string>

#include "ui/Form.h"

class Twb_Button;

class TSCTransmigration : public Twb_Form {
 public:
  struct TValue {
    int32_t Value = 0, X = 0, Y = 0;
  };

  TSCTransmigration();
  ~TSCTransmigration() override;

  // The opening message: a new window of the kind with the seven attributes (bytes)
  // as its values and bases; an open one is closed first.
  static void OpenKind(uint8_t Kind, const std::string& Attributes);
  // The server's result: the open window goes.
  static void CloseWindow();

  void Open();
  // The range test of a rebirth: how far an attribute may move from its base.
  static bool IsWithinRebirthRange(int32_t Value, int32_t Base, bool Decrease);
  bool CanChange(int32_t I, bool Decrease) const;
  void PlusClick(int32_t I);
  void MinusClick(int32_t I);
  void ResetClick();
  void ConfirmClick();
  void CloseClick();
  // The fourteen plus and minus buttons shown or hidden.
  void ShowButtons(bool Show);

  void Paint() override;
  void Draw(Twb_MenuHandler& handler) override;

  int32_t& Value(int32_t I) { return FValues[static_cast<size_t>(I)].Value; }
  int32_t& PointsLeft() { return FValues[8].Value; }

  Twb_Button* FReset = nullptr;
  std::array<Twb_Button*, 14> FButtons{};  // plus 1..7, then minus 1..7
  Twb_Button* FConfirm = nullptr;
  Twb_Button* FClose = nullptr;
  std::array<TValue, 9> FValues{};  // entries 1..7 the attributes, 8 the points left
  std::array<int32_t, 8> FBases{};  // attributes 1..7
  uint8_t FWindowKind = 1;
};

