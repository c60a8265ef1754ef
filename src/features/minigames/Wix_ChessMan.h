#pragma once
// The Chinese chess game of a game-hall table (small game 37): the board with the
// rules of the player's own moves (ChessBoard.h), the pieces dragged with the mouse,
// the two clocks and move counts, resigning and draws, and the server's notices of
// check, draw answers, defeat and the end of a game. The server relays the opponent's
// moves (applied untested), keeps the clocks, judges and starts the next game. Every
// point on the wire is as the first side sees the board; the second side converts.
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "features/minigames/B_GoGame.h"
#include "features/minigames/ChessBoard.h"
#include "scene/SmallGame.h"
#include "features/minigames/MinigamesState.h"

class Twb_Mem8bit;
class Twb_MrgFile;
class Twb_MsgSender;

class Twix_ChessMan : public ISmallGame, public TChessBoard {
 public:
  static constexpr uint32_t kBlinkMs = 500, kNoticeMs = 5000, kLeaveMs = 5000;

  // Takes the table number, time limit and seats from Table; nothing is sent.
  explicit Twix_ChessMan(const TStoneTable& Table);
  ~Twix_ChessMan() override;

  void Draw() override { Paint(); }
  void MouseDown(int32_t Button, int32_t Shift, int32_t X, int32_t Y) override;
  void MouseUp(int32_t Button, int32_t Shift, int32_t X, int32_t Y) override;
  void MouseMove(int32_t Shift, int32_t X, int32_t Y) override;
  void Paint();

  // The server's messages (184/70-78); points in wire orientation.
  void ApplyOpponentMove(uint8_t Piece, uint8_t From, uint8_t To, uint8_t Captured);
  void SetClocks(uint16_t FirstUsed, uint8_t FirstMoves, uint16_t SecondUsed, uint8_t SecondMoves);
  void EndGame(int32_t Id, uint8_t Reason);
  void NewGame(int32_t FirstMover, uint32_t Score0, uint32_t Score1);
  void SetLostNotice() { FLostNotice = true; }
  void OfferDraw() { FDrawOffered = true; }
  void AnswerDraw(uint8_t Answer);
  void AskContinue() { FContinueAsked = true; }
  void WarnCheck() { FCheckWarning = true; }
  // 184/198 for chess ([2][u32 id][reason]), also while no chess game runs.
  static void PlayerLeft(const std::string& Payload);

  // Milliseconds as minutes + "分" + seconds + "秒".
  static std::string ClockText(uint32_t Ms);
  // The clock of the side on move, as this frame shows it; sets the time latch.
  std::string RunningClock();
  bool DialogOpen() const { return FDrawOffered || FContinueAsked; }
  // The end text shown, empty when none.
  std::string EndText() const;
  // Whether this frame draws the turn text (false for one frame each kBlinkMs).
  bool BlinkShows();

  TStoneTable FTable;
  bool FMyTurn = false;
  std::array<uint32_t, 2> FClockStart{};  // own, opponent: now minus the time used
  std::array<uint8_t, 2> FMoves{};        // own, opponent
  bool FTimeLatch = false;
  std::string FFrozenClock;
  uint8_t FSelected = 0, FLastMoved = 1;
  bool FGameOver = false;
  uint32_t FGameOverTime = 0;
  int32_t FGameOverId = 0;
  uint8_t FGameOverReason = 0;
  bool FDrawOffered = false, FContinueAsked = false, FCheckWarning = false, FLostNotice = false;
  std::array<bool, 8> FEndTexts{};
  bool FDrawAgreed = false, FDrawRefused = false;
  uint32_t FDrawAnswerTime = 0;
  std::string FOwnName, FOpponentName;
  int32_t FOwnScore = 0, FOpponentScore = 0;
  bool FDrawPressed = false, FDrawHover = false, FResignPressed = false, FResignHover = false;
  bool FOverOwnPortrait = false, FOverOpponentPortrait = false, FOverOwnScore = false, FOverOpponentScore = false;
  int32_t FMouseX = 0, FMouseY = 0;
  // The turn text's blink: armed at the first frame, it lets one frame pass blank
  // each time kBlinkMs have gone by.
  uint32_t FBlinkStart = 0;
  bool FBlinkArmed = true;

 private:
  // The player directory's names of the seats, the own score by the own seat.
  void ReadSeats(uint32_t Score0, uint32_t Score1);
  void LoadPlayers();
  void ClearRound();
  void OnTimeUp();
  void Send(void (*Builder)(Twb_MsgSender&, const std::string&), const std::string& Data) const;
  // Sends the two leave requests and ends the small game; nothing may follow it.
  void LeaveTable();
  void DrawPieces();
  void DrawDialogs();
  void DrawNotices();
  void DrawHints();

  std::unique_ptr<Twb_MrgFile> FArchive;
  std::unique_ptr<Twb_Mem8bit> FBoardPic, FFramePic, FPromoPic, FDrawStrip, FResignStrip, FStatusPic;
  std::unique_ptr<Twb_Mem8bit> FOwnFace, FOpponentFace;
  std::array<std::unique_ptr<Twb_Mem8bit>, 14> FPiecePics;
};
