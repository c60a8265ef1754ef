/*
 * Shared widgets and helpers for the table minigames: message and score forms, picture buttons, a
 * digit countdown, the emote picker with its speech bubbles, and the seats with their portraits
 * and tips. Drawing also drives the input here: a button's Draw works out its hover from the menu
 * handler's mouse place, and its Paint delivers a click some time after MouseDown recorded it.
 * Countdowns move on in Update against wb_NowTime and call their OnEnd at zero. Seat functions
 * work on a list in screen order; ids must be seated before names are looked up, and hover flags
 * refreshed before tips are drawn.
 */
#include "features/minigames/Tol_Kit.h"

#include <algorithm>

#include "engine/MrgFile.h"
#include "engine/pictures/Mem8bit.h"
#include "engine/util/FrameClock.h"
#include "engine/util/GameNotice.h"
#include "features/minigames/CasinoRules.h"
#include "text/ChineseType.h"
#include "ui/MenuHandler.h"
#include "ui/WidgetPaint.h"
#include "ui/kits/ScreenPicDraw.h"
#include "ui/kits/Tol_Helpers.h"
#include "world/Player.h"
#include "world/PlayerManager.h"
#include "world/Role.h"

namespace {

constexpr uint16_t kTolTipBack = 0xFFE0, kTolTipInk = 0x0841;
constexpr int kTolTipLineHeight = 19, kTolScreenW = 800, kTolScreenH = 600;

// The right and bottom edges are exclusive, so widgets that touch never both count as under the
// mouse.
bool TolMouseIn(const Twb_MenuHandler& h, int32_t x, int32_t y, int32_t w, int32_t hh) {
  return h.MouseX >= x && h.MouseX < x + w && h.MouseY >= y && h.MouseY < y + hh;
}

bool TolButtonHit(const TB_SGameBtn* b, int32_t x, int32_t y) {
  return b && b->Shown && x >= b->X && x < b->X + b->Width && y >= b->Y && y < b->Y + b->Height;
}

// Indexed by emote tag minus one, so the order must follow the picker's tags 1..8.
const char* const kTolEmoteNames[8] = {"好冷",         "动作好慢",     "神啊！救救我",   "哈哈  舍我其谁",
                                    "牌是你养的喔", "拿去买药",     "山水有相逢啦", "骗吃骗吃"};

}  // namespace

// ---- TTol_MsgForm ----

TTol_MsgForm::TTol_MsgForm() = default;
TTol_MsgForm::~TTol_MsgForm() = default;

// Height comes before width in the arguments: 270, 370 makes a form 370 wide and 270 high.
void TTol_MsgForm::SetBounds(uint16_t L, uint16_t T, uint16_t H, uint16_t W) {
  Left = L;
  Top = T;
  Height = H;
  Width = W;
}

void TTol_MsgForm::Paint() {
  if (Picture) ScreenDrawRect(*Picture, Left, Top, TRect{0, 0, Picture->Width, Picture->Height});
}

void TTol_MsgForm::Draw(Twb_MenuHandler& Handler) {
  if (!Visible) return;
  Paint();
  // A button's answer may hide or free the box: each is asked only while it stands.
  if (Button1) Button1->Draw(Handler);
  if (Visible && Button2) Button2->Draw(Handler);
}

bool TTol_MsgForm::MouseDown(int32_t X, int32_t Y) {
  if (!Visible) return false;
  // Button1 is tried first and the loop ends at the first hit, so one mouse press reaches at most
  // one button even if they overlap.
  for (TB_SGameBtn* b : {Button1.get(), Button2.get()})
    if (TolButtonHit(b, X, Y)) {
      b->Press();
      return true;
    }
  return false;
}

// Lines and Texts grow together, so the same index gives both halves of a row. The row number is
// taken before the push: with two rows present, a Kind 1 line lands at Top + 26 * 2 + 31 = Top +
// 83. Other kinds than 1 and 2 get no place here.
void TTol_MsgForm::AddLine(const std::string& Text, const std::string& Text2, int Kind) {
  const auto n = static_cast<int32_t>(Lines.size());
  TTol_StrList line;
  line.Text = Text;
  if (Kind == 1 || Kind == 2) {
    line.X = Left + 75;
    line.Y = Kind == 1 ? Top + 26 * n + 31 : 25 * n + 30;
    // The width counts bytes, not characters: 8 pixels for each byte and 8 spare, so 4 bytes give
    // 40.
    line.Width = 8 * static_cast<int32_t>(Text.size()) + 8;
    line.Height = 22;
  }
  Lines.push_back(std::move(line));
  TTol_StrList second;
  second.Text = Text2;
  Texts.push_back(std::move(second));
}

void TTol_MsgForm::ClearLines() {
  Lines.clear();
  Texts.clear();
}

TTol_TableScoreForm::TTol_TableScoreForm(int32_t OriginX, int32_t OriginY) {
  // The bounds must be set before the countdown is placed, as its position is worked out from Left
  // and Top.
  SetBounds(static_cast<uint16_t>(OriginX + 82), static_cast<uint16_t>(OriginY + 108), 270, 370);
  Countdown = std::make_unique<TTol_Num>(0);
  // Left + 185 is the middle of the 370 wide form; the countdown draws its digits centred on its
  // X.
  Countdown->SetBounds(static_cast<uint16_t>(Left + 185), static_cast<uint16_t>(Top + 135), 55, 55);
}

TTol_TableScoreForm::~TTol_TableScoreForm() = default;

void TTol_TableScoreForm::CreateButtons(std::function<void()> Again, std::function<void()> Over) {
  Twb_MrgFile archive(kTolArchive);
  Button1 = std::make_unique<TB_SGameBtn>(&archive, "Btn_Again");
  Button2 = std::make_unique<TB_SGameBtn>(&archive, "Btn_Over");
  Button1->SetBounds(static_cast<uint16_t>(Left + 100), static_cast<uint16_t>(Top + 225), 70, 34);
  Button2->SetBounds(static_cast<uint16_t>(Left + 200), static_cast<uint16_t>(Top + 225), 70, 34);
  Button1->Kind = Button2->Kind = 2;
  Button1->OnClick = std::move(Again);
  // Over is copied here and moved only on the next line, so pressing the second button and letting
  // the time run out give the same answer. Swapping the two lines would leave the button with a
  // moved-from function.
  Button2->OnClick = Over;
  Countdown->OnEnd = std::move(Over);
}

void TTol_TableScoreForm::Update() {
  // A hidden form's countdown does not advance or fire OnEnd. It counts in mode 0, so the time
  // spent hidden is taken off at the first update after the form shows again, unless it was
  // restarted.
  if (Visible) Countdown->Update();
}

void TTol_TableScoreForm::Draw(Twb_MenuHandler& Handler) {
  if (!Visible) return;
  TTol_MsgForm::Draw(Handler);
  // Visible is asked again because a button's answer during the base Draw may have hidden the
  // form.
  if (Visible) Countdown->Draw();
}

std::unique_ptr<TTol_MsgForm> MakeTolLeaveBox(std::function<void()> Yes, std::function<void()> No) {
  auto box = std::make_unique<TTol_MsgForm>();
  Twb_MrgFile archive(kTolArchive);
  box->Picture = LoadArchivePicture(archive, "F_Confirm");
  // The box and its buttons stand at absolute screen places; 265 is the table's left origin.
  box->SetBounds(265 + 174, 198, 90, 186);
  box->Button1 = std::make_unique<TB_SGameBtn>(&archive, "Btn_LYes");
  box->Button2 = std::make_unique<TB_SGameBtn>(&archive, "Btn_LNO");
  box->Button1->SetBounds(265 + 189, 230, 70, 34);
  box->Button2->SetBounds(265 + 275, 230, 70, 34);
  box->Button1->Kind = box->Button2->Kind = 2;
  box->Button1->OnClick = std::move(Yes);
  box->Button2->OnClick = std::move(No);
  return box;
}

// ---- TTol_GameBtn ----

TTol_GameBtn::TTol_GameBtn(Twb_MrgFile* Archive, bool WithFrames, const TRect& Rect, const std::string& Name) {
  // With an archive the button owns its picture; without one it keeps only a number into the
  // shared interface pictures, and Paint chooses the drawing call by whether Picture is set.
  if (Archive)
    Picture = LoadArchivePicture(*Archive, Name);
  else
    PicNo = WidgetPaint().PictureNo(Name);
  if (WithFrames) {
    const int32_t w = Rect.Right - Rect.Left;
    Frames[0] = Rect;
    // The second frame lies directly right of the first in the same picture: {0, 20, 20, 40} is
    // followed by {20, 20, 40, 40}.
    Frames[1] = TRect{Rect.Left + w, Rect.Top, Rect.Right + w, Rect.Bottom};
  }
}

TTol_GameBtn::~TTol_GameBtn() {
  // Draw leaves a pointer to this button in the handler's Hover, which must not outlive the
  // button.
  if (wb_MenuHandler) wb_MenuHandler->ForgetObject(this);
}

void TTol_GameBtn::SetBounds(uint16_t x, uint16_t y, uint16_t H, uint16_t W) {
  X = x;
  Y = y;
  Height = H;
  Width = W;
}

void TTol_GameBtn::MouseDown() {
  if (!Enabled) return;
  // Kind 0 answers at once. Other kinds only note the press, and Paint calls OnClick once
  // kPressTime has passed, so that the pressed frame is seen.
  if (Kind == 0) {
    // The function is copied before the call, so it stays alive even if the answer replaces
    // OnClick or frees the button.
    if (const auto click = OnClick) click(Tag);
    return;
  }
  Frame = 1;
  Pressed = 1;
  PressTime = wb_NowTime;
}

void TTol_GameBtn::Draw(Twb_MenuHandler& Handler) {
  // An inactive button does not reach Paint, so a press still pending waits until the button is
  // active and drawn again.
  if (!Active) return;
  Hover = TolMouseIn(Handler, X, Y, Width, Height) ? 1 : 0;
  if (Hover) Handler.Hover = this;
  Paint(Handler);
}

void TTol_GameBtn::Paint(Twb_MenuHandler& Handler) {
  bool click = false;
  if (Pressed && wb_NowTime - PressTime > kPressTime) {
    Pressed = 0;
    click = true;
  }
  // An enabled Kind 2 button shows frame 1 while the mouse is away and frame 0 under it; a press
  // switches it back to frame 1 for its duration. Disabled buttons and other kinds rest on frame
  // 0.
  if (!Pressed) Frame = Kind == 2 && Enabled && !Hover ? 1 : 0;
  const TRect& src = Frames[Frame];
  if (Picture)
    ScreenDrawRect(*Picture, X, Y, src);
  else
    ScreenDrawPictureRect(PicNo, X, Y, src);
  const bool tip = Hover && HoverTip && Handler.Hover == this && OnHover;
  // Last: the owner may free the button in its answer.
  if (tip) OnHover(Tag);
  if (click)
    if (const auto f = OnClick) f(Tag);
}

// ---- TTol_Num ----

TTol_Num::TTol_Num(uint8_t M) : Mode(M) {
  Twb_MrgFile archive(kTolArchive);
  Digits = LoadArchivePicture(archive, "Str_Num");
}

TTol_Num::~TTol_Num() = default;

void TTol_Num::SetBounds(uint16_t x, uint16_t y, uint16_t H, uint16_t W) {
  X = x;
  Y = y;
  Height = H;
  Width = W;
}

void TTol_Num::Start(int32_t V) {
  // The first second is counted from here. Starting with 0 makes the next Update call OnEnd at
  // once.
  LastTick = wb_NowTime;
  Value = V;
  Running = 1;
}

void TTol_Num::Update() {
  if (!Running) return;
  const uint32_t now = wb_NowTime;
  if (Value != 0 && now - LastTick > 1000) {
    // Mode 0 catches up after a slow frame, other modes lose one per step. With Value 10 and 3500
    // ms gone, mode 0 goes to 7 and the others to 9. LastTick then becomes now, so the odd 500 ms
    // are not carried over.
    const int32_t step = Mode == 0 ? static_cast<int32_t>((now - LastTick) / 1000) : 1;
    Value = std::max(0, Value - step);
    LastTick = now;
  }
  if (Value == 0) {
    // Running is cleared before the call, so OnEnd may start the countdown again without being
    // undone here.
    Running = 0;
    if (const auto end = OnEnd) end();
  }
}

void TTol_Num::Draw() {
  if (!Running || !Digits) return;
  const auto digit = [&](int32_t d, int32_t x) { ScreenDrawRect(*Digits, x, Y, TRect{55 * d, 0, 55 * d + 55, 55}); };
  // Two digits meet at X, one digit is centred on it: 37 draws the 3 at X - 55 and the 7 at X,
  // while 7 alone starts at X - 27. Zero and values above 99 draw nothing.
  if (Value >= 10 && Value <= 99) {
    digit(Value / 10, X - 55);
    digit(Value % 10, X);
  } else if (Value >= 1 && Value <= 9) {
    digit(Value, X - 27);
  }
}

// ---- TTol_Feeling ----

TTol_Feeling::TTol_Feeling(uint8_t M) : Mode(M) {
  // Other modes load no bubbles or animations. Anims stays empty, so Show and Playing turn down
  // every seat, while the picker still works.
  if (Mode != 1) return;
  ShowTime = 3000;
  Points = {TPoint{418, 287}, TPoint{566, 231}, TPoint{495, 110}, TPoint{347, 130}};
  Twb_MrgFile archive(kTolArchive);
  const bool simplified = IsSimplifiedChinese(false);
  static constexpr int kFrames[4] = {20, 30, 20, 20};
  for (int seat = 1; seat <= kSeats; ++seat) {
    // Bubbles, Anims and Points share the index seat minus one, so each pass must add to both
    // lists.
    Bubbles.push_back(LoadArchivePicture(archive, "F_Tk" + std::to_string(seat)));
    std::array<std::unique_ptr<TTol_Ani>, kEmotes> anims;
    for (int e = 1; e <= 4; ++e) {
      anims[e - 1] = std::make_unique<TTol_Ani>(archive, "A_feeling" + std::to_string(e), kFrames[e - 1], 1);
      anims[e - 1]->EndMode = 2;
    }
    for (int e = 5; e <= 8; ++e) {
      const std::string name = "Str_felling" + std::to_string(e - 4) + (simplified ? "s" : "");
      anims[e - 1] = std::make_unique<TTol_Ani>(archive, name, 1, 1);
      anims[e - 1]->EndMode = 3;
    }
    anims[8] = std::make_unique<TTol_Ani>(archive, "A_pass", 1, 1);
    anims[8]->EndMode = 3;
    Anims.push_back(std::move(anims));
  }
}

TTol_Feeling::~TTol_Feeling() = default;

void TTol_Feeling::CreatePicker(int32_t x, int32_t y) {
  PickerX = x;
  PickerY = y;
  Twb_MrgFile archive(kTolArchive);
  Picture = LoadArchivePicture(archive, "F_feeling");
  for (int i = 1; i <= 8; ++i) {
    // Button i takes row i of the picture strip and a place in a grid of four columns, 25 pixels
    // apart: button 6 uses rows 100 to 120 and stands at x + 28, y + 29.
    auto b = std::make_unique<TTol_GameBtn>(&archive, true, TRect{0, 20 * (i - 1), 20, 20 * i}, "Btn_feeling");
    b->SetBounds(static_cast<uint16_t>(x + 3 + 25 * ((i - 1) % 4)), static_cast<uint16_t>(y + 4 + 25 * ((i - 1) / 4)),
                 20, 20);
    b->Kind = 2;
    b->Tag = i;
    b->HoverTip = 1;
    // OnEmote is read at the click, not now, so the owner may set it after the picker is made.
    // Capturing this is possible because the buttons belong to this object, which must therefore
    // not be moved.
    b->OnClick = [this](int32_t tag) {
      if (const auto f = OnEmote) f(tag);
    };
    b->OnHover = [this](int32_t tag) { HoveredTag = tag; };
    Buttons[i - 1] = std::move(b);
  }
}

void TTol_Feeling::Show(int32_t Seat, int32_t Emote) {
  // Seat and emote may come from outside the widget; anything out of range is ignored before it
  // can index the arrays.
  if (Seat < 1 || Seat > static_cast<int32_t>(Anims.size()) || Emote < 1 || Emote > kEmotes) return;
  static constexpr int kShift[4][2] = {{8, 0}, {2, 0}, {2, 10}, {8, 10}};
  const TPoint p = Points[Seat - 1];
  const int32_t px = p.X + kShift[Seat - 1][0], py = p.Y + kShift[Seat - 1][1];
  TTol_Ani& a = *Anims[Seat - 1][Emote - 1];
  // The offsets place each group of animations inside the seat's bubble. Emote 3 at seat 2 starts
  // from 566 + 2, 231 + 0 and plays at 620, 236.
  if (Emote <= 2) a.Play(px + 4, py + 10, 100, 0);
  else if (Emote <= 4) a.Play(px + 52, py + 5, 100, 0);
  else if (Emote <= 8) a.Play(px + 11, py + 13, 0, ShowTime);
  else a.Play(px + 27, py - 13, 0, kPassTime);
}

bool TTol_Feeling::Playing(int32_t Seat, int32_t Emote) const {
  if (Seat < 1 || Seat > static_cast<int32_t>(Anims.size()) || Emote < 1 || Emote > kEmotes) return false;
  return Anims[Seat - 1][Emote - 1]->Playing;
}

bool TTol_Feeling::MouseDown(int32_t x, int32_t y) {
  for (const auto& b : Buttons)
    if (b && b->Active && b->Contains(x, y)) {
      // A disabled button ignores the press but still counts as hit, so the click does not go
      // through to what lies below.
      b->MouseDown();
      return true;
    }
  return false;
}

void TTol_Feeling::Draw(Twb_MenuHandler& Handler) {
  if (Picture) ScreenDrawRect(*Picture, PickerX, PickerY, TRect{0, 0, Picture->Width, Picture->Height});
  // Cleared on each draw and set again by a button's OnHover in the loop below; without this a tip
  // would stay after the mouse has left. The tip comes after the loop so that no button covers it.
  HoveredTag = 0;
  for (const auto& b : Buttons)
    if (b) b->Draw(Handler);
  if (Mode == 1 && HoveredTag >= 1 && HoveredTag <= 8) {
    const std::string name = kTolEmoteNames[HoveredTag - 1];
    const TPoint at = TolEmoteTipPlace(*Buttons[HoveredTag - 1], static_cast<int>(name.size()));
    DrawTolTip(at.X, at.Y, name);
  }
  for (size_t s = 0; s < Anims.size(); ++s)
    for (const auto& a : Anims[s]) {
      if (!a->Playing) continue;
      if (Bubbles[s]) ScreenDrawRect(*Bubbles[s], Points[s].X, Points[s].Y, TRect{0, 0, Bubbles[s]->Width, Bubbles[s]->Height});
      a->Draw();
    }
}

// ---- Tips, portraits, trimming ----

TPoint TolEmoteTipPlace(const TTol_GameBtn& Button, int TextBytes) {
  // The tip is centred over the button and kept on screen: 12 bytes give width 100, so a 20 wide
  // button at X 750 asks for 710 and gets 700. Text must stay below 100 bytes, or the clamp's
  // upper limit falls under its lower one.
  const int32_t w = 8 * TextBytes + 4;
  int32_t x = Button.X - (w - Button.Width) / 2;
  int32_t y = Button.Y - 20;
  x = std::clamp(x, 0, kTolScreenW - w);
  if (y + 19 > kTolScreenH) y = 581;
  if (y < 0) y = 0;
  return TPoint{x, y};
}

int32_t TolTipLeft(int32_t x, int TextBytes) {
  const int32_t w = 8 * TextBytes + 4;
  // Only the right edge is guarded: 100 pixels of text at x 750 move left to 700.
  return x + w > kTolScreenW ? kTolScreenW - w : x;
}

void DrawTolTip(int32_t x, int32_t y, const std::string& Text) {
  const int32_t w = 8 * static_cast<int32_t>(Text.size()) + 4;
  ScreenDrawText(x + 2, y + 2, Text, kTolTipLineHeight, w, kTolTipBack, kTolTipInk, 0);
}

int32_t TolPortraitOf(uint8_t Figure) {
  // Three figure ranges are folded into portraits 1..18: 11..14 become 10..13, 128..132 become
  // 5..9 and 138..142 become 14..18. Figure 130 gives 7. Other figures pass unchanged, and
  // DrawTolSeat skips those outside 1..18.
  if (Figure >= 11 && Figure <= 14) return Figure - 1;
  if (Figure >= 128 && Figure <= 132) return Figure - 123;
  if (Figure >= 138 && Figure <= 142) return Figure - 124;
  return Figure;
}

std::string TolPortraitName(int32_t Number) {
  const char* group = nullptr;
  // Numbering starts again at 01 in each group: portrait 7 is the third from 5 and gives
  // "woman03". Numbers outside 1..18 give an empty name.
  int32_t first = 0;
  if (Number >= 1 && Number <= 4) group = "man", first = 1;
  else if (Number >= 5 && Number <= 9) group = "woman", first = 5;
  else if (Number >= 10 && Number <= 13) group = "bman", first = 10;
  else if (Number >= 14 && Number <= 18) group = "bwoman", first = 14;
  if (!group) return std::string();
  const int32_t n = Number - first + 1;  // two digits, "%.2d"
  return group + std::string(n < 10 ? "0" : "") + std::to_string(n);
}

// ---- The four seats of a game-hall table ----

void TTol_TableSeat::Place(TPoint o) {
  PortraitRect = TRect{o.X + 5, o.Y + 26, o.X + 65, o.Y + 86};
  ChipsRect = TRect{o.X, o.Y, o.X + 40, o.Y + 25};
}

bool SeatTolPlayers(const TTolSeatList& Seats, const std::array<uint32_t, 4>& Ids) {
  const auto own = static_cast<uint32_t>(OwnRoleId());
  int32_t k = 0;
  for (int32_t i = 1; i <= 4 && k == 0; ++i)
    if (own != 0 && Ids[i - 1] == own) k = i;
  if (k == 0) return false;
  // Turns the server's order so that the own player sits first. With the own id third (k = 3),
  // seats 1..4 take Ids[2], Ids[3], Ids[0] and Ids[1].
  for (int32_t i = 1; i <= 4; ++i) Seats[i - 1]->Id = Ids[(k + i - 2) % 4];
  return true;
}

void LookUpTolSeatPlayers(const TTolSeatList& Seats) {
  for (TTol_TableSeat* s : Seats) {
    const Twb_Player* p = KnownPlayer(static_cast<int32_t>(s->Id));
    // Seats from the first unknown player on keep their old name and portrait, even if a later one
    // is known; a later call can fill them in.
    if (!p) return;
    s->Portrait = TolPortraitOf(p->FFigure);
    s->Name = p->GetName();
  }
}

void UpdateTolSeatHover(const TTolSeatList& Seats) {
  const Twb_MenuHandler* h = wb_MenuHandler;
  if (!h) return;
  for (TTol_TableSeat* s : Seats) {
    s->PortraitHover = TolInRect(s->PortraitRect, h->MouseX, h->MouseY) ? 1 : 0;
    s->ChipsHover = TolInRect(s->ChipsRect, h->MouseX, h->MouseY) ? 1 : 0;
  }
}

void DrawTolSeatTips(const TTolSeatList& Seats, uint8_t CurrencyKind, uint32_t Rest) {
  const Twb_MenuHandler* h = wb_MenuHandler;
  // Tips appear only once the mouse has been still for longer than Rest.
  if (!h || wb_NowTime - h->LastMoveTime <= Rest) return;
  const std::string currency = casino::CoinName(CurrencyKind);
  for (const TTol_TableSeat* s : Seats) {
    if (s->PortraitHover)
      DrawTolTip(TolTipLeft(s->PortraitRect.Left, static_cast<int>(s->Name.size())), s->PortraitRect.Top, s->Name);
    if (s->ChipsHover && !currency.empty()) {
      const std::string text = currency + ":" + s->ChipsText;
      DrawTolTip(TolTipLeft(s->ChipsRect.Left, static_cast<int>(text.size())), s->ChipsRect.Top, text);
    }
  }
}

void DrawTolSeat(const TTol_TableSeat& Seat, TPoint Origin, const std::unique_ptr<Twb_Mem8bit>& Frame,
                 const std::array<std::unique_ptr<Twb_Mem8bit>, 18>& Portraits) {
  TolDrawWhole(Frame, Origin);
  if (Seat.Portrait >= 1 && Seat.Portrait <= 18)
    TolDrawWhole(Portraits[Seat.Portrait - 1], TPoint{Seat.PortraitRect.Left, Seat.PortraitRect.Top});
}

void NoticeTolPlayerGone(const TTol_TableSeat* Seat, uint32_t Id, uint8_t Reason) {
  // Without a seat the name comes from the player directory. A reason other than 1 or 2 leaves the
  // notice with the name alone.
  std::string name = Seat ? Seat->Name : KnownPlayerName(static_cast<int32_t>(Id));
  if (Reason == 1) name += "筹码不足，无法进行游戏...";
  if (Reason == 2) name += "离开游戏";
  AddNotice(name, 0);
}

void PlaceTolTableControls(TTol_Feeling& Feeling, TTol_Num& Countdown, int32_t OriginX, int32_t OriginY) {
  Feeling.CreatePicker(OriginX + 416, OriginY + 419);
  Countdown.SetBounds(static_cast<uint16_t>(OriginX + 267), static_cast<uint16_t>(OriginY + 243), 55, 55);
}

bool PressTolButtons(std::initializer_list<TB_SGameBtn*> Buttons, int32_t X, int32_t Y) {
  for (TB_SGameBtn* b : Buttons)
    if (TolButtonHit(b, X, Y)) {
      b->Press();
      return true;
    }
  return false;
}

bool TolInRect(const TRect& r, int32_t x, int32_t y) { return x >= r.Left && x < r.Right && y >= r.Top && y < r.Bottom; }

void TolDrawWhole(const std::unique_ptr<Twb_Mem8bit>& Picture, TPoint p) {
  if (Picture) ScreenDrawRect(*Picture, p.X, p.Y, TRect{0, 0, Picture->Width, Picture->Height});
}

void TolDrawPart(const std::unique_ptr<Twb_Mem8bit>& Picture, int32_t x, int32_t y, const TRect& Source) {
  if (Picture) ScreenDrawRect(*Picture, x, y, Source);
}
