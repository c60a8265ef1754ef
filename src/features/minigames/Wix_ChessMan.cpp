/*
 * Runs the client's side of a two-player chess table: it keeps the pieces, clocks, scores and
 * notices, and draws them. Server messages arrive through NewGame, ApplyOpponentMove, SetClocks,
 * EndGame, AnswerDraw and PlayerLeft, while mouse presses and releases become moves, offers and
 * answers sent with the table number in front. FMyTurn ties the parts together: it lets the player
 * pick up pieces, picks the running clock and says whose clock is frozen. An own move clears it
 * and the opponent's move sets it. Paint also drives time, since it detects the own time-out,
 * expires notices and leaves the table after a refusal to continue.
 */
#include "features/minigames/Wix_ChessMan.h"

#include <cstdio>

#include "engine/MrgFile.h"
#include "engine/pictures/Mem8bit.h"
#include "engine/pictures/ScreenPics.h"
#include "engine/util/FrameClock.h"
#include "features/minigames/OzmGameKit.h"
#include "net/requests/GameHallRequests.h"
#include "scene/SceneCtrl.h"
#include "text/ChineseType.h"
#include "ui/MenuHandler.h"
#include "ui/WidgetPaint.h"
#include "ui/kits/ScreenPicDraw.h"
#include "ui/kits/Tol_Helpers.h"
#include "world/PlayerManager.h"
#include "world/session/SessionContext.h"
#include "world/session/SessionSlots.h"

namespace {

// FTable.MoveTime is in minutes and is multiplied by this to compare with wb_NowTime differences.
constexpr uint32_t kChessMinute = 60'000;

// Left, top, right, bottom; right and bottom edges outside.
struct TChessRect {
  int32_t L, T, R, B;
  bool Holds(int32_t X, int32_t Y) const { return X >= L && X < R && Y >= T && Y < B; }
};
// The click areas repeat the places and sizes used for drawing: Paint puts the 86 by 48 strip
// frame at (702, 186), which gives 702..787 and 186..233 here. Move both together.
constexpr TChessRect kDrawButton{702, 186, 788, 234}, kResignButton{702, 250, 788, 298};
constexpr TChessRect kDialogYes{480, 300, 528, 320}, kDialogNo{563, 300, 611, 320};
constexpr TChessRect kOwnPortrait{716, 389, 781, 453}, kOpponentPortrait{716, 49, 781, 113};
constexpr TChessRect kOwnScore{709, 361, 784, 381}, kOpponentScore{709, 29, 784, 49};

constexpr int kChessLine = 30;
constexpr uint16_t kChessWhite = 0xFFFF, kChessCyan = 0x07FF, kChessGreen = 0x07E0;

// The first four texts are about the own player, the last four about the opponent, each group in
// the order of end reasons 1 to 4. EndGame computes the index from this order.
const char* const kChessEndTexts[8] = {
    "你不合法移动将被认定输了这盘棋", "你不愿意继续 即将离开游戏", "你已认输 被认定输了这盘棋",
    "你时间到未完成出手数 被认定输了这盘棋", "对方不合法移动将被认定输了这盘棋", "对方不愿意继续 即将离开游戏",
    "对方已认输 这盘棋你赢了喔!", "对方时间到未完成出手数 这盘棋你赢了喔!"};

// A null picture draws nothing, so callers can pass pictures that were not loaded, such as
// FPromoPic outside simplified Chinese.
void ChessWhole(const Twb_Mem8bit* Pic, int32_t X, int32_t Y) {
  if (Pic) ScreenDrawRect(*Pic, X, Y, TRect{0, 0, Pic->Width, Pic->Height});
}

void ChessText(int32_t X, int32_t Y, const std::string& Text, uint16_t Colour = kChessWhite, int Wrap = 300) {
  ScreenDrawText(X, Y, Text, kChessLine, Wrap, 0, Colour, 0);
}

void ChessLargeText(int32_t X, int32_t Y, const std::string& Text, uint16_t Colour, int Wrap) {
  if (wb_ScreenPic) ozmgame::DrawLargeText(*wb_ScreenPic, X, Y, Text, Colour, kChessLine, Wrap);
}

// A button strip's frame: 87 wide columns side by side, hover, normal, pressed.
void ChessStrip(const Twb_Mem8bit* Strip, int32_t X, int32_t Y, bool Pressed, bool Hover) {
  if (!Strip) return;
  // Pressed wins over hover, because the mouse is normally still over a button that is held down.
  const int32_t left = Pressed ? 173 : Hover ? 0 : 87;
  ScreenDrawRect(*Strip, X, Y, TRect{left, 0, left + 86, 48});
}

std::string ChessKey(const char* Stem, bool Simplified) { return std::string(Stem) + (Simplified ? "s" : ""); }

}  // namespace

// The game enters itself in the session slot, and the destructor takes it out again. Until NewGame
// names the first mover, the player in the first seat is taken to have the first side and the
// first turn.
Twix_ChessMan::Twix_ChessMan(const TStoneTable& Table) : FTable(Table) {
  SessionSlotRef(&TMinigamesState::wb_ChessMan) = this;
  const bool first = !FTable.Players.empty() && FTable.Players[0] == FTable.Own;
  FOwnSide = first;
  FMyTurn = first;
  FClockStart = {wb_NowTime, wb_NowTime};
  for (size_t i = 0; i < FTable.Players.size() && i < 2; ++i) {
    const std::string name = KnownPlayerName(FTable.Players[i]);
    (FTable.Players[i] == FTable.Own ? FOwnName : FOpponentName) = name;
  }
  SetUp();
  FArchive = std::make_unique<Twb_MrgFile>("pic\\OzmGame4.mrg");
  FBoardPic = LoadArchivePicture(*FArchive, "ChessBg");
  for (uint8_t k = 1; k <= FPiecePics.size(); ++k) {
    char key[16];
    // The number is padded to three digits, so k = 1 loads "chess001" into index 0; DrawPieces
    // subtracts 1 from PictureOf for the same reason.
    std::snprintf(key, sizeof key, "chess%.3u", static_cast<unsigned>(k));
    FPiecePics[k - 1] = LoadArchivePicture(*FArchive, key);
  }
  FFramePic = LoadArchivePicture(*FArchive, "chess015");
  const bool simplified = IsSimplifiedChinese(false);
  if (simplified) FPromoPic = LoadArchivePicture(*FArchive, "chess1");
  FDrawStrip = LoadArchivePicture(*FArchive, ChessKey("chess2", simplified));
  FResignStrip = LoadArchivePicture(*FArchive, ChessKey("chess3", simplified));
}

Twix_ChessMan::~Twix_ChessMan() {
  ForgetSessionSlot(&TMinigamesState::wb_ChessMan, this);
}

// Milliseconds are dropped and seconds are not padded: 125000 ms gives 2 minutes and 5 seconds.
std::string Twix_ChessMan::ClockText(uint32_t Ms) {
  return std::to_string(Ms / kChessMinute) + "分" + std::to_string(Ms / 1000 % 60) + "秒";
}

// Puts the table number as one byte before the data, so callers pass only what follows it. Without
// a request sender nothing goes out.
void Twix_ChessMan::Send(void (*Builder)(Twb_MsgSender&, const std::string&), const std::string& Data) const {
  if (Twb_MsgSender* rq = GameContext().Requests())
    Builder(*rq, std::string(1, static_cast<char>(FTable.Table)) + Data);
}

// Callers return straight after this and touch no member, because ending the small game leads to
// this object being freed.
void Twix_ChessMan::LeaveTable() {
  SendLeaveHallTable(FTable.Table);
  if (Twb_SceneCtrl* scene = wb_SceneCtrl) scene->EndSmallGame();
}

// ---- The server's side ----

void Twix_ChessMan::ClearRound() {
  FMyTurn = false;
  FClockStart = {wb_NowTime, wb_NowTime};
  // A latch left set would make Paint end the own turn of the new round at once.
  FTimeLatch = false;
  FMoves = {};
  FCapturedPiece = 0;
  FGameOver = false;
  FDrawOffered = FContinueAsked = FCheckWarning = FLostNotice = false;
  FEndTexts = {};
  FDrawAgreed = FDrawRefused = false;
  // Keeps the number within 1..kPieces, so the first opponent move has a valid piece whose
  // highlight it can clear.
  FLastMoved = 1;
  FSelected = 0;
}

void Twix_ChessMan::NewGame(int32_t FirstMover, uint32_t Score0, uint32_t Score1) {
  ClearRound();
  // The first mover plays pieces 1 to 16, the other player 17 to 32. ClearRound has just set
  // FMyTurn to false, so the turn must be set after it.
  FOwnSide = FirstMover == FTable.Own;
  FMyTurn = FOwnSide;
  ReadSeats(Score0, Score1);
  SetUp();
  LoadPlayers();
}

// The scores come in seat order and are turned into own and opponent here. With the own player in
// the second seat, scores 50 and 80 give 80 for the own player and 50 for the opponent. A player
// who is not known keeps the name stored before.
void Twix_ChessMan::ReadSeats(uint32_t Score0, uint32_t Score1) {
  for (int32_t id : FTable.Players) {
    const Twb_Player* p = KnownPlayer(id);
    if (!p) continue;
    (id == FTable.Own ? FOwnName : FOpponentName) = p->GetName();
  }
  const bool ownFirstSeat = !FTable.Players.empty() && FTable.Players[0] == FTable.Own;
  FOwnScore = static_cast<int32_t>(ownFirstSeat ? Score0 : Score1);
  FOpponentScore = static_cast<int32_t>(ownFirstSeat ? Score1 : Score0);
}

void Twix_ChessMan::LoadPlayers() {
  FStatusPic = LoadMrgPicture("pic\\TolGame.mrg", "F_status");
  const Twb_Player* own = KnownPlayer(FTable.Own);
  // An unknown own player clears the face, while an unknown opponent leaves the earlier opponent
  // face in place.
  FOwnFace = own ? PortraitForLook(own->FFigure) : nullptr;
  for (int32_t id : FTable.Players) {
    if (id == FTable.Own) continue;
    if (const Twb_Player* p = KnownPlayer(id)) FOpponentFace = PortraitForLook(p->FFigure);
  }
  FOverOwnPortrait = FOverOpponentPortrait = FOverOwnScore = FOverOpponentScore = false;
}

// Points are converted with WirePoint on arrival, just as MouseUp converts them before sending.
void Twix_ChessMan::ApplyOpponentMove(uint8_t Piece, uint8_t From, uint8_t To, uint8_t Captured) {
  From = WirePoint(From);
  To = WirePoint(To);
  ShiftPoint(From, To);
  // The old highlight goes before the new one is set; in the other order a piece that moves twice
  // running would lose its frame.
  if (FLastMoved >= 1 && FLastMoved <= kPieces) PieceOf(FLastMoved).Highlighted = false;
  PieceOf(Piece).Highlighted = true;
  PlacePiece(Piece, To);
  FLastMoved = Piece;
  // A captured number of 0 means nothing was taken. Point 0 lies outside the board's points
  // 1..kPoints.
  if (Captured != 0) PlacePiece(Captured, 0);
  FMyTurn = true;
}

// Depends on FMyTurn already standing for the current turn, since that decides which side's time
// is frozen.
void Twix_ChessMan::SetClocks(uint16_t FirstUsed, uint8_t FirstMoves, uint16_t SecondUsed, uint8_t SecondMoves) {
  const uint32_t now = wb_NowTime;
  const uint16_t ownUsed = FOwnSide ? FirstUsed : SecondUsed, otherUsed = FOwnSide ? SecondUsed : FirstUsed;
  // Each start is moved back by the seconds used, so RunningClock needs only one subtraction. With
  // 90 seconds used and a 10 minute limit, the clock goes on from 8 minutes 30 seconds.
  FClockStart = {now - ownUsed * 1000u, now - otherUsed * 1000u};
  FMoves = {FOwnSide ? FirstMoves : SecondMoves, FOwnSide ? SecondMoves : FirstMoves};
  // The frozen text belongs to the side that is waiting, and stops at zero when its time is used
  // up, as the unsigned subtraction would otherwise wrap.
  const uint32_t limit = FTable.MoveTime * kChessMinute, used = (FMyTurn ? otherUsed : ownUsed) * 1000u;
  FFrozenClock = ClockText(used < limit ? limit - used : 0);
}

void Twix_ChessMan::EndGame(int32_t Id, uint8_t Reason) {
  FGameOver = true;
  FGameOverTime = wb_NowTime;
  FGameOverId = Id;
  FGameOverReason = Reason;
  FEndTexts = {};
  FDrawAgreed = false;
  if (Reason < 1 || Reason > 4) return;
  // Reason 3 for the opponent gives 2 + 4 = 6, the text that the opponent resigned. Other reasons
  // than 1 to 4 end the game without a text.
  FEndTexts[(Reason - 1) + (Id == FTable.Own ? 0 : 4)] = true;
  // Reason 2 is a refusal to continue, so the question is closed; Paint leaves the table once
  // kLeaveMs has passed.
  if (Reason == 2) FContinueAsked = false;
}

// The codes are those MouseDown sends for its own answer: 1 agrees, 2 refuses. The time lets
// DrawNotices drop a refusal after kNoticeMs, while an agreement stays until EndGame or
// ClearRound.
void Twix_ChessMan::AnswerDraw(uint8_t Answer) {
  if (Answer == 1) FDrawAgreed = true;
  if (Answer == 2) FDrawRefused = true;
  FDrawAnswerTime = wb_NowTime;
}

void Twix_ChessMan::PlayerLeft(const std::string& Payload) {
  int32_t id = 0;
  uint8_t reason = 0;
  if (!ReadPlayerGone(Payload, id, reason)) return;
  // Without a running game the notice still appears, with the name from KnownPlayerName. With one,
  // either player's departure ends the table.
  Twix_ChessMan* game = ChessManGame();
  std::string name;
  if (game) name = id == game->FTable.Own ? game->FOwnName : game->FOpponentName;
  if (name.empty()) name = KnownPlayerName(id);
  NotePlayerGone(name, reason);
  if (game) game->LeaveTable();
}

// ---- The player's side ----

void Twix_ChessMan::MouseDown(int32_t Button, int32_t, int32_t X, int32_t Y) {
  if (Button != 0) return;
  FSelected = 0;
  // An open dialog takes every click, and those outside its two buttons do nothing. It comes
  // before the game-over test because the question about another game must still be answerable
  // then.
  if (DialogOpen()) {
    const bool yes = kDialogYes.Holds(X, Y), no = kDialogNo.Holds(X, Y);
    if (!yes && !no) return;
    // A draw offer is answered before the question to continue, in the same order as DrawDialogs
    // shows them.
    if (FDrawOffered) {
      FDrawOffered = false;
      return Send(SendChessManMsg3E, std::string(1, yes ? 1 : 2));
    }
    FContinueAsked = false;
    Send(SendChessManMsg41, std::string(1, yes ? 1 : 2));
    const Twb_SceneCtrl* scene = wb_SceneCtrl;
    if (no && scene && scene->FSceneKind == 3) LeaveTable();
    return;
  }
  if (FGameOver) return;
  if (kResignButton.Holds(X, Y)) {
    FResignPressed = true;
    Send(SendChessManMsg3F, std::string(1, 1));
  }
  if (kDrawButton.Holds(X, Y)) {
    FDrawPressed = true;
    Send(SendChessManMsg3D, std::string());
  }
  // Draw and resign are handled above this line, so they also work during the opponent's turn.
  if (!FMyTurn) return;
  for (TPiece& pc : FPieces) pc.Dragged = pc.Highlighted = false;
  const uint8_t first = FOwnSide ? 1 : 17;
  for (uint8_t n = first; n < first + 16; ++n) {
    TPiece& pc = PieceOf(n);
    if (pc.Captured || !pc.Area.Contains(X, Y)) continue;
    pc.Dragged = pc.Highlighted = true;
    FSelected = n;
  }
}

void Twix_ChessMan::MouseUp(int32_t Button, int32_t, int32_t X, int32_t Y) {
  if (Button != 0) return;
  FDrawPressed = FDrawHover = FResignPressed = FResignHover = false;
  if (FSelected == 0) return;
  TPiece& pc = PieceOf(FSelected);
  if (pc.Dragged) {
    for (uint8_t p = 1; p <= kPoints; ++p) {
      if (!PointAt(p).HitArea().Contains(X, Y)) continue;
      // Kept before the move, because the message needs the old point after PieceOf's position may
      // have changed.
      const uint8_t from = pc.Position;
      if (MovePiece(FSelected, p)) {
        // The bytes are piece, old point, new point and captured piece, with 0 when nothing was
        // taken.
        Send(SendChessManMsg3C, std::string{static_cast<char>(FSelected), static_cast<char>(WirePoint(from)),
                                            static_cast<char>(WirePoint(p)), static_cast<char>(FCapturedPiece)});
        // Cleared after sending, so that the next move does not report the same capture again.
        FCapturedPiece = 0;
        FMyTurn = false;
        FCheckWarning = false;
        PlacePiece(FSelected, p);
      }
      // The first point whose area holds the mouse decides. If MovePiece refuses it, the turn
      // stays and the piece is drawn at its old place again.
      break;
    }
  }
  pc.Dragged = false;
  pc.Highlighted = true;
  TCheck check;
  if (ScanCheck(SideOfPiece(FSelected), check))
    Send(SendChessManMsg42, std::string{static_cast<char>(check.Piece), static_cast<char>(WirePoint(check.Point)),
                                        static_cast<char>(WirePoint(check.GeneralPoint))});
}

void Twix_ChessMan::MouseMove(int32_t, int32_t X, int32_t Y) {
  // DrawPieces draws a dragged piece at this position.
  FMouseX = X;
  FMouseY = Y;
  FDrawHover = kDrawButton.Holds(X, Y);
  FResignHover = kResignButton.Holds(X, Y);
  FOverOwnPortrait = kOwnPortrait.Holds(X, Y);
  FOverOpponentPortrait = kOpponentPortrait.Holds(X, Y);
  FOverOwnScore = kOwnScore.Holds(X, Y);
  FOverOpponentScore = kOpponentScore.Holds(X, Y);
}

// ---- Clocks ----

std::string Twix_ChessMan::RunningClock() {
  // Index 0 is the own clock, 1 the opponent's.
  const uint32_t elapsed = wb_NowTime - FClockStart[FMyTurn ? 0 : 1];
  const uint32_t limit = FTable.MoveTime * kChessMinute;
  if (limit < elapsed) {
    // Once set, the latch stays until ClearRound; a clock that is back within the limit then shows
    // as empty text.
    FTimeLatch = true;
    return ClockText(0);
  }
  return FTimeLatch ? std::string() : ClockText(limit - elapsed);
}

void Twix_ChessMan::OnTimeUp() {
  // The same message as resigning, with 2 in place of 1.
  if (!DialogOpen()) Send(SendChessManMsg3F, std::string(1, 2));
  // Also keeps Paint from calling this again in the next frame.
  FMyTurn = false;
}

// ---- The frame ----

bool Twix_ChessMan::BlinkShows() {
  // The text shows for kBlinkMs, then a single call returns false and arms the next period, so it
  // vanishes for just one frame.
  if (FBlinkArmed) {
    FBlinkStart = wb_NowTime;
    FBlinkArmed = false;
  }
  if (wb_NowTime - FBlinkStart < kBlinkMs) return true;
  FBlinkArmed = true;
  return false;
}

std::string Twix_ChessMan::EndText() const {
  // EndGame clears the flags before setting one, so at most one text applies.
  for (size_t i = 0; i < FEndTexts.size(); ++i)
    if (FEndTexts[i]) return kChessEndTexts[i];
  return std::string();
}

void Twix_ChessMan::Paint() {
  // The running clock first: a time-out ends the own turn before anything is drawn.
  const std::string running = RunningClock();
  if (FTimeLatch && FMyTurn) OnTimeUp();
  const std::string ownClock = FMyTurn ? running : FFrozenClock;
  const std::string opponentClock = FMyTurn ? FFrozenClock : running;

  ChessWhole(FBoardPic.get(), 260, 0);
  ChessWhole(FStatusPic.get(), 707, 362);
  ChessWhole(FStatusPic.get(), 707, 23);
  ChessWhole(FOwnFace.get(), 716, 389);
  ChessWhole(FOpponentFace.get(), 716, 49);

  ChessText(702, 302, "第" + std::to_string(FMoves[0]) + "手");
  ChessText(702, 319, "剩余时间");
  ChessText(702, 336, ownClock);
  ChessText(702, 128, "第" + std::to_string(FMoves[1]) + "手");
  ChessText(702, 145, "剩余时间");
  ChessText(702, 162, opponentClock);

  if (FMyTurn && BlinkShows()) {
    ChessText(719, 235, "该你啦", kChessCyan, 296);
    if (FCheckWarning) ChessText(729, 448, "将军", kChessGreen);
  }

  ChessWhole(FPromoPic.get(), 292, 220);
  ChessStrip(FDrawStrip.get(), 702, 186, FDrawPressed, FDrawHover);
  ChessStrip(FResignStrip.get(), 702, 250, FResignPressed, FResignHover);

  DrawPieces();
  DrawDialogs();
  DrawNotices();

  if (FGameOver && FGameOverReason == 2 && wb_NowTime - FGameOverTime > kLeaveMs) {
    // The game is freed once this frame's call returns: nothing more is drawn.
    LeaveTable();
    return;
  }
  DrawHints();
}

void Twix_ChessMan::DrawPieces() {
  const auto picture = [this](uint8_t n) { return FPiecePics[PictureOf(n) - 1].get(); };
  for (uint8_t n = 1; n <= kPieces; ++n) {
    const TPiece& pc = PieceOf(n);
    // The dragged piece is left out here and drawn after the others, so it lies on top of them.
    if (pc.Captured || pc.Dragged) continue;
    ChessWhole(picture(n), pc.X, pc.Y);
    if (pc.Highlighted) ChessWhole(FFramePic.get(), pc.X - 2, pc.Y - 4);
  }
  if (FSelected == 0) return;
  const TPiece& sel = PieceOf(FSelected);
  if (sel.Dragged) {
    ChessWhole(picture(FSelected), FMouseX - 22, FMouseY - 24);
    // Keeps the frame 2 left of and 4 above the piece, as for pieces on the board.
    ChessWhole(FFramePic.get(), FMouseX - 24, FMouseY - 28);
  } else if (sel.Highlighted) {
    ChessWhole(FFramePic.get(), sel.X - 2, sel.Y - 4);
  }
}

void Twix_ChessMan::DrawDialogs() {
  if (!DialogOpen()) return;
  IWidgetPaint& paint = WidgetPaint();
  ScreenDrawPicture(paint.PictureNo("add004"), 450, 200);
  ScreenDrawPictureRect(paint.PictureNo("yes001"), 480, 300, TRect{0, 0, 48, 20});
  ScreenDrawPictureRect(paint.PictureNo("yes002"), 563, 300, TRect{0, 0, 48, 20});
  if (FDrawOffered) {
    ChessText(467, 230, FOpponentName, 0x0841);
    ChessLargeText(467, 260, "要求和局...", 0x0540, 300);
  } else {
    ChessText(467, 245, "是否愿意继续下一盘", 0x0841);
  }
}

void Twix_ChessMan::DrawNotices() {
  constexpr int kWideWrap = 480;
  if (FLostNotice) ChessLargeText(313, 56, "这盘棋你输了喔! 下一盘加油", kChessCyan, kWideWrap);
  const auto centred = [](const std::string& text) {
    // The width is estimated at 13 pixels per byte, not per character: a text of 20 bytes starts
    // at 482 - 130 = 352.
    ChessLargeText(482 - static_cast<int32_t>(13 * text.size()) / 2, 56, text, kChessCyan, kWideWrap);
  };
  const std::string end = EndText();
  if (!end.empty()) centred(end);
  if (FDrawRefused && wb_NowTime - FDrawAnswerTime > kNoticeMs) FDrawRefused = false;
  if (FDrawAgreed) centred("对方愿意和局 是否愿意继续下一局");
  else if (FDrawRefused) centred("对方拒绝和局");
}

void Twix_ChessMan::DrawHints() {
  // Hints wait until PanelHintsRested allows them, and Paint draws them last so that nothing of
  // the table covers them.
  if (!PanelHintsRested()) return;
  const std::string coin = CoinKindName(FTable.Coin) + ":";
  if (FOverOwnPortrait) DrawPanelHint(FOwnName, kOwnPortrait.L, kOwnPortrait.T);
  if (FOverOpponentPortrait) DrawPanelHint(FOpponentName, kOpponentPortrait.L, kOpponentPortrait.T);
  if (FOverOwnScore) DrawPanelHint(coin + std::to_string(FOwnScore), kOwnScore.L, kOwnScore.T);
  if (FOverOpponentScore) DrawPanelHint(coin + std::to_string(FOpponentScore), kOpponentScore.L, kOpponentScore.T);
}
