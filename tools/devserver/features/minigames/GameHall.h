#pragma once
// The game hall on the local server: the hall's tables, the scripted mahjong hand and
// chess game, the Go, five-in-a-row and chess opponents, the scripted chips mahjong and
// card tables, and the small games' reports.
#include <cstdint>
#include <string>
#include <vector>

#include "devserver/DevFeature.h"

class TDevGameHall final : public TDevFeature {
 public:
  using TDevFeature::TDevFeature;

  // The hall's requests (98): the scripted mahjong hand's, the stone and chess
  // opponents', the chips table's and the hall's tables'; false for the others.
  bool OnHallRequest(const std::string& message);
  // The card table's plays (98 BD .. C0 at its table); they share 98 BE with the
  // rules-screen games' leave.
  bool OnCardTableRequest(const std::string& message);
  // The small games' traffic, noted only (SmallGames.cpp): a game starts (8A 0F) and
  // ends (8A 13), its NPC talk waits and goes on (24 05), a practice result (6E) and a
  // contest result (31 7C). True when the message was one of them.
  bool OnSmallGameRequest(const std::string& message);
  // The scripted hand and chess game, then the scripted tables' steps.
  void TickGameHall(uint64_t elapsedMs);
  void TickChipsTable(uint64_t elapsedMs);
  void TickCardTable(uint64_t elapsedMs);
  // The player's game hall is open (a page asked for and the hall not left) or a table
  // game of it runs.
  bool HallBusy(uint64_t elapsedMs) const;
  // The earliest due time of the scripted hand, the chess game and the tables' calls
  // that have not come yet, else 0.
  uint64_t HallPending() const;

 private:
  // The game hall's scripted mahjong hand and chess game (GameHall.cpp): one message of
  // each every two seconds from the scenario's start, the hand waiting at the player's
  // discards and pung; the player's table requests (a flower comes back replaced).
  void OnMahjongRequest(const std::string& message);
  // A step of the scripted hand; a step with a request code waits for the player's
  // request of that code (a discard, a pung) and carries its tile last, or plays the
  // scripted tile once the turn's seconds have run out.
  struct TMjStep {
    std::string Message;
    char Wait = 0;
  };
  std::vector<TMjStep> MahjongHand() const;
  void TickMahjong(uint64_t elapsedMs);
  std::vector<std::string> ChessGame() const;
  uint32_t HallPlayer(size_t i) const;
  size_t FMahjongSent = 0, FChessSent = 0;
  uint64_t FMahjongNextMs = 0, FMahjongNowMs = 0, FChessAt = 0;
  bool FHallScriptRuns = false;  // the scripted hand or chess game is under way
  bool FInHall = false;          // a hall page asked for and the hall not left
  uint8_t FAtTable = 0;          // the player's table whose game runs
  // The hall's tables (GameHall.cpp, [hall] tables = on): a page brings a first
  // walker's public table and the people in the hall; opening a table seats a walker at
  // it, a join seats the player, start and close are answered at once.
  bool OnHallTableRequest(const std::string& message);
  std::string HallTableRecord(uint8_t type, uint8_t table, uint8_t state, uint8_t moveTime, const std::string& note,
                              const std::vector<uint32_t>& seats) const;
  uint8_t FHallCoin = 1, FHallLevel = 1;
  uint32_t FHallStake = 0;
  // The Go and five-in-a-row opponent (StoneGames.cpp, [hall] stones = on): a started
  // table of either game gets its first game, the player's moves, proposals and answers
  // are relayed and answered by the first walker at the table.
  void StartStoneGame(uint8_t type, uint8_t table);
  bool OnStoneGameRequest(const std::string& message);
  void SendStoneReply(uint8_t sub, const std::string& payload);
  bool FreeStonePoint(uint8_t& x, uint8_t& y) const;
  std::string FStoneBoard = std::string(361, '\0');
  uint8_t FStoneType = 0, FStoneTable = 0;
  int FStoneMoves = 0;
  // The chess opponent (ChessTable.cpp, [hall] chessboard = on): a started chess table
  // gets its games, the player's moves, offers and answers are answered by the first
  // walker at the table.
  void StartChessTable(uint8_t table, bool playerFirst);
  bool OnChessTableRequest(const std::string& message);
  void SendWalkerChessMove();
  uint8_t FChessTable = 0;
  bool FChessPlayerFirst = false;
  int FChessPlayerMoves = 0, FChessWalkerMoves = 0, FChessDrawOffers = 0;
  // The chips mahjong table (ChipsTable.cpp, [hall] chips): steps sent two seconds
  // apart, or at the player's request (98 Request, with Value when not 0).
  struct TChipsStep {
    uint8_t Request = 0, Value = 0;
    std::vector<std::string> Messages;
  };
  std::vector<TChipsStep> ChipsTableSteps() const;
  bool OnChipsTableRequest(const std::string& message);
  // Where a scripted table stands: the steps sent, when the last went and whether the
  // request the next one waits for has come. The table waits on its hall's first page
  // until the player joins it; its script then runs to its end, and with the scheduled
  // events the server calls the player to it once.
  struct TScriptedTable {
    size_t Sent = 0;
    uint64_t LastMs = 0;
    bool Heard = false;
    bool Joined = false, Over = false, Called = false;
  };
  // The next step of a table the player has joined (its first step, the table's
  // record, stands on the page); with the scheduled events, the call to it startS
  // seconds after the entry.
  void TickScriptedTable(const std::vector<TChipsStep>& steps, TScriptedTable& table, int startS, uint64_t elapsedMs,
                         const char* firstLog, const std::string& call);
  // The table's record as the page shows it, and its join (true when table is it).
  static std::string ScriptedTableRecord(const std::vector<TChipsStep>& steps);
  bool JoinScriptedTable(TScriptedTable& table, uint8_t number, uint8_t scripted);
  static void HearScriptedTable(const std::vector<TChipsStep>& steps, TScriptedTable& table, uint8_t sub, uint8_t value);
  TScriptedTable FChips;
  uint8_t FChipsDiscard = 0;
  // The card table (CardTable.cpp, [hall] cards): the same kind of steps.
  std::vector<TChipsStep> CardTableSteps() const;
  TScriptedTable FCards;
  std::string FCardsPlayed;  // the player's last play: its kind, then its codes
};
