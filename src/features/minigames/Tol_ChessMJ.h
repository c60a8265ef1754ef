#pragma once
// Chips mahjong (small game 55): four players at a game-hall table play mahjong with the
// 32 pieces of a Chinese-chess set for the table's currency. The server shuffles,
// deals, decides the turns, checks the claims and scores; the table keeps what it is
// told, decides by itself whether the own hand wins with a piece (and then claims at
// once), sends the player's actions and draws the table with its animations, the
// turn countdown and the score form.
//
// Piece kinds are 1..14 (0 none): 1..7 one side of the set, 8..14 the other in the
// same order; 1 and 8 the generals, 7 and 14 the soldiers. Seat 1 is always the own
// player, then right (2), top (3) and left (4). Screen places are kept absolute: the
// table's origin (265, 0) is added to every place of its layout.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "features/minigames/Tol_Kit.h"
#include "platform/Types.h"
#include "scene/SmallGame.h"
#include "features/minigames/MinigamesState.h"

class Twb_MenuHandler;
class Twb_Mem8bit;

// The score form of a round: the winner and the discarder, the scoring items, the
// total and the countdown to the end of the game.
class TTol_ScoreForm : public TTol_TableScoreForm {
 public:
  TTol_ScoreForm();
  ~TTol_ScoreForm() override;

  std::unique_ptr<Twb_Mem8bit> WinPicture, DiscarderPicture, DrawPicture;
  uint8_t Kind = 0;  // 1 won from the wall, 2 won on a discard, 3 drawn
  std::vector<TTol_StrList> Items;
  std::string TotalText;
  // The table's stakes, which the total is worked out from.
  int32_t BaseAmount = 0, PerTaiAmount = 0;

  void ShowScore(uint8_t Kind, int32_t Tai, uint8_t Bits);
  void Paint() override;
};

class TTol_ChessMJ : public ISmallGame {
 public:
  static constexpr int32_t kOriginX = 265, kOriginY = 0;
  static constexpr uint8_t kIdle = 0, kWashing = 1, kDealing = 2, kPlaying = 3, kHandsShown = 4, kWaiting = 5;
  static constexpr uint8_t kWallPieces = 32, kDealtWall = 16, kMaxDiscards = 16;
  static constexpr uint32_t kDealStep = 150, kBigDiscardTime = 1000, kTipRest = 400;
  // The scoring items by bit, as the score form shows them.
  static const char* TaiItem(int Bit);

  struct TSeat : TTol_TableSeat {
    std::array<uint8_t, 4> Slots{};
    std::array<TRect, 4> SlotRects{};
    uint8_t Fifth = 0;  // seat 1: the piece; others: 1 while a fifth piece is held
    TRect FifthRect{};
  };

  TTol_ChessMJ();
  ~TTol_ChessMJ() override;

  // ---- The table model ----
  void Reset();
  void LayoutSlots();
  // The first seat 1..4 of the id; -1 when none.
  int32_t SeatOfId(uint32_t Id) const;
  // One seat record (the four ids in the server's order): false when the own player is
  // not among them (nothing changes).
  bool OnSeats(const std::array<uint32_t, 4>& Ids, int32_t TurnSeconds, uint8_t Currency, int32_t Base, int32_t PerTai,
               uint8_t Table);
  // After the records: names and portraits from the player directory, up to the first
  // id it does not know.
  void LookUpSeatPlayers();
  void OnWash();
  void OnDealer(uint32_t Id);
  bool OnChips(uint32_t Id, uint32_t Chips);
  void OnDeal(const std::string& Pieces);
  bool OnTurn(uint32_t Id);
  // One result record; the form shows after the last (ShowResult).
  void OnResultRecord(uint32_t Winner, uint32_t Discarder);
  void ShowResult(uint8_t Bits, uint8_t Tai);
  enum class TEventStep : uint8_t { GoOn, Stop, TableCloses };
  void BeginEvents() { FDrewFromWall = 0; }
  TEventStep OnEvent(uint32_t Id, uint8_t Event);
  void OnOwnPiece(uint8_t Piece);
  void BeginDiscards() { FDrewFromWall = 0; }
  // One discard record: false ends the message.
  bool OnDiscarded(uint32_t Id, uint8_t Piece);
  bool OnShowHands(uint32_t Id, const std::array<uint8_t, 4>& Pieces, uint8_t Fifth);
  bool OnEmote(uint32_t Id, uint8_t Emote);
  // A player cannot go on (not enough chips, reason 1) or left (2): a notice with the
  // seat's name, or the player directory's name when no table holds the id. Works
  // without a table too.
  static void OnPlayerGone(uint32_t Id, uint8_t Reason);

  // Whether the own four pieces and Piece make a winning hand.
  bool CanWinWith(uint8_t Piece) const;
  void SortHand(int32_t Seat);

  // ---- The own actions ----
  void Discard(uint8_t Slot);
  void OnEatClick();
  void OnGetClick();
  void OnLeaveClick();
  void OnLeaveConfirmed();
  void OnLeaveCancelled();
  void OnEmoteChosen(int32_t Emote);
  void OnCountdownEnd();
  void OnWashDone();
  void OnAgainClick();
  void OnOverClick();

  // ---- The frame ----
  void Tick(int32_t MouseX, int32_t MouseY) override;
  void Draw() override;
  void MouseDown(int32_t Button, int32_t Shift, int32_t X, int32_t Y) override;
  void MouseMove(int32_t Shift, int32_t X, int32_t Y) override;
  void Update();
  void Paint();

  // Places of the layout (absolute).
  static TPoint SeatOrigin(int32_t Seat);
  static TPoint WallPlace(int32_t I);
  static TPoint DiscardPlace(int32_t K);
  static TPoint BigDiscardPlace(int32_t Seat);
  static TRect SmallPieceRect(uint8_t Kind);
  static TRect BigPieceRect(uint8_t Kind);

  TSeat& Seat(int32_t S) { return FSeats[S - 1]; }
  const TSeat& Seat(int32_t S) const { return FSeats[S - 1]; }

  uint8_t FState = kIdle;
  int32_t FDealer = 0;
  uint8_t FTableNo = 0;
  uint8_t FMyTurn = 0, FDrewFromWall = 0, FWinClaimed = 0, FSelectedSlot = 0, FTurnSeat = 0;
  uint8_t FShowLastDiscard = 0, FLastDiscardSeat = 0;
  uint8_t FWallCount = kDealtWall, FDiscardCount = 0;
  std::array<int32_t, kMaxDiscards> FDiscards{};
  int32_t FLastDiscard = 0;
  uint32_t FStepTime = 0;
  int32_t FTurnSeconds = 0;
  uint8_t FCurrencyKind = 0;
  int32_t FBaseAmount = 0, FPerTaiAmount = 0;
  uint8_t FRaised = 0, FRaisedSlot = 0;

  std::unique_ptr<TTol_MsgForm> FLeaveBox;
  std::unique_ptr<TTol_ScoreForm> FScoreForm;
  std::unique_ptr<TTol_Feeling> FFeeling;
  std::unique_ptr<TTol_Num> FCountdown;
  std::unique_ptr<TB_SGameBtn> FEatBtn, FGetBtn, FLeaveBtn;
  std::unique_ptr<TTol_Ani> FWash, FWin, FDiscarder;
  std::array<std::unique_ptr<TTol_Ani>, 4> FArrows;

 private:
  void Send(uint8_t Sub, std::initializer_list<uint8_t> Data);
  void SendExit();
  void EndGame();
  void StopCountdown() { FCountdown->Running = 0; }
  void StartCountdown();
  void StopArrow();
  TRect& RaisedRect();
  void DrawTable();
  void DrawHands();
  void DrawWall(uint8_t Count);
  void DrawDiscards();
  void DrawLastDiscard();
  void DrawDealing();
  void DrawTips();
  void UpdateHover();
  bool PressWidget(int32_t X, int32_t Y);

  std::array<TSeat, 4> FSeats{};
  std::unique_ptr<Twb_Mem8bit> FBack, FCentre, FDealerMark, FSeatFrame, FPieces, FBigPieces, FPieceBack, FBackRight,
      FBackTop, FBackLeft;
  std::array<std::unique_ptr<Twb_Mem8bit>, 18> FPortraits;
};
