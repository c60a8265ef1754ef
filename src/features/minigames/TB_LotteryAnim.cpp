/*
 * Plays a draw of seven numbers as a chain of animation callbacks and keeps a second window with
 * the player's picks beside it. Recreate makes both windows, SetResult stores the draw and Start
 * sets off the first ball; the result has to be there before that ball reaches the tray. From then
 * on shake, roll, rest and the next shake trigger one another, with the ball's Tag as the index of
 * the number being drawn. FNumbers holds the whole draw from the start, while FRevealed gains one
 * entry per ball and is what Paint shows.
 */
#include "features/minigames/TB_LotteryAnim.h"

#include <string>
#include <vector>

#include "engine/util/FrameClock.h"
#include "hud/NoteForm.h"
#include "ui/MenuHandler.h"
#include "ui/WidgetPaint.h"
#include "ui/kits/TB_Animation.h"
#include "ui/kits/TB_ListBox.h"
#include "world/FightState.h"
#include "world/session/GameSession.h"
#include "features/minigames/MinigamesState.h"

using namespace number_lottery;

namespace {

constexpr int32_t kLotteryChannel = 12;
constexpr int32_t kNumberCell = 25, kNumberHeight = 24;
// The machine shakes a ball loose, then rolls while the ball runs down the chute.
const std::vector<uint16_t> kShakeFrames = {3, 4, 5, 3, 4, 5, 6, 7, 8, 9, 0, 0, 0, 0, 0};
const std::vector<uint16_t> kRollFrames = {3, 4, 5, 6, 7, 8, 9};
// The ball is placed here and then follows kChute, so waypoint 0 is reached after a drop from y
// -30 to y 1.
constexpr TPoint kChuteTop{49, -30};
const std::vector<TPoint> kChute = {{49, 1}, {22, 3}, {20, 31}, {143, 54}, {142, 83}, {80, 95}, {8, 97}};
// Index of the last point in kChute. A changed path needs this value and the cases in
// OnBallWaypoint changed with it.
constexpr int32_t kTrayWaypoint = 6;
constexpr uint16_t kMachineFrames = 10, kBallFrames = 8;
constexpr uint32_t kBallFrameMs = 40;

void ChatLine(const std::string& Text) {
  // Without a note form the line is dropped.
  if (wb_NoteForm) wb_NoteForm->AddChatLine(Text, kLotteryChannel, true, -1);
}

}  // namespace

void WriteLotteryDrawLines(uint16_t Issue, const TDraw& Numbers) {
  ChatLine("乐透讯息:第" + std::to_string(Issue) + "期乐透彩开奖结果");
  ChatLine(DrawChatLine(Numbers));
}

// ---- The panel ----

TB_DataForm::TB_DataForm() {
  SetBounds(520, 120, 200, 200);
  Picture = -1;
  FList = new TB_ListBox(this);
  FList->SetPosition(0, 0);
  Visible = false;
}

TB_DataForm::~TB_DataForm() {
  ForgetSessionSlot(&TMinigamesState::wb_DataForm, this);
}

void TB_DataForm::ShowPicks(uint8_t Kind, std::string_view Data, uint16_t Count) {
  TLines lines;
  ListPicks(Kind, Data, Count, nullptr, lines);
  // Lines are appended, so calls for several kinds build up one list.
  for (const std::string& line : lines) FList->AddItem(line);
}

void TB_DataForm::Hide() {
  if (!wb_MenuHandler) return SetVisible(false);
  // The panel never takes the screen: a hold is let go only when it is its own.
  if (wb_MenuHandler->ModalOwner == this) wb_MenuHandler->SetModal(0, this);
  wb_MenuHandler->HideLater(this);
}

void TB_DataForm::Close() {
  DismissSessionWindow(this, &TMinigamesState::wb_DataForm);
}

// ---- The show ----

TB_LotteryAnim::TB_LotteryAnim() {
  IWidgetPaint& p = WidgetPaint();
  SetBounds(320, 170, 199, 172);
  Picture = p.PictureNo("lote10");
  FMachinePicture = p.PictureNo("lote07");
  FRestPicture = p.PictureNo("lote08");
  FBallPicture = p.PictureNo("lote09");
  FNumberPicture = p.PictureNo("lote_k1");
  FMachine = new TB_Animation(this);
  FMachine->Width = 84;
  FMachine->Height = 63;
  // The shake and roll sequences index these ten frames, so their entries must stay within 0 to 9.
  // The fifteen shake entries at 150 ms each last 2250 ms.
  FMachine->Setup(1, kMachineFrames, {FMachinePicture}, kShakeStepMs);
  FMachine->Loop = false;
  FMachine->OnSequenceEnd = [this](int32_t) { OnShakeDone(); };
  FBall = new TB_Animation(this);
  FBall->Width = FBall->Height = 35;
  FBall->Setup(1, kBallFrames, {FBallPicture}, kBallFrameMs);
  FBall->Loop = true;
  // Tag is the index into FNumbers of the ball on its way, 0 to 6; OnBallShown moves it on.
  FBall->Tag = 0;
  FBall->SetSpeed(kBallSpeed);
  FBall->OnWaypoint = [this](int32_t tag, int32_t waypoint) { OnBallWaypoint(tag, waypoint); };
  FBall->Visible = false;
  Visible = false;
}

TB_LotteryAnim::~TB_LotteryAnim() {
  ForgetSessionSlot(&TMinigamesState::wb_LotteryAnim, this);
}

TB_LotteryAnim* TB_LotteryAnim::Recreate() {
  if (!wb_GameSession) return nullptr;
  // Closing a show closes its panel too, so the next line matters for a panel left without a show.
  if (SessionSlot(&TMinigamesState::wb_LotteryAnim)) SessionSlot(&TMinigamesState::wb_LotteryAnim)->Close();
  if (SessionSlot(&TMinigamesState::wb_DataForm)) SessionSlot(&TMinigamesState::wb_DataForm)->Close();
  TB_LotteryAnim& show = wb_GameSession->Open(&TMinigamesState::wb_LotteryAnim);
  wb_GameSession->Open(&TMinigamesState::wb_DataForm);
  return &show;
}

void TB_LotteryAnim::Start() {
  if (wb_MenuHandler) {
    wb_MenuHandler->CancelHide(this);
    wb_MenuHandler->ShowForm(this, true);
  } else {
    SetVisible(true);
  }
  ShakeMachine();
  if (SessionSlot(&TMinigamesState::wb_DataForm)) SessionSlot(&TMinigamesState::wb_DataForm)->SetVisible(true);
}

void TB_LotteryAnim::SetResult(uint16_t Issue, const TDraw& Numbers) {
  FIssue = Issue;
  FNumbers = Numbers;
}

void TB_LotteryAnim::Hide() {
  if (wb_MenuHandler) {
    if (wb_MenuHandler->ModalOwner == this) wb_MenuHandler->SetModal(0, this);
    wb_MenuHandler->HideLater(this);
  } else {
    SetVisible(false);
  }
  if (SessionSlot(&TMinigamesState::wb_DataForm)) SessionSlot(&TMinigamesState::wb_DataForm)->Hide();
}

void TB_LotteryAnim::Close() {
  // The panel goes first, because dismissing the show frees this object.
  if (SessionSlot(&TMinigamesState::wb_DataForm)) SessionSlot(&TMinigamesState::wb_DataForm)->Close();
  DismissSessionWindow(this, &TMinigamesState::wb_LotteryAnim);
}

void TB_LotteryAnim::WriteResultLines() const { WriteLotteryDrawLines(FIssue, FNumbers); }

// Undoes what the tray did to the ball: its size, the single play and the end handler. With that
// handler still set, the end of a later frame sequence could count as another ball shown.
void TB_LotteryAnim::ShakeMachine() {
  FBall->Visible = false;
  FBall->Width = FBall->Height = 35;
  FBall->StopFrames();
  FBall->StopMove();
  FBall->Loop = true;
  FBall->OnSequenceEnd = nullptr;
  FMachine->SetSequence(kShakeFrames);
  FMachine->Loop = false;
  FMachine->Backward = 0;
  // Set again for each ball because OnShakeDone removes it.
  FMachine->OnSequenceEnd = [this](int32_t) { OnShakeDone(); };
  FMachine->RestartFrames();
}

void TB_LotteryAnim::OnShakeDone() {
  // Brings back the eight rolling frames, since the previous ball ended with the one-frame rest
  // picture.
  FBall->Setup(1, kBallFrames, {FBallPicture}, kBallFrameMs);
  FBall->Backward = 0;
  FBall->SetX(kChuteTop.X);
  FBall->SetY(kChuteTop.Y);
  FBall->SetPath(kChute);
  FBall->StartMove();
  FBall->FramePosition = 0;
  FBall->Visible = true;
  FMachine->SetSequence(kRollFrames);
  FMachine->Loop = true;
  // The machine now loops as a backdrop; the handler is removed so that the rolling sequence
  // cannot release the ball a second time.
  FMachine->OnSequenceEnd = nullptr;
  FMachine->RestartFrames();
}

void TB_LotteryAnim::OnBallWaypoint(int32_t Tag, int32_t Waypoint) {
  switch (Waypoint) {
    // The ball spins the way it rolls. After waypoint 0 x falls from 49 to 20 and after 4 from 142
    // to 8, so the frames run backward; after 2 x rises from 20 to 143 and they run forward. The
    // odd waypoints keep the direction.
    case 0:
    case 4:
      FBall->Backward = 1;
      FBall->StartFrames();
      break;
    case 2:
      FBall->Backward = 0;
      FBall->StartFrames();
      break;
    case kTrayWaypoint: {
      // The ball comes to rest in the tray and shows its number.
      FBall->StopMove();
      FBall->Width = 37;
      FBall->Height = 24;
      // A single frame lasting kRestMs with looping off serves as the rest timer: its sequence end
      // calls OnBallShown after 1000 ms.
      FBall->Setup(1, 1, {FRestPicture}, kRestMs);
      FBall->Backward = 0;
      FBall->Loop = false;
      FBall->OnSequenceEnd = [this](int32_t) { OnBallShown(); };
      FBall->StartFrames();
      // Copying the number only now keeps it out of Paint until its ball has landed.
      if (Tag >= 0 && static_cast<size_t>(Tag) < FRevealed.size())
        FRevealed[static_cast<size_t>(Tag)] = FNumbers[static_cast<size_t>(Tag)];
      break;
    }
    default: break;
  }
}

void TB_LotteryAnim::OnBallShown() {
  FBall->Visible = false;
  // Tags 0 to 5 have a successor: after tag 5 the seventh ball is shaken out as tag 6, and after
  // tag 6 the hold time starts.
  if (FBall->Tag <= 5) {
    ++FBall->Tag;
    ShakeMachine();
    return;
  }
  FEndTime = wb_NowTime;
  FFinished = true;
}

void TB_LotteryAnim::Paint() {
  IWidgetPaint& p = WidgetPaint();
  p.DrawPicture(Picture, Left, Top, true);
  const auto number = [&](uint8_t n, int32_t x) {
    // The numbers lie side by side in one picture, 25 pixels each, so 7 is cut from x 175 to 200.
    // A 0 marks a ball that is not out yet and draws nothing.
    if (n != 0) p.DrawPictureRect(FNumberPicture, x, Top + kNumbersY, TRect{kNumberCell * n, 0, kNumberCell * n + kNumberCell, kNumberHeight}, true);
  };
  // The first six stand at x 10, 35 and so on to 135; the special number has index 6 and its own
  // place at 165.
  for (size_t i = 0; i < 6; ++i) number(FRevealed[i], Left + kNumberCell * static_cast<int32_t>(i) + 10);
  number(FRevealed[6], Left + kSpecialX);
}

void TB_LotteryAnim::Draw(Twb_MenuHandler& handler) {
  if (!Visible) return;
  Twb_Form::Draw(handler);
  // Hide may take effect later, so further frames can still come; the flag keeps them from writing
  // the lines again.
  if (FLinesWritten) return;
  // A battle takes the screen: the draw goes into the chat instead.
  if (wb_FightState || (FFinished && TimePassed(FEndTime, kHoldMs))) {
    FLinesWritten = true;
    WriteResultLines();
    Hide();
  }
}

void TB_LotteryAnim::MouseDown(TShiftState, int, int) {
  // The lines come first because Close frees the form that holds the issue and the numbers.
  WriteResultLines();
  Close();
}
