/*
 * Mirrors a pet trade whose state is settled by messages: the buttons mostly just send requests,
 * and the offer, entries and money change when SetPetOffer, AddEntry, RemoveEntry and SetMoney are
 * called. OpenSide starts a trade and fixes the side, on which nearly every bag change depends.
 * The buyer's bag gives items up as they enter FItems, so a trade has to end through CompleteTrade
 * or CancelTrade, which settle the bag before the lists are emptied. Refresh then carries the
 * values to the money label and thumbs, while Paint reads the offer and page directly.
 */
#include "features/pets/cs_PetTradeForm.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "engine/tables/ItemTable.h"
#include "features/pets/ItemSelectForm.h"
#include "features/pets/PetRules.h"
#include "hud/NoteForm.h"
#include "net/requests/PetsRequests.h"
#include "text/ChineseType.h"
#include "ui/Button.h"
#include "ui/FixedLabel.h"
#include "ui/MenuHandler.h"
#include "ui/ScrollThumb.h"
#include "ui/TextInputForm.h"
#include "ui/WidgetPaint.h"
#include "world/Role.h"
#include "world/session/GameSession.h"
#include "world/session/SessionContext.h"
#include "features/pets/PetsState.h"

using pet_rules::IsPetKind;

namespace {

constexpr const char* kPetTradeOwnerRefusal = "拥有Q宝的交易方,无法使用此按钮!";

// Low byte first: 0x1234 becomes the bytes 34 12.
std::string PetTradeLe16(uint16_t v) { return std::string{static_cast<char>(v & 0xFF), static_cast<char>(v >> 8)}; }

// An entry is six bytes: item, value, tag and a closing 1. Item 0x0102 with value 0 and tag 5
// gives 02 01 00 00 05 01.
std::string PetTradeEntryBytes(const TPetTradeItem& e) {
  return PetTradeLe16(e.Item) + PetTradeLe16(e.Value) + std::string(1, static_cast<char>(e.Tag)) + '\x01';
}

// The thumbs' travel: the info pages' along x, the offer rows' along y.
constexpr int32_t kPageThumbLeft = 97, kPageThumbTravel = 165, kRowThumbTop = 136, kRowThumbTravel = 153;
constexpr int32_t kPages = 3;

// Puts E into the first free place of List (or after the last while below the cap).
bool PetTradePlace(std::vector<TPetTradeItem>& List, const TPetTradeItem& E) {
  auto free = std::find_if(List.begin(), List.end(), [](const TPetTradeItem& x) { return x.Item == 0; });
  if (free != List.end()) {
    *free = E;
    return true;
  }
  // Reached only when no place is free, so the size is the number of entries held. The false
  // result tells AddEntry to leave the bag alone for an entry that was dropped.
  if (List.size() >= Tcs_PetTradeForm::kMaxItems) return false;
  List.push_back(E);
  return true;
}

// The picker gives its marks back and goes: the trade it served is over.
void PetTradeDropPicker() {
  if (Tcs_ItemSelectForm* picker = SessionSlot(&TPetsState::wb_ItemSelectForm)) {
    picker->ReturnChosen();
    if (picker->Visible) picker->Close();
  }
}

}  // namespace

Tcs_PetTradeForm::Tcs_PetTradeForm() : TPetFigureForm(150, 50, 536, 425, "pad012") {
  IWidgetPaint& p = WidgetPaint();
  const auto button = [&](const char* Key, int32_t X, int32_t Y, int32_t W, int32_t H, void (Tcs_PetTradeForm::*Click)()) {
    auto* b = new Twb_Button(this);
    b->SetBounds(X, Y, W, H);
    SetButtonPicture(*b, Key);
    b->OnPress = [this, Click](TShiftState, int) { (this->*Click)(); };
    return b;
  };
  // The thumb slides along one axis, from its starting coordinate to that plus Travel: 97 to 262
  // for the pages, 136 to 289 for the rows. While dragged it follows the mouse freely; on release
  // PlaceThumbs moves it to the exact spot of the page or row it chose.
  const auto thumb = [&](int32_t X, int32_t Y, uint8_t Vertical, int32_t Travel, void (Tcs_PetTradeForm::*Moved)()) {
    auto* t = AddScrollThumb(this, p.PictureNo("scr003"), X, Y, 10, 10, Vertical, Vertical ? Y : X, (Vertical ? Y : X) + Travel);
    t->OnMove = [this, Moved] { (this->*Moved)(); };
    t->OnRelease = [this](TShiftState, int) { PlaceThumbs(); };
    return t;
  };
  FCloseButton = button("cls002", 477, 45, 16, 16, &Tcs_PetTradeForm::CloseClicked);
  FBack = button("pad013", 73, 329, 21, 17, &Tcs_PetTradeForm::PageBack);
  FForward = button("pad014", 280, 329, 21, 17, &Tcs_PetTradeForm::PageForward);
  FPageThumb = thumb(kPageThumbLeft, 330, 0, kPageThumbTravel, &Tcs_PetTradeForm::PageThumbMoved);
  FConfirm = button("pad015", 145, 368, 76, 30, &Tcs_PetTradeForm::ConfirmClick);
  FSecond = button("pad016", 322, 367, 76, 30, &Tcs_PetTradeForm::SecondClick);
  FMoneyButton = button(IsSimplifiedChinese(false) ? "sil001s" : "sil001", 417, 329, 38, 23, &Tcs_PetTradeForm::MoneyClick);
  FItemsButton = button("pad023", 443, 74, 24, 38, &Tcs_PetTradeForm::ItemsClick);
  FUp = button("pad018", 445, 116, 17, 20, &Tcs_PetTradeForm::RowsUp);
  FDown = button("pad019", 445, 301, 17, 20, &Tcs_PetTradeForm::RowsDown);
  FRowThumb = thumb(443, kRowThumbTop, 1, kRowThumbTravel, &Tcs_PetTradeForm::RowThumbMoved);
  FMoneyLabel = new Twb_FixedLabel(this);
  FMoneyLabel->SetBounds(313, 333, 100, 16);
  FMoneyLabel->SetAlignment(2);
  FMoneyLabel->SetFontColor(0x0841);
  FMoneyLabel->SetVisible(true);
  // Slots are stored row by row, so row 2, column 1 is slot 5. The 2 passed as third argument is
  // the kind that SlotRightClicked accepts.
  for (int32_t r = 0; r < kVisibleRows; ++r)
    for (int32_t c = 0; c < 2; ++c)
      FSlots[static_cast<size_t>(r * 2 + c)] = new Tcs_PetItemImage(this, this, 2, c, r, 358, 76);
}

Tcs_PetTradeForm::~Tcs_PetTradeForm() {
  // Freed by another hand than the session's: the session lets go of it.
  ForgetSessionWindow(this, &TPetsState::wb_PetTradeForm);
}

Tcs_PetTradeForm& Tcs_PetTradeForm::Ensure() {
  if (!wb_GameSession) throw std::logic_error("Tcs_PetTradeForm outside the world");
  return wb_GameSession->Open(&TPetsState::wb_PetTradeForm);
}

// Empties the lists without giving anything back to the bag, so a trade with buyer's items in it
// must be cancelled or completed first. The side, the trading flag and the two names are left as
// they were.
void Tcs_PetTradeForm::ResetTrade() {
  StartFigure(0);
  FOffer = TPetTradeOffer{};
  FEmotion = 0;
  FItems.clear();
  FPets.clear();
  FMoney = 0;
  FPartnerConfirmed = 0;
  FOfferAllowed = 1;
  FPage = 1;
  FTopRow = 0;
  FTotalRows = pet_rules::GridRows(0, 2, 5);
}

void Tcs_PetTradeForm::OpenSide(uint8_t Side) {
  ResetTrade();
  FSide = Side;
  FTrading = 1;
  Refresh();
  ShowModal();
}

void Tcs_PetTradeForm::OfferOwnPet() {
  const Twb_Role* role = GameContext().Role();
  Twb_MsgSender* const rq = GameContext().Requests();
  if (!role || role->GetPetKind() <= 0 || !rq) return;
  const auto kind = static_cast<uint16_t>(role->GetPetKind());
  // A kind without an item record is sent with tag 0. The leading 1 in the request puts an entry
  // into the trade; TakeBackEntry uses 2 to take one out.
  const uint8_t stack = GetItemRecordIndex(kind) ? GetItemRecord(kind).FullValue : 0;
  SendPetTradeOffer(*rq, 1, PetTradeEntryBytes({kind, 0, stack}));
}

void Tcs_PetTradeForm::SetPetOffer(const TPetTradeOffer& Offer, const std::string& OwnerName,
                                   const std::string& OtherName) {
  FOffer = Offer;
  StartFigure(Twb_Role::GetPetFigure(Offer.Species));
  FEmotion = pet_rules::EmotionOfMood(Offer.Mood);
  FOwnerName = OwnerName;
  FOtherName = OtherName;
  Refresh();
}

int32_t Tcs_PetTradeForm::ItemCount() const {
  return static_cast<int32_t>(std::count_if(FItems.begin(), FItems.end(), [](const TPetTradeItem& e) { return e.Item; }));
}

void Tcs_PetTradeForm::AddEntry(const TPetTradeItem& E) {
  if (E.Item == 0) return;
  if (IsPetKind(E.Item)) {
    PetTradePlace(FPets, E);
  } else if (PetTradePlace(FItems, E) && FSide == 2 && GameContext().Role()) {
    GameContext().Role()->RemoveBagItem(E.Item, E.Value, 0, E.Tag);
  }
  FTotalRows = pet_rules::GridRows(ItemCount(), 2, 5);
  Refresh();
}

// Item, value and tag must all match, and only the first match is freed, so of two equal entries
// one stays. The place is emptied rather than erased, which keeps the indices of the other entries
// valid for the slots. E is read again after that, so it must not refer to an element of FItems.
void Tcs_PetTradeForm::RemoveEntry(const TPetTradeItem& E) {
  auto it = std::find(FItems.begin(), FItems.end(), E);
  if (E.Item == 0 || it == FItems.end()) return;
  *it = TPetTradeItem{};
  if (FSide == 2 && GameContext().Role()) GameContext().Role()->AddBagItem(E.Item, E.Value, 0, E.Tag);
  FTotalRows = pet_rules::GridRows(ItemCount(), 2, 5);
  // Fewer rows may leave the top row past the end: top row 3 with 8 rows left becomes 2. The inner
  // max keeps the upper bound from going below 0, as clamp requires; 5 rows would give -1.
  FTopRow = std::clamp(FTopRow, 0, std::max(0, FTotalRows - kVisibleRows));
  Refresh();
}

void Tcs_PetTradeForm::SetMoney(uint32_t Money) {
  FMoney = Money;
  Refresh();
}

// Each side books only what it gains or pays. The buyer's items are not touched on side 2, since
// AddEntry already took them from the bag. For example, a purse of 300 paying 500 ends at 0.
void Tcs_PetTradeForm::CompleteTrade() {
  PetTradeDropPicker();
  if (Twb_Role* role = GameContext().Role()) {
    // The sum is taken wide: money past the purse's range stops at its top, a payment
    // past what the purse holds at nothing.
    const int64_t money = role->FMoney;
    if (FSide == 1) {
      role->FMoney = static_cast<uint32_t>(std::min<int64_t>(money + FMoney, std::numeric_limits<uint32_t>::max()));
      for (TPetTradeItem& e : FItems)
        if (e.Item && !IsPetKind(e.Item)) role->AddBagItem(e.Item, e.Value, 0, e.Tag), e = {};
    } else if (FSide == 2) {
      role->FMoney = static_cast<uint32_t>(std::max<int64_t>(money - FMoney, 0));
      for (TPetTradeItem& e : FPets)
        if (IsPetKind(e.Item)) role->AddBagItem(e.Item, e.Value, 0, e.Tag), e = {};
    }
  }
  FItems.clear();
  FPets.clear();
  FTrading = 1;
}

// Only the buyer's bag lost items to the list, so on side 1 the list is just emptied. FSide must
// still hold the side of the trade being dropped.
void Tcs_PetTradeForm::ReturnBuyerItems() {
  if (FSide == 2 && GameContext().Role())
    for (const TPetTradeItem& e : FItems)
      if (e.Item) GameContext().Role()->AddBagItem(e.Item, e.Value, 0, e.Tag);
  FItems.clear();
}

// The items go back before anything else of the trade is cleared. The window stays open;
// CloseWindow hides it.
void Tcs_PetTradeForm::CancelTrade() {
  PetTradeDropPicker();
  ReturnBuyerItems();
  FPets.clear();
  FMoney = 0;
  FPartnerConfirmed = 0;
  FTrading = 0;
  FTotalRows = pet_rules::GridRows(0, 2, 5);
  FTopRow = 0;
  Refresh();
}

// Only hides the window: the lists, the bag and the trading flag stay as they are, so settle the
// trade separately.
void Tcs_PetTradeForm::CloseWindow() {
  PetTradeDropPicker();
  HideWindow();
}

void Tcs_PetTradeForm::CloseClicked() {
  GameContext().Send(SendPetTradeCommand, 0);
}

// The lock is set without waiting for an answer. Within this class only ResetTrade, reached
// through OpenSide, lifts it again.
void Tcs_PetTradeForm::ConfirmClick() {
  FOfferAllowed = 0;
  GameContext().Send(SendPetTradeCommand, 1);
}

void Tcs_PetTradeForm::SecondClick() {
  GameContext().Send(SendPetTradeCommand, 2);
}

void Tcs_PetTradeForm::MoneyClick() {
  if (FSide == 1) return note_form::Notice(kPetTradeOwnerRefusal, 0);
  if (!FOfferAllowed || !wb_TextInputForm) return;
  // The prompt's answer is sent, not stored; FMoney changes only through SetMoney. The callback
  // captures nothing of the form, so it stays valid even if the window is gone when the answer
  // comes. An amount of 0 is sent too.
  wb_TextInputForm->AskNumber("请输入交易金额", 0, [](bool Ok, int32_t Amount) {
    // An answer without a number (-1) asks for nothing.
    if (Ok && Amount >= 0) GameContext().Send(SendPetTradeMoney, Amount);
  });
}

void Tcs_PetTradeForm::ItemsClick() {
  if (FSide == 1) return note_form::Notice(kPetTradeOwnerRefusal, 0);
  if (!FOfferAllowed) return;
  Tcs_ItemSelectForm::Ensure().Open(0);
}

void Tcs_PetTradeForm::RowsUp() {
  if (FTopRow >= 1) --FTopRow;
  Refresh();
}

void Tcs_PetTradeForm::RowsDown() {
  // With fewer rows than are visible the limit is negative, so the top row stays at 0.
  if (FTopRow < FTotalRows - kVisibleRows) ++FTopRow;
  Refresh();
}

void Tcs_PetTradeForm::PageThumbMoved() {
  // Integer division gives the last page only at the very end of the travel: offsets 0 to 82 are
  // page 1, 83 to 164 page 2, and 165 page 3.
  FPage = static_cast<uint8_t>((FPageThumb->Pos() - kPageThumbLeft) * (kPages - 1) / kPageThumbTravel + 1);
}

void Tcs_PetTradeForm::RowThumbMoved() {
  // With 9 rows, 3 can be scrolled, so offset 102 gives 102 * 3 / 153 = top row 2. Fewer rows than
  // are visible make the product negative, which max turns into 0.
  FTopRow = std::max(0, (FRowThumb->Pos() - kRowThumbTop) * (FTotalRows - kVisibleRows) / kRowThumbTravel);
}

void Tcs_PetTradeForm::PageBack() {
  if (FPage > 1) --FPage;
  Refresh();
}

void Tcs_PetTradeForm::PageForward() {
  if (FPage < kPages) ++FPage;
  Refresh();
}

// Index is a place in FItems, free places included. The entry stays listed after the request and
// goes only through RemoveEntry. True means the place held an item that may be taken back, not
// that the request has succeeded.
bool Tcs_PetTradeForm::TakeBackEntry(int32_t Index) {
  if (FSide != 2 || !FOfferAllowed || Index < 0 || static_cast<size_t>(Index) >= FItems.size()) return false;
  const TPetTradeItem& e = FItems[static_cast<size_t>(Index)];
  if (e.Item == 0) return false;
  if (Twb_MsgSender* rq = GameContext().Requests()) SendPetTradeOffer(*rq, 2, PetTradeEntryBytes(e));
  return true;
}

void Tcs_PetTradeForm::ClearOfferMark(const TPetTradeItem& E) {
  Twb_Role* role = GameContext().Role();
  if (!role || E.Item == 0) return;
  for (int section = 1; section <= 4; ++section) {
    TRoleBagSection& bag = role->Bag(section);
    for (int32_t i = 0; i < UsedOf(bag); ++i) {
      TRoleBagEntry& b = bag.Entries[static_cast<size_t>(i)];
      // The state is compared as well, so an equal item without the mark is passed over. The
      // search stops at the first hit: if two equal entries are marked, one call frees one of
      // them.
      if (b.Item == E.Item && b.Value == E.Value && b.Wear == E.Tag && b.State == kPetTradeMark) {
        b.State = 0;
        return;
      }
    }
  }
}

TPetSlotView Tcs_PetTradeForm::SlotView(uint8_t) const { return {FTopRow, 0, 1}; }

// An index outside the list gives an empty entry, so slots beyond the last item need no check of
// their own.
TPetSlotEntry Tcs_PetTradeForm::SlotEntry(const TPetSlotRef& Ref) const {
  if (Ref.List != TPetSlotList::Offers || Ref.Index < 0 || static_cast<size_t>(Ref.Index) >= FItems.size()) return {};
  const TPetTradeItem& e = FItems[static_cast<size_t>(Ref.Index)];
  return {e.Item, e.Value, e.Tag, 0};
}

bool Tcs_PetTradeForm::SlotRightClicked(uint8_t Kind, int32_t Index) { return Kind == 2 && TakeBackEntry(Index); }

void Tcs_PetTradeForm::Refresh() {
  FMoneyLabel->SetCaption(FMoney != 0 ? std::to_string(FMoney) : std::string());
  // A thumb the player holds stays under the mouse.
  if (!FPageThumb->Dragging && !FRowThumb->Dragging) PlaceThumbs();
}

// The reverse of the two thumb handlers: page 2 sits at 97 + 82 = 179, and top row 2 of 9 rows at
// 136 + 102 = 238. The row test also prevents a division by zero when exactly six rows exist.
void Tcs_PetTradeForm::PlaceThumbs() {
  FPageThumb->SetPos(kPageThumbLeft + kPageThumbTravel * (FPage - 1) / (kPages - 1));
  // With no more rows than show the thumb keeps its place.
  if (FTotalRows != kVisibleRows) FRowThumb->SetPos(kRowThumbTop + kRowThumbTravel * FTopRow / (FTotalRows - kVisibleRows));
}

void Tcs_PetTradeForm::Paint() {
  TPetFigureForm::Paint();
  IWidgetPaint& p = WidgetPaint();
  const int track = p.PictureNo("scr004");
  // Two pieces of the track, each 100 high, start at 136 and 206. They overlap by 30 pixels and
  // form one strip down to 306.
  p.DrawPictureRect(track, Left + 449, Top + 136, TRect{0, 0, 10, 100}, true);
  p.DrawPictureRect(track, Left + 449, Top + 206, TRect{0, 200, 10, 300}, true);
  AnimateFigure(FOffer.Sick, FEmotion, pet_rules::TFigureWindow::Trade);
  constexpr uint16_t kNames = 0x001F, kLabel = 0xFFE0, kValue = 0xFFFF;
  // Centres the name in 154 pixels at 9 per byte: 8 bytes take 72, leaving 41 on the left, so it
  // starts at 153. The other name does the same in 119 pixels.
  DrawAt(112 + (154 - 9 * static_cast<int32_t>(FOwnerName.size())) / 2, 47, FOwnerName, kNames);
  DrawAt(333 + (119 - 9 * static_cast<int32_t>(FOtherName.size())) / 2, 47, FOtherName, kNames);
  // Species 0 means no pet has been offered yet, so only the names show.
  if (FOffer.Species == 0) return;
  const TPetTradeOffer& o = FOffer;
  struct TRow {
    const char* Label;
    std::string Value;
    uint16_t Colour = kValue;
  };
  std::vector<TRow> rows;
  int32_t valueX = 146;
  switch (FPage) {
    case 1:
      rows = {{"驯服度", std::to_string(o.Tameness)}, {"成长值", std::to_string(o.Growth)},
              {"饱食度", std::to_string(o.Satiety)}, {"疲劳值", std::to_string(o.Fatigue)},
              {"学习力", std::to_string(o.Learning)}};
      break;
    case 2:
      rows = {{"力量", std::to_string(o.Strength)},
              {"体能", std::to_string(o.Stamina)},
              {"速度", std::to_string(o.Speed)},
              {"情绪", pet_rules::EmotionText(FEmotion), pet_rules::EmotionColour(FEmotion)},
              {"状态", o.Sick == 1 ? "生病" : "正常", o.Sick == 1 ? pet_rules::kRed : kValue}};
      break;
    default:
      rows = {{"成长点数", std::to_string(o.GrowthPoints)}};
      // The label on this page has four characters instead of two or three, so its value starts
      // further right.
      valueX = 166;
      break;
  }
  for (size_t k = 0; k < rows.size(); ++k) {
    const int32_t y = 210 + 20 * static_cast<int32_t>(k);
    DrawAt(86, y, rows[k].Label, kLabel);
    DrawAt(valueX, y, rows[k].Value, rows[k].Colour);
  }
}

bool PetTradeRunning() { return SessionSlot(&TPetsState::wb_PetTradeForm) && SessionSlot(&TPetsState::wb_PetTradeForm)->FTrading; }

// Reports a running trade once: the flag is cleared here, so a second call gives false.
// CompleteTrade leaves the flag set, so the first call after it still gives true.
bool TakePetTradeEnd() {
  if (!PetTradeRunning()) return false;
  SessionSlot(&TPetsState::wb_PetTradeForm)->FTrading = 0;
  return true;
}
