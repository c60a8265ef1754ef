#pragma once
// The card game (small game 56): four players at a game-hall table shed a 52-card
// deck for the table's currency. Each gets 13 cards, the holder of the club three
// leads with it, and in turn the players beat the set on the table or pass; the
// round's result names the winner and what the others have left. The server deals,
// decides the turns and scores; the table keeps what it is told, checks the chosen
// cards before it sends them, answers every shown play and draws the table with its
// wash, cut, deal and effect animations, the turn countdown and the score form.
//
// Seat 1 is always the own player, then right (2), top (3) and left (4). Screen
// places are kept absolute: the table's origin (265, 0) is added to every place of
// its layout.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "features/minigames/PokerRules.h"
#include "features/minigames/Tol_Kit.h"
#include "platform/Types.h"
#include "scene/SmallGame.h"
#include "features/minigames/MinigamesState.h"

class Twb_MenuHandler;
class Twb_Mem8bit;

// The score form of a round: the winner and what each of the others loses, with one
// mark per doubling of the loser's multiplier, and the countdown to the end of the game.
class TTol_PScoreForm : public TTol_TableScoreForm {
 public:
  static constexpr int kLosers = 3;
  struct TLoser {
    uint32_t Id = 0;
    uint8_t CardsLeft = 0, Multiplier = 0;
    uint32_t Lost = 0;
  };

  TTol_PScoreForm();
  ~TTol_PScoreForm() override;

  std::unique_ptr<Twb_Mem8bit> MarkPicture;
  std::array<int32_t, kLosers + 1> Marks{};  // rows 1..3

  // Shown with the round's result; names from the player directory.
  void ShowScore(uint32_t Winner, uint32_t Won, const std::vector<TLoser>& Losers);
  void Paint() override;
  // How often the multiplier halves before it reaches 1 (0 for 0 and 1).
  static int32_t MarksOf(uint8_t Multiplier);
};

class TTol_Poker : public ISmallGame {
 public:
  static constexpr int32_t kOriginX = 265, kOriginY = 0;
  static constexpr uint8_t kIdle = 0, kWashing = 1, kDealing = 2, kPlaying = 3, kRoundOver = 4, kCutShown = 5;
  static constexpr int32_t kHandCards = 13, kMaxPlayed = 5;
  static constexpr uint32_t kCutTime = 3000, kBigPlayTime = 1000, kTipRest = 400;

  struct TCard {
    uint8_t Code = 0;
    TRect Rect{};
    uint8_t Selected = 0;
  };
  struct TSeat : TTol_TableSeat {
    std::array<TCard, kHandCards> Cards{};
    std::array<uint8_t, kMaxPlayed> Played{};
    uint8_t PlayedCount = 0;
    uint8_t CardCount = kHandCards;
  };

  TTol_Poker();
  ~TTol_Poker() override;

  // ---- The table model ----
  void Reset();
  void LayoutCards();
  // The first seat 1..4 of the id; 0 when none.
  int32_t SeatOfId(uint32_t Id) const;
  // Before the seat records: the deal starts again at seat 1.
  void BeginSeats() { FDealStart = 1; }
  // One seat record (the four ids in the server's order): false when the own player is
  // not among them (nothing changes).
  bool OnSeats(const std::array<uint32_t, 4>& Ids, int32_t TurnSeconds, uint8_t Currency, int32_t Stake, uint8_t Table);
  // After the records: names and portraits from the player directory, up to the first
  // id it does not know.
  void LookUpSeatPlayers();
  // Phases 1 (wash) and 2 (play); the table's end (3) is the caller's.
  void OnPhase(uint8_t Phase);
  bool OnChips(uint32_t Id, uint32_t Chips);
  void OnOwnCards(uint8_t Cut, const std::string& Codes);
  void OnTurn(uint32_t Id);
  void OnResult(uint32_t Winner, uint32_t Won, const std::vector<TTol_PScoreForm::TLoser>& Losers);
  // One play (kind 1..6) or pass (7); false when the id has no seat.
  bool OnPlayed(uint32_t Id, uint8_t Kind, uint8_t Selector, uint8_t Value, uint8_t Suit, const std::string& Codes);
  // One emote record: false ends the message (the own seat's record, or no seat).
  bool OnEmote(uint32_t Id, uint8_t Emote);
  // A player cannot go on (not enough chips, reason 1) or left (2): a notice with the
  // seat's name, or the player directory's name. Works without a table too.
  static void OnPlayerGone(uint32_t Id, uint8_t Reason);

  // ---- The own actions ----
  void OnPlayClick();
  // The chosen cards as a set: sent when the table's set allows it.
  bool PlayCards(const std::vector<uint8_t>& Codes);
  void Pass();
  void ClearSelection();
  void ToggleCard(int32_t Card);
  void OnLeaveClick();
  void OnLeaveConfirmed();
  void OnLeaveCancelled();
  void OnCountdownEnd();
  void OnEmoteChosen(int32_t Emote);
  void OnWashDone();
  void OnDealShown();
  void OnAgainClick();
  void OnOverClick();

  // ---- The frame ----
  void Tick(int32_t MouseX, int32_t MouseY) override;
  void Draw() override;
  void MouseDown(int32_t Button, int32_t Shift, int32_t X, int32_t Y) override;
  void Update();
  void Paint();

  // Places of the layout (absolute).
  static TPoint SeatOrigin(int32_t Seat);
  static TPoint CardPlace(int32_t Seat, int32_t Card);
  static TPoint SetPlace(int32_t Seat);
  static TRect SmallFaceRect(uint8_t Code);
  static TRect BigFaceRect(uint8_t Code);
  // The seat that gets the n-th dealt card (from 0).
  int32_t DealtSeat(int32_t N) const { return (FDealStart - 1 + N) % 4 + 1; }
  // The own hand's codes in display order.
  std::vector<uint8_t> OwnHand() const;

  TSeat& Seat(int32_t S) { return FSeats[S - 1]; }
  const TSeat& Seat(int32_t S) const { return FSeats[S - 1]; }

  uint8_t FState = kIdle;
  int32_t FDealStart = 1;
  uint8_t FTableNo = 0;
  uint8_t FMyTurn = 0;
  uint32_t FStepTime = 0;
  int32_t FTurnSeconds = 0;
  uint8_t FShowLastPlay = 0;
  uint32_t FLastPlayer = 0;
  int32_t FDeckCount = poker::kCards;
  uint8_t FCurrencyKind = 0;
  int32_t FStake = 0;
  uint8_t FDealNotShown = 1;
  uint8_t FTableRank = 0, FTableSuit = 0, FTableKind = 0;
  int32_t FCutCard = 0;
  int32_t FTurnSeat = 0, FLastPlaySeat = 0;

  std::unique_ptr<TTol_MsgForm> FLeaveBox;
  std::unique_ptr<TTol_PScoreForm> FScoreForm;
  std::unique_ptr<TTol_Feeling> FFeeling;
  std::unique_ptr<TTol_Num> FCountdown;
  std::unique_ptr<TB_SGameBtn> FPlayBtn, FPassBtn, FResetBtn, FLeaveBtn;
  std::unique_ptr<TTol_Ani> FWash, FWin, FFourShort, FFourLong, FFlushShort, FFlushLong;
  std::array<std::unique_ptr<TTol_Ani>, 4> FArrows;

 private:
  void Send(uint8_t Sub, std::initializer_list<uint8_t> Data);
  void SendBytes(uint8_t Sub, const std::string& Data);
  void SendExit();
  void EndGame();
  void StopArrow();
  void PlayEffect(uint8_t Kind, uint8_t Selector);
  void DrawTable();
  void DrawBacks(int32_t Seat, int32_t Count);
  void DrawOwnHand();
  void DrawHiddenHands();
  void DrawDealing();
  void DrawPlayedSets();
  void DrawLastPlay();
  void DrawTips();
  void DrawMasterTexts();
  void UpdateHover();
  bool PressWidget(int32_t X, int32_t Y);

  std::array<TSeat, 4> FSeats{};
  std::unique_ptr<Twb_Mem8bit> FBack, FDesk, FSeatFrame, FCards, FBigCards, FBackUp, FBackLeft, FBackRight;
  std::array<std::unique_ptr<Twb_Mem8bit>, 18> FPortraits;
};
