/*
 * Runs one window whose content depends on FMode: a tip, a quiz question, an item page or the
 * inner-pill panel. The openers at the end close whatever the wb_TolNormalForm slot holds, make a
 * new window and call OpenWithText; ShowItemPage or SetQuestion then fills in the rest. The pill
 * modes build their lines from the InnerPill() record in RefreshPill, and their buttons go through
 * ButtonAction, which checks that record and the role before sending a request. Draw also runs the
 * quiz countdown, so the window can close itself in the middle of a frame.
 */
#include "features/mall/Tol_NormalForm.h"

#include <algorithm>
#include <stdexcept>

#include "engine/tables/ItemTable.h"
#include "engine/util/FrameClock.h"
#include "engine/util/GameNotice.h"
#include "features/mall/InnerPill.h"
#include "net/Commute.h"
#include "net/requests/OtherRequests.h"
#include "platform/SysUtils.h"
#include "ui/CartButton.h"
#include "ui/CloseButton.h"
#include "ui/MenuHandler.h"
#include "ui/OKCancelForm.h"
#include "ui/TextInputForm.h"
#include "ui/WidgetPaint.h"
#include "ui/kits/Tol_Widgets.h"
#include "world/Role.h"
#include "world/session/GameSession.h"
#include "world/session/SessionContext.h"
#include "features/mall/MallState.h"


namespace {

constexpr const char* kAttributeNames[6] = {"无", "金", "木", "土", "水", "火"};
constexpr const char* kButtonHints[6] = {"修炼内丹等级", "存蓄内丹值", "聚集内劲效果",
                                         "卸除内劲效果", "使用定性珠强化", "使用菩提珠强化"};
constexpr uint16_t kPillWhite = 0xFFFF, kPillYellow = 0xFFE0;

// The bounds of a mode: left, top, width, height, background, close button place.
struct TLayout {
  int32_t Left, Top, Width, Height;
  const char* Background;
  int32_t CloseX, CloseY;
};
// Indexed by FMode. The constructor reads entries 1 to 4 only, and a negative CloseX hides the
// close button instead of placing it.
constexpr TLayout kLayouts[5] = {
    {280, 112, 316, 288, "add014", 292, 8},  // the tip opener sets its own
    {160, 20, 480, 133, "add009", -1, -1},   // no close button
    {150, 30, 523, 458, "frm004", 432, 70},
    {199, 190, 401, 260, "Back001", 379, 6},
    {149, 150, 450, 300, "Back002", 427, 6},
};

constexpr TPoint kItemIconPlaces[8] = {{322, 129}, {371, 132}, {379, 220}, {325, 249},
                                       {327, 188}, {399, 177}, {398, 260}, {392, 300}};

// Can be null, so callers test it before they send.
Twb_MsgSender* Sender() { return GameContext().Requests(); }

std::string TextOf(int32_t v) { return std::to_string(v); }

}  // namespace

TTol_NormalForm::TTol_NormalForm(int32_t Mode) : FMode(Mode) {
  ClosesItself = true;
  CloseButton = new Twb_CloseButton(this);
  SetButtonPicture(*CloseButton, "cls002");
  CloseButton->Enabled = true;
  CloseButton->Visible = true;
  CloseButton->OnPress = [this](TShiftState, int) { Close(); };
  // A mode outside 1..4 gets only the close button; bounds and picture are then left to the
  // opener, as OpenTipReader does for mode 0.
  if (FMode < 1 || FMode > 4) return;
  const TLayout& l = kLayouts[FMode];
  SetBounds(l.Left, l.Top, l.Width, l.Height);
  Picture = WidgetPaint().PictureNo(l.Background);
  if (l.CloseX < 0) CloseButton->SetVisible(false);
  else CloseButton->SetBounds(l.CloseX, l.CloseY, 16, 16);
  if (FMode == 2) {
    for (int j = 0; j < 4; ++j) FTabPictures[static_cast<size_t>(j)] = WidgetPaint().PictureNo(Format("tab%03d", j + 1));
    for (size_t i = 0; i < FItemIcons.size(); ++i) {
      auto* icon = new TTol_ItemImage(this);
      icon->SetBounds(kItemIconPlaces[i].X, kItemIconPlaces[i].Y, 36, 36);
      icon->SetItem(0, 0, 0, 0, 0);
      FItemIcons[i] = icon;
    }
  }
  if (FMode == 3 || FMode == 4) {
    FPillIcon = new TTol_ItemImage(this);
    FPillIcon->SetBounds(59, 99, 36, 36);
    // Starts with item 0; ShowPillIcon puts in the real icon once the pill's attribute is known.
    FPillIcon->SetItem(0, 0, 0, 0, 4);
    if (FMode == 3) {
      for (int i = 0; i < 4; ++i) AddButton(i + 1, Format("Btn20%d", i + 1), 16 + 97 * i, 205);
    } else {
      AddButton(1, "Btn201", 50, 210);
      AddButton(2, "Btn202", 186, 210);
      AddButton(3, "Btn203", 323, 210);
      AddButton(4, "Btn204", 323, 250);
      AddButton(5, "Btn209", 50, 250);
      AddButton(6, "Btn210", 186, 250);
      FPipPicture = WidgetPaint().PictureNo("Suit002");
    }
  }
}

TTol_NormalForm::~TTol_NormalForm() {
  // Done here as well as in Close, so that a window freed by another route does not stay in the
  // slot.
  ForgetSessionSlot(&TMallState::wb_TolNormalForm, this);
}

// Tag must be 1..6: it picks the hint at Tag - 1 and is the number ButtonAction switches on.
void TTol_NormalForm::AddButton(int32_t Tag, const std::string& Key, int32_t X, int32_t Y) {
  auto* b = new TOzm_CartButton(this);
  b->SetBounds(X, Y, 77, 29);
  SetButtonPicture(*b, Key);
  b->Tag = Tag;
  b->Enabled = true;
  b->Visible = true;
  b->SetShowHint(true);
  b->SetHint(kButtonHints[Tag - 1]);
  b->OnTagClick = [this](int32_t tag) { ButtonAction(tag); };
  FButtons.push_back(b);
}

void TTol_NormalForm::OpenWithText(const std::string& Text) {
  if (FMode == 1) {
    SetText(FBodyText, "Q:" + Text, 0x0841, 1, 12, 32, 456, 30);
    // Sets the place, colour and font with an empty text; SetCountdown afterwards replaces only
    // the string, so this call has to come first.
    SetText(FCountdownText, std::string(), 0xF800, 1, 400, 66, 64, 16);
    SetCountdown(kCountdownSeconds);
    if (wb_MenuHandler) {
      wb_MenuHandler->ShowForm(this, true);
      wb_MenuHandler->SetFocus(this);
    } else {
      SetVisible(true);
    }
    return;
  }
  // An empty Text keeps the FText already there, which lets OpenTipReader fill the field itself
  // and call this without an argument.
  if (FMode == 0 && !Text.empty()) FText = Text;
  if (wb_MenuHandler) {
    wb_MenuHandler->ShowForm(this, true);
    wb_MenuHandler->SetFocus(this);
    if (FMode != 0) wb_MenuHandler->SetModal(1, this);
  } else {
    SetVisible(true);
  }
}

void TTol_NormalForm::Close() {
  // The slot is given up before the form is dismissed; Draw compares the slot with this to learn
  // that the countdown has closed the window.
  ForgetSessionSlot(&TMallState::wb_TolNormalForm, this);
  DismissForm(this);
}

void TTol_NormalForm::SetText(TText& T, const std::string& Text, uint16_t Colour, uint8_t Font, int32_t X, int32_t Y,
                              int32_t Width, int32_t Height) {
  T.Text = Text;
  T.Colour = Colour;
  T.Font = Font;
  T.X = X;
  T.Y = Y;
  T.Width = Width;
  T.Height = Height;
  // The line count is an estimate from bytes, at 8 pixels a byte in the small font and 12 in the
  // large. A question of 100 bytes at width 456 gives 1200 / 456 + 1 = 3 lines. A text that fills
  // its line exactly counts one more: 38 bytes are 456 pixels and give 2. Width 0 skips the
  // division and counts as one line.
  const int32_t cell = Font == 0 ? 8 : 12;
  T.Lines = Width > 0 ? std::min<int32_t>(static_cast<int32_t>(Text.size()) * cell / Width + 1, 255) : 1;
  T.Adjust = Font == 0 ? 24 - 8 * T.Lines : 36 - 12 * T.Lines;
  T.Set = true;
}

// Adjust goes to the height in the small font and to the width in the large one. Empty texts are
// skipped, so a line without content may be stored and simply does not show.
void TTol_NormalForm::DrawText(const TText& T, bool Absolute) const {
  if (!T.Set || T.Text.empty()) return;
  const TPoint o = ParentOrigin();
  const int x = Absolute ? T.X : o.X + Left + T.X;
  const int y = Absolute ? T.Y : o.Y + Top + T.Y;
  if (T.Font == 0)
    WidgetPaint().DrawText(0, x, y, 1, T.Text, T.Height + T.Adjust, T.Width, 0, T.Colour, 0);
  else
    WidgetPaint().DrawText(2, x, y, 1, T.Text, T.Height, T.Width + T.Adjust, 0, T.Colour, 0);
}

std::string TTol_NormalForm::RewardOf(int32_t Number) {
  int32_t amount = 0;
  if (Number >= 1 && Number <= 10) amount = 20;
  else if (Number >= 11 && Number <= 20) amount = 40;
  else if (Number >= 21 && Number <= 25) amount = 60;
  else if (Number == 26) amount = 100;
  else if (Number == 27) amount = 120;
  else if (Number == 28) amount = 140;
  else if (Number == 29) amount = 160;
  else if (Number == 30) amount = 200;
  if (amount == 0) return std::string();
  return "名声:" + TextOf(amount) + " 江湖历练:" + TextOf(amount);
}

void TTol_NormalForm::SetQuestion(int32_t Number, bool Doubled) {
  SetText(FNumberText, "第" + TextOf(Number) + "题", 0x001F, 0, 15, -2, 128, 20);
  FDoubled = Doubled;
  // The note starts just behind the number text, which begins at 15 and takes 8 pixels a byte.
  if (Doubled)
    SetText(FDoubledText, "(奖励加倍)", 0xFC00, 0, 8 * static_cast<int32_t>(FNumberText.Text.size()) + 17, -2, 128, 24);
  const std::string reward = RewardOf(Number);
  // Right-aligned: the start moves left by 8 pixels a byte so that the text ends at 470. A number
  // without a reward gives an empty text, which DrawText skips.
  SetText(FRewardText, reward, 0x001F, 0, 470 - 8 * static_cast<int32_t>(reward.size()), -2, 256, 20);
  FRewardShown = true;
}

void TTol_NormalForm::SetCountdown(int32_t Seconds) {
  FSecondsLeft = Seconds < 1 ? 0 : Seconds;
  // Each change restarts the measured interval, so RunCountdown counts from the last update and
  // not from the opening of the window.
  FLastUpdate = wb_NowTime;
  FCountdownOn = true;
  FCountdownText.Text = "倒数" + TextOf(FSecondsLeft);
}

void TTol_NormalForm::RunCountdown() {
  if (!FCountdownOn) return;
  // Whole seconds are taken off and the rest is dropped, because SetCountdown restarts the
  // interval: 2300 ms passed turns 5 into 3 and the 300 ms are lost. A long pause may take off
  // more than is left; SetCountdown stops at 0, and the window then closes in this same call.
  const uint32_t passed = wb_NowTime - FLastUpdate;
  if (FSecondsLeft != 0 && passed > 1000) SetCountdown(FSecondsLeft - static_cast<int32_t>(passed / 1000));
  if (FSecondsLeft == 0) Close();
}

const std::array<uint16_t, 8>& TTol_NormalForm::ItemListOf(int32_t List) {
  static const std::array<uint16_t, 8> kLists[3] = {
      {34727, 34667, 34847, 34487, 34461, 34547, 34607, 34787},
      {34744, 34684, 34864, 34504, 34462, 34564, 34624, 34804},
      {34766, 34706, 34886, 34526, 34463, 34586, 34646, 34826},
  };
  // Clamps a list number out of range to the nearest list, whereas ShowItemPage turns such a
  // number away before it gets here.
  return kLists[std::clamp(List, 1, 3) - 1];
}

void TTol_NormalForm::ShowItemPage(int32_t List) {
  // The icons exist only in mode 2; in other modes the FItemIcons entries are null, so the mode
  // test must stay ahead of the loop.
  if (FMode != 2 || List < 1 || List > 3) return;
  const auto& items = ItemListOf(List);
  for (size_t i = 0; i < FItemIcons.size(); ++i)
    FItemIcons[i]->SetItem(items[i], 0, GetItemRecord(items[i]).FullValue, 0, 0);
}

const char* TTol_NormalForm::BonusValueOf(int32_t Count) {
  static constexpr const char* kValues[13] = {"0",  "10",  "20",  "30",  "40",  "50", "70",
                                              "90", "110", "130", "170", "210", "250"};
  return Count >= 0 && Count <= 12 ? kValues[Count] : "";
}

const char* TTol_NormalForm::BonusSuffixOf(int32_t Count) {
  if (Count >= 5 && Count <= 8) return "(+6%)";
  if (Count >= 9 && Count <= 11) return "(+12%)";
  if (Count == 12) return "(+18%)";
  return "";
}

void TTol_NormalForm::ShowPillIcon() {
  // Attributes 1..5 map to items 37309..37313. Any other value leaves the icon as it was.
  const uint8_t a = InnerPill().Attribute();
  if (a >= 1 && a <= 5 && FPillIcon) FPillIcon->SetItem(static_cast<uint16_t>(kFirstPillIcon + a), 0, 0, 0, 4);
}

namespace {
std::string PillLine(int32_t Line) {
  const TInnerPill& p = InnerPill();
  switch (Line) {
    case 0: return std::string("内丹属性:") + (p.Attribute() <= 5 ? kAttributeNames[p.Attribute()] : "");
    case 1:
      // The level value holds hundredths of a level: 250 reads as level 2 and 50%, and the cap of
      // 1000 as level 10 and 0%.
      return "内丹等级:" + std::to_string(p.LevelValue() / 100) + "级" + std::to_string(p.LevelValue() % 100) + "%";
    case 2: return "内丹效果:增加攻击威力" + std::to_string(p.Effect()) + "%";
    default: return "内丹值:" + std::to_string(p.Value());
  }
}
}  // namespace

// Places are worked out from Left and Top at the time of the call and later drawn as absolute, so
// the lines do not follow the window if it moves; they have to be built again.
void TTol_NormalForm::ShowPillInfo() {
  FInfoLines.clear();
  for (int32_t i = 0; i < 4; ++i) {
    TText t;
    const std::string text = PillLine(i);
    SetText(t, text, kPillWhite, 0, Left + 164, Top + 55 + 30 * i, 8 * static_cast<int32_t>(text.size()), 18);
    FInfoLines.push_back(t);
  }
  ShowPillIcon();
  FInfoBuilt = true;
}

void TTol_NormalForm::ShowPillInfoEx() {
  FInfoLines.clear();
  const int32_t count = InnerPill().Strengthening();
  const auto add = [&](const std::string& text, uint16_t colour, int32_t x, int32_t y) {
    TText t;
    SetText(t, text, colour, 0, x, y, 8 * static_cast<int32_t>(text.size()), 18);
    FInfoLines.push_back(t);
  };
  // These three lines must be added first, since the suffix below finds the end of the effect line
  // through FInfoLines[2]. They stand at 43, 70 and 97 below Top, the bonus at 124 and the pill
  // value at 151.
  for (int32_t i = 0; i < 3; ++i) add(PillLine(i), kPillWhite, Left + 164, Top + 43 + 27 * i);
  add(std::string("增加攻") + BonusValueOf(count), kPillYellow, Left + 236, Top + 43 + 27 * 3);
  add(PillLine(3), kPillWhite, Left + 164, Top + 43 + 27 * 4);
  const int32_t third = static_cast<int32_t>(FInfoLines[2].Text.size());
  // Sits on the row of the effect line, right behind its text. With a count below 5 the suffix is
  // empty and has width 0, which SetText and DrawText both accept.
  add(BonusSuffixOf(count), kPillYellow, Left + 164 + 8 * third, Top + 97);
  ShowPillIcon();
  FInfoBuilt = true;
}

void TTol_NormalForm::RefreshPill() {
  if (FMode == 3) ShowPillInfo();
  if (FMode == 4) ShowPillInfoEx();
}

void TTol_NormalForm::ButtonAction(int32_t Button) {
  if (FMode != 3 && FMode != 4) return;
  const TInnerPill& p = InnerPill();
  switch (Button) {
    case 1: {
      if (p.LevelValue() >= kMaxPillLevelValue) return AddNotice("等级已达上限");
      if (!GameContext().Role() || GameContext().Role()->FKnowledgePoints <= 0) return AddNotice("学识点数不足");
      if (!wb_TextInputForm) return;
      // The answer comes later, so the callback captures nothing of this window and looks up the
      // role, the pill and the sender afresh; each may have changed or gone since the button was
      // pressed.
      wb_TextInputForm->AskNumber("请输入要修炼的学识点数", INT32_MAX, [](bool Ok, int32_t n) {
        if (!Ok) return;
        if (!GameContext().Role() || GameContext().Role()->FKnowledgePoints < n) return AddNotice("学识点数不足");
        // Cuts the points to what still fits under the cap: at level value 950 an entry of 80
        // sends 50. A level already past the cap gives a negative number, which is not sent.
        n = std::min(n, kMaxPillLevelValue - InnerPill().LevelValue());
        if (n >= 0 && Sender()) SendInnerPillValue(*Sender(), 3, static_cast<uint16_t>(n));
      });
      return;
    }
    case 2: {
      if (p.Value() >= kMaxPillValue) return AddNotice("内丹值已满");
      if (!GameContext().Role() || GameContext().Role()->FLearnPoints == 0) return AddNotice("学点不足");
      if (!wb_TextInputForm) return;
      wb_TextInputForm->AskNumber("请输入要转换的学点数", INT32_MAX, [](bool Ok, int32_t n) {
        if (!Ok) return;
        if (!GameContext().Role() || GameContext().Role()->FLearnPoints < n) return AddNotice("学点不足");
        // Calculated in 64 bits so that a pill value above the cap comes out negative instead of
        // wrapping, and the next line drops it.
        n = static_cast<int32_t>(std::min<int64_t>(n, int64_t{kMaxPillValue} - InnerPill().Value()));
        // The request carries 16 bits, so an amount above 65535 is not sent at all rather than
        // sent truncated.
        if (n >= 0 && n <= 65535 && Sender()) SendInnerPillValue(*Sender(), 4, static_cast<uint16_t>(n));
      });
      return;
    }
    case 3:
      // The request goes out only from the opposite state, but the window closes in either case.
      // Button 4 mirrors this with state 1.
      if (p.Gathered() == 0 && Sender()) SendInnerPill(*Sender(), 5);
      return Close();
    case 4:
      if (p.Gathered() == 1 && Sender()) SendInnerPill(*Sender(), 6);
      return Close();
    case 5:
    case 6: return Strengthen(Button);
    default: return;
  }
}

// Handles buttons 5 and 6, which differ only in the bead used and the wording. The checks run from
// pill state to count to bag, and the first failure gives the only notice.
void TTol_NormalForm::Strengthen(int32_t Tag) {
  const TInnerPill& p = InnerPill();
  const bool settle = Tag == 5;
  const uint16_t bead = settle ? kSettleBead : kBodhiBead;
  if (p.Gathered() != 0) return AddNotice("卸劲状态下才可强化");
  if (p.Strengthening() >= kMaxStrengthening) return AddNotice("已达最大上限");
  if (!GameContext().Role() || GameContext().Role()->CountBagItem(bead) <= 0) return AddNotice(settle ? "无足够定性珠" : "无足够菩提珠");
  // The bead is captured by value, so the answer does not depend on this window still being open.
  AskConfirm(Tag, settle ? "是否要用定性珠强化" : "是否要用菩提珠精化", [bead](bool Ok, int32_t) {
    if (Ok && Sender()) SendInnerPillValue(*Sender(), 8, bead);
  });
}

void TTol_NormalForm::Paint() {
  IWidgetPaint& p = WidgetPaint();
  const TPoint o = ParentOrigin();
  const int x = o.X + Left, y = o.Y + Top;
  if (FMode == 1 && Picture >= 0) {
    // The question strip is stretched from one picture: its left end, a middle piece
    // and its right end.
    p.DrawPictureRect(Picture, x, y, TRect{0, 0, 194, 139}, true);
    p.DrawPictureRect(Picture, x + 174, y, TRect{20, 0, 194, 139}, true);
    // At width 480 the pieces cover 0..194, 174..348 and 300..480, so they overlap and leave no
    // gap. The last is placed from the right edge and is 180 wide, the source from 14 to 194.
    p.DrawPictureRect(Picture, x + Width - 180, y, TRect{14, 0, 194, 139}, true);
  } else if (FMode == 0) {
    if (Picture >= 0) p.DrawPicture(Picture, x, y, true);
  } else if (Picture >= 0) {
    p.DrawPictureRect(Picture, x, y, TRect{0, 0, Width, Height}, true);
  }
  if (FMode == 0) {
    if (!FText.empty())
      p.DrawText(0, x + FTextAt.X, y + FTextAt.Y, 1, FText, LineHeight(), WrapWidth(), 0, FTextColor, 0);
    return;
  }
  if (FMode == 2)
    for (int j = 0; j < 4; ++j)
      p.DrawPictureRect(FTabPictures[static_cast<size_t>(j)], x + 78 + 50 * j, y + 139, TRect{0, 0, 56, 20}, true);
  // Waits for FInfoBuilt, so no pips show before the pill record has been read. Each pip is one
  // half of a 38-pixel picture: with a count of 3, pips 1 to 3 take the right half and 4 to 12 the
  // left.
  if (FMode == 4 && FInfoBuilt) {
    const int32_t count = InnerPill().Strengthening();
    for (int32_t i = 1; i <= 12; ++i) {
      const TRect part = i <= count ? TRect{19, 0, 38, 20} : TRect{0, 0, 19, 20};
      p.DrawPictureRect(FPipPicture, x + 39 + 32 * (i - 1), y + 185, part, true);
    }
  }
  DrawText(FNumberText, false);
  DrawText(FBodyText, false);
  DrawText(FCountdownText, false);
  if (FDoubled) DrawText(FDoubledText, false);
  if (FRewardShown) DrawText(FRewardText, false);
  if (FInfoBuilt)
    for (const TText& t : FInfoLines) DrawText(t, true);
}

void TTol_NormalForm::Draw(Twb_MenuHandler& handler) {
  if (!Visible) return;
  Twb_GrBasic::Draw(handler);
  if (FMode == 1) {
    RunCountdown();
    // Closed by its own countdown: it is freed with the frame's queues, nothing more
    // of it is drawn.
    if (SessionSlot(&TMallState::wb_TolNormalForm) != this) return;
  }
  DrawChildren(handler);
}

TTol_NormalForm& ReopenNormalForm(int32_t Mode) {
  // Close comes before OpenNew because both use the same slot. It also runs before the session
  // test, so the old window is gone even when this throws.
  if (SessionSlot(&TMallState::wb_TolNormalForm)) SessionSlot(&TMallState::wb_TolNormalForm)->Close();
  if (!wb_GameSession) throw std::logic_error("TTol_NormalForm outside the world");
  return wb_GameSession->OpenNew(&TMallState::wb_TolNormalForm, Mode);
}

void OpenTipReader(const std::string& Text) {
  if (SessionSlot(&TMallState::wb_TolNormalForm)) SessionSlot(&TMallState::wb_TolNormalForm)->Close();
  // Tested after the close on purpose of order: an empty text therefore just shuts the window that
  // is up.
  if (Text.empty()) return;
  if (!wb_GameSession) return;
  TTol_NormalForm* reader = &wb_GameSession->OpenNew(&TMallState::wb_TolNormalForm, 0);
  reader->SetBounds(280, 112, 316, 288);
  reader->Picture = WidgetPaint().PictureNo("add014");
  // Gives LineHeight 15 + 10 = 25; the wrap width set below is 292 - 10 = 282.
  reader->FLineSpacing = 10;
  reader->CloseButton->SetBounds(292, 8, 16, 16);
  reader->FText = Text;
  reader->FTextColor = 0xFFE0;
  reader->FTextAt = {10, 10};
  // The text wraps where the close button begins.
  reader->FWrapRight = reader->CloseButton->Left;
  reader->OpenWithText();
}

void OpenInnerPillWindow(bool CarriesPouchItem) {
  if (wb_Commute && wb_Commute->FCrossServerMode != 0) return;
  ReopenNormalForm(CarriesPouchItem ? 4 : 3).OpenWithText();
  // The window is up before the record is asked for, and shows neither info lines nor pips until
  // RefreshPill has run.
  if (Twb_MsgSender* s = Sender()) SendInnerPill(*s, 2);
}

void OpenStatueItemPage(int32_t Figure) {
  TTol_NormalForm& form = ReopenNormalForm(2);
  form.OpenWithText();
  // Figures cycle through the three lists: 41379 gives 1, 41381 gives 3, 41382 gives 1 again and
  // 41390 gives 3.
  form.ShowItemPage((Figure - 41379) % 3 + 1);
}

void OpenQuizQuestion(int32_t Number, bool Doubled, const std::string& Text) {
  TTol_NormalForm& form = ReopenNormalForm(1);
  form.OpenWithText(Text);
  form.SetQuestion(Number, Doubled);
}
