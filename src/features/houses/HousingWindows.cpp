/*
 * Runs the house owner's attributes, input, confirmation and offer windows, and turns the user's
 * answers into requests sent through the game context. Twix_homeHandle is the state they share: an
 * opener writes a mode into it first, then makes the window, whose constructor reads that mode to
 * fix its prompt or layout. Values that must outlive a window, such as the renter's id between the
 * name and the price, are kept in the handle. The windows themselves sit in THousesState slots,
 * which dismissing and destroying both clear. Handlers therefore copy what they still need into
 * locals before they dismiss their own window.
 */
#include "features/houses/HousingWindows.h"

#include <string>
#include <utility>

#include "engine/tables/ItemTable.h"
#include "engine/util/GameNotice.h"
#include "engine/util/WireBytes.h"
#include "features/houses/HousingRules.h"
#include "items/ItemInfoForm.h"
#include "items/ItemsState.h"
#include "features/houses/StallWindows.h"
#include "features/houses/Wix_homeHandle.h"
#include "net/requests/HomeRequests.h"
#include "net/requests/ServiceRequests.h"
#include "scene/QOR_KBuildingNPC.h"
#include "scene/QOR_KDraw.h"
#include "text/ChineseType.h"
#include "ui/Button.h"
#include "ui/Editor.h"
#include "ui/MenuHandler.h"
#include "ui/OKCancelForm.h"
#include "ui/WidgetPaint.h"
#include "world/FightState.h"
#include "world/PlayerManager.h"
#include "world/PlotTable.h"
#include "world/Role.h"
#include "world/SceneState.h"
#include "world/session/GameSession.h"
#include "world/session/SessionContext.h"
#include "features/houses/HousesState.h"
#include "world/session/SessionSlots.h"

namespace {

// The colours are 16-bit words with five bits of red, six of green and five of blue, so 0xF800 is
// full red and 0xFFE0 is red plus green, which is yellow. The hint value goes into the same
// argument of DrawText.
constexpr uint16_t kHousingBlue = 0x001F, kHousingRed = 0xF800, kHousingYellow = 0xFFE0, kHousingWhite = 0xFFFF,
                   kHousingCyan = 0x07FF, kHousingHint = 21;

Twix_homeHandle* HousingHome() { return wb_HomeHandle; }
std::string HousingNum(uint64_t V) { return std::to_string(V); }
// The picture of a key with the simplified spelling's "s" while the display shows
// simplified characters.
int32_t HousingPicture(const std::string& Key, const std::string& Simplified) {
  return WidgetPaint().PictureNo(IsSimplifiedChinese(false) ? Simplified : Key);
}

// The press arguments are dropped, so a handler takes none. The handlers passed in capture their
// window's this, so a button must not be pressed once its window is gone.
Twb_Button* HousingButton(Twb_GrBasic* Parent, int32_t Picture, int32_t X, int32_t Y, int32_t W, int32_t H,
                          std::function<void()> Act) {
  auto* b = new Twb_Button(Parent);
  b->SetBounds(X, Y, W, H);
  b->Picture = Picture;
  b->OnPress = [Act = std::move(Act)](TShiftState, int) { Act(); };
  b->SetVisible(true);
  return b;
}

// Without a window stack the window is merely made visible, and Focus is not used. With one, a
// window already on the stack is not added a second time, and a hide still pending from an earlier
// close is cancelled, or it would take the reopened window away.
void ShowModal(Twb_GrBasic* Window, Twb_GrBasic* Focus) {
  if (!wb_MenuHandler) return Window->SetVisible(true);
  if (!wb_MenuHandler->OnStack(Window)) wb_MenuHandler->AddForm(Window);
  wb_MenuHandler->CancelHide(Window);
  wb_MenuHandler->SetFocus(Focus);
  wb_MenuHandler->SetModal(1, Window);
}

// The window goes for good: its global is cleared at once, so the next opening makes a
// new one, and the window stack frees it.
template <class T>
void HousingDismiss(T*& Global, T* Window) {
  // The slot is cleared only while it still points to this window, so a late dismissal cannot wipe
  // out a newer window that has taken the slot.
  if (Global == Window) Global = nullptr;
  DismissSessionWindow(Window);
}

// The counterpart of HousingDismiss for a window that is already on its way out: it clears the
// slot and has the session release the window, but does not ask for a dismissal. The destructors
// use it, as does the offer window when a battle starts.
template <class T>
void HousingForget(T*& Global, T* Window) {
  if (Global == Window) Global = nullptr;
  if (wb_GameSession) wb_GameSession->Release(Window);
}

// Gives null when no game session runs, so callers test the result before they open the window.
template <class T>
T* HousingMade(T*& Global) {
  if (!wb_GameSession) return nullptr;
  return &wb_GameSession->Open(Global);
}

}  // namespace

// ---- The furniture slots ----

Twix_FurnitureItemImage::Twix_FurnitureItemImage(Twix_homeAttForm& Owner, int32_t Column, int32_t Row)
    : Twb_RestingImage(&Owner), FColumn(Column), FRow(Row), FOwner(Owner) {
  // Slots are 36 pixels wide on a grid of 40, which leaves a gap of 4. Column 3, row 2 lies at 58
  // + 120 = 178 and 225 + 80 = 305.
  SetBounds(58 + 40 * Column, 225 + 40 * Row, 36, 36);
  SetVisible(true);
}

// The slot keeps no item of its own. It asks the owner at each paint, so scrolling or a changed
// bag shows without touching the slots. The entry points into the owner's list and must not be
// kept past the next RefreshFurniture.
void Twix_FurnitureItemImage::Paint() {
  const Twix_homeAttForm::TFurniture* e = FOwner.SlotEntry(FColumn, FRow);
  if (!e) return;
  const TPoint o = ScreenOrigin();
  WidgetPaint().DrawItemIcon(o.X, o.Y, e->Item);
  if (InfoDue() && SessionSlot(&TItemsState::wb_ItemInfoForm)) SessionSlot(&TItemsState::wb_ItemInfoForm)->ShowItem(e->Item, e->Word, static_cast<uint8_t>(e->Value), o.X, o.Y, -1);
}

void Twix_FurnitureItemImage::MouseDown(TShiftState, int, int) { FOwner.PickSlot(FColumn, FRow); }

// ---- The house attributes window ----

Twix_homeAttForm::Twix_homeAttForm() {
  SetBounds(kLeft, kTop, 535, 421);
  Picture = WidgetPaint().PictureNo("pad001");
  // Pictures whose simplified version is the same key plus "s". The first stall button does not
  // follow that pattern, so it names both keys itself.
  const auto pic = [](const std::string& Key) { return HousingPicture(Key, Key + "s"); };
  FButtons = {
      HousingButton(this, pic("home01"), 72, 364, 60, 22, [this] { RentClick(); }),
      HousingButton(this, pic("home02"), 138, 364, 60, 22, [this] { SellClick(); }),
      HousingButton(this, pic("home03"), 205, 364, 70, 22, [this] { GrantClick(); }),
      HousingButton(this, pic("home04"), 280, 364, 66, 22, [this] { RevokeClick(); }),
      HousingButton(this, pic("home06"), 419, IsSimplifiedChinese(false) ? 362 : 364, 60, 22, [this] { LoanClick(); }),
      HousingButton(this, pic("home08"), 351, 362, 62, 22, [this] { SignClick(); }),
      HousingButton(this, HousingPicture("Market14", "Market15"), 172, 390, 90, 22, [this] { StallClick(1); }),
      HousingButton(this, pic("home09"), 314, 390, 90, 22, [this] { StallClick(2); }),
      HousingButton(this, WidgetPaint().PictureNo("cls002"), 463, 36, 32, 16, [this] { Close(); }),
  };
  // The scroll and pager buttons are not kept in FButtons, whose nine places are taken by the
  // buttons above.
  HousingButton(this, WidgetPaint().PictureNo("pad002"), 222, 226, 16, 20, [this] { ScrollUp(); });
  HousingButton(this, WidgetPaint().PictureNo("pad003"), 222, 323, 16, 20, [this] { ScrollDown(); });
  // The second pager has one page: its buttons stay where they are.
  HousingButton(this, WidgetPaint().PictureNo("pad004"), 269, 322, 20, 16, [this] { FPage = 1; });
  HousingButton(this, WidgetPaint().PictureNo("pad005"), 465, 322, 20, 16, [this] { FPage = 1; });
  // Slots are stored row by row: column 1 of row 2 is slot 2 * 4 + 1 = 9. A slot stands for a
  // place in the visible grid, and SlotEntry adds the scroll row.
  for (int32_t r = 0; r < 3; ++r)
    for (int32_t c = 0; c < 4; ++c) FSlots[static_cast<size_t>(r * 4 + c)] = new Twix_FurnitureItemImage(*this, c, r);
}

Twix_homeAttForm::~Twix_homeAttForm() { HousingForget(SessionSlotRef(&THousesState::wb_HomeAttForm), this); }

// The list is read before the window shows, so the slots and the row count match the bag from the
// start.
void Twix_homeAttForm::Open() {
  RefreshFurniture();
  ShowModal(this, this);
}

void Twix_homeAttForm::Close() { HousingDismiss(SessionSlotRef(&THousesState::wb_HomeAttForm), this); }

// Rebuilds the list from nothing, which makes pointers from SlotEntry invalid. Without a role the
// list ends up empty, and the row count is still worked out for zero items.
void Twix_homeAttForm::RefreshFurniture() {
  FFurniture.clear();
  if (const Twb_Role* r = GameContext().Role()) {
    const TRoleBagSection& bag = r->Bag(3);
    // The limit counts the furniture found, not the bag entries looked at, so other items in the
    // section use up none of the 240 places.
    for (int32_t i = 0; i < UsedOf(bag) && FFurniture.size() < housing_rules::kFurnitureLimit; ++i) {
      const TRoleBagEntry& e = bag.Entries[static_cast<size_t>(i)];
      // The fields are filled by position and the names cross over: the bag entry's Value goes
      // into Word, and its Wear goes into Value. Reordering the members of TFurniture would
      // silently mix them up.
      if (housing_rules::IsFurnitureItem(e.Item)) FFurniture.push_back({e.Item, e.Value, e.State, e.Wear});
    }
  }
  FRows = housing_rules::FurnitureRows(static_cast<int32_t>(FFurniture.size()));
}

const Twix_homeAttForm::TFurniture* Twix_homeAttForm::SlotEntry(int32_t Column, int32_t Row) const {
  // With the list scrolled down by 1, column 2 of visible row 1 is entry (1 + 1) * 4 + 2 = 10. The
  // sum is widened to 64 bits before the addition, so it cannot overflow.
  const int64_t at = (static_cast<int64_t>(FScrollRow) + Row) * housing_rules::kFurnitureColumns + Column;
  // Past the items carried a slot is empty, whatever the scroll row says.
  if (at < 0 || at >= static_cast<int64_t>(FFurniture.size())) return nullptr;
  return &FFurniture[static_cast<size_t>(at)];
}

// The bag is read again first, so the pick acts on what is carried now and not on what was last
// painted.
void Twix_homeAttForm::PickSlot(int32_t Column, int32_t Row) {
  RefreshFurniture();
  const TFurniture* e = SlotEntry(Column, Row);
  // The kind is copied out before Close, because the entry lies in this window's own list. The
  // window closes even when the slot picked is empty.
  const uint8_t kind = e ? housing_rules::FurnitureKindOf(e->Item) : 0;
  Close();
  // An empty slot starts nothing.
  if (kind == 0) return;
  if (wb_HouseDraw) wb_HouseDraw->Layouts().RequestFurnish(kind);
}

void Twix_homeAttForm::ScrollUp() {
  if (FScrollRow > 0) --FScrollRow;
}

void Twix_homeAttForm::ScrollDown() {
  // The last scroll row still fills the three visible rows: with 5 rows the scroll row stops at 5
  // - 3 = 2.
  if (FScrollRow < FRows - housing_rules::kFurnitureVisibleRows) ++FScrollRow;
}

int32_t Twix_homeAttForm::ListThumbY() const {
  // The span is the number of scroll steps. When the rows fit the view it is zero or less, and the
  // early return keeps the thumb at the top and avoids a division by zero.
  const int32_t span = FRows - housing_rules::kFurnitureVisibleRows;
  if (span <= 0) return 250;
  // Multiplying before dividing keeps the integer result fine enough: with a span of 2 and scroll
  // row 1 this is 250 + 55 / 2 = 277, while dividing first would leave it at 250.
  return 250 + (305 - 250) * FScrollRow / span;
}

// Reckons 14 pixels for each byte. The caller passes the length of the whole title, suffix
// included: 10 bytes take 140 of the 168 pixels, so the text starts 79 + 14 = 93 right of Left.
// Over 12 bytes the difference turns negative and the text starts left of the field.
int32_t Twix_homeAttForm::TitleLeft(int32_t Left, size_t NameBytes) {
  return Left + 79 + (168 - 14 * static_cast<int32_t>(NameBytes)) / 2;
}

// The first of two steps: mode 0 asks for the renter's name, and once that player is found the
// input window opens again in mode 3 for the price.
void Twix_homeAttForm::RentClick() { OpenHomeInput(0); }

void Twix_homeAttForm::SellClick() {
  // The callback captures nothing of this window, so it does not depend on the window still being
  // there when the answer comes.
  AskConfirm(0, "你确定要卖掉此房屋吗?(注意! 售屋前请先清空屋内家俱, 否则一律没收)", [](bool Ok, int32_t) {
    if (Ok) GameContext().Send(SendServiceCode03);
  });
}

// Menu modes 0 and 1 tell granting from revoking. The input window reads the same menu mode later
// for its prompt and its request. The loan goes to the confirmation window instead.
void Twix_homeAttForm::GrantClick() { OpenHomeMenu(0); }
void Twix_homeAttForm::RevokeClick() { OpenHomeMenu(1); }
void Twix_homeAttForm::LoanClick() { OpenHomeConfirm(2); }
void Twix_homeAttForm::SignClick() { OpenHomeMenu(2); }

// The request carries a single byte, 1 or 2, for the stall button pressed.
void Twix_homeAttForm::StallClick(uint8_t Which) {
  GameContext().Send(SendServiceCode0A, std::string(1, static_cast<char>(Which)));
}

void Twix_homeAttForm::Paint() {
  // Refreshing at each paint keeps the slots and the thumb in step with the bag while the window
  // is open.
  RefreshFurniture();
  IWidgetPaint& p = WidgetPaint();
  p.DrawPicture(Picture, Left, Top, true);
  const Twix_homeHandle* home = HousingHome();
  if (home && home->FHouseKind != 0) {
    const TPoint cell = Twix_homeHandle::StyleCell(home->FHouseKind);
    // The picture holds the house styles as cells of 170 by 113. The target 192, 120 is a fixed
    // position and not an offset from Left and Top: it is 57 right and 62 down from kLeft and
    // kTop, so it has to change together with them.
    p.DrawPictureRect(p.PictureNo("home07"), 192, 120, TRect{cell.X, cell.Y, cell.X + 170, cell.Y + 113}, true);
  }
  const int32_t L = Left, T = Top;
  p.DrawText(0, L + 124, T + 22, 1, "欲布置家请在家具图形上按下滑鼠左键", 18, 408, 0, kHousingHint, 0);
  const std::string name = GameContext().Role() ? GameContext().Role()->GetName() : std::string();
  const std::string title = name + "的家";
  p.DrawText(0, TitleLeft(L, title.size()), T + 194, 1, title, 24, 0, 0, kHousingCyan, 0);
  struct TFact {
    int32_t Y;
    const char* Label;
    std::string Value;
  };
  // Without a house handle the amounts show as 0 and the style is left out. The address row has an
  // empty value on purpose: the place name is drawn after the loop, further left and 20 pixels
  // lower than its label.
  const TFact facts[] = {
      {75, "房主", name},
      {105, "家的种类", home ? home->FStyleName : std::string()},
      {135, "家的住址", std::string()},
      {185, "房屋总价", HousingNum(home ? home->FTotalPrice : 0) + " 两"},
      {215, "房屋税金", HousingNum(home ? home->FHouseTax : 0) + " 两"},
      {245, "房屋贷款金额", HousingNum(home ? home->FLoanPayment : 0) + " 两"},
      {275, "贷款期数剩", HousingNum(home ? home->FLoanLeft : 0) + "期"},
  };
  for (const TFact& f : facts) {
    p.DrawText(0, L + 280, T + f.Y, 1, f.Label, 18, 0, 0, kHousingYellow, 0);
    if (!f.Value.empty()) p.DrawText(0, L + 385, T + f.Y, 1, f.Value, 18, 0, 0, kHousingWhite, 0);
  }
  if (home) p.DrawText(0, L + 310, T + 155, 1, home->FPlaceName, 18, 0, 0, kHousingWhite, 0);
  // The list thumb, and the pager's at its first page.
  const int32_t thumb = p.PictureNo("scr003");
  p.DrawPicture(thumb, L + 222, T + ListThumbY(), true);
  p.DrawPicture(thumb, L + 293, T + 322, true);
}

// ---- The input window ----

Twix_InPutForm::Twix_InPutForm() {
  const Twix_homeHandle* home = HousingHome();
  // The mode is copied once, so a later change of the handle's input mode does not alter a window
  // already made. That is why OpenHomeInput replaces an open window.
  FMode = home ? home->FInputMode : 0;
  FPrompt = PromptOf(FMode, home ? home->FMenuMode : 0, home ? home->FFurnitureAuthMode : 0);
  SetBounds(300, 200, 194, 133);
  IWidgetPaint& p = WidgetPaint();
  Picture = p.PictureNo("add004");
  FEditor = new Twb_Editor(this);
  FEditor->SetBounds(18, 45, 160, 32);
  FEditor->Picture = p.PictureNo("yes003");
  FEditor->CaretPicture = p.PictureNo("crt007");
  FEditor->SetFontColor(kHousingYellow);
  // The editor takes up to 32 for every mode. The shorter limit of a sign text is checked only on
  // OK.
  FEditor->SetMaxLength(32);
  FEditor->SetVisible(true);
  FEditor->OnEnter = [this](uint16_t&, TShiftState) { OkClick(); };
  FOkButton = HousingButton(this, HousingPicture("flw002", "flw002s"), 30, 89, 48, 20, [this] { OkClick(); });
  FCancelButton = HousingButton(this, HousingPicture("flw003", "flw003s"), 112, 89, 48, 20, [this] { Close(); });
}

Twix_InPutForm::~Twix_InPutForm() { HousingForget(SessionSlotRef(&THousesState::wb_HomeInputForm), this); }

// Depends on its arguments alone. Mode 2 serves both granting and revoking: menu mode 1 revokes
// for the house, while menu mode 3 concerns one piece of furniture, where the authorisation mode
// decides, with 2 revoking. An unlisted mode, such as 1, gives an empty prompt.
std::string Twix_InPutForm::PromptOf(uint8_t InputMode, uint8_t MenuMode, uint8_t FurnitureAuthMode) {
  switch (InputMode) {
    case 0: return "请输入租贷人姓名";
    case 2: {
      const bool revoke = MenuMode == 1 || (MenuMode == 3 && FurnitureAuthMode == 2);
      return revoke ? "请输入取消被授权人姓名" : "请输入被授权人姓名";
    }
    case 3: return "请输入欲租贷价钱";
    case 4: return "请输入招牌名称";
    case 5: return "请输入欲卖出价钱";
    case 6: return "请设定使用价钱";
    case 7: return "请输入买家姓名";
    case 8: return "请输入欲售出价钱";
    default: return std::string();
  }
}

void Twix_InPutForm::Open() { ShowModal(this, FEditor); }

void Twix_InPutForm::Dismiss() { HousingDismiss(SessionSlotRef(&THousesState::wb_HomeInputForm), this); }

// Clears the text but leaves the window open for another try.
void Twix_InPutForm::Refuse(const char* Notice) {
  FEditor->Clear();
  AddNotice(Notice);
}

// On failure the window has already been dismissed and Id is left as it was, so the caller must
// return at once without touching the window. A missing player manager counts as an unknown name.
bool Twix_InPutForm::LookUpName(const std::string& Name, uint32_t& Id) {
  const int32_t index = wb_PlayerManager ? wb_PlayerManager->IndexOfName(Name) : -1;
  const Twb_Player* p = index >= 0 ? wb_PlayerManager->GetByIndex(index) : nullptr;
  if (!p) {
    Dismiss();
    AddNotice("查无此人或此人不在线上");
    return false;
  }
  Id = static_cast<uint32_t>(p->FId);
  return true;
}

void Twix_InPutForm::OkClick() {
  Twix_homeHandle* home = HousingHome();
  Twb_MsgSender* s = GameContext().Requests();
  if (!home) return Dismiss();
  // The text is copied because the branches below dismiss the window, and the editor with it,
  // before they send. After Dismiss they use only locals and the handle.
  const std::string text = FEditor->Text;
  uint32_t value = 0;
  switch (FMode) {
    case 0:
      // The id goes into the handle because the price is typed in a different window, made by
      // OpenHomeInput(3).
      if (!LookUpName(text, home->FRenterId)) return;
      Dismiss();
      return OpenHomeInput(3);
    case 2:
      // Menu mode 3 is about one piece of furniture and may carry several names. The other menu
      // modes send the text as it was typed, as one name for the house.
      if (home->FMenuMode == 3) {
        const bool grant = home->FFurnitureAuthMode == 1;
        const std::string payload =
            housing_rules::FurnitureNamesPayload(grant ? 0x0B : 0x0C, home->FFurnitureInUse, text);
        // Nothing typed: the window waits.
        if (payload.empty()) return;
        Dismiss();
        if (s) (grant ? SendHouseData5 : SendHouseData6)(*s, payload);
        return;
      }
      Dismiss();
      // Menu mode 1 revokes and the rest grant, in line with PromptOf.
      if (s) (home->FMenuMode == 1 ? SendServiceCode05 : SendServiceCode04)(*s, text);
      return;
    case 3:
      // A bad price is passed over without a notice: the window stays open and keeps the text.
      if (!housing_rules::ParseAmount(text, value)) return;
      home->FRentPrice = value;
      Dismiss();
      // The renter's id comes first, then the price.
      if (s) SendServiceCode0B(*s, IntToBytes(home->FRenterId) + IntToBytes(home->FRentPrice));
      return;
    case 4: {
      // The limit is in bytes, 16 for 8 characters of two bytes. The window stays open with the
      // text so that it can be shortened.
      if (text.size() > housing_rules::kSignLimit) return AddNotice("输入错误 最多8个中文字");
      // The kind chosen in the sign menu lives in the attributes window. If that window is closed,
      // kind 0 is used.
      const uint8_t kind = SessionSlot(&THousesState::wb_HomeAttForm) ? SessionSlot(&THousesState::wb_HomeAttForm)->FSignKind : 0;
      Dismiss();
      // The first byte is the kind counted from 1, so kinds 0 to 5 go out as 1 to 6. The text
      // follows and may be empty.
      if (s) SendServiceCode09(*s, static_cast<char>(kind + 1) + text);
      return;
    }
    case 5:
      // The outcomes treat the window differently: a bad number clears the text and stays, a full
      // stall stays with the text kept, and too high a price closes the window.
      switch (housing_rules::StallPriceStep(text, home->FStallCount, value)) {
        case housing_rules::TStallPrice::BadNumber: return Refuse("请输入正确数字");
        case housing_rules::TStallPrice::Full: return AddNotice("贩卖摊已经超重 无法再放置东西");
        case housing_rules::TStallPrice::TooDear:
          Dismiss();
          return AddNotice("贩卖摊单一物品最多卖6百万");
        case housing_rules::TStallPrice::Send:
          Dismiss();
          // The request starts with the new row's number, one past the rows in use: with 4 rows
          // filled it is 5. The item, its word, its byte and the price follow. The handle's stall
          // count is not raised here.
          if (s)
            SendServiceCode15(*s, static_cast<char>(home->FStallCount + 1) + WordToBytes(home->FSellItem) +
                                      WordToBytes(home->FSellItemWord) + static_cast<char>(home->FSellItemByte) +
                                      IntToBytes(value));
          return;
      }
      return;
    case 6:
      if (!housing_rules::ParseAmount(text, value)) return Refuse("请输入正确数字");
      // The furniture kind picks the request: 7 and 8 share one, 22 has its own, and for other
      // kinds nothing is sent. The piece in use is cleared in all these cases, but not when the
      // number is refused.
      if (s && (home->FFurnitureKind == 7 || home->FFurnitureKind == 8)) SendServiceCode20(*s, IntToBytes(value));
      if (s && home->FFurnitureKind == 22) SendServiceCode1F(*s, IntToBytes(value));
      home->FFurnitureInUse = 0;
      return Dismiss();
    case 7:
      if (!LookUpName(text, home->FBuyerId)) return;
      Dismiss();
      // Compared by id after the lookup, so it does not depend on how the name was typed. The
      // window is already gone, and the sale ends here without asking for a price.
      if (home->FBuyerId == OwnRoleFId()) return AddNotice("输入错误 不能卖地给自己");
      return OpenHomeInput(8);
    case 8:
      if (!housing_rules::ParseAmount(text, value)) return;
      home->FLandPrice = value;
      Dismiss();
      // The plot comes from the map and number last clicked, followed by the buyer's id and the
      // price.
      if (s)
        SendServiceCode1A(*s, WordToBytes(static_cast<uint16_t>(home->FClickMap)) +
                                  static_cast<char>(home->FClickPlotNo) + IntToBytes(home->FBuyerId) +
                                  IntToBytes(home->FLandPrice));
      return;
    default: return Dismiss();
  }
}

// Cancelling a sign sends a request only when nothing was typed; typed text is dropped. OkClick
// must therefore end with Dismiss and not with Close, or confirming an empty sign would send it
// twice.
void Twix_InPutForm::Close() {
  if (Twb_MsgSender* rq = GameContext().Requests(); FMode == 4 && FEditor->Text.empty() && rq) {
    const uint8_t kind = SessionSlot(&THousesState::wb_HomeAttForm) ? SessionSlot(&THousesState::wb_HomeAttForm)->FSignKind : 0;
    SendServiceCode09(*rq, std::string(1, static_cast<char>(kind + 1)));
  }
  Dismiss();
}

void Twix_InPutForm::Paint() {
  IWidgetPaint& p = WidgetPaint();
  p.DrawPicture(Picture, Left, Top, true);
  p.DrawText(0, Left + 18, Top + 18, 1, FPrompt, 18, 0, 0, kHousingBlue, 0);
}

// ---- The confirmation window ----

Twix_OkCancelForm::Twix_OkCancelForm() {
  FMode = HousingHome() ? HousingHome()->FConfirmMode : 0;
  SetBounds(300, 200, 194, 133);
  // Buying a plot has its own background with the buttons placed further down and apart. Mode 0 is
  // also what the window falls back to without a house handle.
  const bool buy = FMode == 0;
  Picture = WidgetPaint().PictureNo(buy ? "add006" : "add004");
  FOkButton =
      HousingButton(this, HousingPicture("flw002", "flw002s"), buy ? 36 : 30, buy ? 96 : 89, 48, 20, [this] { OkClick(); });
  FCancelButton =
      HousingButton(this, HousingPicture("flw003", "flw003s"), buy ? 142 : 112, buy ? 96 : 89, 48, 20, [this] { Close(); });
}

Twix_OkCancelForm::~Twix_OkCancelForm() { HousingForget(SessionSlotRef(&THousesState::wb_HomeConfirmForm), this); }

void Twix_OkCancelForm::Open() { ShowModal(this, this); }

void Twix_OkCancelForm::Close() { HousingDismiss(SessionSlotRef(&THousesState::wb_HomeConfirmForm), this); }

void Twix_OkCancelForm::OkClick() {
  Twix_homeHandle* home = HousingHome();
  Twb_MsgSender* s = GameContext().Requests();
  if (!home) return Close();
  switch (FMode) {
    case 0: {
      // The plot is looked up again by the index clicked. A missing plot ends in the same notice
      // as too little money, and having exactly the price is enough. The money is not deducted
      // here.
      const TPlotRecord* plot = plot_table::PlotAt(home->FClickIndex);
      Close();
      if (home->HasMaxPlots()) return AddNotice("你所拥有的空地数量已满(最多3栋) 无法再购买任何空地");
      if (!plot || OwnMoney() < plot->LandPrice) return AddNotice("你的金钱不足, 购买失败");
      if (s) SendServiceCode01(*s, WordToBytes(static_cast<uint16_t>(home->FClickMap)) + static_cast<char>(home->FClickPlotNo));
      return;
    }
    case 2:
      // The check comes before Close, so with too little money the window stays open.
      if (OwnMoney() < home->FLoanPayment) return AddNotice("你的金钱不足, 缴贷失败");
      if (s) SendServiceCode0D(*s);
      return Close();
    case 3:
      Close();
      if (s) SendServiceCode13(*s, std::string(1, static_cast<char>(home->FOrderSlot)));
      // The sale done, the purchase-order stall goes.
      if (Twix_RegraterForm* stall = SessionSlot(&THousesState::wb_RegraterForm); stall && wb_MenuHandler)
        wb_MenuHandler->HideLater(stall);
      return;
    case 4:
      Close();
      if (s) SendServiceCode12(*s, std::string(1, static_cast<char>(home->FOrderSlot)));
      return;
    case 5: {
      // An item without a record counts as weight 0, so only the current load and the number of
      // entries held can then refuse it.
      const int32_t weight = GetItemRecordIndex(home->FSellItem) != 0 ? GetItemRecord(home->FSellItem).Weight : 0;
      const Twb_Role* r = GameContext().Role();
      // Refusing leaves the window open, so the user can make room and press OK again.
      if (!r || !housing_rules::TakeBackFits(weight, r->GetLoad(), r->GetMaxLoad(), r->CountHeldItems(false)))
        return AddNotice("空间或负重不足");
      if (s) SendServiceCode16(*s, std::string(1, static_cast<char>(home->FRemoveSlot)));
      return Close();
    }
    default: return Close();
  }
}

void Twix_OkCancelForm::Paint() {
  IWidgetPaint& p = WidgetPaint();
  p.DrawPicture(Picture, Left, Top, true);
  const Twix_homeHandle* home = HousingHome();
  if (!home) return;
  const int32_t L = Left, T = Top;
  const auto text = [&](int32_t X, int32_t Y, const std::string& Line) {
    p.DrawText(0, L + X, T + Y, 1, Line, 18, 0, 0, kHousingBlue, 0);
  };
  switch (FMode) {
    case 0:
      // If the plot cannot be found, its name and price are left out and the prompt is still
      // drawn.
      if (const TPlotRecord* plot = plot_table::PlotAt(home->FClickIndex)) {
        text(12, 15, plot->PlaceName);
        text(55, 45, "此地价" + HousingNum(plot->LandPrice) + " 两");
      }
      text(53, 76, "欲购买请点选确定");
      break;
    case 2:
      text(40, 15, "贷款期数6期");
      text(35, 40, "第" + HousingNum(home->FLoanLeft) + "期" + HousingNum(home->FLoanPayment) + " 两");
      text(31, 65, "欲缴纳请点选确定");
      break;
    case 3:
      text(26, 15, "收购品名: " + home->FOrderName);
      text(26, 40, "收购数量: " + HousingNum(home->FOrderCount));
      text(26, 65, "收购总额: " + HousingNum(home->FOrderTotal));
      break;
    case 4:
      text(28, 32, "你确定要取消收购");
      text(40, 65, home->FOrderName);
      break;
    case 5:
      text(28, 32, "你确定要取消贩卖");
      text(40, 65, home->FSellName);
      break;
    default: break;
  }
}

// ---- The offer window ----

Twix_TradeAnsForm::Twix_TradeAnsForm() {
  // The window is as large as its background, so that the prompt and the buttons
  // below 133 stay inside it.
  SetBounds(300, 200, 194, 195);
  Picture = WidgetPaint().PictureNo("add001");
  FAcceptButton = HousingButton(this, HousingPicture("flw002", "flw002s"), 24, 150, 48, 20, [this] { AcceptClick(); });
  FDeclineButton = HousingButton(this, HousingPicture("flw003", "flw003s"), 106, 150, 48, 20, [this] { DeclineClick(); });
}

Twix_TradeAnsForm::~Twix_TradeAnsForm() { HousingForget(SessionSlotRef(&THousesState::wb_HomeOfferForm), this); }

// Rewrites all the offer's fields, so nothing of an earlier offer remains. The kind is not a
// parameter: it comes from the handle, where ShowHouseOffer has to put it first.
void Twix_TradeAnsForm::ShowOffer(uint16_t Map, uint32_t OtherId, uint8_t PlotNo, uint32_t Price) {
  Twix_homeHandle* home = HousingHome();
  FKind = home ? home->FOfferKind : 0;
  FMap = Map;
  FOtherId = OtherId;
  FPlotNo = PlotNo;
  FPrice = Price;
  const TPlotRecord* plot = nullptr;
  // A rent names the map of the house, which has to be turned into a plot map and number before
  // the table can be searched. A land offer already names both.
  if (FKind == 0) {
    uint16_t plotMap = 0;
    uint8_t plotNo = 0;
    if (home) home->SetPlotOfHouseMap(Map);
    if (Twix_homeHandle::PlotOfHouseMap(Map, plotMap, plotNo)) plot = plot_table::Find(plotMap, plotNo);
  } else {
    plot = plot_table::Find(Map, PlotNo);
  }
  // An unknown plot leaves the address empty, and the offer is still shown.
  FAddress = plot ? plot->PlaceName : std::string();
  FOtherName = KnownPlayerName(static_cast<int32_t>(OtherId));
  ShowModal(this, this);
}

void Twix_TradeAnsForm::Answer(uint8_t Reply) {
  // Copied before the window is dismissed, since the fields go with it.
  const uint8_t kind = FKind;
  const uint16_t map = FMap;
  const uint32_t other = FOtherId, price = FPrice;
  const uint8_t plotNo = FPlotNo;
  if (THousesState* state = SessionState<THousesState>()) HousingDismiss(state->wb_HomeOfferForm, this);
  Twb_MsgSender* s = GameContext().Requests();
  // A rent answer carries no plot number, as the house map is enough. In a land answer the number
  // follows the map. Both end with the reply byte, 1 to accept and 2 to decline.
  if (kind == 0) {
    if (s) SendServiceCode0C(*s, WordToBytes(map) + IntToBytes(other) + IntToBytes(price) + static_cast<char>(Reply));
  } else {
    if (s)
      SendServiceCode1B(*s, WordToBytes(map) + static_cast<char>(plotNo) + IntToBytes(other) + IntToBytes(price) +
                                static_cast<char>(Reply));
  }
  // The answer has gone out by now; what follows only updates the local copy. The comparison also
  // keeps the subtraction below from wrapping under zero.
  if (Reply != 1 || OwnMoney() < price) return;
  SetOwnMoney(OwnMoney() - price);
  if (kind != 0 || !HousingHome()) return;
  // A plot lists two house maps, and the offer may name either one. The first match gets this
  // player as tenant with no loan periods left, written in place through the reference.
  for (Rwix_EmptySpace& e : HousingHome()->FPlots)
    if (e.HouseMaps[0] == map || e.HouseMaps[1] == map) {
      e.TenantId = OwnRoleFId();
      e.LoanLeft = 0;
      break;
    }
}

void Twix_TradeAnsForm::AcceptClick() { Answer(1); }
void Twix_TradeAnsForm::DeclineClick() { Answer(2); }

void Twix_TradeAnsForm::Draw(Twb_MenuHandler& Handler) {
  if (!Visible) return;
  // A battle under way takes the offer away; the window stack frees it after the
  // frame it is drawing.
  if (wb_FightState) {
    if (THousesState* state = SessionState<THousesState>()) HousingForget(state->wb_HomeOfferForm, this);
    // Modality is given up before the window is queued for freeing, or the stack would keep a
    // modal owner that no longer exists. Another window's modality is left alone.
    if (Handler.ModalOwner == this) Handler.SetModal(0, nullptr);
    Handler.FreeLater(this);
    SetVisible(false);
    return;
  }
  Twb_Form::Draw(Handler);
}

void Twix_TradeAnsForm::Paint() {
  IWidgetPaint& p = WidgetPaint();
  p.DrawPicture(Picture, Left, Top, true);
  const int32_t L = Left, T = Top;
  const auto text = [&](int32_t X, int32_t Y, const std::string& Line, uint16_t Colour = kHousingBlue) {
    p.DrawText(0, L + X, T + Y, 1, Line, 18, 0, 0, Colour, 0);
  };
  text(22, 18, "~房屋租卖确定表格~");
  text(15, 39, "房主");
  text(85, 39, FOtherName);
  // The address is shown for a rent only. A land offer shows just the other player's name and the
  // price.
  if (FKind == 0) {
    text(15, 64, "地址");
    text(20, 85, FAddress, kHousingRed);
    text(15, 108, "租卖价钱");
    text(85, 108, HousingNum(FPrice) + " 两");
    text(33, 136, "欲租贷请点选确定");
  } else {
    text(15, 64, "租卖价钱");
    text(85, 85, HousingNum(FPrice) + " 两");
    text(28, 136, "欲买此地请点选确定");
  }
}

// ---- Openings ----

void OpenHomeAttributes() {
  if (Twix_homeAttForm* w = HousingMade(SessionSlotRef(&THousesState::wb_HomeAttForm))) w->Open();
}

void CloseHomeAttributes() {
  if (SessionSlot(&THousesState::wb_HomeAttForm)) SessionSlot(&THousesState::wb_HomeAttForm)->Close();
}

void OpenHomeMenu(uint8_t Mode) {
  Twix_homeHandle* home = HousingHome();
  if (!home) return;
  // Set before the menu is made or reopened, because the menu and later the input window go by it.
  // A menu already open in the same mode is kept and opened again.
  home->FMenuMode = Mode;
  // The layout is fixed when the menu is made: one of another mode goes first.
  if (Twix_PickUpForm* shown = SessionSlot(&THousesState::wb_PickUpForm); shown && shown->FMode != Mode) shown->Close();
  if (Twix_PickUpForm* menu = PickUpForm()) menu->Open();
}

void OpenHomeInput(uint8_t Mode) {
  Twix_homeHandle* home = HousingHome();
  if (!home) return;
  home->FInputMode = Mode;
  // HousingDismiss takes the slot by reference and the window by value, so the pointer survives
  // the clearing of the slot. Only with the slot empty is a new window made, whose constructor
  // then reads the new mode.
  if (SessionSlot(&THousesState::wb_HomeInputForm)) HousingDismiss(SessionSlotRef(&THousesState::wb_HomeInputForm), SessionSlotRef(&THousesState::wb_HomeInputForm));
  if (Twix_InPutForm* w = HousingMade(SessionSlotRef(&THousesState::wb_HomeInputForm))) w->Open();
}

void OpenHomeConfirm(uint8_t Mode) {
  Twix_homeHandle* home = HousingHome();
  if (!home) return;
  // The mode must be set before the new window is made, and so must whatever it shows, such as the
  // order or the stall item: the window reads those from the handle when it paints and on OK.
  home->FConfirmMode = Mode;
  if (SessionSlot(&THousesState::wb_HomeConfirmForm)) HousingDismiss(SessionSlotRef(&THousesState::wb_HomeConfirmForm), SessionSlotRef(&THousesState::wb_HomeConfirmForm));
  if (Twix_OkCancelForm* w = HousingMade(SessionSlotRef(&THousesState::wb_HomeConfirmForm))) w->Open();
}

void ShowHouseOffer(uint8_t Kind, uint16_t Map, uint32_t OtherId, uint8_t PlotNo, uint32_t Price) {
  // A battle refuses the offer before the handle's offer kind is touched, and no answer is sent
  // for it.
  if (wb_FightState) {
    if (SessionSlot(&THousesState::wb_HomeOfferForm)) HousingDismiss(SessionSlotRef(&THousesState::wb_HomeOfferForm), SessionSlotRef(&THousesState::wb_HomeOfferForm));
    return;
  }
  // ShowOffer reads the kind from the handle, so it is stored before the window is filled.
  if (Twix_homeHandle* home = HousingHome()) home->FOfferKind = Kind;
  if (Twix_TradeAnsForm* w = HousingMade(SessionSlotRef(&THousesState::wb_HomeOfferForm))) w->ShowOffer(Map, OtherId, PlotNo, Price);
}

// Only marks the request in the handle; nothing is sent from here.
void HouseTaxAsked() {
  if (Twix_homeHandle* home = HousingHome()) home->FHouseListAsked = 1;
}

// Sets the mark of HouseTaxAsked and a second one for the tax itself, so both have to be in place
// before the list is dealt with.
void HouseTaxItemUsed() {
  if (Twix_homeHandle* home = HousingHome()) {
    home->FHouseListAsked = 1;
    home->FTaxAsked = 1;
  }
}
