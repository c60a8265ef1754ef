#pragma once
// The two dice tables of scene kind 4: the single table with its 26 bet areas and the
// party table of up to seven seats led by the party leader. The server drives both;
// the controllers keep what it said (state, dice, seats, money) for the table's
// drawing and betting.
#include <array>
#include <cstdint>

#include "scene/SmallGame.h"

class TSC_DiceHandle : public ISmallGame {
 public:
  explicit TSC_DiceHandle(uint8_t savedSceneKind) : FSavedSceneKind(savedSceneKind) {}
  void Draw() override;
  // The dice of a throw and the money after it; the win is measured against the money
  // carried before and the stake of the throw.
  void Result(uint8_t d1, uint8_t d2, uint8_t d3, int64_t moneyBefore, int64_t moneyAfter);

  uint8_t FSavedSceneKind = 0;
  uint8_t FState = 0;  // 2 once the dice are shown
  std::array<uint8_t, 3> FDice{};
  int64_t FStake = 0, FWin = 0, FMoneyAfter = 0;
};

struct TDiceSeat {
  int32_t Id = 0;  // 0 empty
  uint8_t Byte = 0;
  bool Confirmed = false;
  int32_t Value = 0;  // the dice total of the seat
};

class TSC_MultiDiceHandle : public ISmallGame {
 public:
  static constexpr int kSeats = 7;
  explicit TSC_MultiDiceHandle(uint8_t savedSceneKind) : FSavedSceneKind(savedSceneKind) {}
  void Draw() override;
  // The seat of the id, -1 when nobody sits there.
  int SeatOf(int32_t id) const;
  // The seat of the id empties; the seats behind it move forward one place.
  void RemoveSeat(int32_t id);
  void Confirm(int32_t id);

  uint8_t FSavedSceneKind = 0;
  uint8_t FState = 0;
  std::array<TDiceSeat, kSeats> FSeats{};
  int64_t FBet = 0, FPot = 0, FMoney = 0;
  std::array<uint8_t, 2> FDice{};
  bool FTimerRunning = false;
};
