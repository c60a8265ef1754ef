/*
 * Draws and drives small game controls that their owner calls by hand each frame. Buttons,
 * blinking labels and the clock keep a start time and compare it with wb_NowTime, so nothing moves
 * on unless Draw or Tick is called. Drawing also marks a button or message box under the mouse as
 * the handler's hover, for a later Press to act on. Answers leave through std::function members
 * that may free or refill the very control calling them, so each is called from a local copy, as
 * the last step of its method.
 */
#include "features/minigames/TB_SGame.h"

#include <utility>

#include "engine/MrgFile.h"
#include "engine/pictures/Mem8bit.h"
#include "engine/util/FrameClock.h"
#include "engine/util/StrUtils.h"
#include "ui/MenuHandler.h"
#include "ui/WidgetPaint.h"
#include "ui/kits/ScreenPicDraw.h"
#include "ui/kits/Tol_Helpers.h"

namespace {

bool MouseIn(const Twb_MenuHandler& h, int32_t x, int32_t y, int32_t w, int32_t hh) {
  return h.MouseX >= x && h.MouseX < x + w && h.MouseY >= y && h.MouseY < y + hh;
}

}  // namespace

TSGameBounds MakeBounds(int32_t A, int32_t B, int32_t C, int32_t D) { return TSGameBounds{A, B, C, D}; }

// ---- TB_SGameBtn ----

TB_SGameBtn::TB_SGameBtn(Twb_MrgFile* Archive, const std::string& Name) {
  if (Archive)
    Pic = LoadArchivePicture(*Archive, Name);
  else
    PicNo = WidgetPaint().PictureNo(Name);
}

// The window stack may still hold the button as its hovered object.
TB_SGameBtn::~TB_SGameBtn() {
  if (wb_MenuHandler) wb_MenuHandler->ForgetObject(this);
}

void TB_SGameBtn::Press() {
  if (!Enabled) return;
  if (Kind == 0) {
    // The copy keeps the callable alive while it runs, even if the click frees this button or sets
    // another OnClick.
    if (const std::function<void()> click = OnClick) click();
    return;
  }
  if (Kind == 1 || Kind == 2) {
    // The pressed picture's place in the strip equals Kind: cell 1 for a push button, cell 2 for a
    // hover button. The click itself waits for Update.
    Frame = Kind;
    Pressing = true;
    PressTime = wb_NowTime;
  }
}

void TB_SGameBtn::Draw(Twb_MenuHandler& Handler) {
  if (!Shown) return;
  // This must be known before Update, which picks the resting frame of a hover button from it.
  UnderMouse = MouseIn(Handler, X, Y, Width, Height);
  if (UnderMouse) Handler.Hover = this;
  Update();
}

void TB_SGameBtn::Update() {
  bool click = false;
  // Pressed at 1000, the button answers on the first draw after 1250; a draw at exactly 1250 still
  // shows it pressed.
  if (Pressing && wb_NowTime - PressTime > kPressTime) {
    Pressing = false;
    click = Kind == 1 || Kind == 2;
  }
  if (!Pressing) {
    Frame = 0;
    if (Kind == 2 && Enabled && !UnderMouse) Frame = 1;
  }
  Paint();
  // Last: the game may free the button in its answer.
  if (click)
    if (const std::function<void()> f = OnClick) f();
}

void TB_SGameBtn::Paint() const {
  // Frames lie side by side, so frame 2 of a button 48 wide is cut from 96 to 144.
  const TRect src{Width * Frame, 0, Width * (Frame + 1), Height};
  if (Pic)
    ScreenDrawRect(*Pic, X, Y, src);
  else
    ScreenDrawPictureRect(PicNo, X, Y, src);
}

// ---- TB_SGameImage ----

TB_SGameImage::TB_SGameImage(Twb_MrgFile* Archive, const std::string& Name) {
  if (Archive && !Name.empty()) Pic = LoadArchivePicture(*Archive, Name);
}

TB_SGameImage::~TB_SGameImage() = default;

void TB_SGameImage::Draw() const {
  if (Shown && Pic) ScreenDrawRect(*Pic, X, Y, TRect{0, 0, Width, Height});
}

// ---- TB_SGameLabel ----

void TB_SGameLabel::SetShown(bool Flag) {
  Shown = Flag;
  BlinkTime = wb_NowTime;
}

void TB_SGameLabel::SetBlinking(bool Flag) {
  Blinking = Flag;
  BlinkTime = wb_NowTime;
}

void TB_SGameLabel::Draw() {
  const uint32_t now = wb_NowTime;
  // Testing now against BlinkTime first keeps the unsigned difference from wrapping to a huge
  // value.
  if (Blinking && now >= BlinkTime && now - BlinkTime > (PhaseVisible ? OnTime : OffTime)) {
    PhaseVisible = !PhaseVisible;
    BlinkTime = now;
  }
  // Style 1: the wide cells of 9 pixels.
  if (Shown && PhaseVisible) ScreenDrawText(X, Y, Text, Height, Width, BackColor, TextColor, 1);
}

// ---- TB_SGameMsgForm ----

TB_SGameMsgForm::TB_SGameMsgForm()
    : YesButton(std::make_unique<TB_SGameBtn>(nullptr, "Yes001")),
      NoButton(std::make_unique<TB_SGameBtn>(nullptr, "Yes002")) {
  PicNo = WidgetPaint().PictureNo("add004");
  for (TB_SGameBtn* b : {YesButton.get(), NoButton.get()}) {
    b->Kind = 1;
    b->SetBounds(0, 0, 48, 20);
  }
  YesButton->OnClick = [this] { YesPressed(); };
  NoButton->OnClick = [this] { NoPressed(); };
}

TB_SGameMsgForm::~TB_SGameMsgForm() { *FAlive = false; }

void TB_SGameMsgForm::Show(const std::string& Text, uint8_t mode, std::function<void(uint8_t, int32_t)> onResult,
                           int32_t tag) {
  Shown = true;
  Mode = mode;
  OnResult = std::move(onResult);
  Tag = tag;
  YesButton->Shown = mode == 1 || mode == 2;
  NoButton->Shown = mode == 1;
  if (mode == 1) {
    YesButton->SetBounds(Left + 30, Top + 100, 48, 20);
    NoButton->SetBounds(Left + 113, Top + 100, 48, 20);
  } else if (mode == 2) {
    YesButton->SetBounds(Left + 74, Top + 100, 48, 20);
  }
  std::string wrapped = Text;
  WrapText(wrapped, kWrapColumns);
  Lines.clear();
  size_t from = 0;
  // Each carriage return ends a line, and what follows the last one is a line too, even if empty.
  // Ten characters are 80 wide and start at (196 - 80) / 2 = 58.
  for (;;) {
    const size_t cr = wrapped.find('\r', from);
    TLine line;
    line.Text = wrapped.substr(from, cr == std::string::npos ? std::string::npos : cr - from);
    line.Width = 8 * static_cast<int32_t>(line.Text.size());
    line.X = (kWidth - line.Width) / 2;
    line.Y = 20 + 20 * static_cast<int32_t>(Lines.size());
    line.Height = 20;
    Lines.push_back(std::move(line));
    if (cr == std::string::npos) break;
    from = cr + 1;
  }
}

void TB_SGameMsgForm::Answer(uint8_t Result) {
  // Hidden before the callback runs, so that an answer which shows the next message is not undone.
  Shown = false;
  if (const auto f = OnResult) f(Result, Tag);
}

void TB_SGameMsgForm::YesPressed() { Answer(1); }
void TB_SGameMsgForm::NoPressed() { Answer(0); }

void TB_SGameMsgForm::Press() {
  if (Mode == 0) Answer(1);
}

void TB_SGameMsgForm::Draw(Twb_MenuHandler& Handler) {
  if (!Shown) return;
  if (MouseIn(Handler, Left, Top, kWidth, kHeight)) Handler.Hover = this;
  ScreenDrawPicture(PicNo, Left, Top);
  for (const TLine& l : Lines) ScreenDrawText(Left + l.X, Top + l.Y, l.Text, l.Height, l.Width, 0, 0x0841, 0);
  // This second owner keeps the flag readable after the box and its own pointer are gone.
  const std::shared_ptr<bool> alive = FAlive;
  YesButton->Draw(Handler);
  if (*alive) NoButton->Draw(Handler);
}

// ---- TB_Timer ----

void TB_Timer::Split() {
  // 9000 hundredths split into 0 hours, 1 minute, 30 seconds and 0 hundredths.
  Hours = static_cast<uint8_t>(Remaining / 360000);
  Minutes = static_cast<uint8_t>(Remaining / 6000 % 60);
  Seconds = static_cast<uint8_t>(Remaining / 100 % 60);
  Hundredths = static_cast<uint8_t>(Remaining % 100);
}

void TB_Timer::SetTime(uint8_t H, uint8_t M, uint8_t S, uint8_t Hs) {
  Hours = H;
  Minutes = M;
  Seconds = S;
  Hundredths = Hs;
  Remaining = ((H * 60u + M) * 60u + S) * 100u + Hs;
  ResetValue = Remaining;
}

void TB_Timer::SetRemaining(uint32_t N) {
  Remaining = N;
  Split();
}

void TB_Timer::SetReset(uint32_t N) {
  Remaining = N;
  ResetValue = N;
}

void TB_Timer::SetRunning(bool Flag) {
  Running = Flag;
  // Counting starts from now, so the time spent stopped is not taken off.
  if (Flag) LastTick = wb_NowTime;
}

void TB_Timer::Tick() {
  const uint32_t now = wb_NowTime;
  if (!Running || now < LastTick) return;
  // The parts are the truth: the games may set them between ticks.
  Remaining = ((Hours * 60u + Minutes) * 60u + Seconds) * 100u + Hundredths;
  const uint32_t elapsed = (now - LastTick) / 10;
  LastTick = now;
  bool expired = false;
  // Landing exactly on zero does not expire yet; a later tick with at least one more hundredth
  // does. The clock then reloads ResetValue and keeps running.
  if (elapsed > Remaining) {
    Remaining = ResetValue;
    expired = true;
  } else {
    Remaining -= elapsed;
  }
  Split();
  if (expired)
    if (const auto f = OnExpire) f(Tag);
}
