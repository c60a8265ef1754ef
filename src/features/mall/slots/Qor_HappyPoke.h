#pragma once
// The poke board: 10 x 10 covered cells, each poke paid with game points. The server
// opens the board with the state of every cell, reports the pokes of all players on it
// and answers the own poke; the player pokes one covered cell at a time, after the
// shared OK/Cancel box, and waits for the answer before the next.
#include <array>
#include <cstdint>
#include <string>

#include "ui/Form.h"

class Twb_CloseButton;

class TQor_HappyPoke : public Twb_Form {
 public:
  TQor_HappyPoke();
  ~TQor_HappyPoke() override;

  // 101: the board, the game and the 100 cells column by column (missing ones covered).
  void OnBoardOpen(uint16_t Board, uint32_t Game, const std::string& Cells);
  // 102: a poke of the game seen on the board (column 0 marks nothing) and the counters;
  // a cell off the board ends the message there.
  void OnPokeSeen(uint8_t C, uint8_t R, uint8_t First, uint8_t Second);
  // 103: the own poke's answer for a game of this board.
  void OnPokeResult(uint8_t C, uint8_t R, uint8_t Result, uint16_t Prize, uint8_t Count);
  // The box's answer to the question of MouseDown.
  void OnPokeConfirmed(bool Ok);
  // Sends leave, lets go of the modal hold and ends the window.
  void Close();
  void ShowModal();

  bool Poked(int C, int R) const { return FCells[Index(C, R)] != 0; }
  uint16_t FBoard = 0;
  uint32_t FGame = 0;
  uint8_t FFirst = 55, FSecond = 5;
  uint8_t FChosenC = 0, FChosenR = 0;
  uint8_t FReady = 1;

  void MouseDown(TShiftState Shift, int X, int Y) override;
  void Paint() override;

 private:
  static size_t Index(int C, int R) { return static_cast<size_t>((C - 1) * 10 + (R - 1)); }
  std::array<uint8_t, 100> FCells{};
  int FCaptions = -1, FMark = -1;
  Twb_CloseButton* FCloseButton = nullptr;
};

