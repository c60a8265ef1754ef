#pragma once
// The two dice tables of scene kind 4, each with an 800 x 600 screen of its own: the
// single betting table with its 26 bet areas, and the party table where the party
// leader sets a stake, the members confirm it and everyone throws two dice in turn.
// The server throws and settles; the tables keep the stakes, the states and what the
// server said, draw it and take the player's clicks. One table of each kind at most:
// DiceTables.cpp owns them (OpenDiceTable, CloseDiceTable) and points the scene state's
// wb_DiceHandle and wb_MultiDiceHandle at them.
#include <array>
#include <cstdint>
#include <string>

#include "engine/pictures/Mem8bit.h"
#include "engine/pictures/PlainPic.h"
#include "platform/Types.h"
#include "scene/SmallGame.h"

struct TDiceArea {
  TRect Area{};
  bool Hovered = false;
  int32_t Odds = 0;
  int32_t Stake = 0;
};

// A hint that shows for 1,500 ms and hides for 500 ms, from its start on.
struct TDiceBlink {
  uint32_t Start = 0;
  bool Shown(uint32_t Now) const { return (Now - Start) % 2'000 < 1'500; }
};

// A number for every table made, never repeated in a run.
inline uint32_t NextDiceTableSerial() {
  static uint32_t serial = 0;
  return ++serial;
}

class TSC_DiceHandle : public ISmallGame {
 public:
  // Which table this is: a prompt answered after its table was closed (and another
  // made, maybe at the same address) must not reach the new one.
  const uint32_t FSerial = NextDiceTableSerial();
  static constexpr int kAreas = 26;
  static constexpr uint8_t kShaking = 0, kBetting = 1, kThrown = 2, kAsking = 3;
  static constexpr int32_t kStakeLimit = 10'000;

  explicit TSC_DiceHandle(uint8_t SavedSceneKind);

  // ISmallGame: the frame's drawing and the mouse (button 0 the left one).
  void Draw() override;
  void MouseDown(int32_t Button, int32_t Shift, int32_t X, int32_t Y) override;
  void MouseUp(int32_t Button, int32_t Shift, int32_t X, int32_t Y) override;
  void MouseMove(int32_t Shift, int32_t X, int32_t Y) override;

  // The throw the server answers a bet with: the three dice and the money after it.
  // The money before the stakes went down is the money in hand plus the stake.
  void Result(uint8_t D1, uint8_t D2, uint8_t D3, uint32_t MoneyAfter);
  // The answer of the stake prompt and of "another round?".
  void OnStakeEntered(bool Ok, int32_t Amount);
  void OnTryAgain(bool Ok);
  void ResetRound();
  // The area holding the point, -1 for none (right and bottom edges are outside).
  int AreaAt(int32_t X, int32_t Y) const;
  // The result line of the last throw.
  std::string ResultLine() const;

  uint8_t FSavedSceneKind = 0;
  uint8_t FState = kShaking;
  std::array<TDiceArea, kAreas> FAreas{};
  std::array<int32_t, kAreas> FLastStakes{};
  int FSelectedArea = -1;
  bool FInputOpen = false;
  bool FBetPlaced = false;
  int32_t FTotalStake = 0;
  std::array<uint8_t, 3> FDice{};
  int32_t FNet = 0;
  int32_t FMouseX = 0, FMouseY = 0;
  int FCupFrame = 0, FCupCycles = 0;
  int32_t FCupOffset = 0;
  bool FCupDown = true;
  bool FBetPressed = false, FRepeatPressed = false, FLeavePressed = false;

 private:
  void Leave(bool GiveStakesBack);
  void Bet();
  void Repeat();
  void Shake(uint32_t Now);
  void DrawChips() const;
  void DrawDiceFaces() const;
  void DrawHoverTexts() const;

  uint32_t FCupStamp = 0, FUpStamp = 0;
  TDiceBlink FBlink;
  Twb_PlainPic FBackground;
  std::array<Twb_Mem8bit, 6> FFaces, FShakeFrames;
  Twb_Mem8bit FBetUp, FBetDown, FRepeatUp, FRepeatDown, FLeaveUp, FLeaveDown, FCup, FCupBase, FChip;
};

class TSC_MultiDiceHandle : public ISmallGame {
 public:
  // Which table this is: a prompt answered after its table was closed (and another
  // made, maybe at the same address) must not reach the new one.
  const uint32_t FSerial = NextDiceTableSerial();
  static constexpr int kPlayers = 7, kMembers = 6;
  static constexpr int kAnimationFrames = 13;
  static constexpr uint32_t kTurnMs = 15'000, kAnimationStepMs = 50, kResultMs = 5'000;

  // The party of the own character as the party table holds it: its leader and its
  // members, the first six, in party order.
  explicit TSC_MultiDiceHandle(uint8_t SavedSceneKind);

  void Draw() override;
  void MouseDown(int32_t Button, int32_t Shift, int32_t X, int32_t Y) override;
  void MouseUp(int32_t Button, int32_t Shift, int32_t X, int32_t Y) override;

  void NewGame();
  bool IsLeader() const;
  bool NoMemberConfirmed() const;
  void OnStakeEntered(bool Ok, int32_t Amount);
  // The server's steps of the game (message 171 by sub-code). PlayerLeft answers
  // whether the leader left, which ends the table.
  void PlayerConfirmed(int32_t Id);
  bool PlayerLeft(int32_t Id);
  void Thrown(int32_t Id, uint8_t Die1, uint8_t Die2);
  void StakeSet(int32_t Stake);
  void ResultMoney(uint32_t Money);
  void OwnTurn();
  void ShowResult();
  void StakeChanged(bool Ok, int32_t Stake);
  // The index of the id among the players, -1 when it is none of them.
  int PlayerOf(int32_t Id) const;
  // The own result line once the game is settled; empty when the money did not change.
  std::string ResultLine() const;
  // The seconds the own turn has left (15 - the countdown step).
  int32_t SecondsLeft() const { return 15 - FCountdownStep; }

  uint8_t FSavedSceneKind = 0;
  uint8_t FState = 0;
  bool FHasParty = false;
  std::array<uint32_t, kPlayers> FPlayers{};
  std::array<bool, kPlayers> FConfirmed{};
  std::array<int32_t, kPlayers> FPoints{};
  int32_t FStake = 0, FPot = 0;
  std::array<uint8_t, 2> FDice{1, 1};
  int64_t FMoneyAtStart = 0, FResultMoney = 0;
  bool FThrowReported = false;
  int FAnimationFrame = 1;
  int32_t FCountdownStep = 1;
  bool FStakePressed = false, FThrowPressed = false, FLeavePressed = false;

 private:
  void Leave();
  void StakeButton();
  void ThrowButton();
  void SendThrow();
  void EnterAnimation(uint8_t State);
  void Animate(uint32_t Now);
  void Countdown(uint32_t Now);
  void DrawTexts(uint32_t Now) const;
  void DrawHint(uint32_t Now) const;
  void DrawFaces() const;

  uint32_t FAnimationStamp = 0, FCountdownStart = 0, FResultStart = 0;
  TDiceBlink FBlink;
  Twb_PlainPic FBackground;
  std::array<Twb_Mem8bit, 6> FFaces;
  std::array<Twb_Mem8bit, kAnimationFrames> FThrowFrames;
  Twb_Mem8bit FStakeUp, FStakeDown, FThrowUp, FThrowDown, FLeaveUp, FLeaveDown, FStakeLabel, FPotLabel, FMoneyLabel,
      FValueBox;
};

// Opens the table of the kind (0 single, 1 party) unless one is open: it keeps the
// scene kind in force, the scene turns to kind 4 with the table's dice kind and the
// HUD windows leave the screen.
void OpenDiceTable(int32_t Kind);
// The table of the kind, null while none is open.
TSC_DiceHandle* SingleDiceTable();
TSC_MultiDiceHandle* PartyDiceTable();
// Closes the table of the kind: the saved scene kind returns, the HUD windows come
// back, and the table is freed. Nothing of it may be used after the call.
void CloseDiceTable(int32_t Kind);
// The party table's end called by the server: its notice, then the close.
void EndPartyDiceTable(const char* Notice);
// Frees both tables without a word (the game stage ends).
void FreeDiceTables();
