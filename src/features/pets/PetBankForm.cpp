/*
 * Moves items between the role's bag and the pet that is out, and moves money through a second
 * small window. Opening copies the world's pet slots into FSlots; after that a click changes this
 * copy, the role's bag and the running loads together, and FMoves records the step. Confirm turns
 * the record into requests, while the cancel and close buttons use it to put the bag back, so
 * copy, bag and record must stay in step. Verdicts come from pet_bank, which gets plain numbers.
 * The money window keeps its withdraw or deposit choice in the back-pack window's fields and hands
 * focus back on closing.
 */
#include "features/pets/PetBankForm.h"

#include <algorithm>

#include "engine/tables/ItemTable.h"
#include "engine/util/BackBuffer.h"
#include "engine/util/FrameClock.h"
#include "items/ItemActivation.h"
#include "features/pets/PetRules.h"
#include "features/pets/PetsState.h"
#include "hud/NoteForm.h"
#include "items/ItemTransfer.h"
#include "net/requests/PetsRequests.h"
#include "ui/Button.h"
#include "ui/CloseButton.h"
#include "ui/Editor.h"
#include "ui/MenuHandler.h"
#include "ui/ScrollBar.h"
#include "ui/TabButton.h"
#include "ui/WidgetPaint.h"
#include "ui/kits/BagStrip.h"
#include "world/MainRole.h"
#include "world/Man.h"
#include "world/ManManager.h"
#include "world/PetItemStore.h"
#include "world/Role.h"
#include "world/cs_Pet.h"
#include "world/session/GameSession.h"
#include "world/session/SessionContext.h"
#include "world/WorldState.h"

namespace {

using pet_bank::TSlot;

// Null when there is no man manager, no own man or no pet out, so each caller has to test the
// result.
Tcs_Pet* PetBankOwnPet() {
  Twb_Man* own = wb_ManManager ? wb_ManManager->FOwnMan : nullptr;
  return own ? own->FPet.get() : nullptr;
}

// Record index 0 counts as no record here: such an item weighs 0 instead of being looked up.
int32_t PetBankWeight(uint16_t Item) { return GetItemRecordIndex(Item) ? GetItemRecord(Item).Weight : 0; }

// The limit depends on the pet's FCarriesBackpack, which this form changes only in Confirm. Moving
// the back-pack itself therefore leaves the limit as it was while the move is still pending.
int32_t PetBankMaxLoad() {
  const Tcs_Pet* pet = PetBankOwnPet();
  return GameContext().Role() ? GameContext().Role()->GetPetLoadCapacity(pet && pet->FCarriesBackpack) : 0;
}

// The own role's filled entry of a section the window offers, null for none.
TRoleBagEntry* PetBankBagEntry(int32_t Section, int32_t Index) {
  Twb_Role* role = GameContext().Role();
  return role ? role->FilledEntry(Section, Index) : nullptr;
}

// Left and top edges count as inside, right and bottom do not: the purse rectangle takes x from
// 417 to 440 and y from 72 to 103.
bool PetBankHolds(const TRect& R, int X, int Y) { return X >= R.Left && X < R.Right && Y >= R.Top && Y < R.Bottom; }

// Where the back-pack stands each pet figure, from the window's origin.
TPoint PetBankFigureAt(int32_t Figure) {
  static constexpr int16_t kAt[19][2] = {{180, 132}, {180, 121}, {180, 137}, {173, 135}, {172, 137}, {178, 133}, {179, 125},
                                         {180, 125}, {185, 105}, {180, 142}, {185, 146}, {177, 163}, {183, 115}, {178, 105},
                                         {179, 130}, {180, 160}, {187, 103}, {180, 143}, {180, 155}};
  // The table has one row for each figure from 20500 to 20518, so this test also guards the index.
  // Figure 20508 reads row 8 and gives (185, 105); a figure outside the range gets (145, 145).
  if (Figure < 20500 || Figure > 20518) return {145, 145};
  const auto* at = kAt[Figure - 20500];
  return {at[0], at[1]};
}

constexpr TRect kPetBankPurse{417, 72, 441, 104};
constexpr uint16_t kPetBankYellow = 0xFFE0, kPetBankLoadColour = 0xFD55;

}  // namespace

Tqor_PetBankForm::Tqor_PetBankForm() {
  IWidgetPaint& p = WidgetPaint();
  SetBounds(100, 30, 549, 435);
  Picture = p.PictureNo("ivt001");
  FCloseButton = new Twb_CloseButton(this);
  FCloseButton->SetBounds(484, 38, 16, 20);
  SetButtonPicture(*FCloseButton, "cls002");
  FCloseButton->OnPress = [this](TShiftState, int) { UndoAndClose(); };
  FConfirm = new Twb_Button(this);
  FConfirm->SetBounds(333, 342, 56, 30);
  SetButtonPicture(*FConfirm, "saf001");
  FConfirm->OnPress = [this](TShiftState, int) { Confirm(); };
  FCancel = new Twb_Button(this);
  FCancel->SetBounds(405, 342, 56, 30);
  SetButtonPicture(*FCancel, "saf002");
  FCancel->OnPress = [this](TShiftState, int) { UndoAndClose(); };
  FTabs = MakeBagSectionTabs(this, 16, 187, [](const std::string& Key) { return Key; },
                             [this](int32_t t) { TabClicked(t); });
  FBagBar = MakeBagStripScrollBar(this, 269, 205);
  // Each section keeps its own scroll position. FTab counts from 1 and the array from 0, hence the
  // subtraction here and wherever FBagTop is read.
  FBagBar->OnChange = [this] { FBagTop[static_cast<size_t>(FTab - 1)] = FBagBar->Position; };
  FPetBar = new Twb_ScrollBar(this);
  FPetBar->SetLook({.Up = "seaf02", .Down = "seaf03", .Thumb = "seaf04", .ArrowWidth = 18, .ArrowHeight = 20,
                    .TrackWidth = 10, .ThumbWidth = 24, .ThumbHeight = 20});
  FPetBar->SetBounds(480, 66, 20, 262);
  FPetBar->TrackLength = 222;
  // With 25 rows and 6 of them shown, the top row runs from 0 to 19. The clamp keeps the last
  // shown row within FSlots.
  FPetBar->OnChange = [this] { FPetTop = std::clamp(FPetBar->Position, 0, pet_bank::kPetRows - 6); };
  // One handler serves both grids and tells them apart by the draw kind each cell was built with,
  // 3 for the bag and 5 for the pet. A bag cell becomes an entry index: top row 2, cell row 1,
  // column 3 gives (2 + 1) * 5 + 3 = 18. Pet cells pass their shown row, and TakeFromPet adds the
  // scroll offset.
  const auto onDrop = [this](Twb_Image* Source, TObject*) {
    auto* slot = static_cast<Tcs_PetItemImage*>(Source);
    if (slot->FDrawKind == 3)
      PutFromBag(FTab, (FBagTop[static_cast<size_t>(FTab - 1)] + slot->FRow) * 5 + slot->FColumn);
    else
      TakeFromPet(slot->FColumn, slot->FRow);
  };
  for (int32_t r = 0; r < 4; ++r)
    for (int32_t c = 0; c < 5; ++c) {
      auto* s = new Tcs_PetItemImage(this, this, 3, c, r, 66, 210);
      s->OnDrop = onDrop;
      FBagSlots[static_cast<size_t>(r * 5 + c)] = s;
    }
  for (int32_t r = 0; r < 6; ++r)
    for (int32_t c = 0; c < 4; ++c) {
      auto* s = new Tcs_PetItemImage(this, this, 5, c, r, 320, 80);
      s->OnDrop = onDrop;
      FPetSlotImages[static_cast<size_t>(r * 4 + c)] = s;
    }
  // Has to come last, since it uses the tabs and both scroll bars.
  TabClicked(1);
}

Tqor_PetBankForm::~Tqor_PetBankForm() {
  ForgetSessionWindow(this, &TPetsState::wb_PetBankForm);
}

void Tqor_PetBankForm::OpenFromStatus() {
  // A filled session slot means the window is already open. Opening again would reset FMoves and
  // lose the record needed to undo its moves.
  if (SessionSlot(&TPetsState::wb_PetBankForm) || !wb_GameSession || !wb_ManManager || !wb_ManManager->FOwnMan) return;
  wb_GameSession->Open(&TPetsState::wb_PetBankForm).Open();
}

void Tqor_PetBankForm::Open() {
  FSlots.fill({});
  FMoves.Clear();
  FFacing = 5;
  FFrame = 0;
  FLastFrame = wb_NowTime;
  FFigure = 0;
  FPetTop = 0;
  FPetBar->SetParams(0, pet_bank::kPetRows - 6, 0);
  // Taken once per visit; from here on the put and take steps adjust it by item weight, and
  // TakeRule tests against this running figure.
  FPlayerLoad = GameContext().Role() ? GameContext().Role()->GetLoad() : 0;
  LoadPetSlots();
  FWithdraw = 0;
  FDeposit = 1;
  UpdateBagRanges();
  SetVisible(true);
  if (!wb_MenuHandler) return;
  wb_MenuHandler->ShowForm(this, true);
  wb_MenuHandler->SetFocus(this);
  wb_MenuHandler->SetModal(1, this);
}

// Rebuilds the working copy from the world state together with its item count and load. It leaves
// FMoves alone, so pending moves have to be cleared beforehand, as Open does.
void Tqor_PetBankForm::LoadPetSlots() {
  FPetItems = 0;
  FPetLoad = 0;
  for (size_t i = 0; i < FSlots.size(); ++i) {
    const TPetItem& e = SessionValue(&TWorldState::wb_PetItems).FGridA[i];
    FSlots[i] = {e.Item, e.Value, e.Tag};
    if (e.Item == 0) continue;
    ++FPetItems;
    FPetLoad += PetBankWeight(e.Item);
  }
}

void Tqor_PetBankForm::UpdateBagRanges() {
  for (int32_t s = 1; s <= 4; ++s) {
    const int32_t used = GameContext().Role() ? UsedOf(GameContext().Role()->Bag(s)) : 0;
    // The highest top row is the last row holding an entry, rounding a part-filled row up: 23
    // entries give 27 / 5 - 1 = 4. An empty section would give -1, which the max lifts to 0.
    FBagMax[static_cast<size_t>(s - 1)] = std::max(0, (used + 4) / 5 - 1);
  }
  const size_t t = static_cast<size_t>(FTab - 1);
  // A section may have shrunk since it was last scrolled, so its stored top row is pulled back
  // into range before the bar receives it.
  FBagTop[t] = std::min(FBagTop[t], FBagMax[t]);
  FBagBar->SetParams(0, FBagMax[t], FBagTop[t]);
}

void Tqor_PetBankForm::TabClicked(int32_t Tab) {
  if (Tab < 1 || Tab > 4) return;
  // Set before UpdateBagRanges, which picks the section's range and stored position by FTab.
  FTab = Tab;
  Tag = Tab;
  for (int32_t t = 1; t <= 4; ++t) FTabs[static_cast<size_t>(t - 1)]->SetSelected(t == Tab ? 1 : 0);
  UpdateBagRanges();
  FPetTop = 0;
  FPetBar->SetParams(0, pet_bank::kPetRows - 6, 0);
}

void Tqor_PetBankForm::PutFromBag(int32_t Section, int32_t Index) {
  TRoleBagEntry* e = PetBankBagEntry(Section, Index);
  // Entries with a State other than 0 cannot be moved; SlotOfferable applies the same test to the
  // grid.
  if (!e || e->State != 0 || !GameContext().Role()) return;
  // Copied by value because the bag entry is removed further down, while the item's numbers are
  // still needed. The entry's Wear travels as the slot's Tag and takes part in matching pieces
  // later.
  const TSlot s{e->Item, e->Value, e->Wear};
  pet_bank::TPutContext c;
  c.PetMaxLoad = PetBankMaxLoad();
  c.PetLoad = FPetLoad;
  c.Sick = GameContext().Role()->GetPetSick();
  c.Fatigue = GameContext().Role()->GetPetFatigue();
  c.Emotion = GameContext().Role()->GetPetEmotion();
  c.PetItems = FPetItems;
  // Looks through the working copy, so a back-pack put in or taken out earlier in this visit is
  // already counted.
  c.HoldsBackpack = std::any_of(FSlots.begin(), FSlots.end(), [](const TSlot& x) { return x.Item == pet_bank::kBackpackItem; });
  c.PouchHasItems = GameContext().Role()->PouchHasItems();
  pet_bank::TItemFacts f;
  f.Weight = PetBankWeight(s.Item);
  f.Kind = GetItemRecordIndex(s.Item) ? GetItemRecord(s.Item).Kind : 0;
  f.Transferable = IsItemTransferable(s.Item, 0);
  const pet_bank::TPut r = pet_bank::PutRule(c, Section, s.Item, f);
  if (r != pet_bank::TPut::Ok) {
    const std::string text = pet_bank::PutText(r);
    // A full pet yields an empty text, so that refusal ends the put without a notice.
    if (!text.empty()) note_form::Notice(text, pet_bank::PutColour(r));
    return;
  }
  if (CheckItemActivated(s.Item, s.Value, s.Tag)) return;
  // Record and bag change as a pair: the put is logged and the loads shifted, then the piece
  // leaves the bag. Doing only one of them would make UndoAndClose duplicate or lose the item.
  AddToPet(s, f.Weight);
  GameContext().Role()->RemoveBagItem(s.Item, s.Value, 0, s.Tag);
}

void Tqor_PetBankForm::AddToPet(const TSlot& S, int32_t W) {
  FMoves.Puts.push_back(S);
  // Fills the first empty slot. PutRule has already refused a pet with 100 items, so a gap is
  // expected as long as FPetItems matches the slots.
  for (TSlot& slot : FSlots) {
    if (slot.Item != 0) continue;
    slot = S;
    break;
  }
  FPetLoad += W;
  FPlayerLoad -= W;
  ++FPetItems;
}

void Tqor_PetBankForm::TakeFromPet(int32_t Column, int32_t Row) {
  // Row counts from the first shown row: with FPetTop 4, shown row 2 and column 3, the slot is (4
  // + 2) * 4 + 3 = 27.
  const int32_t row = FPetTop + Row;
  if (Column < 0 || Column >= pet_bank::kPetColumns || row < 0 || row >= pet_bank::kPetRows || !GameContext().Role()) return;
  TSlot& slot = FSlots[static_cast<size_t>(row * pet_bank::kPetColumns + Column)];
  if (slot.Item == 0) return;
  const int32_t w = PetBankWeight(slot.Item);
  const pet_bank::TTake r = pet_bank::TakeRule(slot.Item, FPetItems, GameContext().Role()->CountItems(), GameContext().Role()->GetMaxLoad(),
                                               FPlayerLoad, w);
  if (r != pet_bank::TTake::Ok) {
    note_form::Notice(pet_bank::TakeText(r), 2);
    // Trying to take the back-pack from under other items ends the visit: the moves made so far
    // are undone too, not just this one refused.
    if (r == pet_bank::TTake::BackpackUnderItems) UndoAndClose();
    return;
  }
  if (FPetItems - 1 < 0) {
    FPetItems = 0;
    return;
  }
  --FPetItems;
  FPetLoad -= w;
  FPlayerLoad += w;
  // The slot is a reference into FSlots, so the bag and the record must get its contents before it
  // is emptied below.
  GameContext().Role()->AddBagItem(slot.Item, slot.Value, 0, slot.Tag);
  FMoves.Takes.push_back(slot);
  slot = {};
}

void Tqor_PetBankForm::Confirm() {
  if (FMoves.Empty()) return Close();
  // Cancelling blanks entries but keeps them in the lists. If every move cancels out, both byte
  // strings come out empty and nothing is sent.
  FMoves.CancelPairs();
  Tcs_Pet* pet = PetBankOwnPet();
  // Takes are handled before puts, so when one back-pack comes off and a different one goes on,
  // the flag ends at 1. The requests below follow the same order.
  for (const TSlot& s : FMoves.Takes)
    if (s.Item == pet_bank::kBackpackItem && pet) pet->FCarriesBackpack = 0;
  for (const TSlot& s : FMoves.Puts)
    if (s.Item == pet_bank::kBackpackItem && pet) pet->FCarriesBackpack = 1;
  const std::string takes = pet_bank::EntryBytes(FMoves.Takes), puts = pet_bank::EntryBytes(FMoves.Puts);
  if (!takes.empty()) SendPetBank(29, takes, 0);
  if (!puts.empty()) SendPetBank(28, puts, 0);
  Close();
}

void SendPetBank(int Kind, const std::string& Items, int64_t Amount) {
  Twb_MsgSender* rq = GameContext().Requests();
  if (!rq) return;
  SendPetBankMsg(*rq, Kind, Items, Amount);
  TPetsState* state = PetsState();
  if (!state) return;
  // Keeps the bytes of the latest put or take request in the pets state. With no request sender
  // the function has already returned, so these fields change only after the send call.
  if (Kind == 28) state->FPutItems = Items;
  else if (Kind == 29) state->FTakeItems = Items;
}

void Tqor_PetBankForm::UndoAndClose() {
  if (!FMoves.Empty() && GameContext().Role()) {
    // Pairs go first so that a piece put and then taken is not added and removed again. What
    // remains is reversed: puts return to the bag and takes leave it, with blanked entries
    // skipped. FSlots needs no repair because Open reloads it.
    FMoves.CancelPairs();
    for (const TSlot& s : FMoves.Puts)
      if (s.Item != 0) GameContext().Role()->AddBagItem(s.Item, s.Value, 0, s.Tag);
    for (const TSlot& s : FMoves.Takes)
      if (s.Item != 0) GameContext().Role()->RemoveBagItem(s.Item, s.Value, 0, s.Tag);
  }
  Close();
}

void Tqor_PetBankForm::Close() {
  FMoves.Clear();
  // The money window goes first: its own Close gives focus and the modal state to the back-pack
  // window, which must still be in its session slot then. The pending moves are dropped without
  // being undone, so undoing has to happen before this call.
  if (SessionSlot(&TPetsState::wb_PetMoneyForm)) SessionSlot(&TPetsState::wb_PetMoneyForm)->Close();
  DismissSessionWindow(this, &TPetsState::wb_PetBankForm);
}

void Tqor_PetBankForm::OpenMoney() {
  if (SessionSlot(&TPetsState::wb_PetMoneyForm) || !wb_GameSession) return;
  wb_GameSession->Open(&TPetsState::wb_PetMoneyForm).Open();
}

// Tells a grid which row to start from: kind 5 follows the pet's scroll position, other kinds that
// of the current bag section.
TPetSlotView Tqor_PetBankForm::SlotView(uint8_t Kind) const {
  if (Kind == 5) return {FPetTop, 0, FTab};
  return {FBagTop[static_cast<size_t>(FTab - 1)], 0, FTab};
}

// The two lists read the reference differently. For the bag, Number is the section and Index the
// entry; for the pet, Number is the column and Index the absolute row, so Index 7 and Number 2
// mean slot 30. Anything out of range gives an empty entry.
TPetSlotEntry Tqor_PetBankForm::SlotEntry(const TPetSlotRef& Ref) const {
  if (Ref.List == TPetSlotList::Bag) {
    const TRoleBagEntry* e = PetBankBagEntry(Ref.Number, Ref.Index);
    return e ? TPetSlotEntry{e->Item, e->Value, e->Wear, 0} : TPetSlotEntry{};
  }
  if (Ref.List == TPetSlotList::Bank && Ref.Number >= 0 && Ref.Number < pet_bank::kPetColumns && Ref.Index >= 0 &&
      Ref.Index < pet_bank::kPetRows) {
    const TSlot& s = FSlots[static_cast<size_t>(Ref.Index * pet_bank::kPetColumns + Ref.Number)];
    return {s.Item, s.Value, s.Tag, 0};
  }
  return {};
}

bool Tqor_PetBankForm::SlotOfferable(int32_t Tab, int32_t Index) const {
  const TRoleBagEntry* e = PetBankBagEntry(Tab, Index);
  return e && e->State == 0;
}

void Tqor_PetBankForm::MouseDown(TShiftState shift, int x, int y) {
  // A click on the purse must not take focus back here, as the money window has just claimed it.
  // Other clicks make this window the modal one again.
  if (PetBankHolds(kPetBankPurse, x, y)) {
    OpenMoney();
  } else if (wb_MenuHandler) {
    wb_MenuHandler->SetFocus(this);
    wb_MenuHandler->SetModal(1, this);
  }
  Twb_Form::MouseDown(shift, x, y);
}

void Tqor_PetBankForm::RefreshPetState() {
  const Tcs_Pet* pet = PetBankOwnPet();
  // Without a pet the previous values stay, so the last figure goes on being drawn; Open resets
  // the figure to 0.
  if (!pet) return;
  FFigure = pet->FSprite;
  FEmotion = pet->FEmotion;
  FSick = pet->FSick;
}

void Tqor_PetBankForm::Paint() {
  RefreshPetState();
  IWidgetPaint& p = WidgetPaint();
  p.DrawPicture(Picture, Left, Top, true);
  p.DrawPicture(p.PictureNo("pad023"), 150, 70, true);
  const int seaf05 = p.PictureNo("seaf05");
  // One picture is laid down in two pieces to cover a taller strip: 171 rows from y 104, then rows
  // 125 to 218 from y 274, overlapping by one row.
  p.DrawPictureRect(seaf05, 580, 104, TRect{0, 0, 17, 171}, true);
  p.DrawPictureRect(seaf05, 580, 274, TRect{0, 125, 17, 218}, true);
  p.DrawPictureRect(p.PictureNo("pad024"), 415, 70, TRect{0, 0, 24, 32}, true);
  p.DrawPicture(p.PictureNo("seaf18"), 445, 76, true);
  const std::string money = std::to_string(GameContext().Role() ? GameContext().Role()->GetPetMoney() : 0);
  // Right-aligns the sum by allowing 8 pixels a digit: four digits start at 538 - 32 = 506.
  p.DrawText(0, 538 - 8 * static_cast<int>(money.size()), 80, 1, money, 12, 250, 0, kPetBankYellow, 0);
  p.DrawText(0, 142, 413, 1, "请点选左键将装备,及金额 存放于宠物身上", 12, 320, 0, kPetBankYellow, 0);
  p.DrawText(0, 450, 413, 1, "宠物负重：" + std::to_string(FPetLoad) + "/" + std::to_string(PetBankMaxLoad()), 12, 320, 0,
             kPetBankLoadColour, 0);
  if (FFigure == 0) return;
  if (TimePassed(FLastFrame, pet_rules::FrameInterval(FSick, FEmotion))) {
    // Plays frames 0 to 7, then turns the figure one facing on, so all eight facings take 64
    // steps. The interval comes from the pet's sickness and emotion, and the clock restarts only
    // when a step is made.
    if (FFrame >= 7) {
      FFrame = 0;
      FFacing = static_cast<uint8_t>((FFacing + 1) % 8);
    } else {
      ++FFrame;
    }
    FLastFrame = wb_NowTime;
  }
  TDirectDrawSurface* back = GameBackBuffer();
  if (!wb_MainRole || !back) return;
  const TPoint at = PetBankFigureAt(FFigure);
  wb_MainRole->DrawNpcSpriteInWindow(Left + at.X, Top + at.Y, nullptr, static_cast<uint32_t>(FFigure), 2, FFacing,
                                     FFrame, *back, TRect{}, 0);
}

// ---- The money window ----

Tqor_InputEditForm::Tqor_InputEditForm() {
  IWidgetPaint& p = WidgetPaint();
  SetBounds(300, 200, 194, 133);
  SetBorderWidth(8);
  Picture = p.PictureNo("add004");
  FEditor = new Twb_Editor(this);
  FEditor->SetBounds(18, 45, 140, 32);
  FEditor->Picture = p.PictureNo("yes003");
  // Matches the 7 digit limit in MoneyRule, which tests the length again itself.
  FEditor->SetMaxLength(7);
  FEditor->OnEnter = [this](uint16_t&, TShiftState) { Confirm(); };
  FOk = new Twb_Button(this);
  FOk->SetBounds(30, 102, 48, 20);
  SetButtonPicture(*FOk, "flw002s");
  FOk->OnPress = [this](TShiftState, int) { Confirm(); };
  FCancel = new Twb_Button(this);
  FCancel->SetBounds(112, 102, 48, 20);
  SetButtonPicture(*FCancel, "flw003s");
  FCancel->OnPress = [this](TShiftState, int) { Close(); };
}

Tqor_InputEditForm::~Tqor_InputEditForm() {
  ForgetSessionWindow(this, &TPetsState::wb_PetMoneyForm);
}

void Tqor_InputEditForm::Open() {
  // Each opening starts as a deposit, whatever was chosen last time. The two flags are kept
  // opposite to each other.
  if (SessionSlot(&TPetsState::wb_PetBankForm)) {
    SessionSlot(&TPetsState::wb_PetBankForm)->FWithdraw = 0;
    SessionSlot(&TPetsState::wb_PetBankForm)->FDeposit = 1;
  }
  FEditor->Clear();
  SetVisible(true);
  if (wb_MenuHandler) wb_MenuHandler->ShowForm(this, true);
  FocusEditor();
}

void Tqor_InputEditForm::FocusEditor() {
  if (!wb_MenuHandler) return;
  wb_MenuHandler->SetFocus(FEditor);
  wb_MenuHandler->SetModal(1, this);
}

void Tqor_InputEditForm::Confirm() {
  const Twb_Role* role = GameContext().Role();
  if (!role) return;
  pet_bank::TMoneyAsk ask;
  // Without a back-pack window the mode falls back to deposit.
  ask.Withdraw = SessionSlot(&TPetsState::wb_PetBankForm) && SessionSlot(&TPetsState::wb_PetBankForm)->FWithdraw;
  ask.PlayerMoney = role->FMoney;
  ask.PetMoney = role->GetPetMoney();
  const Twb_Man* own = wb_ManManager ? wb_ManManager->FOwnMan : nullptr;
  ask.MerchantFigure = own && pet_bank::MerchantFigure(own->GetFigure());
  ask.CommerceLevel = role->FBusinessLevel;
  const pet_bank::TMoneyOutcome r = pet_bank::MoneyRule(FEditor->Text, ask);
  switch (r.Result) {
    case pet_bank::TMoney::Send:
      // Only an accepted, non-zero amount is sent; it then shares the closing step with zero.
      // Balances are not changed here.
      GameContext().Send(SendPetBankMsg, ask.Withdraw ? 32 : 31, std::string(), r.Amount);
      [[fallthrough]];
    case pet_bank::TMoney::Zero: return Close();
    case pet_bank::TMoney::Empty: note_form::Notice(pet_bank::MoneyText(r.Result), 2); break;
    // Clears the field without a notice, whereas an empty field gets a notice and has nothing to
    // clear.
    case pet_bank::TMoney::NotDigits: FEditor->Clear(); break;
    default:
      note_form::Notice(pet_bank::MoneyText(r.Result), 2);
      FEditor->Clear();
      break;
  }
  // Reached only after a refusal, so the player can type again at once.
  FocusEditor();
}

void Tqor_InputEditForm::Close() {
  DismissSessionWindow(this, &TPetsState::wb_PetMoneyForm);
  // Focus and the modal state return to the back-pack window if it is still open; otherwise they
  // are left alone.
  if (SessionSlot(&TPetsState::wb_PetBankForm) && wb_MenuHandler) {
    wb_MenuHandler->SetFocus(SessionSlot(&TPetsState::wb_PetBankForm));
    wb_MenuHandler->SetModal(1, SessionSlot(&TPetsState::wb_PetBankForm));
  }
}

void Tqor_InputEditForm::MouseDown(TShiftState shift, int x, int y) {
  // Both rectangles are in the same coordinates as the marks Paint draws at (330, 290) and (420,
  // 290), so moving one means moving the other.
  const bool withdraw = PetBankHolds(TRect{331, 291, 343, 301}, x, y);
  const bool deposit = PetBankHolds(TRect{421, 291, 433, 301}, x, y);
  if ((withdraw || deposit) && SessionSlot(&TPetsState::wb_PetBankForm)) {
    SessionSlot(&TPetsState::wb_PetBankForm)->FWithdraw = withdraw ? 1 : 0;
    SessionSlot(&TPetsState::wb_PetBankForm)->FDeposit = deposit ? 1 : 0;
  }
  // Choosing a mode keeps the typed amount and puts the caret back in the editor.
  if (withdraw || deposit) FocusEditor();
  Twb_Form::MouseDown(shift, x, y);
}

void Tqor_InputEditForm::Paint() {
  IWidgetPaint& p = WidgetPaint();
  p.DrawPicture(Picture, Left, Top, true);
  const Twb_Role* role = GameContext().Role();
  p.DrawText(0, 320, 215, 1, "玩家身上:" + std::to_string(role ? role->FMoney : 0), 12, 160, 0, 0x001F, 0);
  p.DrawText(0, 320, 234, 1, "宠物身上:" + std::to_string(role ? role->GetPetMoney() : 0), 12, 160, 0, 0x001F, 0);
  p.DrawText(0, 320, 290, 1, "   提领       存放", 12, 160, 0, 0x001F, 0);
  const bool withdraw = SessionSlot(&TPetsState::wb_PetBankForm) && SessionSlot(&TPetsState::wb_PetBankForm)->FWithdraw;
  // Picture ash008 lands on the chosen mode and ash007 on the other: when withdrawing, ash008 is
  // at 330 and ash007 at 420.
  p.DrawPicture(p.PictureNo("ash007"), withdraw ? 420 : 330, 290, true);
  p.DrawPicture(p.PictureNo("ash008"), withdraw ? 330 : 420, 290, true);
}
