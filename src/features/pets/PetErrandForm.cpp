/*
 * Drives the pet's errand window as one cycle: Open picks a page, LoadErrand fills its lists, a
 * drop in either grid moves an entry through LeftClicked or RightClicked, and Send packs FChosen
 * into the request. The lists are working copies, so picking changes the window's counters and
 * leaves the pet's stored items alone until an answer arrives by another way. ClearAll has to run
 * before LoadErrand, which relies on empty lists and zero sums. The pet is looked up afresh at
 * each use and may be missing at any of them. Pages are numbered in display order, while the pet's
 * marks and skills go by life skill; kErrandTypes turns one into the other.
 */
#include "features/pets/PetErrandForm.h"

#include <algorithm>

#include "engine/tables/ItemTable.h"
#include "engine/util/FrameClock.h"
#include "features/pets/PetBankRules.h"
#include "hud/NoteForm.h"
#include "net/requests/PetsRequests.h"
#include "ui/Button.h"
#include "ui/CloseButton.h"
#include "ui/Editor.h"
#include "ui/MenuHandler.h"
#include "ui/ScrollBar.h"
#include "ui/WidgetPaint.h"
#include "world/Man.h"
#include "world/ManManager.h"
#include "world/PetItemStore.h"
#include "world/Player.h"
#include "world/PlayerManager.h"
#include "world/Role.h"
#include "world/RoleSettings.h"
#include "world/cs_Pet.h"
#include "world/session/GameSession.h"
#include "world/session/SessionContext.h"
#include "features/pets/PetsState.h"
#include "world/WorldState.h"

namespace {

// Pages in order: buy, sell, deposit, repair, deliver, find.
constexpr int kErrandBuy = 0, kErrandSell = 1, kErrandDeliver = 4, kErrandFind = 5;
// The chosen and pet lists hold 3 * 34 = 102 cells, so this count is reached before the cells run
// out.
constexpr int32_t kErrandMaxChosen = 100;

// Null without a manager, an own man or a pet. The man's FPet keeps ownership, so the pointer is
// for use at once, not for storing.
Tcs_Pet* ErrandOwnPet() {
  Twb_Man* own = wb_ManManager ? wb_ManManager->FOwnMan : nullptr;
  return own ? own->FPet.get() : nullptr;
}

// The pet's errand flag of a page (the flags are kept by life skill: sell, buy, ...).
uint8_t* ErrandFlag(int Page) {
  Tcs_Pet* pet = ErrandOwnPet();
  if (!pet || Page < 0 || Page > 5) return nullptr;
  // Errand types count from 1 and the marks from 0, hence the 1 taken off.
  return &pet->FErrandMarks[static_cast<size_t>(pet_bank::kErrandTypes[Page] - 1)];
}

// An item without a record weighs nothing, so it never blocks a purchase by its load.
int32_t ErrandWeight(uint16_t Item) { return GetItemRecordIndex(Item) ? GetItemRecord(Item).Weight : 0; }

// Without a role the capacity is 0, which makes LeftClicked refuse a good that weighs anything.
int32_t ErrandMaxLoad() {
  const Tcs_Pet* pet = ErrandOwnPet();
  return GameContext().Role() ? GameContext().Role()->GetPetLoadCapacity(pet && pet->FCarriesBackpack) : 0;
}

// The pet's skill value of the life skill (sell 1 .. find 6): the pet's own copy when
// it follows, else the role's.
int32_t ErrandSkillValue(int Skill) {
  // Skill has to be 1 to 6: a 0 would wrap to a huge index in the cast. The pet's copy wins even
  // where it is 0.
  if (const Tcs_Pet* pet = ErrandOwnPet()) return pet->FSkillExp[static_cast<size_t>(Skill - 1)];
  return GameContext().Role() ? GameContext().Role()->GetPetSkillExp(Skill) : 0;
}

// Copies the entry into the first empty cell, so holes left by earlier moves are filled again and
// the order of the list is not the order of picking. On false the list is full and unchanged, and
// the caller must not touch its counters.
bool ErrandPlace(std::array<TPetErrandEntry, Tqor_PetLifeSkillForm::kColumns * Tqor_PetLifeSkillForm::kPetRowsE>& List,
                 const TPetErrandEntry& E) {
  for (TPetErrandEntry& c : List) {
    if (c.Item != 0) continue;
    c = E;
    return true;
  }
  return false;
}

}  // namespace

// ---- The friend pop-up ----

Twix_SearchFriPop::Twix_SearchFriPop() {
  SetBounds(90, 50, 140, 199);
  Picture = WidgetPaint().PictureNo("wix001");
  CreateScroller();
}

void Twix_SearchFriPop::Paint() {
  IWidgetPaint& p = WidgetPaint();
  p.DrawPictureRect(Picture, Left, Top, TRect{0, 0, 140, 199}, true);
  const int32_t mx = wb_MenuHandler ? wb_MenuHandler->MouseX : -1, my = wb_MenuHandler ? wb_MenuHandler->MouseY : -1;
  for (int32_t i = 0; i < VisibleRows; ++i) {
    const int32_t row = TopRow + i;
    // A list shorter than the visible rows ends the drawing here.
    if (row < 0 || row >= static_cast<int32_t>(FNames.size())) break;
    const int32_t y = Top + 22 + 20 * i;
    const bool hot = mx >= Left + 5 && mx < Left + 132 && my >= y && my < y + 16;
    p.DrawText(0, Left + 5, y, hot ? 0 : 1, FNames[static_cast<size_t>(row)], 15, 128, hot ? 0xF800 : 0,
               hot ? 0x07E0 : 0x001F, 0);
  }
}

void Twix_SearchFriPop::MouseDown(TShiftState, int x, int y) {
  // Finds the row whose 16-pixel band holds the click; the 4 pixels between rows choose nothing.
  // With TopRow 3 and a click 45 pixels below Top, the band from 42 to 57 matches i = 1 and index
  // 4 is passed on. A blank row may be passed too, since SetFriendName checks the index. The row
  // geometry has to stay in step with Paint.
  for (int32_t i = 0; i < VisibleRows; ++i) {
    const int32_t top = Top + 22 + 20 * i;
    if (x < Left + 4 || x >= Left + 132 || y < top || y >= top + 16) continue;
    // The whole index: a list longer than 256 friends still names the right one.
    if (SessionSlot(&TPetsState::wb_PetLifeSkillForm)) SessionSlot(&TPetsState::wb_PetLifeSkillForm)->SetFriendName(TopRow + i);
    return;
  }
}

// ---- The errand window ----

Tqor_PetLifeSkillForm::Tqor_PetLifeSkillForm() {
  IWidgetPaint& p = WidgetPaint();
  SetBounds(130, 10, 469, 465);
  Picture = p.PictureNo("pad027");
  const auto button = [&](const char* Key, int32_t X, int32_t Y, int32_t W, int32_t H) {
    auto* b = new Twb_Button(this);
    b->SetBounds(X, Y, W, H);
    SetButtonPicture(*b, Key);
    return b;
  };
  FCloseButton = new Twb_CloseButton(this);
  FCloseButton->SetBounds(430, 36, 16, 20);
  SetButtonPicture(*FCloseButton, "cls002");
  FCloseButton->OnPress = [this](TShiftState, int) { Close(); };
  FSend = button("pad020", 110, 396, 77, 34);
  FSend->OnPress = [this](TShiftState, int) { Send(); };
  FCancel = button("pad021", 312, 396, 77, 34);
  FCancel->OnPress = [this](TShiftState, int) { CancelClicked(); };
  FPrevious = button("arr201", 226, 150, 35, 20);
  FPrevious->OnPress = [this](TShiftState, int) { TurnPage(-1); };
  FNext = button("arr202", 226, 176, 35, 20);
  FNext->OnPress = [this](TShiftState, int) { TurnPage(1); };
  FFriendButton = button("ivt005", 411, 67, 17, 20);
  FFriendButton->OnPress = [this](TShiftState, int) { OpenFriendList(); };
  FEditor = new Twb_Editor(this);
  FEditor->SetBounds(280, 61, 140, 32);
  FEditor->SetMaxLength(16);
  // Enter in the name field does the same as the send button.
  FEditor->OnEnter = [this](uint16_t&, TShiftState) { Send(); };
  const auto bar = [&](int32_t X) {
    auto* b = new Twb_ScrollBar(this);
    b->SetLook({.Up = "scr001", .Down = "scr002", .Thumb = "seaf04", .ArrowWidth = 18, .ArrowHeight = 20,
                .TrackWidth = 10, .ThumbWidth = 24, .ThumbHeight = 20});
    b->SetBounds(X, 101, 26, 237);
    b->TrackLength = 200;
    return b;
  };
  FLeftBar = bar(195);
  // The grids read the top rows through SlotView, so copying the bar's position is all that
  // scrolling takes.
  FLeftBar->OnChange = [this] { FLeftTop = FLeftBar->Position; };
  FRightBar = bar(400);
  FRightBar->OnChange = [this] { FRightTop = FRightBar->Position; };
  // The drop target is ignored: the grid the entry came from decides which way it moves. Kind 6 is
  // the left grid, kind 7 the right. With FLeftTop 2, a slot in row 1 and column 2 gives (2 + 1) *
  // 3 + 2 = 11. The cast holds because this handler is given to Tcs_PetItemImage slots alone.
  const auto onDrop = [this](Twb_Image* Source, TObject*) {
    auto* slot = static_cast<Tcs_PetItemImage*>(Source);
    if (slot->FDrawKind == 6) LeftClicked((FLeftTop + slot->FRow) * kColumns + slot->FColumn);
    else RightClicked((FRightTop + slot->FRow) * kColumns + slot->FColumn);
  };
  // Six rows are on show in each grid; the scroll limits in LeftMaximum and Open are the list rows
  // less these six.
  for (int32_t r = 0; r < 6; ++r)
    for (int32_t c = 0; c < kColumns; ++c) {
      (new Tcs_PetItemImage(this, this, 6, c, r, 68, 106))->OnDrop = onDrop;
      (new Tcs_PetItemImage(this, this, 7, c, r, 276, 106))->OnDrop = onDrop;
    }
}

// The session slot must not go on pointing here, because the friend pop-up and OpenForPet both
// reach the window through it.
Tqor_PetLifeSkillForm::~Tqor_PetLifeSkillForm() {
  delete FFriendPop;
  ForgetSessionWindow(this, &TPetsState::wb_PetLifeSkillForm);
}

// Needs a live wb_GameSession. The slot is looked at before the session opens the window, as
// afterwards a new window could not be told from an old one. Open runs for a new window only,
// since it would wipe the page and picks of one already in use.
Tqor_PetLifeSkillForm& Tqor_PetLifeSkillForm::OpenForPet() {
  const bool existed = SessionSlot(&TPetsState::wb_PetLifeSkillForm) != nullptr;
  Tqor_PetLifeSkillForm& w = wb_GameSession->Open(&TPetsState::wb_PetLifeSkillForm);
  if (!existed) w.Open();
  const Tcs_Pet* pet = ErrandOwnPet();
  // Set after Open, so the pet's marks have the last word over the button state LoadErrand chose.
  w.ShowFriendButton(pet && (pet->FErrandMarks[4] || pet->FErrandMarks[5]));
  return w;
}

void Tqor_PetLifeSkillForm::ShowFriendButton(bool Show) {
  FFriendButton->SetEnabled(Show);
  FFriendButton->SetVisible(Show);
}

// Drops the picks without giving anything back, which is right because the lists are copies of the
// stored items. FPage, FLearned and the scroll positions survive; callers reset those they need
// to.
void Tqor_PetLifeSkillForm::ClearAll() {
  FPetList.fill({});
  FChosen.fill({});
  FGoods.fill({});
  FPetItemCount = FChosenCount = FPetLoad = 0;
  FMoney = FTotal = 0;
  FEditor->Clear();
}

void Tqor_PetLifeSkillForm::Open() {
  ClearAll();
  // Taken once per opening: a skill learned while the window is up does not count until it is
  // opened again.
  for (int page = 0; page < 6; ++page) FLearned[static_cast<size_t>(page)] = ErrandSkillValue(pet_bank::kErrandTypes[page]) > 0;
  // The first marked page in display order wins, the same choice NormaliseErrandFlags makes; with
  // no mark the buy page shows.
  FPage = kErrandBuy;
  for (int page = 0; page < 6; ++page) {
    const uint8_t* flag = ErrandFlag(page);
    if (flag && *flag) {
      FPage = page;
      break;
    }
  }
  FLeftTop = FRightTop = 0;
  FLeftBar->SetParams(0, LeftMaximum(), 0);
  FRightBar->SetParams(0, 28, 0);
  LoadErrand();
  SetVisible(true);
  if (!wb_MenuHandler) return;
  wb_MenuHandler->ShowForm(this, true);
  wb_MenuHandler->SetFocus(this);
  wb_MenuHandler->SetModal(1, this);
}

// Highest top row of the left grid: 80 goods rows less 6 shown give 74, 34 item rows less 6 give
// 28.
int32_t Tqor_PetLifeSkillForm::LeftMaximum() const { return FPage == kErrandBuy ? 74 : FPage == kErrandFind ? 1 : 28; }

// Rebuilds the list, the count and the load from FGridB, cell by cell with its holes kept. FGridB
// must have at least the 102 cells of FPetList.
void Tqor_PetLifeSkillForm::LoadPetItems() {
  FPetItemCount = 0;
  FPetLoad = 0;
  for (size_t i = 0; i < FPetList.size(); ++i) {
    const TPetItem& e = SessionValue(&TWorldState::wb_PetItems).FGridB[i];
    // The price comes from the item table, and the sell page works out proceeds from it; an item
    // without a record gets 0.
    const uint32_t price = e.Item && GetItemRecordIndex(e.Item) ? GetItemRecord(e.Item).Price : 0;
    FPetList[i] = {e.Item, e.Value, e.Tag, price};
    if (e.Item == 0) continue;
    ++FPetItemCount;
    FPetLoad += ErrandWeight(e.Item);
  }
}

void Tqor_PetLifeSkillForm::LoadErrand() {
  ShowFriendButton(false);
  // An unlearned page keeps the empty lists from ClearAll, so there is nothing to pick or send on
  // it.
  if (!FLearned[static_cast<size_t>(FPage)]) return;
  const int64_t petMoney = GameContext().Role() ? GameContext().Role()->GetPetMoney() : 0;
  const bool named = FPage == kErrandDeliver || FPage == kErrandFind;
  if (FPage == kErrandBuy) {
    const std::vector<pet_bank::TGood> goods = pet_bank::BuildGoods(ItemTable.data(), ItemCount + 1);
    // Goods beyond the 240 cells are left out. A good's stack size travels in the Tag field, with
    // Value 0.
    for (size_t i = 0; i < goods.size() && i < FGoods.size(); ++i)
      FGoods[i] = {goods[i].Item, 0, goods[i].Stack, goods[i].Price};
    FTotal = 0;
  }
  // The buy page needs the pet's items too: a purchase is weighed against the load counted here.
  if (FPage != kErrandFind) LoadPetItems();
  FMoney = petMoney;
  // The clicks on these two pages check no money, so the player is reminded on arrival.
  if (FPage == 2 || FPage == 3) note_form::Notice("提醒！请确认宠物身上有足够的金额于钱庄 寄放&修复", 2);
  FEditor->SetVisible(named);
  if (named) {
    ShowFriendButton(true);
    if (wb_MenuHandler) wb_MenuHandler->SetFocus(FEditor);
  }
}

void Tqor_PetLifeSkillForm::TurnPage(int32_t Step) {
  // Adding 6 keeps the left side of % from going negative: from page 0 a step of -1 gives 5, and
  // from page 5 a step of 1 gives 0.
  FPage = (FPage + Step + 6) % 6;
  ClearAll();
  FLeftTop = 0;
  FLeftBar->SetParams(0, LeftMaximum(), 0);
  LoadErrand();
}

// On the buy page a good is copied and stays on offer, so it can be picked again; on the other
// pages the entry itself moves to the chosen list. The buy checks all come before the first
// counter changes, so a refusal leaves the sums as they were.
void Tqor_PetLifeSkillForm::LeftClicked(int32_t Index) {
  if (!FLearned[static_cast<size_t>(FPage)] || FPage == kErrandFind || Index < 0) return;
  if (FPage == kErrandBuy) {
    if (Index >= static_cast<int32_t>(FGoods.size()) || FGoods[static_cast<size_t>(Index)].Item == 0) return;
    const TPetErrandEntry good = FGoods[static_cast<size_t>(Index)];
    const int64_t cost = pet_bank::ErrandCost(good.Price);
    const int32_t w = ErrandWeight(good.Item);
    if (FChosenCount >= kErrandMaxChosen) return note_form::Notice("已超过物品上限", 2);
    if (FMoney == 0 || FMoney - cost < 0) return note_form::Notice("宠物身上无足够的金额", 2);
    // A load equal to the capacity is still allowed: with capacity 50 and load 45, a weight of 5
    // passes and 6 is refused.
    if (ErrandMaxLoad() < w + FPetLoad) return note_form::Notice("欲购买物已超过宠物负重", 2);
    if (!ErrandPlace(FChosen, good)) return note_form::Notice("已超过物品上限", 2);
    FPetLoad += w;
    FMoney -= cost;
    FTotal += cost;
    ++FChosenCount;
    return;
  }
  if (Index >= static_cast<int32_t>(FPetList.size())) return;
  TPetErrandEntry& cell = FPetList[static_cast<size_t>(Index)];
  if (cell.Item == 0) return;
  if (FPage == kErrandSell) {
    // An unknown item gets kind 0 and is refused like any kind other than 1 and 2.
    const uint8_t kind = GetItemRecordIndex(cell.Item) ? GetItemRecord(cell.Item).Kind : 0;
    if (kind != 1 && kind != 2) return note_form::Notice("此物品不能贩卖", 2);
    const int64_t proceeds = pet_bank::ErrandProceeds(cell.Price);
    // FMoney does not move while selling, so the cap is tested against the money, the proceeds
    // already gathered and this item's. Landing exactly on the cap passes.
    if (FMoney + FTotal + proceeds > pet_bank::kPetMoneyCap)
      return note_form::Notice("宠物金额上限已满,请先提领出宠物身上金额", 2);
    FTotal += proceeds;
  }
  // Entries just move between two lists of 102 cells here, so while this cell is filled the chosen
  // list has a free one.
  if (!ErrandPlace(FChosen, cell)) return;
  FPetLoad -= ErrandWeight(cell.Item);
  ++FChosenCount;
  FPetItemCount = std::max(0, FPetItemCount - 1);
  // The cell is a reference into the list, so it is emptied after its weight and price have been
  // read.
  cell = {};
}

// Takes back one pick, reversing the sums of LeftClicked with the same price functions, so picking
// and taking back leaves them unchanged.
void Tqor_PetLifeSkillForm::RightClicked(int32_t Index) {
  if (FPage == kErrandFind || Index < 0 || Index >= static_cast<int32_t>(FChosen.size())) return;
  TPetErrandEntry& cell = FChosen[static_cast<size_t>(Index)];
  if (cell.Item == 0) return;
  const int32_t w = ErrandWeight(cell.Item);
  // A bought good is simply dropped, as its row never left the goods list.
  if (FPage == kErrandBuy) {
    if (FChosenCount <= 0 || FTotal == 0) return note_form::Notice("您未点选欲购买物", 2);
    const int64_t cost = pet_bank::ErrandCost(cell.Price);
    FPetLoad -= w;
    FMoney += cost;
    FTotal -= cost;
    FChosenCount = std::max(0, FChosenCount - 1);
    cell = {};
    return;
  }
  if (FPetItemCount >= kErrandMaxChosen) return;
  // The entry returns to the first free cell, which need not be the one it came from.
  if (!ErrandPlace(FPetList, cell)) return;
  if (FPage == kErrandSell) FTotal -= pet_bank::ErrandProceeds(cell.Price);
  FPetLoad += w;
  ++FPetItemCount;
  FChosenCount = std::max(0, FChosenCount - 1);
  cell = {};
}

// A wrong name or an empty delivery returns early and keeps the window and the picks. From there
// on the window closes whether or not a request went out.
void Tqor_PetLifeSkillForm::Send() {
  std::vector<pet_bank::TSlot> chosen;
  for (const TPetErrandEntry& c : FChosen)
    if (c.Item != 0) chosen.push_back({c.Item, c.Value, c.Tag});
  const std::string entries = pet_bank::EntryBytes(chosen);
  const int type = pet_bank::kErrandTypes[FPage];
  int64_t friendId = 0;
  if (FPage == kErrandDeliver || FPage == kErrandFind) {
    const int32_t index = wb_PlayerManager && !FEditor->Text.empty() ? wb_PlayerManager->IndexOfName(FEditor->Text) : -1;
    const Twb_Player* player = wb_PlayerManager ? wb_PlayerManager->GetByIndex(index) : nullptr;
    if (!player) {
      note_form::Notice("名称输入错误，或此人不在线上，请重新输入！", 2);
      FEditor->Clear();
      return;
    }
    if (FPage == kErrandDeliver && entries.empty()) return note_form::Notice("你没点选物品", 2);
    friendId = player->FId;
  }
  // An unlearned page, or one of the first four pages with nothing chosen, sends nothing and just
  // closes. Find needs no items.
  const bool sends = FLearned[static_cast<size_t>(FPage)] && (FPage >= kErrandDeliver || !entries.empty());
  if (sends) {
    // friendId stays 0 on the pages that name no friend.
    GameContext().Send(SendPetLifeSkillMsg, type, friendId, FPage == kErrandFind ? std::string() : entries);
    note_form::Notice(pet_bank::ErrandSentText(FPage), 2);
    // The outing starts now; the pet's step times it from the errand's skill level.
    SessionValue(&TWorldState::wb_PetErrandStart) = wb_NowTime;
    if (Tcs_Pet* pet = ErrandOwnPet()) {
      pet->FElapsedOffset = 0;
      // One errand at a time: the old flags go before the new one is set.
      pet->FSkillFlags.fill(0);
      pet->FSkillFlags[static_cast<size_t>(type - 1)] = 1;
    }
    if (uint8_t* flag = ErrandFlag(FPage)) *flag = 1;
  }
  // Dismissing comes last, since the window may be gone after it. The pet's mark set above is
  // kept, whereas Close clears all six.
  ClearAll();
  CloseFriendPop();
  DismissSessionWindow(this, &TPetsState::wb_PetLifeSkillForm);
}

void Tqor_PetLifeSkillForm::Close() {
  ClearAll();
  FLearned.fill(0);
  if (Tcs_Pet* pet = ErrandOwnPet()) pet->FErrandMarks.fill(0);
  CloseFriendPop();
  DismissSessionWindow(this, &TPetsState::wb_PetLifeSkillForm);
}

void Tqor_PetLifeSkillForm::CancelClicked() { Close(); }

void Tqor_PetLifeSkillForm::CloseFriendPop() {
  if (!FFriendPop) return;
  Twix_SearchFriPop* pop = FFriendPop;
  // The member is emptied first, so neither SetFriendName nor the destructor can use a pop-up that
  // is being dismissed.
  FFriendPop = nullptr;
  DismissForm(pop);
}

// Each opening replaces the pop-up and takes a new copy of the friend names, which the row indexes
// then refer to.
void Tqor_PetLifeSkillForm::OpenFriendList() {
  CloseFriendPop();
  FFriendPop = new Twix_SearchFriPop();
  FFriendPop->FNames = RoleFriendNames();
  if (wb_MenuHandler) wb_MenuHandler->AddForm(FFriendPop);
  FFriendPop->SetItemCount(static_cast<int32_t>(FFriendPop->FNames.size()));
  FFriendPop->PopupAt(405, 100);
}

void Tqor_PetLifeSkillForm::SetFriendName(int32_t Index) {
  if (!FFriendPop || Index < 0 || Index >= static_cast<int32_t>(FFriendPop->FNames.size())) return;
  FEditor->SetText(FFriendPop->FNames[static_cast<size_t>(Index)]);
}

// Works in page order, not skill order: with sell and deliver both marked, sell stays as 1 and
// deliver becomes 0. Draw calls it on each visible frame.
void Tqor_PetLifeSkillForm::NormaliseErrandFlags() {
  Tcs_Pet* pet = ErrandOwnPet();
  if (!pet) return;
  bool kept = false;
  for (int page = 0; page < 6; ++page) {
    uint8_t& flag = pet->FErrandMarks[static_cast<size_t>(pet_bank::kErrandTypes[page] - 1)];
    if (flag && !kept) {
      flag = 1;
      kept = true;
    } else {
      flag = 0;
    }
  }
}

TPetSlotView Tqor_PetLifeSkillForm::SlotView(uint8_t Kind) const { return {Kind == 7 ? FRightTop : FLeftTop, FPage, 1}; }

// Ref.Index is a row here and Ref.Number the column, so row 4, column 1 is cell 13. The column
// check keeps a wrong number from reaching into the next row.
TPetSlotEntry Tqor_PetLifeSkillForm::SlotEntry(const TPetSlotRef& Ref) const {
  if (!FLearned[static_cast<size_t>(FPage)] || Ref.Number < 0 || Ref.Number >= kColumns || Ref.Index < 0) return {};
  const size_t i = static_cast<size_t>(Ref.Index * kColumns + Ref.Number);
  const TPetErrandEntry* e = nullptr;
  if (Ref.List == TPetSlotList::ErrandA && i < FGoods.size()) e = &FGoods[i];
  else if (Ref.List == TPetSlotList::ErrandB && i < FPetList.size()) e = &FPetList[i];
  else if (Ref.List == TPetSlotList::ErrandC && i < FChosen.size()) e = &FChosen[i];
  return e ? TPetSlotEntry{e->Item, e->Value, e->Tag, static_cast<int32_t>(e->Price)} : TPetSlotEntry{};
}

void Tqor_PetLifeSkillForm::Draw(Twb_MenuHandler& handler) {
  if (!Visible) return;
  NormaliseErrandFlags();
  // Clamped before the base class draws, and read back, so that the bar and the slots agree on the
  // top row after a page with a shorter range.
  FLeftBar->SetParams(0, LeftMaximum(), std::min(FLeftTop, LeftMaximum()));
  FLeftTop = FLeftBar->Position;
  Twb_Form::Draw(handler);
}

void Tqor_PetLifeSkillForm::Paint() {
  IWidgetPaint& p = WidgetPaint();
  p.DrawPicture(Picture, Left, Top, true);
  // The page titles lie side by side in 22-pixel cells: page 3 takes x 66 to 88. This place and
  // those of the texts below are screen coordinates, not offsets from Left and Top.
  p.DrawPictureRect(p.PictureNo("pad026"), 364, 120, TRect{22 * FPage, 22, 22 * FPage + 22, 44}, true);
  if (!GameContext().Role() || !ErrandOwnPet()) return;
  const auto text = [&](int32_t X, int32_t Y, const std::string& T, uint16_t Colour, int32_t W) {
    p.DrawText(0, X, Y, 1, T, 30, W, 0, Colour, 0);
  };
  std::string name = GameContext().Role()->GetPetName().substr(0, 13);
  text(248, 372, "让 " + name + " " + pet_bank::ErrandTitle(FPage), 0x001F, 250);
  if (!FLearned[static_cast<size_t>(FPage)]) return text(318, 52, "<<尚未学会>>", 0xF800, 250);
  switch (FPage) {
    case kErrandBuy:
      text(202, 81, "宠物:" + std::to_string(FMoney) + " 两", 0xF81F, 200);
      text(438, 81, "所需:" + std::to_string(FTotal), 0x001F, 200);
      break;
    case kErrandSell:
      text(210, 81, "宠物装备:", 0xF81F, 200);
      text(438, 81, "所得:" + std::to_string(FTotal), 0x001F, 200);
      break;
    // Deliver shows its own heading and then shares the name prompt with find.
    case kErrandDeliver:
      text(210, 81, "宠物装备:", 0xF81F, 200);
      [[fallthrough]];
    case kErrandFind:
      p.DrawPicture(p.PictureNo("yes003"), 400, 71, true);
      text(400, 53, "<<请输入朋友姓名>>", 0xF81F, 200);
      break;
    default: text(210, 81, "宠物装备:", 0xF81F, 200); break;
  }
}
