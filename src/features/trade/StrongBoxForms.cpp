/*
 * Lets the player apply for, draw from and give up a strong box, and store bag items in it
 * directly or through a hired porter. A click on a bag slot remembers the item and queries its
 * fee; the answer reaches OnFee, which asks the player, and ConfirmStore then checks the money and
 * sends the store messages. The code window needs one step: Submit sends its mode's message with
 * the typed code and closes. Both windows sit in slots of the session's trade state, while the
 * porter's mode, clock and items are kept in Twix_HighLevelSkill.
 */
#include "features/trade/StrongBoxForms.h"

#include <algorithm>

#include "engine/pictures/Rgb565.h"
#include "engine/tables/ItemTable.h"
#include "engine/util/FrameClock.h"
#include "engine/util/GameNotice.h"
#include "items/ItemActivation.h"
#include "items/ItemTransfer.h"
#include "items/Ozm_Form.h"
#include "items/StorageLists.h"
#include "net/requests/BankRequests.h"
#include "net/requests/CartsRequests.h"
#include "net/requests/ServiceRequests.h"
#include "text/ChineseType.h"
#include "ui/Button.h"
#include "ui/CloseButton.h"
#include "ui/MenuHandler.h"
#include "ui/OKCancelForm.h"
#include "ui/Ozm_ScrollBar.h"
#include "ui/PasswdEditor.h"
#include "ui/TabButton.h"
#include "ui/TextInputForm.h"
#include "ui/UiGame.h"
#include "ui/WidgetPaint.h"
#include "ui/kits/BagStrip.h"
#include "world/FeatureWindowLink.h"
#include "world/Role.h"
#include "world/Wix_HighLevelSkill.h"
#include "world/session/GameSession.h"
#include "world/session/SessionContext.h"
#include "features/trade/TradeState.h"
#include "items/ItemsState.h"

namespace {

constexpr uint16_t kStrongBoxTextColour = 31;
// Compared with the low seven bits of a bag entry's State, so 20 and 148 (20 with the top bit set)
// both keep the entry from being stored.
constexpr uint8_t kStrongBoxReserved = 20;
// The HandlingClass that StorageCheck refuses whatever the transfer rules say.
constexpr uint8_t kStrongBoxUnstorableKind = 10;

// Simplified Chinese uses its own pictures, whose keys end in "s": "flw002" becomes "flw002s".
std::string StrongBoxKey(const std::string& Key) { return IsSimplifiedChinese(false) ? Key + "s" : Key; }

void StrongBoxNotice(const std::string& Text) { AddNotice(Text, 0); }

void StrongBoxShowModal(Twb_Form* Form, Twb_GrBasic* Focus) {
  Form->SetVisible(true);
  if (!wb_MenuHandler) return;
  wb_MenuHandler->ShowForm(Form, true);
  wb_MenuHandler->SetFocus(Focus);
  wb_MenuHandler->SetModal(1, Form);
}

Twix_HighLevelSkill* StrongBoxSkills() { return SessionSlot(&TWorldState::wb_HighLevelSkill); }

// StrongBoxPick counts from 1, so pick 1 is element 0; 0, a negative pick or one past the list
// gives null. The result points into the session's list, so use it at once and don't keep it
// across a change of that list.
const TStoreListRecord* PickedStrongBoxRecord() {
  const int32_t pick = SessionValue(&TItemsState::wb_StoreTables).StrongBoxPick;
  if (pick < 1 || static_cast<size_t>(pick) > SessionValue(&TItemsState::wb_StoreTables).StrongBox.size()) return nullptr;
  return &SessionValue(&TItemsState::wb_StoreTables).StrongBox[static_cast<size_t>(pick - 1)];
}

}  // namespace

// ---- The code window ----

Twix_ApplyStrongBox::Twix_ApplyStrongBox() {
  IWidgetPaint& p = WidgetPaint();
  SetBounds(300, 200, 238, 150);
  SetBorderWidth(8);
  Picture = p.PictureNo("add006");
  FCode = new Twb_PasswdEditor(this);
  FCode->SetBounds(43, 71, 140, 32);
  FCode->Picture = p.PictureNo("yes003");
  FCode->CaretPicture = p.PictureNo("crt007");
  FCode->SetMaxLength(kCodeLength);
  FCode->SetFontColor(rgb565::kYellow);
  FCode->SetBackColor(0);
  FCode->UpdateLayout();
  FCode->OnEnter = [this](uint16_t&, TShiftState) { Submit(); };
  FOk = new Twb_Button(this);
  FOk->SetBounds(45, 110, 48, 20);
  SetButtonPicture(*FOk, StrongBoxKey("flw002"));
  FOk->OnPress = [this](TShiftState, int) { Submit(); };
  FCancel = new Twb_Button(this);
  FCancel->SetBounds(127, 110, 48, 20);
  SetButtonPicture(*FCancel, StrongBoxKey("flw003"));
  FCancel->OnPress = [this](TShiftState, int) { Close(); };
}

Twix_ApplyStrongBox::~Twix_ApplyStrongBox() {
  ForgetSessionWindow(this, &TTradeState::wb_ApplyStrongBox);
}

// The session may hand back a window that is already open, so the mode is set anew and any code
// typed earlier is cleared.
void Twix_ApplyStrongBox::OpenMode(uint8_t Mode) {
  FMode = Mode;
  FCode->Clear();
  // A withdrawal leaves its list standing under the window (taking the lock over from
  // a modal list would close it); the close gives the lock back.
  TOzm_Form* list = wb_OzmForm;
  if ((Mode == kTakeOne || Mode == kTakeCount) && list && wb_MenuHandler && wb_MenuHandler->ModalOwner == list)
    wb_MenuHandler->SetModal(0, list);
  StrongBoxShowModal(this, FCode);
}

// Whatever the mode, the window closes at the end, even when there was no sender or no picked
// record and nothing went out.
void Twix_ApplyStrongBox::Submit() {
  // The window lives on for a while after Close, so a second Enter or click can still arrive here;
  // without this test it would send the request twice.
  if (FClosed) return;
  const std::string code = FCode->Text;
  Twb_MsgSender* s = GameContext().Requests();
  switch (FMode) {
    case kApply:
      if (s) SendStrongBoxApply(*s, code);
      break;
    case kTakeOne:
      // The record is looked up now, not when the window opened, so a pick that has since left the
      // list sends nothing.
      if (const TStoreListRecord* r = PickedStrongBoxRecord()) {
        if (s) SendStrongBoxTake(*s, code, r->Item, r->Value, r->Tag, 1);
        StrongBoxNotice("已成功提领出:" + r->Name);
      }
      break;
    case kTakeCount:
      // The count travels in one byte: a larger count goes as several takes.
      if (const TStoreListRecord* r = PickedStrongBoxRecord())
        for (uint8_t n : strongbox::SplitCount(SessionValue(&TItemsState::wb_StoreTables).StrongBoxQuantity))
          if (s) SendStrongBoxTake(*s, code, r->Item, r->Value, r->Tag, n);
      break;
    case kStopRenting:
      if (s) SendStrongBoxEnd(*s, code);
      break;
    default: break;
  }
  Close();
}

void Twix_ApplyStrongBox::Close() {
  if (FClosed) return;
  FClosed = true;
  const bool withdrawal = FMode == kTakeOne || FMode == kTakeCount;
  // The slot is given up before the form is dismissed, so the next request for a code window
  // doesn't find this closing one.
  ForgetSessionSlot(&TTradeState::wb_ApplyStrongBox, this);
  // Off the stack and into its free queue: the click that closes it is still running.
  DismissForm(this);
  // Both withdrawals give the list back its clicks until the server's answer closes it.
  TOzm_Form* list = wb_OzmForm;
  // The list may have been hidden or freed in the meantime; the modal lock goes back only to one
  // that is still shown.
  if (withdrawal && list && list->FShown) {
    list->FHoverHighlight = true;
    if (wb_MenuHandler) wb_MenuHandler->SetModal(1, list);
  }
}

void Twix_ApplyStrongBox::Paint() {
  IWidgetPaint& p = WidgetPaint();
  p.DrawPicture(Picture, Left, Top, true);
  switch (FMode) {
    case kApply:
      p.DrawText(0, Left + 12, Top + 14, 1, "申请保险箱需要300万 月租费1万 每次使用还要收手续费 若要申请请输入暗码", 15,
                 210, 0, kStrongBoxTextColour, 0);
      break;
    case kTakeOne:
    case kTakeCount:
      p.DrawText(0, Left + 22, Top + 36, 1, "提领物品请输入暗码", 15, 210, 0, kStrongBoxTextColour, 0);
      break;
    case kStopRenting:
      p.DrawText(0, Left + 42, Top + 18, 1, "不续租保险箱,请输入保险箱暗码", 15, 160, 0, kStrongBoxTextColour, 0);
      break;
    default: break;
  }
}

// ---- The storage window's slots ----

Twix_ItemImageForStrongBox::Twix_ItemImageForStrongBox(Twix_SaveStuffForm* Owner, int32_t Column, int32_t Row)
    : Twb_ItemCell(Owner), FOwner(Owner), FColumn(Column), FRow(Row) {}

void Twix_ItemImageForStrongBox::Paint() {
  // Set first, so each early return below leaves the cell marked empty instead of showing the item
  // it held before the scroll or tab change.
  Empty = 1;
  const int32_t index = FOwner->EntryIndexOf(*this);
  if (index < 0 || !GameContext().Role() || !IsBagEntryAvailable(*GameContext().Role(), FOwner->FTab, index)) return;
  const TRoleBagEntry& e = GameContext().Role()->Bag(FOwner->FTab).Entries[static_cast<size_t>(index)];
  if (e.Item == 0) return;
  PaintItem(e.Item, e.Value, e.Wear);
}

void Twix_ItemImageForStrongBox::MouseDown(TShiftState, int, int) { FOwner->SlotLeftClick(*this); }

void Twix_ItemImageForStrongBox::RightMouseDown(TShiftState, int, int) { FOwner->SlotRightClick(*this); }

// ---- The storage window ----

Twix_SaveStuffForm::Twix_SaveStuffForm() {
  IWidgetPaint& p = WidgetPaint();
  SetBounds(150, 30, 625, 414);
  Picture = p.PictureNo("frm004");
  FTabs = MakeBagSectionTabs(this, 26, 139, StrongBoxKey, [this](int32_t t) { SelectTab(t); });
  FScroll = MakeBagStripOzmScrollBar(this, 280, 159);
  for (int32_t r = 0; r < kRows; ++r)
    for (int32_t c = 0; c < kColumns; ++c) {
      // Slots lie 40 pixels apart and are stored row by row: column 3 of row 2 is slot 13, at 199,
      // 242.
      auto* s = new Twix_ItemImageForStrongBox(this, c, r);
      s->SetBounds(79 + 40 * c, 162 + 40 * r, 36, 36);
      FSlots[static_cast<size_t>(r * kColumns + c)] = s;
    }
  FClose = AddCloseButton(this, 440, 65);
  FClose->OnPress = [this](TShiftState, int) { Close(); };
  FClose->SetVisible(true);
  FClose->Enabled = true;
  SetVisible(true);
  // Must come after the tabs and the scroll bar are made, because SelectTab marks the tabs and
  // refits the scroll bar through their pointers.
  SelectTab(1);
}

Twix_SaveStuffForm::~Twix_SaveStuffForm() {
  ForgetSessionWindow(this, &TTradeState::wb_SaveStuffForm);
}

void Twix_SaveStuffForm::OpenMode(uint8_t Mode) {
  FMode = Mode;
  // The bag may have changed since the window was built or last opened, so the scroll ranges are
  // fitted again before it is shown.
  UpdateScrollRanges();
  StrongBoxShowModal(this, this);
}

void Twix_SaveStuffForm::UpdateScrollRanges() {
  // Indexed by section 1..4 with element 0 unused, like FTabRow and FTabMax. Without a role the
  // counts stay 0.
  std::array<int32_t, 5> used{};
  for (int32_t s = 1; s <= 4; ++s) used[static_cast<size_t>(s)] = GameContext().Role() ? UsedOf(GameContext().Role()->Bag(s)) : 0;
  FitBagStripRows(*FScroll, used, kColumns, FTab, FTabRow, FTabMax);
}

void Twix_SaveStuffForm::SelectTab(int32_t Tab) {
  if (Tab < 1 || Tab > 4) return;
  FTab = Tab;
  // Sections count from 1 and the tab array from 0, hence the shift by one.
  for (int32_t t = 1; t <= 4; ++t) FTabs[static_cast<size_t>(t - 1)]->SetSelected(t == Tab ? 1 : 0);
  UpdateScrollRanges();
}

int32_t Twix_SaveStuffForm::EntryIndexOf(const Twix_ItemImageForStrongBox& Slot) const {
  // The tab's first visible row shifts the grid: with FTabRow at 2, the slot in row 1, column 3
  // shows entry (2 + 1) * 5 + 3 = 18.
  const int32_t index = (FTabRow[static_cast<size_t>(FTab)] + Slot.FRow) * kColumns + Slot.FColumn;
  return index >= 0 && index < TRoleBagSection::kEntries ? index : -1;
}

// True only while the window's mode and the skill's state agree, and it implies that
// StrongBoxSkills() is not null; callers dereference the skills on the strength of that. Once
// FailPorter has run it is false, even though FMode still says kPorter.
bool Twix_SaveStuffForm::PorterMode() const {
  const Twix_HighLevelSkill* s = StrongBoxSkills();
  return FMode == kPorter && s && s->FPorterMode != 0;
}

bool Twix_SaveStuffForm::StorageCheck(uint16_t Item) const {
  if (IsItemUnstorable(Item)) {
    StrongBoxNotice("此物品不可储存");
    return false;
  }
  // A pouch that still carries items is refused with its own notice, so the player knows to empty
  // it first.
  if (Item == kWaistPouch && GameContext().Role() && GameContext().Role()->PouchHasItems()) {
    StrongBoxNotice("请先卸下霹雳腰包上的东西");
    return false;
  }
  // An item without a table record counts as class 0 and is then judged by the transfer rule
  // alone.
  const uint8_t kind = GetItemRecordIndex(Item) ? GetItemRecord(Item).HandlingClass : 0;
  if (kind == kStrongBoxUnstorableKind || !IsItemTransferable(Item, kItemTransferBank)) {
    StrongBoxNotice("此物品不可储存");
    return false;
  }
  return true;
}

// Stores one unit directly, or chooses one of the porter's three items. Nothing is stored yet: the
// click only fills the chosen-entry fields and queries the fee, and OnFee continues from those
// fields.
void Twix_SaveStuffForm::SlotLeftClick(const Twix_ItemImageForStrongBox& Slot) {
  const int32_t index = EntryIndexOf(Slot);
  if (index < 0 || !GameContext().Role()) return;
  const TRoleBagEntry e = GameContext().Role()->Bag(FTab).Entries[static_cast<size_t>(index)];
  if ((e.State & 0x7F) == kStrongBoxReserved || e.Item == 0) return;
  Twix_HighLevelSkill* skills = StrongBoxSkills();
  const bool porter = PorterMode();
  // Full means that all three places hold an item; one zero Item is enough to let another choice
  // through.
  if (porter && std::all_of(skills->FPorterItems.begin(), skills->FPorterItems.end(),
                            [](const Twix_HighLevelSkill::TPorterItem& p) { return p.Item != 0; })) {
    StrongBoxNotice("脚夫要送物品已超过上限3个物品");
    return;
  }
  if (CheckItemActivated(e.Item, e.Value, e.Wear)) return;
  FItem = e.Item;
  FValue = e.Value;
  FTag = e.Wear;
  if (!StorageCheck(e.Item)) return;
  // The porter takes what the section holds of the item, in whole trips.
  if (porter)
    FUnitCount = strongbox::PorterUnits(strongbox::CollectUnits(GameContext().Role()->Bag(FTab), e.Item, FGroups, FSmallestTag));
  FSingleUnit = true;
  GameContext().Send(SendStrongBoxFeeQuery, e.Item, e.Value, e.Wear);
}

// Asks for a count, so it gathers the item's units from the whole section and not just the clicked
// entry. The porter has no count question, hence the early return.
void Twix_SaveStuffForm::SlotRightClick(const Twix_ItemImageForStrongBox& Slot) {
  if (PorterMode()) return;
  const int32_t index = EntryIndexOf(Slot);
  if (index < 0 || !GameContext().Role()) return;
  const TRoleBagEntry e = GameContext().Role()->Bag(FTab).Entries[static_cast<size_t>(index)];
  if ((e.State & 0x7F) == kStrongBoxReserved || e.Item == 0) return;
  if (!StorageCheck(e.Item)) return;
  FItem = e.Item;
  FValue = e.Value;
  FTag = e.Wear;
  FSingleUnit = false;
  FUnitCount = strongbox::CollectUnits(GameContext().Role()->Bag(FTab), e.Item, FGroups, FSmallestTag);
  // The fee is queried with the smallest tag found, since the units to be stored may carry several
  // tags.
  GameContext().Send(SendStrongBoxFeeQuery, e.Item, e.Value, FSmallestTag);
}

// Picks the question by how the item was chosen: the porter's whole count, a single unit at the
// quoted fee, or the number prompt, whose answer goes on to OnStoreCount.
void Twix_SaveStuffForm::OnFee(uint16_t Item, uint32_t Fee) {
  FFee = Fee;
  FName = KnownItemName(Item);
  if (PorterMode()) {
    AskConfirm(FUnitCount, FName + "请问您愿意储存吗", [](bool ok, int32_t n) {
      // The callbacks look the window up in its session slot instead of capturing this, because it
      // may be closed before the player answers.
      if (SessionSlot(&TTradeState::wb_SaveStuffForm)) SessionSlot(&TTradeState::wb_SaveStuffForm)->ConfirmStore(ok, n);
    });
  } else if (FSingleUnit) {
    AskConfirm(1, FName + " " + "此物品储存的费用共要" + std::to_string(FFee) + "元" + "请问您愿意储存吗",
               [](bool ok, int32_t n) {
                 if (SessionSlot(&TTradeState::wb_SaveStuffForm)) SessionSlot(&TTradeState::wb_SaveStuffForm)->ConfirmStore(ok, n);
               });
  } else if (wb_TextInputForm) {
    wb_TextInputForm->AskNumber("您将存入" + FName + "  请输入数量 1.." + std::to_string(FUnitCount), FUnitCount,
                                [](bool ok, int32_t n) {
                                  if (SessionSlot(&TTradeState::wb_SaveStuffForm)) SessionSlot(&TTradeState::wb_SaveStuffForm)->OnStoreCount(ok, n);
                                });
  }
}

void Twix_SaveStuffForm::OnStoreCount(bool Ok, int32_t Count) {
  // Takes the modal lock back from the number prompt before any return below, so a cancelled
  // prompt also leaves this window usable.
  if (wb_MenuHandler && Visible) wb_MenuHandler->SetModal(1, this);
  if (!Ok || Count == 0 || Count == -1) return;
  if (Count > FUnitCount) {
    StrongBoxNotice("您没有那么多 " + FName + " 请重新输入");
    return;
  }
  // The price shown is for the whole count: 3 units at a fee of 200 are quoted as 600.
  // ConfirmStore works the cost out again from the same count.
  AskConfirm(Count, FName + " " + "此物品储存的费用共要" + std::to_string(int64_t{Count} * FFee) + "元" + "请问您愿意储存吗",
             [](bool ok, int32_t n) {
               if (SessionSlot(&TTradeState::wb_SaveStuffForm)) SessionSlot(&TTradeState::wb_SaveStuffForm)->ConfirmStore(ok, n);
             });
}

// Ends the hire on the client only. Callers send the cancel message themselves, and the chosen
// items are left as they are.
void Twix_SaveStuffForm::FailPorter() {
  if (Twix_HighLevelSkill* s = StrongBoxSkills()) {
    s->FPorterTime = 0;
    s->FPorterMode = 0;
  }
}

// The last step of each store. A refusal or too little money ends the hire; otherwise the direct
// path sends its messages and returns, and the porter path records the item first.
void Twix_SaveStuffForm::ConfirmStore(bool Ok, int32_t Count) {
  Twix_HighLevelSkill* skills = StrongBoxSkills();
  Twb_MsgSender* sender = GameContext().Requests();
  const uint32_t money = GameContext().Role() ? GameContext().Role()->FMoney : 0;
  const int64_t cost = int64_t{Count} * FFee;
  if (!Ok) {
    // Choices fill the places from the front, so a first item means that something is already
    // chosen; refusing a further item then leaves the hire and the window alone.
    if (skills && skills->FPorterItems[0].Item != 0) return;
    const bool servant = skills && skills->FServant != 0;
    // Runs before Close, which then no longer sees porter mode and skips its own cancel message
    // and notices. The servant flag is read beforehand.
    FailPorter();
    if (servant && sender) SendCancelPorter(*sender);
    Close();
    return;
  }
  // Stops here because a zero or negative count would give a cost that passes the money check.
  if (Count < 1) return;
  if (!strongbox::MoneyCovers(money, cost)) {
    FailPorter();
    Close();
    StrongBoxNotice("您的钱不够喔");
    if (sender) SendCancelPorter(*sender);
    return;
  }
  if (!PorterMode()) {
    if (!sender) return;
    if (FSingleUnit) {
      SendPorterStore(*sender, FItem, FValue, FTag, 1, false);
      return;
    }
    // Each batch carries the tag and value of its own group, so FTag and FValue of the clicked
    // entry play no part in a counted store.
    for (const TStrongBoxBatch& b : strongbox::DirectStoreBatches(FGroups, Count))
      SendPorterStore(*sender, b.Item, b.Value, b.Tag, b.Count, false);
    return;
  }
  // The porter also needs a reserve of 1000 left over: 5000 carried against a cost of 4500 passes
  // the check above but fails here.
  if (!strongbox::PorterMoneyCovers(money, cost)) {
    FailPorter();
    StrongBoxNotice("您的钱不够喔");
    if (sender) SendCancelPorter(*sender);
    return;
  }
  // The porter's clock starts now (0 would mean no porter).
  skills->FPorterTime = std::max<uint32_t>(wb_NowTime, 1);
  // Takes the first free place only; without the break the item would fill all the remaining ones.
  for (Twix_HighLevelSkill::TPorterItem& p : skills->FPorterItems)
    if (p.Item == 0) {
      p = {FItem, FValue, FTag};
      break;
    }
  // Fewer than 50 units don't make a trip, so the choice stays recorded but no message goes out
  // now.
  if (FUnitCount < strongbox::kPorterBatch || !sender) return;
  // Porter mode 1 carries to the bank, the other modes to the strong box.
  if (skills->FPorterMode == 1)
    SendBankItem(*sender, 0, FItem, FValue, FTag, FUnitCount);
  else
    SendPorterStore(*sender, FItem, FValue, FTag, FUnitCount, true);
  StrongBoxNotice("脚夫正在帮你存放东西");
}

// In porter mode closing also settles the hire: with at least one item chosen it stands, with none
// it is cancelled here and on the server.
void Twix_SaveStuffForm::Close() {
  if (FClosed) return;
  FClosed = true;
  FSingleUnit = false;
  // Read once; when true it also guarantees the skills pointer used below.
  const bool porter = PorterMode();
  ForgetSessionSlot(&TTradeState::wb_SaveStuffForm, this);
  // Off the stack and into its free queue: the click that closes it is still running.
  DismissForm(this);
  if (!porter) return;
  Twix_HighLevelSkill* skills = StrongBoxSkills();
  if (skills->FPorterItems[0].Item != 0) {
    StrongBoxNotice("脚夫运送物品设定完成 雇用成功");
    return;
  }
  FailPorter();
  skills->FPorterItems = {};
  GameContext().Send(SendCancelPorter);
  StrongBoxNotice("脚夫运送物品尚未设定完成 雇用失败");
}

void Twix_SaveStuffForm::Paint() { WidgetPaint().DrawPicture(Picture, Left, Top, true); }

void Twix_SaveStuffForm::Draw(Twb_MenuHandler& Handler) {
  if (!Visible) return;
  // The scroll bar's row is copied before the base draw, because EntryIndexOf reads FTabRow to
  // decide what a slot shows. The clamp keeps it within this tab's range.
  FTabRow[static_cast<size_t>(FTab)] = std::clamp(FScroll->FirstRow, 0, FTabMax[static_cast<size_t>(FTab)]);
  Twb_Form::Draw(Handler);
}

void OpenStrongBoxCodeWindow(uint8_t Mode) {
  if (!wb_GameSession) return;
  wb_GameSession->Open(&TTradeState::wb_ApplyStrongBox).OpenMode(Mode);
}

void OpenStrongBoxStorage(uint8_t Mode) {
  if (!wb_GameSession) return;
  wb_GameSession->Open(&TTradeState::wb_SaveStuffForm).OpenMode(Mode);
}

void StrongBoxFeeAnswered(uint16_t Item, uint32_t Fee) {
  if (SessionSlot(&TTradeState::wb_SaveStuffForm)) SessionSlot(&TTradeState::wb_SaveStuffForm)->OnFee(Item, Fee);
}

void AnswerStrongBoxRent(bool Accepted, int64_t Rent) {
  if (!Accepted) return;
  const Twb_Role* role = GameContext().Role();
  // No role counts as no money, so any rent above 0 is then refused; a rent equal to the money
  // carried is accepted.
  if (Rent > (role ? role->FMoney : 0)) return AddNotice("你的金钱不足 缴月租费失败");
  // The payload is a single byte of value 1, not the character "1".
  GameContext().Send(SendStrongBoxRent, std::string(1, 1));
}
