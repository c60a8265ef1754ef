#pragma once
// The four-player mahjong table of a game-hall table (small game 38). The server
// shuffles, deals, referees the claims and scores; the table keeps what it is told
// (the seats, the own hand, every seat's exposed tiles and concealed kongs, the
// river of discards), works out which claims and whether a win the own hand allows,
// counts the win's tai and sends the player's choices.
//
// Tiles are suit * 10 + face: characters 1-9, bamboo 11-19, dots 21-29, winds 31-34,
// dragons 35-37, flowers 41-48; 51-54 in an exposed list mark a kong (50 + the view
// of the seat that made it). Lists keep tiles as two-digit texts ("07").
//
// Seats 1-4 are places in the table's seat list; a view is where a seat shows on the
// screen: 1 the own seat, 2 right, 3 top, 4 left. Lists are indexed by view.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/util/QORTime.h"
#include "scene/SmallGame.h"
#include "features/minigames/MinigamesState.h"

class Twb_Mem8bit;

class TQOR_Mj : public ISmallGame {
 public:
  // Fixed limits of the model; writes past them are dropped with a log line.
  static constexpr size_t kTempSlots = 30, kRiverSlots = 70, kMeldSlots = 8, kPickSlots = 17, kGroupSlots = 7,
                          kKongChoices = 4, kTaiTiles = 32;
  static constexpr uint8_t kTaiCodes = 39;
  // Action flags (FActions indices).
  static constexpr uint8_t kWin = 1, kConcealedKong = 2, kPung = 3, kChow = 4, kKong = 8;

  struct TRiverSlot {
    int32_t Face = 0, Suit = 0;  // face 0: empty
    int32_t Tile() const { return Face + Suit * 10; }
  };
  // A meld of the own seat, or a group of a hand analysis: kind 1 pair, 2 pung,
  // 3 chow (its lowest tile), 4 exposed kong, 5 concealed kong.
  struct TMeld {
    uint8_t Kind = 0, Tile = 0;
  };
  using TGroups = std::array<TMeld, kGroupSlots>;
  struct TSeat {
    uint32_t Id = 0;
    std::string Name;
    int32_t Score = 0;
    uint8_t Portrait = 0;
    uint32_t BlinkTime = 0;
    uint8_t BlinkFrame = 0;
    int32_t HandScore = 0;
  };
  // A concealed kong the player may declare: the first and last hand index.
  struct TKongChoice {
    int First = 0, Last = 0;
  };

  // Players: the table's seat list (character ids of seats 1-4); Own the own character.
  TQOR_Mj(std::vector<int32_t> Players, int32_t Own, uint16_t TableNo);
  ~TQOR_Mj() override;

  static std::string TileText(int32_t T);
  static uint8_t TileOf(const std::string& Text);
  static bool IsFlower(int32_t T) { return T >= 41 && T <= 49; }
  // The pattern table: the shown text (13 bytes) and the value added to the total.
  static const char* TaiName(uint8_t Code);
  static int TaiValue(uint8_t Code);

  // ---- The model ----
  void Reset();
  void ResetHand();
  void SendContinue();
  void MapSeats();
  uint8_t ViewOfSeat(uint8_t Seat) const;
  static uint8_t PortraitOf(uint8_t Figure);
  void CollectHand();
  void RebuildHand();
  void RebuildSeatHand(uint8_t View);
  void SortTiles();
  void ClearClaimFlags();
  void ClearActions();
  void SetClaimMarkPos(uint8_t View) { FClaimMarkPos = View; }
  // Puts a tile into the first free work slot; false (logged) when all are taken.
  bool PutTemp(int32_t Tile);
  void ClearTemp() { FTemp = {}; }
  // A meld of the own seat; false (logged) when the record is full.
  bool RecordMeld(uint8_t Kind, uint8_t Tile);
  // The seat-list entry of a seat (0 for none) and whether it is the own character.
  int32_t SeatId(uint8_t Seat) const;
  bool SeatIsOwn(uint8_t Seat) const { return Seat >= 1 && Seat <= 4 && SeatId(Seat) == FOwnId && FOwnId != 0; }
  // The first seat 1-4 holding the id; 0 when none does.
  uint8_t SeatOfId(int32_t Id) const;
  std::vector<std::string>& Hand(uint8_t View = 1) { return FHands[View - 1u]; }
  std::vector<uint8_t> OwnHandTiles() const;

  // ---- The rules ----
  void FindActions(uint8_t Kind);
  void CheckWin();
  // Flags: bit 0 the own seat deals, bit 1 self-drawn. True when the tiles and the
  // own melds make a complete hand; adds the patterns found to FTaiCodes.
  bool CountTai(const uint8_t* Hand, int Count, uint8_t Flags, int& Total);
  std::vector<TKongChoice> FindKongChoices() const;
  bool IsChowWithDiscard(int Count) const;
  // The neighbouring hand pairs that make a run with the last discard (their index j).
  std::vector<int> ChowChoices() const;

  // ---- The requests ----
  void SendStart();
  void SendFlowers(const std::vector<uint8_t>& Flowers);
  void SendWin();
  void SendNoClaim();

  // ---- The frame ----
  // Advances the start countdown, the dice's end, the turn countdown and sends the
  // flowers found in the own hand.
  void Tick(int32_t MouseX, int32_t MouseY) override;
  // The whole table into the screen picture (Paint).
  void Draw() override;
  void Paint();
  void PaintStart();
  void PaintPlay();
  void PaintRiver();
  void PaintReveal();
  void PaintTaiSheet();
  void PaintPlayers(uint8_t Mode);
  void PaintControls();
  // Either button: the page's buttons, the action row, the hand tiles.
  void MouseDown(int32_t Button, int32_t Shift, int32_t X, int32_t Y) override;
  void MouseUp(int32_t Button, int32_t Shift, int32_t X, int32_t Y) override;
  void MouseMove(int32_t Shift, int32_t X, int32_t Y) override;
  // Where the own hand lies on the play page: entry N, and the drawn tile 10 pixels
  // after the last entry. Concealed kongs before the hand push it right.
  int HandX(int N) const;
  int DrawnTileX() const { return HandX(static_cast<int>(FHands[0].size())) + 10; }
  // The own hand entry under (X, Y) on the play page; -1 for none.
  int HandTileAt(int32_t X, int32_t Y) const;
  // Tiles a hidden hand of a view holds: 13 less its kongs and exposed melds.
  int HiddenTiles(uint8_t View) const;
  // The tile of the highest occupied river slot, 0 for none.
  int32_t TopDiscard() const;

  std::vector<int32_t> FPlayers;
  int32_t FOwnId = 0;

  uint8_t FState = 1;  // 1 start page, 0 play, 2 result
  uint8_t FOwnSeat = 0;
  uint32_t FDealerId = 0;
  uint8_t FDealerSeat = 0, FTurnSeat = 0, FRoundWind = 0;
  uint8_t FTableNo = 0, FTurnSecs = 0, FSecsLeft = 0, FTilesLeft = 70;
  std::array<uint8_t, 3> FDice{};
  bool FDiceRolling = true;
  int32_t FCountdown = 0;
  bool FStartSent = false, FContinueSent = false;
  std::unique_ptr<QORTime> FStartTimer, FTurnTimer;

  std::array<std::vector<std::string>, 4> FHands, FExposed, FConcealedKongs;
  uint8_t FDrawnTile = 0;
  std::array<TRiverSlot, kRiverSlots> FRiver{};
  int32_t FLastDiscard = 0, FClaimTile = 0;
  uint8_t FMyLastDiscard = 0, FDiscarderView = 0;
  bool FClaimOpen = false;
  int32_t FDrawCount = 0, FPungCount = 0;
  std::array<TMeld, kMeldSlots> FMelds{};
  uint8_t FMeldCount = 0;
  std::array<uint8_t, 9> FActions{};
  // A button of the action row was pressed, by action flag.
  std::array<uint8_t, 9> FPressed{};
  bool FKongFromDiscard = false, FAddKongReady = false, FWinReady = false;
  uint8_t FAddKongTile = 0, FTaiTotal = 0;
  std::vector<std::string> FTaiCodes, FChowPicks;
  std::array<uint8_t, kPickSlots> FPicked{};
  std::array<TSeat, 4> FSeats{};
  std::array<int32_t, 4> FSeatScores{}, FHandScores{};
  std::array<int32_t, kTempSlots> FTemp{};
  // The claim mark (0 chow, 1 pung, 2 kong, 5 none, 255 a discard) and the view it shows at.
  uint8_t FClaimMark = 5, FClaimMarkPos = 0;

  // The screen: the mouse, the drawn tile's arrow frame, the result sheet's page and
  // the pressed look of its two arrows; the countdown's last step fell in this frame.
  int32_t FMouseX = 0, FMouseY = 0;
  uint8_t FArrowFrame = 0, FTaiPage = 0;
  std::array<bool, 2> FPageArrowDown{};
  bool FCountdownEnded = false;
  // The portraits' blink limits draw from this generator.
  uint32_t FRandom = 1;
  // The table's pictures (see the window file for their keys); a missing one is
  // never drawn.
  std::vector<std::unique_ptr<Twb_Mem8bit>> FPics;
  void LoadPictures();
};

// Splits sorted tiles into pungs, chows and at most one pair from group slot First
// on; true when all of them go. A group is written only when the rest succeeds.
bool DecomposeHand(const uint8_t* Tiles, int Len, int First, TQOR_Mj::TGroups& Groups);
