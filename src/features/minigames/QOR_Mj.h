#pragma once
// The mahjong table of a game-hall table: four seats, the own hand and every seat's
// melds, the discards, the claims the own hand may make and the scores. The server
// numbers the seats 1-4 in the order of the table's player list; the table shows them
// from the own seat (local seat 1), the others following in turn.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "features/minigames/QORTime.h"
#include "scene/SmallGame.h"

class TQOR_Mj : public ISmallGame {
 public:
  static constexpr size_t kSortMax = 30;
  static constexpr size_t kDiscards = 70;
  static constexpr size_t kMelds = 8;
  static constexpr uint8_t kFlowerFirst = 41, kFlowerLast = 49;

  struct TDiscard {
    // Codes below 11 are kept whole in Tens; larger ones split into tens and units.
    uint8_t Tens = 0, Units = 0;
    bool Split = false;
    uint8_t Code() const { return Split ? static_cast<uint8_t>(Tens * 10 + Units) : Tens; }
    void Set(uint8_t C);
  };
  struct TMeld {
    uint8_t Kind = 0;  // 2 pong, 3 chow, 4 exposed kong, 5 concealed kong
    uint8_t Tile = 0;
  };
  // The claims the own hand may make on the last discard.
  struct TClaims {
    uint8_t Pong = 0, Kong = 0, Chow = 0;
    bool Any() const { return Pong || Kong || Chow; }
  };

  // Players: the table's character ids in server seat order; Own the own character.
  TQOR_Mj(std::vector<int32_t> Players, int32_t Own, uint16_t TableNo);
  ~TQOR_Mj() override;

  static bool IsFlower(uint8_t T) { return T >= kFlowerFirst && T <= kFlowerLast; }
  static std::string TileText(uint8_t T);

  // A server seat (1-4) as the local seat (1 own, then in turn); 0 for no seat.
  uint8_t LocalSeat(uint8_t ServerSeat) const;
  // The server seat (1-4) of a character of the table; 5 when it has none.
  uint8_t SeatOf(int32_t Id) const;
  void ResetTable();
  void Refresh();
  // The sort buffer takes the own hand, is sorted and becomes the own hand.
  void SortOwnHand();
  // The sorted buffer becomes the end-of-hand list of local seat Seat.
  void FillSeatHand(uint8_t Seat);
  void ClearClaimOptions() { FClaims = {}; }
  void ShowScores();
  void SetPromptPosition(uint8_t Seat) { FPromptSeat = Seat; }
  // 1 own deal, 2 after another seat's discard (offers the claims the own hand
  // allows on the last discard), 3 own draw.
  void SetTurnMode(uint8_t Mode);
  static void SortTiles(std::vector<uint8_t>& Tiles);
  // Ready for the next hand: the next deal starts a new table.
  void SendReady();

  // Steps the table messages share. False when the case must end (a full buffer,
  // record or list, which is logged).
  bool PutSort(uint8_t Tile);
  bool MergeIntoHand(const std::vector<uint8_t>& Tiles);
  bool RemoveFromHand(uint8_t Tile);
  bool AddMeld(uint8_t Kind, uint8_t Tile);
  bool AddDiscard(uint8_t Tile);
  void DropDiscard(uint8_t Tile);
  void CloseClaim();
  // Codes 43 (a flower with its server seat), 51 (ready) and 52 (a pass).
  void Send(uint8_t Code, const std::string& Data) const;
  void SendPass() const;
  // The lists of a local seat 1-4; null for any other seat.
  std::vector<std::string>* MeldList(uint8_t Seat);
  std::vector<std::string>* KongList(uint8_t Seat);
  std::vector<std::string>* EndList(uint8_t Seat);

  void Draw() override;

  std::vector<int32_t> FPlayers;
  int32_t FOwnId = 0;
  uint8_t FOwnSeat = 0;  // server seat, 0 while the own character is not seated
  uint16_t FTableNo = 0;
  std::vector<std::string> FOwnHand;
  std::array<std::vector<std::string>, 4> FKongs, FMelds, FEnds;
  std::vector<std::string> FClaimList, FResultList;
  std::vector<uint8_t> FSortBuf;
  std::array<TDiscard, kDiscards> FDiscards{};
  uint8_t FPrevDiscard = 0;
  std::array<TMeld, kMelds> FMeldRecord{};
  uint8_t FMeldCount = 0;
  uint8_t FTurnSeat = 0, FDealerSeat = 0, FDeal = 0;
  uint8_t FClaimer = 0, FClaimer2 = 0, FPrevClaimer = 0;
  uint8_t FOwnDiscard = 0;
  uint8_t FPhase = 0;
  uint8_t FGameState = 0;  // 2: the hand is over
  uint8_t FDrawnTile = 0;
  TClaims FClaims;
  std::array<uint8_t, 17> FOptionBytes{};
  uint8_t FOwnTurn[2] = {0, 0};
  uint8_t FTurnByte = 0;
  uint8_t FTableBytes[4] = {0, 0, 0, 0};
  uint8_t FNewGame = 0;
  int32_t FStarter = 0;
  uint32_t FSecondValue = 0;
  int32_t FScores[4] = {0, 0, 0, 0};
  int32_t FScores2[4] = {0, 0, 0, 0};
  uint32_t FDrawCount = 0, FClaimCount = 0;
  uint32_t FLastDiscard = 0;
  uint8_t FPromptSeat = 0;
  std::unique_ptr<QORTime> FTimer;
  // What Refresh and ShowScores lay out for drawing.
  std::vector<std::string> FView;
  std::string FScoreText;
};

inline TQOR_Mj* wb_Mj = nullptr;
