/*
 * Shows the secure trade window and turns its clicks, drops and typed amounts into requests to the
 * server. It does not change the bag or the purse itself: a drop goes through ItemDropped to an
 * offer or a withdrawal, and an amount is checked against the role before it is sent. Painting
 * reads the trade controller afresh from the session slot, so the tables follow whatever the
 * controller has recorded. Prompt callbacks also look the window up again, because the trade may
 * end while a prompt is open. OpenForTrade resets the tabs and shows the window; CloseForTrade
 * detaches it at once and has it freed later.
 */
#include "features/trade/SC_PlayerTradeItemForm.h"

#include <algorithm>
#include <initializer_list>

#include "engine/tables/ItemTable.h"
#include "engine/util/FrameClock.h"
#include "features/pets/B_DevilForm.h"
#include "features/trade/SC_PlayerTradeHandle.h"
#include "hud/ControlForm.h"
#include "hud/NoteForm.h"
#include "items/ItemTransfer.h"
#include "net/requests/PetsRequests.h"
#include "net/requests/TradeRequests.h"
#include "text/ChineseType.h"
#include "ui/kits/BagStrip.h"
#include "ui/Button.h"
#include "ui/CloseButton.h"
#include "ui/MenuHandler.h"
#include "ui/Ozm_ScrollBar.h"
#include "ui/ScrollButton.h"
#include "ui/TextInputForm.h"
#include "ui/UiGame.h"
#include "ui/WidgetPaint.h"
#include "world/Role.h"
#include "items/ItemActivation.h"
#include "world/session/GameSession.h"
#include "world/session/SessionContext.h"
#include "features/trade/TradeState.h"
#include "features/pets/PetsState.h"

namespace {

constexpr uint16_t kTradeRed = 0xF800, kTradeYellow = 0xFFE0;
// Places sit 40 apart in both directions: the own place in column 1, row 2 is at 295 + 40 = 335
// and 79 + 80 = 159. The own table ends at 371, short of the partner's at 404.
constexpr int32_t kTradeOwnX = 295, kTradePartnerX = 404, kTradeTableY = 79, kTradePitch = 40;

// Picks the picture for the script in use: under simplified Chinese "frm005" becomes "frm005s",
// and "TrainP" with its own suffix becomes "TrainP_s". Otherwise the key stays as it is and the
// suffix is ignored.
std::string TradeKey(const std::string& Key, const char* Suffix = "s") {
  return IsSimplifiedChinese(false) ? Key + Suffix : Key;
}

bool TradeOwnIsGameMaster() { return TSC_PlayerTradeHandle::IsGameMaster(OwnRoleId()); }

// The amount prompts end here whether the number was sent, refused or cancelled, so the trade
// window takes the input again. It does nothing if the window has gone meanwhile.
void TradeModalAgain() {
  if (SessionSlot(&TTradeState::wb_PlayerTradeItemForm) && wb_MenuHandler) wb_MenuHandler->SetModal(1, SessionSlot(&TTradeState::wb_PlayerTradeItemForm));
}

// Both ends of a range belong to it.
bool TradeInRange(uint16_t Item, std::initializer_list<std::pair<uint16_t, uint16_t>> Ranges) {
  for (const auto& [low, high] : Ranges)
    if (Item >= low && Item <= high) return true;
  return false;
}

}  // namespace

// ---- Slots ----

TSC_PlayerTradeItemImage::TSC_PlayerTradeItemImage(Twb_GrBasic* Parent, uint8_t Kind, int32_t Column, int32_t Row)
    : Twb_ItemCell(Parent), FKind(Kind), FColumn(Column), FRow(Row) {}

void TSC_PlayerTradeItemImage::Paint() {
  if (Dragging) return;
  // Set before the lookups, so each early return below leaves the slot marked empty.
  Empty = 1;
  const auto* form = dynamic_cast<const TSC_PlayerTradeItemForm*>(Parent);
  TSC_PlayerTradeHandle* trade = SessionSlot(&TTradeState::wb_PlayerTradeHandle);
  uint16_t item = 0, value = 0;
  uint8_t tag = 0;
  if (FKind == 0) {
    // A parent that is not the trade window gives -1, and the next test then returns before form
    // is used.
    const int32_t index = form ? form->BagIndexOf(*this) : -1;
    if (index < 0 || !GameContext().Role() || !IsBagEntryAvailable(*GameContext().Role(), form->FTab, index)) return;
    const TRoleBagEntry& e = GameContext().Role()->Bag(form->FTab).Entries[static_cast<size_t>(index)];
    item = e.Item;
    value = e.Value;
    // The bag entry's Wear is what the trade table and the requests carry as Tag.
    tag = e.Wear;
  } else {
    if (!trade) return;
    // The twelve places run down the columns, six to each: column 1, row 2 is place 8. The
    // constructor files the slots by the same formula, and ItemDropped reads them by it.
    const TTradePlace& p = (FKind == 1 ? trade->FOwn : trade->FPartner)[static_cast<size_t>(FColumn * 6 + FRow)];
    if (p.Item == 0) return;
    item = p.Item;
    value = p.Value;
    tag = p.Tag;
  }
  PaintItem(item, value, tag);
}

void TSC_TradeMoneyButton::DrawHint() {
  const TPoint o = ScreenOrigin();
  // The width follows the number of bytes, not characters: a hint of 20 bytes gets a box 164 wide.
  const int width = 8 * static_cast<int>(Hint.size()) + 4;
  IWidgetPaint& p = WidgetPaint();
  p.FillRect(TRect{o.X, o.Y, o.X + width, o.Y + 19}, kTradeYellow);
  p.DrawText(0, o.X + 2, o.Y + 2, 1, Hint, 19, width, 0, 2113, 0);
}

// ---- The window ----

TSC_PlayerTradeItemForm::TSC_PlayerTradeItemForm() {
  IWidgetPaint& p = WidgetPaint();
  SetBounds(150, 30, 549, 433);
  Picture = p.PictureNo(TradeKey("frm005"));
  FNumberBox = p.PictureNo("NumBx");
  const auto place = [&](Twb_Button* b, int32_t X, int32_t Y, int32_t W, int32_t H, const std::string& Key,
                         void (TSC_PlayerTradeItemForm::*Click)()) {
    b->SetBounds(X, Y, W, H);
    SetButtonPicture(*b, Key);
    // The handler copies this and Click. Catching them by reference, as the helper itself does,
    // would leave it with a parameter that is gone once the helper returns.
    b->OnPress = [this, Click](TShiftState, int) { (this->*Click)(); };
    return b;
  };
  const auto button = [&](int32_t X, int32_t Y, int32_t W, int32_t H, const std::string& Key,
                          void (TSC_PlayerTradeItemForm::*Click)()) { return place(new Twb_Button(this), X, Y, W, H, Key, Click); };
  const auto amount = [&](int32_t X, int32_t Y, int32_t W, int32_t H, const std::string& Key,
                          void (TSC_PlayerTradeItemForm::*Click)()) {
    auto* b = new TSC_TradeMoneyButton(this);
    place(b, X, Y, W, H, Key, Click);
    // place returns a plain Twb_Button, so b is returned instead to keep the derived type for the
    // caller.
    return b;
  };
  FCloseButton = AddCloseButton(this, 510, 17);
  FCloseButton->OnPress = [this](TShiftState, int) { CloseClick(); };
  FConfirm = button(325, 361, 56, 30, "saf001", &TSC_PlayerTradeItemForm::ConfirmClick);
  FUnconfirm = button(398, 361, 56, 30, "saf002", &TSC_PlayerTradeItemForm::UnconfirmClick);
  FMoney = amount(370, 330, 38, 23, TradeKey("sil001"), &TSC_PlayerTradeItemForm::MoneyClick);
  FMoney->SetHint("请按钮输入交易金额");
  FPoints = amount(120, 370, 76, 23, TradeKey("TrainP", "_s"), &TSC_PlayerTradeItemForm::PointsClick);
  FPoints->SetHint("请按钮输入交易点数");
  FCoins = amount(120, 305, 76, 23, TradeKey("Tol_Coin"), &TSC_PlayerTradeItemForm::CoinsClick);
  FCoins->SetHint("请按钮输入交易金额");
  for (int t = 1; t <= 4; ++t) {
    auto* b = new Twb_Button(this);
    // The tabs start at 54, 104, 154 and 204; being 56 wide, each reaches 6 into the next.
    b->SetBounds(4 + 50 * t, 111, 56, 20);
    SetButtonPicture(*b, TradeKey("tab00" + std::to_string(t)));
    b->OnPress = [this, t](TShiftState, int) { SelectTab(t); };
    // The array counts from 0, while FTab, FTabRow and FTabMax are indexed by the tab number 1 to
    // 4.
    FTabs[static_cast<size_t>(t - 1)] = b;
  }
  FScroll = MakeBagStripOzmScrollBar(this, 257, 130);
  // One handler serves all three kinds of slot. The cast holds because it is given only to the
  // TSC_PlayerTradeItemImage objects made below; ItemDropped then tells them apart by FKind.
  const auto dropped = [this](Twb_Image* slot, TObject*) {
    ItemDropped(*static_cast<TSC_PlayerTradeItemImage*>(slot));
  };
  for (int c = 0; c < kBagColumns; ++c)
    for (int r = 0; r < kBagRows; ++r) {
      auto* s = new TSC_PlayerTradeItemImage(this, 0, c, r);
      s->SetBounds(56 + 40 * c, 134 + 40 * r, 36, 36);
      s->OnDrop = dropped;
      // Slots are filed column by column, but bag entries run row by row, so a slot's position in
      // this array is not its bag index. BagIndexOf does that conversion.
      FBagSlots[static_cast<size_t>(c * kBagRows + r)] = s;
    }
  for (int c = 0; c < 2; ++c)
    for (int r = 0; r < 6; ++r) {
      auto* own = new TSC_PlayerTradeItemImage(this, 1, c, r);
      own->SetBounds(kTradeOwnX + kTradePitch * c, kTradeTableY + kTradePitch * r, 36, 36);
      own->OnDrop = dropped;
      FOwnSlots[static_cast<size_t>(c * 6 + r)] = own;
      auto* partner = new TSC_PlayerTradeItemImage(this, 2, c, r);
      partner->SetBounds(kTradePartnerX + kTradePitch * c, kTradeTableY + kTradePitch * r, 36, 36);
      partner->OnDrop = dropped;
      FPartnerSlots[static_cast<size_t>(c * 6 + r)] = partner;
    }
}

TSC_PlayerTradeItemForm::~TSC_PlayerTradeItemForm() {
  ForgetSessionWindow(this, &TTradeState::wb_PlayerTradeItemForm);
}

void TSC_PlayerTradeItemForm::OpenForTrade() {
  if (!wb_GameSession) return;
  TSC_PlayerTradeItemForm& form = wb_GameSession->Open(&TTradeState::wb_PlayerTradeItemForm);
  // The rows are cleared before SelectTab, because that call fits the scroll bar with FTabRow;
  // each trade thus starts at the top of tab 1.
  form.FTabRow.fill(0);
  form.SelectTab(1);
  form.SetVisible(true);
  if (!wb_MenuHandler) return;
  wb_MenuHandler->AddForm(&form);
  wb_MenuHandler->ShowForm(&form, true);
  wb_MenuHandler->SetFocus(&form);
  wb_MenuHandler->SetModal(1, &form);
}

void TSC_PlayerTradeItemForm::CloseForTrade() {
  TTradeState* state = TradeState();
  TSC_PlayerTradeItemForm* form = state ? state->wb_PlayerTradeItemForm : nullptr;
  if (!form) return;
  // Emptied at once although the object lives a little longer, so prompt answers and later lookups
  // already find no window.
  state->wb_PlayerTradeItemForm = nullptr;
  // Freed by the stack's queue: the click or message that ends the trade is still running.
  FreeFormLater(form);
}

// Returns the notice to show, or an empty string when the item may be offered. The rules differ by
// bag section, and a section outside 1 to 4 is refused.
std::string TSC_PlayerTradeItemForm::OfferRefusal(const Twb_Role& Role, int Section, uint16_t Item) {
  static const std::string kRefused = "此物品不可交易";
  const bool transferable = IsItemTransferable(Item, kItemTransferGive);
  // Needed only as the output argument of LookupItemExtra; its value is not read here.
  int limit = 0;
  switch (Section) {
    case 1:
      // These ranges pass without any further test: 11182 is accepted at once, while 11185 must
      // still meet one of the three conditions below.
      if (TradeInRange(Item, {{11180, 11184}, {12181, 12185}, {13105, 13109}, {14095, 14099}, {15119, 15123},
                              {15901, 15906}, {18120, 18124}}))
        return {};
      return transferable || GetSpecialItemKind(Item) == 2 || LookupItemExtra(Item, limit) != 0 ? std::string() : kRefused;
    case 2: return transferable || LookupItemExtra(Item, limit) != 0 ? std::string() : kRefused;
    case 3: {
      // The contents are checked before the right to trade, so a filled container gets the notice
      // that says what to do. Once empty, 58276 passes by its number, while 40943 must still be
      // transferable.
      if (Item == 40943 && Role.PouchHasItems()) return "请先卸下霹雳腰包上的东西";
      if (Item == 58276 && Role.FHolderHasItems) return "请先取出百纳袋所有物品";
      // The listed items need not be transferable, but 37148 still has to pass the stall-time test
      // that follows.
      const bool passes = Item == 40840 || Item == 58276 || (Item >= 37122 && Item <= 37124) || Item == 37148;
      if (!passes && !transferable) return kRefused;
      if (Item == 37148 && wb_ControlForm && wb_ControlForm->FStallTimeState == 1) return "摆摊时间冻结中，无法交易";
      return {};
    }
    case 4: return transferable ? std::string() : kRefused;
    default: return kRefused;
  }
}

int32_t TSC_PlayerTradeItemForm::BagIndexOf(const TSC_PlayerTradeItemImage& Slot) const {
  // FTabRow is the first bag row in view: scrolled to row 3, the slot in row 1 and column 2 shows
  // entry 4 * kBagColumns + 2. Slots past the end of the section give -1, which Paint shows as
  // empty and ItemDropped ignores.
  const int32_t index = (FTabRow[static_cast<size_t>(FTab)] + Slot.FRow) * kBagColumns + Slot.FColumn;
  return index >= 0 && index < TRoleBagSection::kEntries ? index : -1;
}

// The slot the item came from decides alone, and the handler ignores its second argument: a bag
// slot offers its item, an own table slot asks for its item back, and a partner slot does nothing.
void TSC_PlayerTradeItemForm::ItemDropped(TSC_PlayerTradeItemImage& Slot) {
  if (Slot.FKind == 0) {
    const int32_t index = BagIndexOf(Slot);
    if (index >= 0) OfferBagEntry(FTab, index);
    return;
  }
  TSC_PlayerTradeHandle* trade = SessionSlot(&TTradeState::wb_PlayerTradeHandle);
  if (Slot.FKind != 1 || !trade) return;
  const TTradePlace& p = trade->FOwn[static_cast<size_t>(Slot.FColumn * 6 + Slot.FRow)];
  if (p.Item != 0) WithdrawItem(p.Item, p.Value, p.Tag);
}

// Checks before asking the server. ValidBagEntry must come before the entry is read, as it covers
// the section and index used for the lookup. A forbidden item gets a notice, while a full table is
// passed over silently. The bag stays as it is here; AddOwnOffer takes the item out later.
void TSC_PlayerTradeItemForm::OfferBagEntry(int Section, int32_t Index) {
  const Twb_Role* role = GameContext().Role();
  TSC_PlayerTradeHandle* trade = SessionSlot(&TTradeState::wb_PlayerTradeHandle);
  if (!role || !trade || TradeOwnIsGameMaster() || !ValidBagEntry(Section, Index)) return;
  if (!IsBagEntryAvailable(*role, Section, Index)) return;
  const TRoleBagEntry& e = role->Bag(Section).Entries[static_cast<size_t>(Index)];
  if (const std::string refusal = OfferRefusal(*role, Section, e.Item); !refusal.empty()) {
    note_form::Notice(refusal);
    return;
  }
  if (trade->FOwnCount >= TSC_PlayerTradeHandle::kPlaces) return;
  OfferItem(e.Item, e.Value, e.Wear);
}

void TSC_PlayerTradeItemForm::OfferItem(uint16_t Item, uint16_t Value, uint8_t Tag) {
  // A true answer ends the offer with nothing sent.
  if (CheckItemActivated(Item, Value, Tag)) return;
  // The leading 1 offers and the 2 in WithdrawItem takes back; both move a single unit.
  GameContext().Send(SendTradeItem, 1, Item, Value, Tag, 1);
}

void TSC_PlayerTradeItemForm::WithdrawItem(uint16_t Item, uint16_t Value, uint8_t Tag) {
  GameContext().Send(SendTradeItem, 2, Item, Value, Tag, 1);
}

// Only asks the server with step 0; the window and the offers stay until ClosePlayerTrade runs.
void TSC_PlayerTradeItemForm::CloseClick() {
  GameContext().Send(SendTradeStep, 0);
}

void TSC_PlayerTradeItemForm::ConfirmClick() {
  GameContext().Send(SendTradeStep, 1);
  // The little ghost travels with its item: traded away, it leaves its keeper.
  const TB_DevilForm* ghost = SessionSlot(&TPetsState::wb_DevilForm);
  // An offered item has already left the bag by the time of the confirmation, so a missing ghost
  // item combined with live ghost data means the ghost is on the table or otherwise gone.
  if (GameContext().Role() && !GameContext().Role()->CheckItemCount(TB_DevilForm::kGhostItem, 0, 1) && ghost && ghost->HasData()) {
    note_form::Notice("小鬼离开了");
    GameContext().Send(SendGhostCode, 0x29);
  }
}

void TSC_PlayerTradeItemForm::UnconfirmClick() {
  GameContext().Send(SendTradeStep, 2);
}

std::string TSC_PlayerTradeItemForm::AmountPrompt(const std::string& Head, uint64_t Max, const std::string& Unit) {
  const std::string range = "0~" + std::to_string(Max) + Unit;
  // Shorter ranges get more blanks so that they sit near the middle: 8 bytes give 10 - 4 = 6. From
  // 20 bytes on there are none; without that test 22 bytes would give 10 - 11, which wraps to a
  // huge unsigned count.
  const size_t blanks = range.size() >= 20 ? 0 : 10 - range.size() / 2;
  return Head + std::string(blanks, ' ') + range;
}

void TSC_PlayerTradeItemForm::MoneyClick() {
  TSC_PlayerTradeHandle* trade = SessionSlot(&TTradeState::wb_PlayerTradeHandle);
  if (!trade || !GameContext().Role() || TradeOwnIsGameMaster() || !wb_TextInputForm) return;
  // What the table holds already counts as the player's own: the new amount replaces it.
  const uint64_t most = uint64_t{GameContext().Role()->FMoney} + trade->FOwnMoneyAcknowledged;
  wb_TextInputForm->AskNumber(AmountPrompt("     请输入金额     ", most, "两"), 0x7FFFFFFF,
                              [](bool ok, int32_t amount) {
                                if (SessionSlot(&TTradeState::wb_PlayerTradeItemForm)) SessionSlot(&TTradeState::wb_PlayerTradeItemForm)->MoneyEntered(ok, amount);
                              });
}

void TSC_PlayerTradeItemForm::MoneyEntered(bool Ok, int32_t Amount) {
  TSC_PlayerTradeHandle* trade = SessionSlot(&TTradeState::wb_PlayerTradeHandle);
  if (trade && GameContext().Role()) {
    // A cancelled prompt counts as 0 and is still sent, which asks for the money on the table to
    // be taken back. Points and coins differ: cancelling those sends nothing.
    const uint32_t amount = Ok ? static_cast<uint32_t>(std::max(Amount, 0)) : 0;
    // The limit is worked out again, since the purse or the acknowledged sum may have changed
    // while the prompt was open. A larger amount is dropped without a notice.
    if (uint64_t{amount} <= uint64_t{GameContext().Role()->FMoney} + trade->FOwnMoneyAcknowledged) {
      trade->FOwnMoney = amount;
      GameContext().Send(SendTradeMoney, amount);
    }
  }
  TradeModalAgain();
}

void TSC_PlayerTradeItemForm::PointsClick() {
  if (!SessionSlot(&TTradeState::wb_PlayerTradeHandle) || !GameContext().Role() || !wb_TextInputForm) return;
  wb_TextInputForm->AskNumber(AmountPrompt("     请输入点数     ", GameContext().Role()->FTrainingPoints, "点"), 0x7FFFFFFF,
                              [](bool ok, int32_t amount) {
                                if (SessionSlot(&TTradeState::wb_PlayerTradeItemForm)) SessionSlot(&TTradeState::wb_PlayerTradeItemForm)->PointsEntered(ok, amount);
                              });
}

// Nothing is taken from the role here; the figure in the window changes once SetTradePoints stores
// it. A negative answer is sent as 0.
void TSC_PlayerTradeItemForm::PointsEntered(bool Ok, int32_t Amount) {
  if (Ok && SessionSlot(&TTradeState::wb_PlayerTradeHandle) && GameContext().Role()) {
    const int32_t amount = std::max(Amount, 0);
    if (amount > GameContext().Role()->FTrainingPoints) note_form::Notice("你没这么多点数喔!");
    else GameContext().Send(SendTradePoints, amount);
  }
  TradeModalAgain();
}

void TSC_PlayerTradeItemForm::CoinsClick() {
  if (!SessionSlot(&TTradeState::wb_PlayerTradeHandle) || !GameContext().Role() || TradeOwnIsGameMaster() || !wb_TextInputForm) return;
  wb_TextInputForm->AskNumber(AmountPrompt("     请输入金额     ", GameContext().Role()->FPlayCoins, "两"), 0x7FFFFFFF,
                              [](bool ok, int32_t amount) {
                                if (SessionSlot(&TTradeState::wb_PlayerTradeItemForm)) SessionSlot(&TTradeState::wb_PlayerTradeItemForm)->CoinsEntered(ok, amount);
                              });
}

void TSC_PlayerTradeItemForm::CoinsEntered(bool Ok, int32_t Amount) {
  if (Ok && SessionSlot(&TTradeState::wb_PlayerTradeHandle) && GameContext().Role()) {
    // Raised to 0 before the unsigned comparison below, where -1 would otherwise read as
    // 4294967295 and bring up the notice.
    const int32_t amount = std::max(Amount, 0);
    if (static_cast<uint32_t>(amount) > GameContext().Role()->FPlayCoins) note_form::Notice("你没这么多娱乐币喔!");
    else GameContext().Send(SendTradeCoins, amount);
  }
  TradeModalAgain();
}

void TSC_PlayerTradeItemForm::UpdateScrollRange() {
  // Five places let the tab number index the array directly; place 0 stays unused at 0. Without a
  // role all sections count as empty.
  std::array<int32_t, 5> used{};
  for (int32_t s = 1; s <= 4; ++s) used[static_cast<size_t>(s)] = GameContext().Role() ? GameContext().Role()->Bag(s).Count : 0;
  FitBagStripRows(*FScroll, used, kBagColumns, FTab, FTabRow, FTabMax);
}

void TSC_PlayerTradeItemForm::SelectTab(int Tab) {
  // FTab indexes FTabRow, FTabMax and the bag sections without further tests, so a number outside
  // 1 to 4 must not get in.
  if (Tab < 1 || Tab > 4) return;
  FTab = Tab;
  Tag = Tab;
  // Comes after FTab is set, because the scroll bar is fitted to the tab that FTab names.
  UpdateScrollRange();
}

// Walks the name as double-byte text, where a byte from 0x80 up leads a pair, and replaces the
// pair A1 40 with A1 B7. The bytes 41 A1 40 thus become 41 A1 B7, and the length does not change.
std::string TSC_PlayerTradeItemForm::FilterName(const std::string& Name) {
  std::string out = Name;
  for (size_t i = 0; i < out.size(); ++i) {
    const auto lead = static_cast<uint8_t>(out[i]);
    if (lead < 0x80) continue;
    // The name ends in the middle of a pair: a lone A1 empties the whole name, while any other
    // lead byte returns the text as converted so far.
    if (i + 1 >= out.size()) return lead == 0xA1 ? std::string() : out;
    if (lead == 0xA1 && static_cast<uint8_t>(out[i + 1]) == 0x40) out[i + 1] = static_cast<char>(0xB7);
    // Steps over the second byte of the pair, which could otherwise be mistaken for the lead of
    // another.
    ++i;
  }
  return out;
}

void TSC_PlayerTradeItemForm::Paint() {
  IWidgetPaint& p = WidgetPaint();
  p.DrawPicture(Picture, Left, Top, true);
  for (const auto& [x, y] : {std::pair{49, 371}, {199, 371}, {49, 306}, {199, 306}})
    p.DrawPicture(FNumberBox, Left + x, Top + y, true);
  const TSC_PlayerTradeHandle* trade = SessionSlot(&TTradeState::wb_PlayerTradeHandle);
  // Without a trade only the background and the number boxes are drawn.
  if (!trade) return;
  const auto text = [&](int32_t X, int32_t Y, const std::string& S, uint16_t Colour) {
    p.DrawText(0, Left + X, Top + Y, 1, S, 12, 0, 0, Colour, 0);
  };
  const auto figure = [&](int32_t X, int32_t Y, uint64_t V) { text(X, Y, std::to_string(V), kTradeRed); };
  text(284, 50, FilterName(trade->FOwnName), kTradeRed);
  text(400, 50, FilterName(trade->FPartnerName), kTradeRed);
  figure(162, 341, GameContext().Role() ? GameContext().Role()->FMoney : 0);
  // Shows the acknowledged sum, not the requested one, so it agrees with the purse above: of 1000
  // with 300 acknowledged, the window shows 700 and 300.
  figure(305, 335, trade->FOwnMoneyAcknowledged);
  figure(415, 335, trade->FPartnerMoney);
  figure(50, 310, trade->FOwnCoins);
  figure(200, 310, trade->FPartnerCoins);
  figure(50, 375, trade->FOwnPoints);
  figure(200, 375, trade->FPartnerPoints);
  if (!trade->FStatus.empty()) text(58, 366, trade->FStatus, kTradeYellow);
}

void TSC_PlayerTradeItemForm::Draw(Twb_MenuHandler& handler) {
  if (!Visible) return;
  // The scroll position is stored before the base class draws, because the slots turn FTabRow into
  // bag indexes. Each tab keeps its own row this way, and the clamp holds it between 0 and the
  // tab's last allowed row.
  FTabRow[static_cast<size_t>(FTab)] = std::clamp(FScroll->FirstRow, 0, FTabMax[static_cast<size_t>(FTab)]);
  Twb_Form::Draw(handler);
}
