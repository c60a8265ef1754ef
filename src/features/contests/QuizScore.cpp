/*
 * Runs two modal windows in which quiz points are looked up and spent. OpenQuizScore opens the
 * first and asks the server for the figures, which SetFigures stores whenever they arrive. Its
 * menu either shows them or copies them into the exchange window and closes itself. There the
 * player picks a price group and a quantity; each paint turns the editor's text into quantity and
 * cost, and Exchange sends the order. Both windows live in session slots, which keep each to one
 * instance and are cleared on closing.
 */
#include "features/contests/QuizScore.h"

#include <string_view>

#include "engine/tables/ItemRecord.h"
#include "engine/tables/ItemTable.h"
#include "hud/NoteForm.h"
#include "net/QuizCodes.h"
#include "net/requests/OtherRequests.h"
#include "ui/Button.h"
#include "ui/CloseButton.h"
#include "ui/Editor.h"
#include "ui/MenuHandler.h"
#include "ui/WidgetPaint.h"
#include "world/session/GameSession.h"
#include "world/session/SessionContext.h"
#include "features/contests/ContestsState.h"
#include "world/session/SessionSlots.h"

namespace {

constexpr uint16_t kScoreInk = 31, kScoreBack = 2016, kMenuInk = 0x0841;
constexpr uint16_t kTitleInk = 0xFC00, kPrizeInk = 0xF81F, kDetailInk = 0xFFE0, kWhite = 0xFFFF, kRed = 0xF800;
constexpr std::string_view kScoreEntries[2] = {"1.「 查询答对题数与积分 」", "2.「 积分兑换奖品 」"};
constexpr int32_t kPrizeTop = 135, kPrizePitch = 36;
// Four digits keep a typed quantity at 9999 or less, which fits the 16-bit FQuantity. The second
// value is the limit Close puts back on the editor.
constexpr int32_t kEditorMaxBytes = 4, kSharedEditorBytes = 16;

// 12 pixels per byte, not per character, so the width depends on how the entry texts are encoded.
int32_t EntryWidth(int Entry) { return 12 * static_cast<int32_t>(kScoreEntries[Entry].size()); }

// All four edges count as inside, so rectangles that share an edge overlap by one pixel there and
// the first one tested wins.
bool Inside(int X, int Y, int32_t L, int32_t T, int32_t R, int32_t B) { return X >= L && X <= R && Y >= T && Y <= B; }

// Focus on Target, the window modal, and the hover on the window while the mouse is
// over it.
void HoldModal(Twb_Form& Window, Twb_GrBasic& Target, Twb_MenuHandler& Handler) {
  Handler.SetFocus(&Target);
  Handler.SetModal(1, &Window);
  Window.HoverIfInside(Handler);
}

Twb_CloseButton* MakeCloseButton(Twb_Form* Owner, int32_t X, int32_t Y) {
  auto* b = AddCloseButton(Owner, X, Y);
  b->Visible = true;
  return b;
}

// A window of the session closes for good: off the stack, freed at the next frame.
template <class T>
void CloseOwned(T* Window, T*& Global) {
  // Cleared only while it still points to this window, so closing an old window cannot drop a
  // newer one from the slot.
  if (Global == Window) Global = nullptr;
  DismissSessionWindow(Window);
}

}  // namespace

Tqor_Inquire_QA::Tqor_Inquire_QA() {
  SetBounds(300, 200, 254, 240);
  SetBorderWidth(8);
  FBackground = WidgetPaint().PictureNo("ash002");
  FCloseButton = MakeCloseButton(this, 223, 5);
  FCloseButton->OnPress = [this](TShiftState, int) { Close(); };
  Visible = false;
}

Tqor_Inquire_QA::~Tqor_Inquire_QA() {
  ForgetSessionSlot(&TContestsState::wb_QorInquireQA, this);
}

// Returns the window to its menu but leaves the figures alone.
void Tqor_Inquire_QA::Activate() {
  FScoreShown = 0;
  if (wb_MenuHandler) wb_MenuHandler->ShowForm(this, true);
  SetVisible(true);
}

// Does not switch the view: the answer may come before or after the player picks the score entry.
// Until then the figures are 0 and the two lines are empty.
void Tqor_Inquire_QA::SetFigures(uint32_t Count, uint32_t Points) {
  FCount = Count;
  FPoints = Points;
  FLines = {"目前累计答对题数：" + std::to_string(Count) + "题", "目前累计积分：" + std::to_string(Points) + "分"};
}

// Entry counts from 0: 0 shows the score lines, 1 opens the exchange. Once the lines are shown
// there is no way back to the menu from here, only Close.
void Tqor_Inquire_QA::ChooseEntry(int Entry) {
  if (FScoreShown != 0) return;
  if (Entry == 0) {
    FScoreShown = 1;
    return;
  }
  if (Entry != 1 || SessionSlot(&TContestsState::wb_QorQAExchange) || !wb_GameSession) return;
  Tqor_QA_Exchange& exchange = wb_GameSession->Open(&TContestsState::wb_QorQAExchange);
  // The exchange window gets its own copy of the figures, before it is shown. Close comes last
  // because it gives this window up for freeing.
  exchange.SetScore(FCount, FPoints);
  if (wb_MenuHandler) wb_MenuHandler->ShowForm(&exchange, true);
  exchange.SetVisible(true);
  Close();
}

void Tqor_Inquire_QA::Close() { CloseOwned(this, SessionSlotRef(&TContestsState::wb_QorInquireQA)); }

// With Top at 200, entry 0 covers y 242 to 261 and entry 1 covers 267 to 286; the gap between them
// gives -1.
int Tqor_Inquire_QA::EntryAt(int X, int Y) const {
  for (int i = 0; i < 2; ++i)
    if (Inside(X, Y, Left + 18, Top + 42 + kEntryPitch * i, Left + EntryWidth(i), Top + 61 + kEntryPitch * i)) return i;
  return -1;
}

void Tqor_Inquire_QA::Paint() {
  IWidgetPaint& p = WidgetPaint();
  // Only the top of the picture and its bottom edge: the window shows 110 pixels high.
  p.DrawPictureRect(FBackground, Left, Top, TRect{0, 0, 254, 100}, true);
  p.DrawPictureRect(FBackground, Left, Top + 100, TRect{0, 230, 254, 240}, true);
}

void Tqor_Inquire_QA::Draw(Twb_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  // Repeated on each draw, so the window takes focus and modality back if something else took them
  // in between.
  HoldModal(*this, *this, handler);
  IWidgetPaint& p = WidgetPaint();
  if (FScoreShown == 0) {
    p.DrawText(0, Left + 55, Top + 20, 1, "积分查询及奖品兑换", 12, 216, 0, kScoreInk, 0);
    const int hot = EntryAt(handler.MouseX, handler.MouseY);
    for (int i = 0; i < 2; ++i) {
      const bool lit = i == hot;
      p.DrawText(0, Left + 18, Top + kEntryTop + kEntryPitch * i, lit ? 0 : 1, kScoreEntries[i], 16, EntryWidth(i),
                 lit ? kScoreBack : 0, lit ? kScoreInk : kMenuInk, 0);
    }
  } else {
    for (int i = 0; i < 2; ++i)
      p.DrawText(0, Left + 18, Top + kEntryTop + kEntryPitch * i, 0, FLines[static_cast<size_t>(i)], 16, 216,
                 kScoreBack, kScoreInk, 0);
  }
  DrawChildren(handler);
}

void Tqor_Inquire_QA::MouseDown(TShiftState, int X, int Y) {
  if (const int entry = EntryAt(X, Y); entry >= 0) ChooseEntry(entry);
}

Tqor_QA_Exchange::Tqor_QA_Exchange() {
  SetBounds(150, 60, 500, 399);
  SetBorderWidth(8);
  IWidgetPaint& p = WidgetPaint();
  Picture = p.PictureNo("clrball3");
  FRadioOff = p.PictureNo("ash007");
  FRadioOn = p.PictureNo("ash008");
  FSpinUpPic = p.PictureNo("lottery2");
  FSpinDownPic = p.PictureNo("lottery3");
  FFieldPic = p.PictureNo("Life05");
  FPlusPic = p.PictureNo("add014");
  FExchangeButton = new Twb_Button(this);
  SetButtonPicture(*FExchangeButton, "famark24");
  FExchangeButton->SetBounds(400, 345, 70, 30);
  FExchangeButton->Visible = true;
  FExchangeButton->OnPress = [this](TShiftState, int) { Exchange(); };
  FCloseButton = MakeCloseButton(this, 470, 0);
  FCloseButton->OnPress = [this](TShiftState, int) { Close(); };
  FQuantityEditor = new Twb_Editor(this);
  FQuantityEditor->SetBounds(82, 345, 80, 32);
  FQuantityEditor->SetMaxLength(kEditorMaxBytes);
  FQuantityEditor->FontColor = kDetailInk;
  FQuantityEditor->SetText("0");
  FQuantityEditor->SetVisible(true);
  Visible = false;
}

Tqor_QA_Exchange::~Tqor_QA_Exchange() {
  ForgetSessionSlot(&TContestsState::wb_QorQAExchange, this);
}

void Tqor_QA_Exchange::SetScore(uint32_t Count, uint32_t Points) {
  FCount = Count;
  FPoints = Points;
}

// Called from Paint, so typed text takes effect at the next frame, and a newly selected group is
// priced then as well. At a price of 100 with 250 points, "2" costs 200 and stands, while "3"
// costs 300 and falls back to 0.
void Tqor_QA_Exchange::CheckQuantity() {
  const std::string& text = FQuantityEditor->Text;
  // An empty field is left alone so that the player can clear it and type anew. Quantity and cost
  // keep their old values meanwhile, which is why the spin methods and Exchange test the text for
  // themselves.
  if (text.empty()) return;
  const auto reset = [this] {
    FQuantity = 0;
    FCost = 0;
    FQuantityEditor->SetText("0");
  };
  uint32_t quantity = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return reset();
    quantity = quantity * 10 + static_cast<uint32_t>(c - '0');
  }
  FQuantity = static_cast<uint16_t>(quantity);
  FCost = static_cast<uint32_t>(quiz::kPriceGroups[FGroup].Price) * FQuantity;
  if (FPoints < FCost) reset();
}

void Tqor_QA_Exchange::SelectGroup(uint8_t Group) {
  // FGroup indexes the price table without further checks, so a number of 15 or more must not get
  // in.
  if (Group < kGroups) FGroup = Group;
}

void Tqor_QA_Exchange::SpinUp() {
  // An empty field counts as 0, whatever FQuantity still holds from before.
  const uint32_t quantity = FQuantityEditor->Text.empty() ? 0 : FQuantity;
  // A step the points cannot pay for is ignored: at a price of 100 with 250 points the quantity
  // stops at 2. FCost is not touched here; the next CheckQuantity works it out from the new text.
  if ((quantity + 1) * quiz::kPriceGroups[FGroup].Price > FPoints) return;
  FQuantity = static_cast<uint16_t>(quantity + 1);
  FQuantityEditor->SetText(std::to_string(FQuantity));
}

void Tqor_QA_Exchange::SpinDown() {
  const uint32_t quantity = FQuantityEditor->Text.empty() ? 0 : FQuantity;
  if (quantity == 0) return;
  FQuantity = static_cast<uint16_t>(quantity - 1);
  FQuantityEditor->SetText(std::to_string(FQuantity));
}

void Tqor_QA_Exchange::Exchange() {
  // The notice leaves the window open. The text is tested too, because FQuantity may be left over
  // from before the field was cleared.
  if (FQuantity == 0 || FQuantityEditor->Text.empty()) return note_form::Notice("未选择需兑换的数量！");
  if (Twb_MsgSender* rq = GameContext().Requests()) SendQuizExchange(*rq, quiz::kPriceGroups[FGroup].Price, FQuantity);
  Close();
}

void Tqor_QA_Exchange::Close() {
  FQuantityEditor->SetMaxLength(kSharedEditorBytes);
  CloseOwned(this, SessionSlotRef(&TContestsState::wb_QorQAExchange));
}

// Closes up the gaps: prizes 5, 0, 7 become 5, 7 with a Count of 2. Draw and PrizeAt both use
// these indexes, so a row on screen and its hit area name the same prize.
std::array<uint16_t, 6> Tqor_QA_Exchange::ShownPrizes(size_t& Count) const {
  std::array<uint16_t, 6> shown{};
  Count = 0;
  for (const uint16_t item : quiz::kPriceGroups[FGroup].Prizes)
    if (item != 0) shown[Count++] = item;
  return shown;
}

int Tqor_QA_Exchange::PrizeAt(int X, int Y) const {
  size_t count = 0;
  const std::array<uint16_t, 6> prizes = ShownPrizes(count);
  for (size_t i = 0; i < count; ++i) {
    const auto top = Top + kPrizeTop + kPrizePitch * static_cast<int32_t>(i);
    // The hit area grows with the name, at 8 pixels per byte including the brackets. Rows are 36
    // pixels apart and share their border line, which goes to the upper row.
    const auto width = 8 * static_cast<int32_t>(("<<" + KnownItemName(prizes[i]) + ">>").size());
    if (Inside(X, Y, Left + 30, top, Left + 82 + width, top + kPrizePitch)) return static_cast<int>(i);
  }
  return -1;
}

void Tqor_QA_Exchange::Paint() {
  // Has to run before the drawing, since the remaining points shown below use FCost.
  CheckQuantity();
  IWidgetPaint& p = WidgetPaint();
  p.DrawPicture(Picture, Left, Top, true);
  p.DrawText(2, Left + 180, Top + 12, 1, "积分兑换选单", 30, 250, 0, kTitleInk, 1);
  for (uint8_t g = 0; g < kGroups; ++g) {
    // Six groups to a row: group 7 sits in column 1 of row 1, 75 right and 20 down from group 0.
    // MouseDown repeats this layout for its hit areas, so the two must change together.
    const int32_t x = 75 * (g % 6), y = 20 * (g / 6);
    p.DrawPicture(g == FGroup ? FRadioOn : FRadioOff, Left + 30 + x, Top + 40 + y, true);
    p.DrawText(0, Left + 45 + x, Top + 40 + y, 0, std::to_string(quiz::kPriceGroups[g].Price), 16, 60, kScoreBack,
               kScoreInk, 0);
  }
  const std::string left = std::to_string(static_cast<int64_t>(FPoints) - static_cast<int64_t>(FCost));
  p.DrawText(0, Left + 30, Top + 340, 0, "目前累计积分：" + std::to_string(FPoints) + "  兑换后剩余：" + left, 16, 350,
             kScoreBack, kScoreInk, 0);
  p.DrawText(0, Left + 30, Top + 360, 0, std::to_string(quiz::kPriceGroups[FGroup].Price), 16, 40, kRed, kWhite, 0);
  p.DrawText(0, Left + 70, Top + 360, 1, "X", 16, 12, 0, kScoreInk, 0);
  p.DrawPictureRect(FFieldPic, Left + 90, Top + 360, TRect{50, 5, 100, 21}, true);
  p.DrawText(0, Left + 145, Top + 360, 1, "份", 16, 16, 0, kScoreInk, 0);
  const auto spin = [&](int32_t Pic, int32_t Y, bool Pressed) {
    // The picture holds two 11-pixel cells side by side, released on the left and pressed on the
    // right.
    const int32_t x0 = Pressed ? kSpinSize : 0;
    p.DrawPictureRect(Pic, Left + kSpinX, Top + Y, TRect{x0, 0, x0 + kSpinSize, kSpinSize}, true);
  };
  spin(FSpinUpPic, kSpinUpY, FSpinPressed == 1);
  spin(FSpinDownPic, kSpinDownY, FSpinPressed == 2);
  // Cleared once drawn, so a click shows the arrow pressed for a single paint.
  FSpinPressed = 0;
}

void Tqor_QA_Exchange::Draw(Twb_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  IWidgetPaint& p = WidgetPaint();
  size_t count = 0;
  const std::array<uint16_t, 6> prizes = ShownPrizes(count);
  for (size_t i = 0; i < count; ++i) {
    const int32_t top = Top + kPrizeTop + kPrizePitch * static_cast<int32_t>(i);
    p.DrawItemIcon(Left + 30, top, prizes[i]);
    p.DrawText(0, Left + 67, top + 10, 1, "<<" + KnownItemName(prizes[i]) + ">>", 16, 300, 0, kPrizeInk, 0);
  }
  // The prize under the mouse in detail, else the group's first.
  if (count > 0) {
    const int hot = PrizeAt(handler.MouseX, handler.MouseY);
    const uint16_t shown = prizes[static_cast<size_t>(hot < 0 ? 0 : hot)];
    p.DrawItemPicture(Left + 250, Top + 140, shown);
    p.DrawText(0, Left + 375, Top + 150, 1, GetItemRecord(shown).DescriptionText(), 16, 112, 0, kDetailInk, 1);
  }
  // The focus goes to the editor rather than the window, so that typing reaches the quantity field
  // without a click.
  HoldModal(*this, *FQuantityEditor, handler);
  DrawChildren(handler);
}

void Tqor_QA_Exchange::MouseDown(TShiftState, int X, int Y) {
  for (uint8_t g = 0; g < kGroups; ++g) {
    const int32_t x = Left + 30 + 75 * (g % 6), y = Top + 40 + 20 * (g / 6);
    if (Inside(X, Y, x, y, x + 11, y + 9)) return SelectGroup(g);
  }
  const int32_t spinX = Left + kSpinX;
  if (Inside(X, Y, spinX, Top + kSpinUpY, spinX + kSpinSize, Top + kSpinUpY + kSpinSize - 1)) {
    FSpinPressed = 1;
    return SpinUp();
  }
  if (Inside(X, Y, spinX, Top + kSpinDownY, spinX + kSpinSize, Top + kSpinDownY + kSpinSize)) {
    FSpinPressed = 2;
    return SpinDown();
  }
}

void OpenQuizScore() {
  if (SessionSlot(&TContestsState::wb_QorInquireQA) || !wb_GameSession) return;
  Tqor_Inquire_QA& w = wb_GameSession->Open(&TContestsState::wb_QorInquireQA);
  // Sent after the window is in its slot, so there is a window to take the figures when the answer
  // comes.
  GameContext().Send(SendQuizScoreQuery);
  w.Activate();
}
