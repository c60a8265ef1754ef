/*
 * Keeps one shop visit's stock and baskets and turns them into the byte lists that the buy and
 * sell requests carry. Places are resolved afresh through StockAt and BagEntry, so one that no
 * longer holds anything drops out of totals and lists. Goods travel by two paths: through the
 * baskets and Confirm, or through a quantity prompt whose Ask, Entered and Confirmed steps share
 * FSelected and FLimit. The sell side marks entries in the character's own bag, so its basket must
 * be emptied through ClearSellBasket before the state is reset or FSection changes.
 */
#include "features/trade/Fep_Store.h"

#include <algorithm>
#include <string>

#include "engine/tables/ItemTable.h"
#include "engine/util/FrameClock.h"
#include "hud/NoteForm.h"
#include "net/requests/BankRequests.h"
#include "ui/OKCancelForm.h"
#include "ui/TextInputForm.h"
#include "world/ManProcs.h"
#include "world/Role.h"
#include "world/session/SessionContext.h"

namespace {

constexpr const char* kNoRoom = "空间或负重不足";
constexpr const char* kPositive = "请输入大于1的正整数";

// Lowest byte first: Le(300, 4) gives the bytes 44, 1, 0, 0. Bytes beyond the given width are cut
// off.
std::string Le(uint32_t v, int bytes) {
  std::string s;
  for (int i = 0; i < bytes; ++i) s.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
  return s;
}

int32_t Weight(uint16_t Item) { return GetItemRecordIndex(Item) != 0 ? GetItemRecord(Item).Weight : 0; }

std::string AmountQuestion(int64_t Amount) { return "本次交易金额共" + std::to_string(Amount) + "两，确定吗？"; }

}  // namespace

std::string ShopBuyRecord(const TStoreRecord& R) {
  return Le(R.Item, 2) + Le(R.Value, 2) + Le(static_cast<uint32_t>(R.Price), 4);
}

std::string ShopSellRecord(uint16_t Item, uint16_t Value, uint8_t Tag, uint32_t Price) {
  return Le(Item, 2) + Le(Value, 2) + Le(Tag, 1) + Le(Price, 4);
}

void TFep_Store::Reset() { *this = TFep_Store{}; }

void TFep_Store::AddStockEntry(uint16_t Item, uint16_t Value, int32_t Price, uint8_t Tag) {
  if (FStockCount >= kStockLimit) return;
  FStock[static_cast<size_t>(FStockCount)] = TStoreRecord{Item, Value, Tag, Price};
  if (Price != 0) ++FStockCount;
}

const TStoreRecord* TFep_Store::StockAt(int32_t Index) const {
  if (Index < 0 || Index >= FStockCount) return nullptr;
  return &FStock[static_cast<size_t>(Index)];
}

TRoleBagSection* TFep_Store::Section(int32_t S) {
  Twb_Role* role = GameContext().Role();
  if (!role) return nullptr;
  switch (S) {
    case 0: return &role->FBag1;
    case 1: return &role->FBag2;
    case 2: return &role->FBag3;
    case 3: return &role->FBag4;
    default: return nullptr;
  }
}

int32_t TFep_Store::SectionOfKind(uint8_t Kind) {
  if (IsBagSection1Kind(Kind)) return 0;
  if (IsBagSection2Kind(Kind)) return 1;
  if (IsBagSection3Kind(Kind)) return 2;
  return 3;
}

int32_t TFep_Store::SectionCount(int32_t S) {
  const TRoleBagSection* bag = Section(S);
  return bag ? UsedOf(*bag) : 0;
}

TRoleBagEntry* TFep_Store::BagEntry(int32_t Index) const {
  TRoleBagSection* bag = Section(FSection);
  if (!bag || Index < 0 || Index >= UsedOf(*bag)) return nullptr;
  TRoleBagEntry& e = bag->Entries[static_cast<size_t>(Index)];
  return e.Item != 0 ? &e : nullptr;
}

bool TFep_Store::Sellable(const TRoleBagEntry& E) { return E.Item != 0 && E.Price != 0 && E.State == kPriceMark; }

// Basket places are 1-based, so an empty 0 becomes index -1 here and StockAt answers null.
const TStoreRecord* TFep_Store::BasketRecord(int32_t Position) const {
  if (Position < 0 || Position >= FBuyCount) return nullptr;
  return StockAt(FBuyBasket[static_cast<size_t>(Position)] - 1);
}

// Adds up the new piece, the pieces already in the buy basket and the load carried. With a
// capacity of 100, a load of 60 and a basket of 25, a piece of 15 still fits and one of 16 does
// not. An unknown place or a missing character counts as overweight.
bool TFep_Store::IsOverweight(int32_t Stock) const {
  const TStoreRecord* r = StockAt(Stock - 1);
  const Twb_Role* role = GameContext().Role();
  if (!r || !role) return true;
  int64_t sum = Weight(r->Item);
  for (int32_t p = 0; p < FBuyCount; ++p)
    if (const TStoreRecord* b = BasketRecord(p)) sum += Weight(b->Item);
  return static_cast<int64_t>(role->GetMaxLoad()) < sum + role->GetLoad();
}

void TFep_Store::AddToBuyBasket(int32_t Stock) {
  if (FBuyCount >= kBasketSize) return;
  const TStoreRecord* r = StockAt(Stock - 1);
  if (!r || r->Item == 0) return;
  if (IsOverweight(Stock)) return note_form::Notice(kNoRoom);
  FBuyBasket[static_cast<size_t>(FBuyCount++)] = Stock;
  RecalcBuyTotal();
}

void TFep_Store::AddToSellBasket(int32_t Bag) {
  if (FSellCount >= kBasketSize) return;
  TRoleBagEntry* e = BagEntry(Bag - 1);
  if (!e || !Sellable(*e)) return;
  // With the mark set Sellable refuses the entry, so a second click cannot put it into the basket
  // twice.
  e->State |= kOffered;
  FSellBasket[static_cast<size_t>(FSellCount++)] = Bag;
  RecalcSellTotal();
}

void TFep_Store::RemoveFromBuyBasket(int32_t Position) {
  if (Position < 0 || Position >= FBuyCount) return;
  // Closes the gap so that the filled places stay in front, which the loops up to FBuyCount rely
  // on: 3, 7, 9 without position 1 becomes 3, 9, 0. At position 11 nothing is copied and just the
  // last place is zeroed.
  std::copy(FBuyBasket.begin() + Position + 1, FBuyBasket.end(), FBuyBasket.begin() + Position);
  FBuyBasket.back() = 0;
  --FBuyCount;
  RecalcBuyTotal();
}

void TFep_Store::RemoveFromSellBasket(int32_t Position) {
  if (Position < 0 || Position >= FSellCount) return;
  if (TRoleBagEntry* e = BagEntry(FSellBasket[static_cast<size_t>(Position)] - 1))
    e->State = static_cast<uint8_t>(e->State & ~kOffered);
  std::copy(FSellBasket.begin() + Position + 1, FSellBasket.end(), FSellBasket.begin() + Position);
  FSellBasket.back() = 0;
  --FSellCount;
  RecalcSellTotal();
}

void TFep_Store::ClearBuyBasket() {
  FBuyBasket = {};
  FBuyCount = 0;
  FBuyTotal = 0;
}

// Goes through RemoveFromSellBasket from the back so that the entries get their marks cleared;
// zeroing the array alone would leave them unsellable.
void TFep_Store::ClearSellBasket() {
  while (FSellCount > 0) RemoveFromSellBasket(FSellCount - 1);
  FSellBasket = {};
  FSellTotal = 0;
}

void TFep_Store::RecalcBuyTotal() {
  int64_t total = 0;
  for (int32_t p = 0; p < FBuyCount; ++p)
    if (const TStoreRecord* r = BasketRecord(p)) total += r->Price;
  FBuyTotal = static_cast<int32_t>(total);
}

void TFep_Store::RecalcSellTotal() {
  int64_t total = 0;
  for (int32_t p = 0; p < FSellCount; ++p)
    if (const TRoleBagEntry* e = BagEntry(FSellBasket[static_cast<size_t>(p)] - 1)) total += e->Price;
  FSellTotal = static_cast<int32_t>(total);
}

void TFep_Store::SendBuyList() {
  if (!FReady) return;
  std::string list;
  for (int32_t p = 0; p < FBuyCount; ++p)
    if (const TStoreRecord* r = BasketRecord(p)) list += ShopBuyRecord(*r);
  // Holds the window open: Close refuses while this is false.
  FClosable = false;
  GameContext().Send(SendStoreText10, list);
}

bool TFep_Store::Confirm() {
  Twb_Role* role = GameContext().Role();
  if (!role || !role->CanSendRequest() || !FReady || (FBuyCount == 0 && FSellCount == 0)) return false;
  // FConfirmed lets the first confirm of a visit through whatever the clock reads, since
  // FLastConfirm has no real time in it yet.
  if (FConfirmed && wb_NowTime - FLastConfirm < kConfirmGap) return false;
  FLastConfirm = wb_NowTime;
  FConfirmed = true;
  if (FSellCount > 0) {
    std::string list;
    for (int32_t p = 0; p < FSellCount; ++p)
      if (const TRoleBagEntry* e = BagEntry(FSellBasket[static_cast<size_t>(p)] - 1))
        list += ShopSellRecord(e->Item, e->Value, e->Wear, e->Price);
    GameContext().Send(SendStoreText2, list);
    // Until the flag is set again, left clicks on cells, clearing, closing and a further confirm
    // are turned away.
    FReady = false;
    return true;
  }
  ClearSellBasket();
  SendBuyList();
  return true;
}

void TFep_Store::ClearTabBasket() {
  if (!FReady) return;
  if (FTab == 1)
    ClearSellBasket();
  else
    ClearBuyBasket();
}

// The smallest of the three bounds wins. With 1000 money at price 30, 120 free load at weight 10
// and 290 items held, they are 33, 12 and 10, so the answer is 10.
int32_t TFep_Store::BuyLimit(int32_t Index) const {
  const TStoreRecord* r = StockAt(Index);
  const Twb_Role* role = GameContext().Role();
  if (!r || r->Item == 0 || !role) return -1;
  const int32_t weight = Weight(r->Item);
  if (weight < 1) return -1;
  // A price of 0 would divide by zero, so money then sets no bound. The weight check above
  // protects the next division in the same way.
  const int64_t byMoney = static_cast<uint32_t>(r->Price) == 0 ? INT32_MAX : role->FMoney / static_cast<uint32_t>(r->Price);
  const int64_t byLoad = (static_cast<int64_t>(role->GetMaxLoad()) - role->GetLoad()) / weight;
  const int64_t byCount = 300 - static_cast<int64_t>(role->CountItemsWithoutSection5());
  return static_cast<int32_t>(std::clamp<int64_t>(std::min({byMoney, byLoad, byCount}), INT32_MIN, INT32_MAX));
}

void TFep_Store::AskBuyQuantity(int32_t Index) {
  const TStoreRecord* r = StockAt(Index);
  // Kept for the answer, which comes through the callback and looks the goods up again by this
  // place.
  FSelected = Index;
  const int32_t limit = BuyLimit(Index);
  if (!r || limit == -1) return;
  FLimit = limit;
  if (FLimit < 1) return note_form::Notice(kNoRoom);
  if (!wb_TextInputForm) return;
  // The callback holds a bare pointer to this store, so the store must live until the prompt is
  // answered.
  wb_TextInputForm->AskNumber(
      "请输入要购买〈" + KnownItemName(r->Item) + "〉的数量(1~" + std::to_string(FLimit) + ")", 0,
      [this](bool ok, int32_t n) { BuyQuantityEntered(ok, n); });
}

void TFep_Store::BuyQuantityEntered(bool Ok, int32_t N) {
  if (!Ok) return;
  const TStoreRecord* r = StockAt(FSelected);
  if (!r) return;
  if (N <= 0) return note_form::Notice(kPositive);
  if (N > FLimit) return note_form::Notice(kNoRoom);
  // Widened before multiplying: 300 pieces at 10,000,000 come to 3,000,000,000, more than a signed
  // 32-bit number holds.
  AskConfirm(N, AmountQuestion(static_cast<int64_t>(N) * r->Price),
             [this](bool ok, int32_t n) { BuyQuantityConfirmed(ok, n); });
}

void TFep_Store::BuyQuantityConfirmed(bool Ok, int32_t N) {
  const TStoreRecord* r = StockAt(FSelected);
  if (!Ok || !r || N <= 0 || N > FLimit) return;
  std::string list;
  // The list has no count field; a quantity is the same 8-byte record repeated, so 3 pieces make
  // 24 bytes.
  for (int32_t i = 0; i < N; ++i) list += ShopBuyRecord(*r);
  GameContext().Send(SendStoreText10, list);
}

void TFep_Store::AskSellQuantity(int32_t Index) {
  FSelected = Index;
  const TRoleBagEntry* e = BagEntry(Index);
  const Twb_Role* role = GameContext().Role();
  if (!e || !Sellable(*e) || !role) return;
  // Only the pieces the shop can take count: entries set aside, on the item bar or
  // already in the basket stay where they are.
  int32_t count = 0;
  for (int32_t i = 0; i < SectionCount(FSection); ++i) {
    const TRoleBagEntry* o = BagEntry(i);
    if (o && o->Item == e->Item && Sellable(*o)) ++count;
  }
  FLimit = count;
  if (FLimit < 1) return note_form::Notice(kNoRoom);
  if (!wb_TextInputForm) return;
  wb_TextInputForm->AskNumber(
      "请输入要卖掉〈" + KnownItemName(e->Item) + "〉的数量(1~" + std::to_string(FLimit) + ")", 0,
      [this](bool ok, int32_t n) { SellQuantityEntered(ok, n); });
}

void TFep_Store::SellQuantityEntered(bool Ok, int32_t N) {
  if (!Ok || FSelected < 0) return;
  const TRoleBagEntry* e = BagEntry(FSelected);
  if (!e) return;
  if (N <= 0) return note_form::Notice(kPositive);
  if (N > FLimit) return note_form::Notice("数字已超过上限");
  AskConfirm(N, AmountQuestion(static_cast<int64_t>(N) * e->Price),
             [this](bool ok, int32_t n) { SellQuantityConfirmed(ok, n); });
}

// Takes sellable entries of the same item from the front of the section, so the clicked entry
// itself may stay behind. With such entries at places 1, 4 and 6 and N of 2, places 1 and 4 go. If
// fewer are left than were asked for, the shorter list is sent.
void TFep_Store::SellQuantityConfirmed(bool Ok, int32_t N) {
  const TRoleBagEntry* selected = BagEntry(FSelected);
  if (!Ok || !selected || N <= 0) return;
  const uint16_t item = selected->Item;
  std::string list;
  int32_t taken = 0;
  for (int32_t i = 0; i < SectionCount(FSection) && taken < N; ++i) {
    TRoleBagEntry* e = BagEntry(i);
    if (!e || e->Item != item || !Sellable(*e)) continue;
    list += ShopSellRecord(e->Item, e->Value, e->Wear, e->Price);
    // Keeps a repeated sale from listing the same entry again while it bears the mark.
    e->State |= kOffered;
    ++taken;
  }
  if (taken > 0) GameContext().Send(SendStoreText2, list);
}
