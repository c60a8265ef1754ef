/*
 * Runs a falling-ball puzzle on two boards and draws it. Tick calls Update, which moves the
 * computer's ball, advances clock and speed, adds garbage rows, lets both balls fall and then runs
 * a phase machine per board: 1 falls and lands, 2 waits after a clear, 3 brings the next ball.
 * Landing starts a group search, and a big enough group pushes garbage into the other board. Draw
 * paints what Update left and advances the animation frames. The timing rests on wb_NowTime, and
 * keys change the player's column and offset directly.
 */
#include "features/minigames/MagicBall.h"

#include <algorithm>
#include <string>

#include "engine/MrgFile.h"
#include "engine/pictures/ScreenPics.h"
#include "engine/sound/SoundForm.h"
#include "engine/util/FrameClock.h"
#include "features/minigames/OzmGameKit.h"
#include "features/minigames/SkillGameKit.h"
#include "platform/Types.h"
#include "scene/SceneCtrl.h"
#include "text/Chinese.h"

namespace {

constexpr int32_t kBallPreviewY = 67;
constexpr uint16_t kBallClearDelay = 300;
constexpr uint32_t kBallGarbageInterval = 60'000;
constexpr uint32_t kBallGarbageStart = 120;  // seconds
constexpr int kBallClearAbove = 3, kBallAttackAbove = 5;
constexpr uint16_t kBallYellow = 0xFFE0, kBallCyan = 0x07FF, kBallRed = 0xF800;

// Colours 1 and 2 are the pictures "MB001", "MB002"; 3..9 skip one number ("MB004"
// ..."MB0010"); 0 and the grey 10 live in the other archive.
std::string BallPictureKey(int Colour) {
  if (Colour == 0 || Colour >= 10) return "MB0" + std::to_string(Colour);
  return "MB00" + std::to_string(Colour <= 2 ? Colour : Colour + 1);
}

std::string BallDigits(int32_t V) { return std::to_string(V); }

}  // namespace

Tcs_MagicBall::Tcs_MagicBall(uint8_t Player, const uint32_t* Seed)
    : FPlayer(Player), FRandom(Seed ? *Seed : wb_NowTime) {
  skillgame::LoadJpeg("Pic\\OzmGB3.mrg", "MB000", 640, 480, FBackground);
  {
    Twb_MrgFile archive("Pic\\OzmGame3.mrg");
    for (int c = 1; c <= 9; ++c)
      skillgame::LoadSprite(archive, BallPictureKey(c), FBallPics[static_cast<size_t>(c)]);
    for (int k = 1; k <= 4; ++k)
      skillgame::LoadSprite(archive, "MB01" + std::to_string(k),
                                FBoomPics[static_cast<size_t>(k - 1)]);
  }
  {
    Twb_MrgFile archive("Pic\\OzmGame4.mrg");
    for (int c : {0, 10})
      skillgame::LoadSprite(archive, BallPictureKey(c), FBallPics[static_cast<size_t>(c)]);
  }
  FStartTime = FLastGarbage = FDecisionTime = FSpeedUpTime = wb_NowTime;
  FLastFall = {wb_NowTime, wb_NowTime};
  for (int p = 0; p < 2; ++p)
    for (int r = 0; r < kRows; ++r)
      for (int c = 0; c < kColumns; ++c) {
        Tcs_Ball& b = FBoard[static_cast<size_t>(p)][static_cast<size_t>(r)][static_cast<size_t>(c)];
        b = Tcs_Ball{};
        b.AnimTime = wb_NowTime;
        // A cell's screen position is set once here and belongs to the cell: shifts copy colour
        // and flags between cells but not X and Y.
        b.X = FOrigin.X + FBoardX[static_cast<size_t>(p)] + kBallSize * c;
        b.Y = FOrigin.Y + FBoardTop + kBallSize * r;
      }
  for (int p = 0; p < 2; ++p) {
    for (Tcs_Ball* b : {&FFalling[static_cast<size_t>(p)], &FPreview[static_cast<size_t>(p)]}) {
      *b = Tcs_Ball{};
      b->Colour = RandomColour();
      b->Present = b->Visible = true;
      b->AnimTime = wb_NowTime;
    }
  }
  FPreview[0].X = FOrigin.X + 12, FPreview[0].Y = FOrigin.Y + kBallPreviewY;
  FPreview[1].X = FOrigin.X + 601, FPreview[1].Y = FOrigin.Y + kBallPreviewY;
  PlayMusic("Fight");
}

Tcs_MagicBall::~Tcs_MagicBall() {
  StopMusic("");
  // The constructor left FMusicKind alone when it started the fight music, so it still tells which
  // tune to bring back.
  if (wb_SceneCtrl && wb_SceneCtrl->FMusicKind == 2) {
    PlayMusic("SCENE1");
  } else {
    PlayMusic("BAK001");
    if (wb_SceneCtrl) wb_SceneCtrl->FMusicKind = 1;
  }
}

uint8_t Tcs_MagicBall::RandomColour() { return static_cast<uint8_t>(FRandom() % 7 + 1); }

void Tcs_MagicBall::Tick(int32_t /*MouseX*/, int32_t /*MouseY*/) { Update(); }

void Tcs_MagicBall::Draw() {
  if (wb_ScreenPic) Paint(*wb_ScreenPic);
}

bool Tcs_MagicBall::Occupied(int Board, int Row, int Column) const {
  const Tcs_Ball& b = FBoard[static_cast<size_t>(Board)][static_cast<size_t>(Row)][static_cast<size_t>(Column)];
  return b.Present && b.Visible;
}

void Tcs_MagicBall::PlaceBall(int P, int Row, int Column, uint8_t Colour) {
  Tcs_Ball& b = FBoard[static_cast<size_t>(P)][static_cast<size_t>(Row)][static_cast<size_t>(Column)];
  b.Colour = Colour;
  b.State = 1;
  b.Present = b.Visible = true;
}

// The ball may move sideways while it is no lower than its resting place in that column: a filled
// cell in row 5 admits it up to offset 4 * kBallSize. Row 0 is left out, as in LandingPoint.
bool Tcs_MagicBall::MayEnter(int P, int Column) const {
  if (Column < 0 || Column >= kColumns) return false;
  for (int j = 1; j < kRows; ++j)
    if (Occupied(P, j, Column) && kBallSize * (j - 1) < FOffset[static_cast<size_t>(P)]) return false;
  return true;
}

void Tcs_MagicBall::KeyDown(uint16_t& Key, int32_t /*Shift*/) {
  const size_t p = FPlayer;
  switch (Key) {
    case VK_LEFT:
      if (FColumn[p] > 0 && MayEnter(FPlayer, FColumn[p] - 1)) --FColumn[p];
      break;
    case VK_RIGHT:
      if (FColumn[p] < kColumns - 1 && MayEnter(FPlayer, FColumn[p] + 1)) ++FColumn[p];
      break;
    case VK_DOWN:
      // A step of 10 can overshoot the resting place; Land then uses the row that LandingPoint
      // found, so the surplus is dropped.
      if (FOffset[p] < kFloor) {
        FOffset[p] += 10;
        ++FScore[p];
      }
      break;
    default: break;
  }
}

void Tcs_MagicBall::Update() {
  for (size_t p = 0; p < 2; ++p) {
    FFalling[p].X = FOrigin.X + FBoardX[p] + kBallSize * FColumn[p];
    FFalling[p].Y = FOrigin.Y + FBoardTop + FOffset[p];
  }
  if (FOpponent) ComputerMove();
  // The clock runs before the garbage that reads FElapsed, the speed before the fall that uses it,
  // and the phases after the fall so that Land tests the new offset. Sound comes after them and
  // plays what they queued.
  TickClock();
  UpdateSpeed();
  AddTimedGarbage();
  Fall();
  RunPhases();
  PlayPendingSound();
  if (FGamePhase == kOver) {
    // Counts updates, not time: the result stays on screen until the count has passed 30.
    if (FEndFrames > 30) {
      if (wb_SceneCtrl) wb_SceneCtrl->EndSmallGame();
    } else {
      ++FEndFrames;
    }
  }
}

void Tcs_MagicBall::TickClock() {
  if (FGamePhase == kRunning) FElapsed = (wb_NowTime - FStartTime) / 1000;
}

void Tcs_MagicBall::UpdateSpeed() {
  const uint32_t t = wb_NowTime - FStartTime;
  // The first minute leaves the speeds alone. Then the fall is nominally 5 per 100 ms (50 a
  // second), after two minutes 10 per 70 ms (about 143) and after three 12 per 50 ms (240); the
  // computer's decision interval shrinks as well.
  if (t <= 60'000) return;
  uint8_t step = 12;
  uint16_t interval = 50, decision = 190;
  if (t <= 120'000) step = 5, interval = 100, decision = 300;
  else if (t <= 180'000) step = 10, interval = 70, decision = 200;
  FFallStep = {step, step};
  FFallInterval = {interval, interval};
  FDecisionInterval = decision;
}

void Tcs_MagicBall::Fall() {
  for (size_t p = 0; p < 2; ++p) {
    if (!TimePassed(FLastFall[p], FFallInterval[p])) continue;
    if (FOffset[p] < kFloor) FOffset[p] += FFallStep[p];
    FLastFall[p] = wb_NowTime;
  }
}

void Tcs_MagicBall::PushFromBelow(int Board, int Columns) {
  auto& board = FBoard[static_cast<size_t>(Board)];
  for (int c = 0; c < Columns; ++c) {
    // Rows are copied from the top down, so a source row is still unchanged when it is read. What
    // stood in row 0 is lost, and the bottom cell takes garbage.
    for (int r = 0; r < kRows - 1; ++r) {
      Tcs_Ball& to = board[static_cast<size_t>(r)][static_cast<size_t>(c)];
      const Tcs_Ball& from = board[static_cast<size_t>(r + 1)][static_cast<size_t>(c)];
      to.Colour = from.Colour, to.Present = from.Present, to.Visible = from.Visible, to.State = from.State;
    }
    PlaceBall(Board, kRows - 1, c, kGarbage);
  }
}

void Tcs_MagicBall::AddTimedGarbage() {
  // FLastGarbage starts at the game's start, so its minute is long over when FElapsed reaches 121
  // and the first row comes at once; later ones follow a minute apart.
  if (FGamePhase != kRunning || FElapsed <= kBallGarbageStart || !TimePassed(FLastGarbage, kBallGarbageInterval)) return;
  PushFromBelow(0, kColumns);
  PushFromBelow(1, kColumns);
  FLastGarbage = wb_NowTime;
}

// There is one slot: a new sound replaces one still waiting, and Count is the number of updates it
// plays in. A landing that clears six balls queues sg19, sg16 and 390903b in turn, and the last
// one remains.
void Tcs_MagicBall::SetPending(const char* Name, uint8_t Count) {
  FPendingSound = Name;
  FPendingCount = Count;
}

void Tcs_MagicBall::PlayPendingSound() {
  if (FPendingCount == 0) return;
  PlaySoundEffect(FPendingSound, true);
  --FPendingCount;
  if (FGamePhase == kOver) FEndSoundPending = false;
}

void Tcs_MagicBall::LandingPoint(int P, int& Row, int32_t& Offset) const {
  const int column = FColumn[static_cast<size_t>(P)];
  // The first filled cell from row 1 down carries the ball: filled row 6 gives row 5 and offset 5
  // * kBallSize. A filled row 1 gives row 0, which ends the game at a later Land unless the ball
  // is cleared.
  for (int j = 1; j < kRows; ++j)
    if (Occupied(P, j, column)) {
      Row = j - 1;
      Offset = kBallSize * (j - 1);
      return;
    }
  Row = kRows - 1;
  Offset = kFloor;
}

void Tcs_MagicBall::Land(int P) {
  const size_t p = static_cast<size_t>(P);
  if (FGamePhase == kOver) {
    FFalling[p].Present = FFalling[p].Visible = false;
    if (FEndSoundPending) SetPending(FResult == 1 ? "sg17" : "800901", 1);
    return;
  }
  // The first column, left to right, whose top cell is filled on either board ends
  // the game.
  for (int k = 0; k < kColumns; ++k) {
    // With column 2 filled on board 1 and column 5 on board 0, column 2 is met first and FResult
    // is 1, a loss for board 1. Result 2 needs the same column filled on both.
    if (Occupied(0, 0, k)) {
      FResult = Occupied(1, 0, k) ? 2 : 0;
      FGamePhase = kOver;
      return;
    }
    if (Occupied(1, 0, k)) {
      FResult = 1;
      FGamePhase = kOver;
      return;
    }
  }
  int row = 0;
  int32_t offset = 0;
  LandingPoint(P, row, offset);
  if (FOffset[p] < offset) return;
  FFalling[p].Present = false;
  PlaceBall(P, row, FColumn[p], FFalling[p].Colour);
  SetPending("sg19", 1);
  bool cleared = false;
  ClearGroup(row, FColumn[p], P, cleared);
  if (cleared) {
    FPhase[p] = 2;
    FClearTime[p] = wb_NowTime;
  } else {
    FPhase[p] = 3;
  }
}

void Tcs_MagicBall::DropColumn(int Board, int Column) {
  auto& board = FBoard[static_cast<size_t>(Board)];
  const size_t c = static_cast<size_t>(Column);
  for (int r = kRows - 1; r >= 1;) {
    if (!board[static_cast<size_t>(r)][c].Vanished) {
      --r;
      continue;
    }
    // Every ball above moves down one cell; the row is tested again.
    for (int k = r; k >= 1; --k) {
      Tcs_Ball& to = board[static_cast<size_t>(k)][c];
      const Tcs_Ball& from = board[static_cast<size_t>(k - 1)][c];
      to.Colour = from.Colour, to.Present = from.Present, to.Visible = from.Visible, to.State = from.State;
      // The mark moves down together with the ball, which is why the row is tested again: with
      // rows 5 and 6 gone, the first shift puts the mark of row 5 into row 6 and a second shift is
      // needed.
      to.Vanished = from.Vanished;
    }
    Tcs_Ball& top = board[0][c];
    top.Present = top.Visible = top.Vanished = false;
    top.State = 2;
  }
  // The loop stops at row 1, so a ball that vanished in row 0 is removed here.
  Tcs_Ball& top = board[0][c];
  top.Present = top.Visible = top.Vanished = false;
  top.State = 2;
}

// Returns the size of the group around the ball at Row and Column, also when it is too small to
// clear. The cell must hold a ball, because the search compares neighbours with its colour without
// testing the cell itself.
int Tcs_MagicBall::ClearGroup(int Row, int Column, int P, bool& Cleared) {
  Cleared = false;
  auto& board = FBoard[static_cast<size_t>(P)];
  const auto cell = [&](int r, int c) -> Tcs_Ball& { return board[static_cast<size_t>(r)][static_cast<size_t>(c)]; };
  // The search: a queue of cells grown over left, right, up (not into row 0) and down.
  std::array<TPoint, kRows * kColumns> queue{};
  int head = 0, tail = 0;
  queue[static_cast<size_t>(tail++)] = TPoint{Column, Row};
  // A cell is marked when it is queued, so it enters at most once and a queue of kRows * kColumns
  // cannot overflow.
  cell(Row, Column).Unsearched = false;
  while (head < tail) {
    const TPoint at = queue[static_cast<size_t>(head++)];
    Tcs_Ball& b = cell(at.Y, at.X);
    if (b.Colour == kGarbage) continue;
    const TPoint next[4] = {{at.X - 1, at.Y}, {at.X + 1, at.Y}, {at.X, at.Y - 1}, {at.X, at.Y + 1}};
    const bool allowed[4] = {at.X > 0, at.X < kColumns - 1, at.Y >= 2, at.Y < kRows - 1};
    for (int i = 0; i < 4; ++i) {
      if (!allowed[i]) continue;
      Tcs_Ball& n = cell(next[i].Y, next[i].X);
      if (!n.Present || !n.Visible || !n.Unsearched || n.Colour != b.Colour) continue;
      n.Unsearched = false;
      // State 3 makes DrawBall alternate its frames, so joined balls blink even while the group
      // has fewer than four.
      n.State = 3;
      b.State = 3;
      queue[static_cast<size_t>(tail++)] = next[i];
    }
  }
  const int size = tail;
  // The marks are restored before either return, because the next search relies on them being set.
  for (int i = 0; i < tail; ++i) cell(queue[static_cast<size_t>(i)].Y, queue[static_cast<size_t>(i)].X).Unsearched = true;
  if (size <= kBallClearAbove) return size;

  SetPending("sg16", 2);
  std::array<bool, kColumns> marked{};
  int& used = FBoomsUsed[static_cast<size_t>(P)];
  // The queue holds cell coordinates, and the explosions read the position and colour of those
  // cells; the columns may therefore drop only after this loop.
  for (int i = 0; i < tail; ++i) {
    const TPoint at = queue[static_cast<size_t>(i)];
    Tcs_Ball& b = cell(at.Y, at.X);
    b.Present = b.Visible = false;
    b.Vanished = true;
    Tcs_BallBoom& boom = FBooms[static_cast<size_t>(P)][static_cast<size_t>(std::min(used, 19))];
    used = std::min(used + 1, 20);
    boom.X = b.X - 58, boom.Y = b.Y - 76;
    boom.InUse = boom.Playing = true;
    boom.Frame = 1;
    boom.AnimTime = wb_NowTime;
    // Maps the colours onto four explosion pictures: 1 and 2 keep their number, 3 gives 4, 4 gives
    // 1, 5 gives 2, 6 gives 3 and 7 gives 4.
    boom.Kind = static_cast<uint8_t>(b.Colour <= 2 ? b.Colour : (b.Colour & 3) + 1);
    marked[static_cast<size_t>(at.X)] = true;
  }
  for (int c = 0; c < kColumns; ++c)
    if (marked[static_cast<size_t>(c)]) DropColumn(P, c);
  Cleared = true;
  if (size > kBallAttackAbove) {
    SetPending("390903b", 2);
    // One garbage ball per cleared ball, filled in from the left: kColumns + 2 balls push up a
    // whole row and then the first two columns once more.
    for (int n = size; n > 0;) {
      const int k = std::min(kColumns, n);
      n -= k;
      PushFromBelow(1 - P, k);
    }
  }
  // A group of six or more scores in step with the smaller groups (150 a ball).
  FScore[static_cast<size_t>(P)] += size == 4 ? 300 : size == 5 ? 500 : 150 * size;
  return size;
}

void Tcs_MagicBall::RunPhases() {
  for (int p = 0; p < 2; ++p) {
    switch (FPhase[static_cast<size_t>(p)]) {
      case 1: Land(p); break;
      case 2:
        if (TimePassed(FClearTime[static_cast<size_t>(p)], kBallClearDelay)) RescanBoard(p);
        break;
      case 3: NextBall(p); break;
      default: break;
    }
  }
}

void Tcs_MagicBall::RescanBoard(int P) {
  const size_t p = static_cast<size_t>(P);
  // Balls that dropped may have formed new groups. The scan stops at the first clear, since the
  // board has changed, and returns to phase 2, so chained clears come at least about 300 ms apart.
  for (int c = 0; c < kColumns; ++c)
    for (int r = 0; r < kRows; ++r) {
      if (!Occupied(P, r, c) || FBoard[p][static_cast<size_t>(r)][static_cast<size_t>(c)].Colour == kGarbage) continue;
      bool cleared = false;
      ClearGroup(r, c, P, cleared);
      if (cleared) {
        FPhase[p] = 2;
        FClearTime[p] = wb_NowTime;
        return;
      }
    }
  FPhase[p] = 3;
}

void Tcs_MagicBall::NextBall(int P) {
  const size_t p = static_cast<size_t>(P);
  FColumn[p] = static_cast<uint8_t>(FRandom() % kColumns);
  FOffset[p] = 0;
  FFalling[p].Colour = FPreview[p].Colour;
  FFalling[p].Present = FFalling[p].Visible = true;
  FPreview[p].Colour = RandomColour();
  FPhase[p] = 1;
}

int32_t Tcs_MagicBall::Lost() const {
  // Seen from board 0: 1 is lost, 0 not lost, -1 still running. When both boards top out the lower
  // score loses, and equal scores count as not lost.
  if (FGamePhase != kOver) return -1;
  switch (FResult) {
    case 0: return 1;
    case 1: return 0;
    default: return FScore[0] < FScore[1] ? 1 : 0;
  }
}

// ---- the computer opponent ----

int Tcs_MagicBall::ChooseTarget(uint8_t C) const {
  const auto& board = FBoard[1];
  const auto present = [&](int r, int c) { return board[static_cast<size_t>(r)][static_cast<size_t>(c)].Present; };
  const auto holds = [&](int r, int c) { return present(r, c) && board[static_cast<size_t>(r)][static_cast<size_t>(c)].Colour == C; };
  // Looks at balls of colour C, columns left to right and bottom row first, and tries in order:
  // the gap between two of them in a row, the free cell to the left, the one to the right, then
  // its own column if nothing covers it. A ball offering none of these is passed over.
  for (int i = 0; i < kColumns; ++i)
    for (int f = kRows - 1; f >= 0; --f) {
      if (!Occupied(1, f, i) || !holds(f, i)) continue;
      if (i >= 2 && Occupied(1, f, i - 2) && holds(f, i - 2) && !present(f, i - 1)) return i - 1;
      if (i <= 5 && holds(f, i + 2) && !present(f, i + 1)) return i + 1;
      if (i >= 1 && !present(f, i - 1)) return i - 1;
      if (i <= 6 && !present(f, i + 1)) return i + 1;
      bool covered = false;
      for (int above = f - 1; above >= 0 && !covered; --above) covered = present(above, i);
      if (!covered) return i;
    }
  // No ball of its colour to build on: the deepest free cell, leftmost first.
  for (int r = kRows - 1; r >= 0; --r)
    for (int c = 0; c < kColumns; ++c) {
      const Tcs_Ball& b = board[static_cast<size_t>(r)][static_cast<size_t>(c)];
      if (!b.Present && !b.Visible) return c;
    }
  return FColumn[1];
}

void Tcs_MagicBall::ComputerMove() {
  if (FGamePhase != kRunning) return;
  // At most one column per decision, so a far target takes several. Once the chosen column is
  // reached the ball is pushed down 9 at a time for one point, much like the down key.
  if (TimePassed(FDecisionTime, FDecisionInterval)) {
    const int target = ChooseTarget(FFalling[1].Colour);
    const int column = FColumn[1];
    if (column < target && MayEnter(1, column + 1)) ++FColumn[1];
    else if (column > target && MayEnter(1, column - 1)) --FColumn[1];
    FDecisionTime = wb_NowTime;
    FChosen = static_cast<uint8_t>(target);
  }
  if (TimePassed(FSpeedUpTime, FSpeedUpInterval) && FChosen == FColumn[1]) {
    FOffset[1] += 9;
    ++FScore[1];
    FSpeedUpTime = wb_NowTime;
  }
}

// ---- drawing ----

void Tcs_MagicBall::DrawBall(Twb_PlainPic& T, Tcs_Ball& B) {
  if (!B.Visible) return;
  const Twb_Mem8bit& pic = FBallPics[std::min<size_t>(B.Colour, FBallPics.size() - 1)];
  const int32_t h = pic.Height / 2;
  // A picture holds two frames, one above the other: State 1 shows the upper half, State 3
  // switches between both and other states show the lower.
  int frame = B.State == 1 ? 1 : 2;
  if (B.State == 3) {
    if (TimePassed(B.AnimTime, B.AnimInterval)) {
      B.Frame = B.Frame == 1 ? 2 : 1;
      B.AnimTime = wb_NowTime;
    }
    frame = B.Frame;
  }
  T.DrawRect(B.X, B.Y, pic, TRect{0, (frame - 1) * h, pic.Width, frame * h}, 1);
}

void Tcs_MagicBall::DrawBalls(Twb_PlainPic& T) {
  for (int r = 0; r < kRows; ++r)
    for (int c = 0; c < kColumns; ++c)
      for (auto& board : FBoard) {
        Tcs_Ball& b = board[static_cast<size_t>(r)][static_cast<size_t>(c)];
        if (b.Present) DrawBall(T, b);
      }
  for (Tcs_Ball* b : {&FFalling[0], &FFalling[1], &FPreview[0], &FPreview[1]})
    if (b->Present) DrawBall(T, *b);
}

void Tcs_MagicBall::DrawBooms(Twb_PlainPic& T) {
  for (size_t p = 0; p < 2; ++p)
    for (int i = 0; i < FBoomsUsed[p]; ++i) {
      Tcs_BallBoom& boom = FBooms[p][static_cast<size_t>(i)];
      if (!boom.InUse || !boom.Playing) continue;
      const Twb_Mem8bit& pic = FBoomPics[static_cast<size_t>(std::clamp<int>(boom.Kind, 1, 4) - 1)];
      const int32_t h = pic.Height / 6;
      T.DrawRectAdditive(boom.X, boom.Y, pic, TRect{0, (boom.Frame - 1) * h, pic.Width, boom.Frame * h}, 1);
      // The frame is drawn before it advances, so frame 6 is still seen before Playing goes false.
      if (TimePassed(boom.AnimTime, boom.Interval)) {
        boom.AnimTime = wb_NowTime;
        if (++boom.Frame > 6) {
          boom.Frame = 1;
          boom.Playing = false;
        }
      }
    }
}

void Tcs_MagicBall::DrawTexts(Twb_PlainPic& T) {
  TickClock();
  const std::string seconds = BallDigits(static_cast<int32_t>(FElapsed));
  const int digits = static_cast<int>(seconds.size());
  ozmgame::DrawLargeText(T, FOrigin.X + 275 + (101 - 14 * digits) / 2, FOrigin.Y + 443, seconds, kBallYellow, 14,
                         14 * digits);
  for (size_t p = 0; p < 2; ++p) {
    const std::string score = BallDigits(FScore[p]);
    const int n = static_cast<int>(score.size());
    // Each digit short of ten moves the start right by 12: a four-digit score of board 0 starts at
    // 115 + 72 = 187.
    ozmgame::DrawLargeText(T, FOrigin.X + (p == 0 ? 115 : 416) + 12 * (10 - n), FOrigin.Y + 450, score, kBallCyan, 14,
                           14 * n);
  }
  if (wb_Chinese)
    wb_Chinese->DrawTextToPic(FOrigin.X + 100, FOrigin.Y, 1, T, "请使用键盘的左右键控制球的方向，向下键加速球的落下速度", 12,
                              648, 0, kBallYellow, 0);
  if (FGamePhase != kOver) return;
  if (FResult == 0) {
    ozmgame::DrawLargeText(T, FOrigin.X + 263, FOrigin.Y + 120, "You Lose!", kBallRed, 14, 126);
    return;
  }
  const char* text = "You Win!";
  if (FResult == 2) text = FScore[1] < FScore[0] ? "You Win!" : FScore[1] > FScore[0] ? "You Lose!" : "不分胜负";
  ozmgame::DrawLargeText(T, FOrigin.X + 270, FOrigin.Y + 113, text, kBallYellow, 14, 112);
}

void Tcs_MagicBall::Paint(Twb_PlainPic& T) {
  // Back to front: explosions are blended additively onto the balls, so these have to be there
  // first, and the texts go over everything.
  T.Draw(FOrigin.X, FOrigin.Y, FBackground, 0);
  DrawBalls(T);
  DrawBooms(T);
  DrawTexts(T);
}
