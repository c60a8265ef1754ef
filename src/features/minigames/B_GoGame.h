#pragma once
// The two stone games of a game-hall table: Go (small game 36) and five-in-a-row
// (small game 39), each on a 19 x 19 board beside the two players' panels. The server
// referees both: it relays the moves, takes captured stones off, names the ko point
// and ends the games; the client shows the board, runs the two clocks, checks the
// player's own clicks and sends the player's moves, proposals and answers.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "features/minigames/TB_SGame.h"
#include "scene/SmallGame.h"
#include "features/minigames/MinigamesState.h"

class Twb_Mem8bit;
class Twb_MrgFile;
class TObject;

// ---- The board-game player panel (shared by the two-player board games) ----

// The portrait key of a figure code ("man01", "bman02", "woman03", "bwoman05"),
// empty for a code without a portrait.
std::string PortraitKeyForLook(uint8_t Look);
// The portrait of a figure code from "pic\TolGame.mrg"; null without one.
std::unique_ptr<Twb_Mem8bit> PortraitForLook(uint8_t Look);
// The name of the table's coin kind: "岚霄币" for 0 and 1, "娱乐币" for 2.
std::string CoinKindName(uint8_t Coin);
// A hover hint of Bytes bytes over an area whose left edge is Left: its width
// (8 per byte and 4) and the x of its text, kept inside the 800-pixel screen.
struct THintPlace {
  int32_t Width = 0, TextX = 0;
};
THintPlace PlaceHint(int32_t Left, size_t Bytes);

// The payload of 184/198 ([game type][u32 character id][reason]): false when cut.
bool ReadPlayerGone(const std::string& Payload, int32_t& Id, uint8_t& Reason);
// The note of a player who cannot go on: reason 1 lacks chips, 2 left the game.
void NotePlayerGone(const std::string& Name, uint8_t Reason);
// The requests that leave hall table Table: 98 BE [table][3], then 98 16 05 00.
void SendLeaveHallTable(uint8_t Table);
// The mouse has rested long enough over a board game's panels for their hover hints.
bool PanelHintsRested();
// A hover hint over an area whose left edge is Left and top Top.
void DrawPanelHint(const std::string& Text, int32_t Left, int32_t Top);

struct TB_PanelText {
  std::string Text;
  int32_t X = 0, Y = 0, Width = 80, Height = 16;
};

// One player's side: side 0 is the player's own (at the bottom), side 1 the opponent.
struct TB_PlayerPanel {
  enum : size_t { kName, kLabel, kScore, kMoves, kClock, kCaptures, kItems };
  std::array<TB_PanelText, kItems> Items;
  TSGameBounds Portrait, ScoreArea;
  std::unique_ptr<Twb_Mem8bit> Face;
  bool OverPortrait = false, OverScore = false;
};

// What the game hall left in the scene controller for the table's game.
struct TStoneTable {
  std::vector<int32_t> Players;  // character ids in seat order
  int32_t Own = 0;               // the own character id
  uint8_t Table = 0;
  uint8_t MoveTime = 0;  // Go: minutes per block of 25 moves; five-in-a-row: seconds per move
  uint8_t Coin = 0;
};

// What both stone games share: the board and its pictures, the panels, the message
// form, the turn label and the last-move marker, and leaving the table.
class TB_StoneGame : public ISmallGame {
 public:
  static constexpr uint8_t kSize = 19;
  static constexpr uint32_t kHintRest = 400;

  TB_StoneGame(const TStoneTable& Table, const char* BoardKey);
  ~TB_StoneGame() override;

  uint8_t Stone(uint8_t X, uint8_t Y) const { return FOwner[Index(X, Y)]; }
  // The point whose click area holds (X, Y) (columns outer, rows inner): false when none.
  static bool PointAt(int32_t X, int32_t Y, uint8_t& PX, uint8_t& PY);
  // The message form's answer (1 yes or OK, 0 no) to the question of tag Tag.
  virtual void AnswerForm(uint8_t Answer, int32_t Tag) = 0;

  TStoneTable FTable;
  std::array<uint8_t, kSize * kSize> FOwner{};
  std::array<uint8_t, kSize * kSize> FVisible{};
  uint8_t FOwnSeat = 0, FOwnColour = 0;
  bool FActive = false;
  std::array<TB_PlayerPanel, 2> FPanels;
  std::unique_ptr<TB_SGameMsgForm> FForm;
  std::unique_ptr<TB_SGameImage> FMarker;
  TB_SGameLabel FLabel;
  // The widget under the mouse as the last paint found it: a button or the form.
  TObject* FUnder = nullptr;

 protected:
  static size_t Index(uint8_t X, uint8_t Y) { return static_cast<size_t>(Y) * kSize + X; }
  uint8_t Other(uint8_t Seat) const { return static_cast<uint8_t>(1 - Seat); }
  uint8_t SideOf(uint8_t Seat) const { return Seat == FOwnSeat ? 0 : 1; }
  // Asks Text in the message form: mode 0 no buttons, 1 yes and no, 2 OK.
  void Ask(const std::string& Text, uint8_t Mode, int32_t Tag);
  // 98 BE [table][3], 98 16 05 00 (and what Then sends after them), and the end of
  // the small game (the game is freed once the call that asked for it returns, at
  // once outside one): nothing may follow it.
  void LeaveTable(const std::function<void()>& Then = {});
  // The name plate, the own and the opponent's names and portraits.
  void LoadPlayers();
  void MoveMarkerTo(uint8_t X, uint8_t Y);
  void DrawBoard();
  void DrawPanels();
  void DrawHints();
  void TrackHover();
  // Draws the buttons and the form and records the one under the mouse.
  void DrawControls(const std::vector<TB_SGameBtn*>& Buttons);
  // A left press on a button or the form goes to it: true when one took it.
  bool PressControl(const std::vector<TB_SGameBtn*>& Buttons);
  std::unique_ptr<TB_SGameBtn> MakeButton(const std::string& Key, uint16_t X, uint16_t Y,
                                          std::function<void()> Action);

  std::unique_ptr<Twb_MrgFile> FArchive;
  std::unique_ptr<Twb_Mem8bit> FBoardPic, FStonePic, FSelPic, FStatusPic;
};

class TB_GoGame : public TB_StoneGame {
 public:
  static constexpr uint8_t kBlock = 25;
  static constexpr uint8_t kMaxProposals = 3;

  explicit TB_GoGame(const TStoneTable& Table);
  ~TB_GoGame() override;

  void Draw() override;
  void MouseDown(int32_t Button, int32_t Shift, int32_t X, int32_t Y) override;

  // The server's messages (184/100-106); the payload follows the sub-code.
  void StartRound(uint8_t FirstMover, uint32_t ScoreA, uint32_t ScoreB);
  void ApplyMove(uint8_t Seat, uint8_t StoneValue, uint8_t X, uint8_t Y, uint16_t SecondsUsed);
  void RemoveCaptured(const std::string& Pairs);
  void PassReceived(uint8_t SeatPlus1);
  void HandleRequest(uint8_t Seat, uint8_t Kind, uint8_t Answer);
  void ShowGameOver();
  void SetKoPoint(const std::string& Payload);
  // 184/198 for Go ([1][u32 id][reason]), also while no Go game exists.
  static void PlayerCannotGoOn(const std::string& Payload);

  void ResignClick();
  void DrawClick();
  void PassClick();
  void StopClick();
  void AnswerForm(uint8_t Answer, int32_t Tag) override;
  void TickClocks();

  std::array<bool, 2> FTurn{};
  std::array<uint8_t, 2> FMovesLeft{kBlock, kBlock};
  std::array<uint32_t, 2> FCaptures{};
  std::array<uint32_t, 2> FTimeLeft{};
  std::array<uint32_t, 2> FLastTick{};
  std::array<uint8_t, 2> FEndReason{};
  uint8_t FDrawProposals = 0, FStopProposals = 0;
  bool FKo = false;
  uint8_t FKoX = 0, FKoY = 0;
  std::unique_ptr<TB_SGameBtn> FResign, FDrawBtn, FPass, FStop;

 private:
  void SetTurn(uint8_t Seat);
  void SetClockText(uint8_t Seat);
  void LayOutPanels();
  void SendStatus(uint8_t Kind, uint8_t Answer);
  std::vector<TB_SGameBtn*> Buttons() const;
};

class TB_GoBang : public TB_StoneGame {
 public:
  static constexpr uint32_t kEndDelay = 3000;
  static constexpr uint32_t kBlinkLength = 500;  // hundredths of a second
  static constexpr uint8_t kMaxDrawOffers = 3;

  explicit TB_GoBang(const TStoneTable& Table);
  ~TB_GoBang() override;

  void Draw() override;
  void MouseDown(int32_t Button, int32_t Shift, int32_t X, int32_t Y) override;

  // The server's messages (184/110-114).
  void StartGame(uint8_t Mode, uint32_t Score0, uint32_t Score1);
  void ApplyMove(uint8_t Seat, uint8_t X, uint8_t Y, uint8_t Colour);
  void SetMoverClock(uint8_t Seat, uint16_t Seconds);
  void GameOver(uint8_t Winner);
  void HandleStatus(uint8_t Seat, uint8_t Action, uint8_t Answer);
  void ShowResult();
  // 184/198 for five-in-a-row ([4][u32 id][reason]), also while no game exists.
  static void PlayerLeft(const std::string& Payload);

  // Five of Colour in a row through (X, Y): the direction (0 vertical, 1 rising,
  // 2 horizontal, 3 falling), -1 when none. A found row starts blinking.
  int8_t FindFive(uint8_t X, uint8_t Y, uint8_t Colour);
  void OnResignClick();
  void OnDrawClick();
  void OnClockExpired(int32_t Seat);
  void AnswerForm(uint8_t Answer, int32_t Tag) override;

  uint8_t FDrawOffers = 0;
  std::array<int32_t, 2> FMoves{};
  std::array<uint8_t, 2> FStates{};
  std::array<TB_Timer, 2> FClocks;
  bool FEndPending = false;
  uint32_t FEndStart = 0;
  uint8_t FWinner = 0;
  std::vector<std::unique_ptr<TB_Timer>> FBlinks;
  std::unique_ptr<TB_SGameBtn> FResign, FDrawBtn;

 private:
  void SetActive(bool Flag);
  void PassTurn(uint8_t Seat);
  void ResetClock(TB_Timer& Clock, uint32_t Hundredths);
  void SendStatus(uint8_t Action, uint8_t Answer);
  void StartBlink(uint8_t X, uint8_t Y);
  void TickBlinks();
  void SetMovesText(uint8_t Seat);
  std::vector<TB_SGameBtn*> Buttons() const;
};
