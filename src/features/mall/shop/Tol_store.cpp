/*
 * Runs the point mall's window, from the catalogue's pages to the order sent. LoadCatalogue builds
 * an index over the catalogue and has to run before Open; from there each choice passes down from
 * page to series to goods page, and ShowGoods fills the slots from those positions. A chosen item
 * goes through a quantity prompt into the basket, which keeps the limits, and Checkout turns the
 * basket into one message, asking about a coupon first when the player carries one. Paint reads
 * this state afresh each time.
 */
#include "features/mall/shop/Tol_store.h"

#include <algorithm>
#include <climits>

#include "engine/pictures/CachePicDB.h"
#include "engine/tables/ItemTable.h"
#include "features/mall/shop/TolBulletins.h"
#include "hud/InfoForm.h"
#include "hud/NoteForm.h"
#include "net/requests/MallRequests.h"
#include "net/requests/OtherRequests.h"
#include "platform/SysUtils.h"
#include "ui/Button.h"
#include "ui/MenuHandler.h"
#include "ui/OKCancelForm.h"
#include "ui/ScrollButton.h"
#include "ui/TextInputForm.h"
#include "ui/WidgetPaint.h"
#include "ui/kits/Tol_Helpers.h"
#include "ui/kits/Tol_ShowHint.h"
#include "ui/kits/Tol_Scroll.h"
#include "ui/kits/Tol_Widgets.h"
#include "world/Man.h"
#include "world/ManManager.h"
#include "world/Role.h"
#include "world/session/SessionContext.h"

namespace {

constexpr int32_t kGoodsPerPage = 10, kSeriesPerRow = 4, kBulletinsPerPage = 7;
constexpr uint16_t kWhite = 0xFFFF, kPriceColor = 0xFFE0, kCounterColor = 0xA815;

// Makes one visible, enabled control on the form. Without a picture name the control keeps the
// picture its constructor gave it; the tag is what the press handlers later get to tell the
// controls of a group apart.
template <class T>
T* Place(TTol_store* form, int32_t x, int32_t y, int32_t w, int32_t h, const char* picture, int32_t tag = 0) {
  T* c = new T(form);
  c->SetBounds(x, y, w, h);
  if (picture) c->Picture = WidgetPaint().PictureNo(picture);
  c->Tag = tag;
  c->Visible = true;
  c->Enabled = true;
  return c;
}

// The last page's number, counted from 0: 10 entries at 10 a page give 0, 11 give 1. An empty
// count is tested first because count - 1 would wrap round in an unsigned type.
int32_t LastOf(size_t count, int32_t per) { return count == 0 ? 0 : static_cast<int32_t>((count - 1) / per); }

uint8_t ItemWeightOf(uint16_t item) { return GetItemRecord(item).Weight; }

}  // namespace

TTol_store::TTol_store() {
  SetBounds(0, 0, 800, 600);
  Picture = WidgetPaint().PictureNo("TolF001");
  Visible = false;
  Enabled = true;
  CloseButton = Place<Twb_Button>(this, 771, 12, 16, 16, "cls002");
  CloseButton->OnPress = [this](TShiftState, int) { Close(); };
  BuyButton = Place<TTol_AddButton>(this, 22, 377, 102, 28, "TolB001");
  BuyButton->OnPress = [this](int32_t) { Checkout(); };
  ClearButton = Place<TTol_AddButton>(this, 155, 377, 102, 28, "TolB002");
  ClearButton->OnPress = [this](int32_t) { ClearBasket(); };
  for (int32_t k = 0; k < 2; ++k) {
    const char* arrow = k == 0 ? "TolB010L" : "TolB010R";
    // The tags are k + 1, so 1 means back and 2 means forward, the values TurnGoodsPage and
    // ScrollSeriesRow test for.
    GoodsPageButtons[static_cast<size_t>(k)] = Place<TTol_AddButton>(this, 444 + 50 * k, 539, 20, 18, arrow, k + 1);
    GoodsPageButtons[static_cast<size_t>(k)]->OnPress = [this](int32_t tag) { TurnGoodsPage(tag); };
    SeriesRowButtons[static_cast<size_t>(k)] = Place<TTol_AddButton>(this, 313 + 420 * k, 118, 20, 18, arrow, k + 1);
    SeriesRowButtons[static_cast<size_t>(k)]->OnPress = [this](int32_t tag) { ScrollSeriesRow(tag); };
  }
  for (int32_t i = 0; i < kTabs; ++i) {
    const std::string key = "TolB00" + std::to_string(i + 3);
    TTol_TabButton* tab = Place<TTol_TabButton>(this, 309 + 93 * i, 78, 74, 23, key.c_str(), i);
    tab->OnTabPress = [this](int32_t tag) { SelectPage(tag); };
    Tabs[static_cast<size_t>(i)] = tab;
  }
  for (int32_t k = 1; k <= kSeriesButtons; ++k) {
    TTol_StrBtn* b = Place<TTol_StrBtn>(this, 232 + 100 * k, 118, 100, 20, nullptr, k);
    // Series buttons count from 1, as SelectSeries and the page index do, while the array holding
    // them counts from 0.
    b->Index = static_cast<uint8_t>(k);
    b->OnClick = [this](uint8_t index) { SelectSeries(index); };
    SeriesButtons[static_cast<size_t>(k - 1)] = b;
  }
  for (int32_t j = 0; j < kGoodsSlots; ++j) {
    // Goods run down a column of five before the next column starts: slot 7 is column 1, row 2, so
    // its image lies at 329 + 170 = 499 and 180 + 148 = 328. Paint places the prices by the same
    // division, so the two must change together.
    const int32_t cx = 170 * (j / 5), cy = 74 * (j % 5);
    TTol_ItemImage* image = Place<TTol_ItemImage>(this, 329 + cx, 180 + cy, 40, 40, nullptr, j);
    image->SetItem(0, 0, 0, 0, 0);
    GoodsImages[static_cast<size_t>(j)] = image;
    TTol_AddButton* buy = Place<TTol_AddButton>(this, 379 + cx, 200 + cy, 86, 18, "TolB008", j);
    buy->OnPress = [this](int32_t tag) { AskQuantity(tag); };
    BuyButtons[static_cast<size_t>(j)] = buy;
  }
  const int32_t bar = WidgetPaint().PictureNo("TolF004");
  for (int32_t m = 0; m < kBulletinBars; ++m) {
    auto* b = new TTol_ShowBar(this, bar);
    b->SetBounds(314, 159 + 48 * m, 331, 43);
    b->Tag = m;
    b->Index = static_cast<uint8_t>(m);
    b->OnClick = [this](uint8_t index) { ShowBulletin(index); };
    BulletinBars[static_cast<size_t>(m)] = b;
  }
  for (int32_t s = 0; s < kBasketSlots; ++s) {
    TTol_ItemImage* image =
        Place<TTol_ItemImage>(this, 28 + 40 * (s % kBasketColumns), 417 + 40 * (s / kBasketColumns), 42, 42, nullptr, s + 1);
    image->SetItem(0, 0, 0, 0, 2);
    image->OnItemPress = [this](int32_t tag, int) { RemoveFromBasket(tag); };
    BasketImages[static_cast<size_t>(s)] = image;
  }
  for (int32_t m = 0; m < 3; ++m) {
    TTol_ItemImage* image = Place<TTol_ItemImage>(this, 712, 215 + 50 * m, 40, 40, nullptr, m);
    image->SetItem(0, 0, 0, 0, 0);
    RecommendedImages[static_cast<size_t>(m)] = image;
  }
  BasketScroll = std::make_unique<TTol_Scroll>(this, 1);
  IWidgetPaint& p = WidgetPaint();
  BasketScroll->UpButton->SetBounds(232, 417, 20, 18);
  SetButtonPicture(*BasketScroll->UpButton, "TolB009U");
  BasketScroll->DownButton->SetBounds(232, 556, 20, 18);
  SetButtonPicture(*BasketScroll->DownButton, "TolB009D");
  BasketScroll->Thumb->SetBounds(228, 437, 24, 119);
  BasketScroll->Thumb->Picture = p.PictureNo("Scr003");
  BasketScroll->Thumb->MinPos = 440;
  BasketScroll->Thumb->MaxPos = 532;
  BasketScroll->SetPageSize(kBasketSlots);
  BasketScroll->OnChange = [this] { ShowBasket(); };
}

TTol_store::~TTol_store() {
  // The modal state is released only when this window holds it. Otherwise the handler would keep a
  // pointer to a destroyed window, or another form would lose its modal state.
  if (wb_MenuHandler && wb_MenuHandler->ModalOwner == this) wb_MenuHandler->SetModal(0, nullptr);
}

// ---- The page index ----

void TTol_store::LoadCatalogue() {
  // Stays false on the path for an empty catalogue, and SelectPage then sends every tab to page 0.
  FPagesBuilt = false;
  if (MallCatalogue.empty()) {
    // An empty catalogue is replaced by one unnamed category with one series and one default
    // entry, so that the index and the catalogue still match in size.
    TTol_Bracket placeholder;
    placeholder.Series.push_back({std::string(), {MallEntry{}}});
    MallCatalogue = {placeholder};
    FPages.assign(2, TPage{});
    FPages[0].Series.assign(2, TPageSeries{});
    FPages[1].SeriesCount = 1;
    FPages[1].Series = {TPageSeries{}, TPageSeries{0, 1}};
    MallBulletins = {TTol_Bulletin{std::string(), {std::string()}}};
    return;
  }
  // Page 0 is the bulletins, so category k - 1 of the catalogue is page k. Series are shifted by
  // one in the same way, and their entry 0 is unused. A first series of 23 goods gives
  // FPages[1].Series[1] the last page 2 and the count 23.
  FPages.assign(MallCatalogue.size() + 1, TPage{});
  for (size_t k = 1; k < FPages.size(); ++k) {
    const TTol_Bracket& category = MallCatalogue[k - 1];
    TPage& page = FPages[k];
    page.SeriesCount = static_cast<int32_t>(category.Series.size());
    page.LastSeriesRow = LastOf(category.Series.size(), kSeriesPerRow);
    page.Series.assign(category.Series.size() + 1, TPageSeries{});
    for (size_t s = 0; s < category.Series.size(); ++s)
      page.Series[s + 1] = {LastOf(category.Series[s].Entries.size(), kGoodsPerPage),
                            static_cast<int32_t>(category.Series[s].Entries.size())};
  }
  // When the file can't be read, the bulletins already held stay. The page count below is
  // therefore taken after the attempt: 8 bulletins at 7 a page make page 1 the last.
  tol_bulletins::Load(tol_bulletins::FilePath(), MallBulletins);
  FPages[0].Series.assign(2, TPageSeries{});
  FPages[0].Series[1].LastPage = LastOf(MallBulletins.size(), kBulletinsPerPage);
  FPagesBuilt = true;
  FTabGroup = 0;
}

// ---- Opening and closing ----

void TTol_store::Open(const std::array<uint16_t, 3>& Recommended) {
  const TRole_SyncInfo* sync = GameContext().Role() ? GameContext().Role()->FSyncInfo.get() : nullptr;
  if (!sync || !sync->CatalogueReceived) {
    if (Twb_MsgSender* rq = GameContext().Requests()) SendRawMsg(*rq, TRole_SyncInfo::BuildMallCatalogueRequest());
    return;
  }
  GameContext().Send(SendRawMsg, std::string("\x31\x77", 2));
  if (wb_MenuHandler) {
    wb_MenuHandler->ShowForm(this, true);
    wb_MenuHandler->SetModal(1, this);
    wb_MenuHandler->SetFocus(this);
  } else {
    Visible = true;
  }
  Refresh(Recommended);
}

void TTol_store::Close() {
  if (wb_MenuHandler) {
    if (wb_MenuHandler->ModalOwner == this) wb_MenuHandler->SetModal(0, nullptr);
    wb_MenuHandler->ShowForm(this, false);
  } else {
    Visible = false;
  }
}

void TTol_store::Refresh(const std::array<uint16_t, 3>& Recommended) {
  // No tab has this number, so SelectPage(0) can't take its early return for a page already shown,
  // and the bulletins are set up again even when the window was left on them.
  FPage = -1;
  SelectPage(0);
  BasketScroll->SetPosition(0);
  BasketScroll->SetMax(0);
  FHeader.fill(std::string());
  if (const Twb_Role* role = GameContext().Role()) {
    FHeader[0] = "姓名:" + role->GetName();
    FHeader[1] = "游戏点数:";
    static constexpr const char* kNames[7] = {"臂力", "胆识", "悟性", "福缘", "定力", "机敏", "根骨"};
    const uint8_t values[7] = {role->FArmStrength, role->FCourage,   role->FInsight,     role->FFortune,
                               role->FComposure,   role->FAgility, role->FConstitution};
    for (size_t i = 0; i < 7; ++i) FHeader[i + 2] = std::string(kNames[i]) + ":" + std::to_string(values[i]);
  }
  FHeader[9] = "(负重+购物重量)/负重Max:";
  FHeader[10] = "/";
  for (size_t m = 0; m < Recommended.size(); ++m)
    if (Recommended[m] != 0) RecommendedImages[m]->SetItem(Recommended[m], 0, 0, 0, 0);
  // The load is stored once per opening, and both the basket's check and the painted sum use this
  // stored value. The clamp keeps a load of 70000 at 65535, where the bare cast would give 4464.
  if (GameContext().Role()) GameContext().Role()->FLoad = static_cast<uint16_t>(std::clamp(GameContext().Role()->GetLoad(), 0, 0xFFFF));
  // The basket does not outlive a reopening; clearing it also redraws its slots.
  ClearBasket();
}

// ---- Pages, series and goods ----

void TTol_store::SelectPage(int32_t Tab) {
  if (Tab == FPage) return;
  // Comes after the comparison above, so pressing another tab while no index is built sets up page
  // 0 again.
  if (!FPagesBuilt) Tab = 0;
  // One tab stands for one page. With two categories the index has three pages, so tabs 0 to 2
  // pass and tab 3 is turned away below.
  const size_t page = static_cast<size_t>(Tab + 5 * FTabGroup);
  if (Tab < 0 || Tab >= kTabs || page >= FPages.size()) {
    // A tab past the categories: the tab pressed before stays pressed.
    for (int32_t i = 0; i < kTabs; ++i) Tabs[static_cast<size_t>(i)]->SetSelected(i == FPage ? 1 : 0);
    return;
  }
  for (int32_t i = 0; i < kTabs; ++i) Tabs[static_cast<size_t>(i)]->SetSelected(i == Tab ? 1 : 0);
  // The positions are set before the two calls at the end: ShowSeriesButtons reads the page and
  // the series row, and SelectSeries works out the series number from that row.
  FPage = Tab;
  FSeries = 1;
  FGoodsPage = 0;
  FSeriesRow = 0;
  const bool bulletins = FPage == 0;
  for (int32_t j = 0; j < kGoodsSlots; ++j) {
    GoodsImages[static_cast<size_t>(j)]->Visible = !bulletins;
    BuyButtons[static_cast<size_t>(j)]->Visible = !bulletins;
  }
  for (TTol_ShowBar* b : BulletinBars) b->Shown = bulletins;
  ShowSeriesButtons();
  SelectSeries(1);
}

void TTol_store::ShowSeriesButtons() {
  const TPage* page = FPage >= 0 && static_cast<size_t>(FPage) < FPages.size() ? &FPages[static_cast<size_t>(FPage)] : nullptr;
  const int32_t count = page ? page->SeriesCount : 0;
  SeriesRowButtons[0]->Visible = FSeriesRow > 0;
  SeriesRowButtons[1]->Visible = page && FSeriesRow < page->LastSeriesRow;
  const std::vector<TTol_Bracket>& catalogue = MallCatalogue;
  for (int32_t k = 1; k <= kSeriesButtons; ++k) {
    TTol_StrBtn* b = SeriesButtons[static_cast<size_t>(k - 1)];
    // Four series a row: button 2 on row 1 stands for series 6. Page 0 has no series, so all
    // buttons are hidden there.
    const int32_t series = FSeriesRow * kSeriesPerRow + k;
    const bool shown = FPage > 0 && series <= count && static_cast<size_t>(FPage) <= catalogue.size();
    b->Shown = shown;
    b->Enabled = shown;
    b->Selected = false;
    b->SetText(shown ? catalogue[static_cast<size_t>(FPage - 1)].Series[static_cast<size_t>(series - 1)].Name : "", 0, 0);
  }
}

void TTol_store::ScrollSeriesRow(int32_t Direction) {
  if (Direction == 1) FSeriesRow = std::max(0, FSeriesRow - 1);
  // The step right has no limit of its own; it relies on ShowSeriesButtons hiding that arrow on
  // the last row. The selection then moves to the new row's first series.
  if (Direction == 2) ++FSeriesRow;
  ShowSeriesButtons();
  SelectSeries(1);
}

void TTol_store::SelectSeries(int32_t Button) {
  // Back to the first goods page, because the new series may have fewer pages than the one left.
  FGoodsPage = 0;
  for (int32_t k = 1; k <= kSeriesButtons; ++k) SeriesButtons[static_cast<size_t>(k - 1)]->Selected = k == Button;
  // Button 3 on row 1 gives series 7. The row must already be set when this runs.
  FSeries = Button + kSeriesPerRow * FSeriesRow;
  ShowGoods();
}

int32_t TTol_store::LastGoodsPage() const {
  if (FPage < 0 || static_cast<size_t>(FPage) >= FPages.size()) return 0;
  const TPage& page = FPages[static_cast<size_t>(FPage)];
  // The bulletins' page count is kept under series 1 of page 0, whatever series is chosen.
  const size_t s = FPage == 0 ? 1 : static_cast<size_t>(FSeries);
  return s < page.Series.size() ? page.Series[s].LastPage : 0;
}

void TTol_store::TurnGoodsPage(int32_t Direction) {
  const int32_t before = FGoodsPage;
  if (Direction == 1) FGoodsPage = std::max(0, FGoodsPage - 1);
  if (Direction == 2) FGoodsPage = std::min(LastGoodsPage(), FGoodsPage + 1);
  // At either end the page number does not change, and the slots are left as they are.
  if (FGoodsPage != before) ShowGoods();
}

// Null on the bulletin page and for a series number outside the category. The result points into
// MallCatalogue, so callers fetch it again each time instead of keeping it across a reload.
const std::vector<MallEntry>* TTol_store::CurrentGoods() const {
  if (FPage <= 0 || static_cast<size_t>(FPage) > MallCatalogue.size()) return nullptr;
  const TTol_Bracket& category = MallCatalogue[static_cast<size_t>(FPage - 1)];
  if (FSeries < 1 || static_cast<size_t>(FSeries) > category.Series.size()) return nullptr;
  return &category.Series[static_cast<size_t>(FSeries - 1)].Entries;
}

void TTol_store::ShowGoods() {
  if (FPage == 0) {
    for (int32_t m = 0; m < kBulletinBars; ++m) {
      const size_t at = static_cast<size_t>(kBulletinsPerPage * FGoodsPage + m);
      BulletinBars[static_cast<size_t>(m)]->SetText(at < MallBulletins.size() ? MallBulletins[at].Title : "");
    }
    return;
  }
  const std::vector<MallEntry>* goods = CurrentGoods();
  // Past the series of a category nothing changes; a category without any series
  // shows empty slots.
  if (!goods && FPage > 0 && static_cast<size_t>(FPage) < FPages.size() && FPages[static_cast<size_t>(FPage)].SeriesCount > 0)
    return;
  for (int32_t j = 0; j < kGoodsSlots; ++j) {
    const size_t at = static_cast<size_t>(kGoodsPerPage * FGoodsPage + j);
    // An entry numbered 0 counts as an empty slot, just like a position past the series' end: no
    // picture, no price.
    const MallEntry* e = goods && at < goods->size() && (*goods)[at].ItemNo != 0 ? &(*goods)[at] : nullptr;
    GoodsImages[static_cast<size_t>(j)]->SetItem(e ? e->ItemNo : 0, 0, 0, 0, 0);
    PriceTexts[static_cast<size_t>(j)] = e ? std::to_string(e->ShownValue) : std::string();
  }
}

void TTol_store::ShowBulletin(int32_t Bar) {
  // The same sum as in ShowGoods, so a bar opens the bulletin whose title it shows: bar 2 on page
  // 1 is bulletin 9. Bars past the last bulletin do nothing.
  const size_t at = static_cast<size_t>(kBulletinsPerPage * FGoodsPage + Bar);
  if (FPage != 0 || Bar < 0 || at >= MallBulletins.size()) return;
  TTol_ShowHint::Open(MallBulletins[at].Lines);
}

// ---- Buying ----

void TTol_store::AskQuantity(int32_t Slot) {
  const std::vector<MallEntry>* goods = CurrentGoods();
  const int32_t index = kGoodsPerPage * FGoodsPage + Slot;
  if (!goods || index < 0 || static_cast<size_t>(index) >= goods->size() || (*goods)[static_cast<size_t>(index)].ItemNo == 0)
    return;
  // The index is kept instead of a pointer because the answer comes later; AddToBasket looks the
  // goods up again and checks the range.
  FPendingGoods = index;
  if (!wb_TextInputForm) return;
  const uint16_t item = (*goods)[static_cast<size_t>(index)].ItemNo;
  // The prompt accepts any number up to INT32_MAX, and the limit of 50 named in its text is
  // enforced by the basket, which then shows its own notice. A cancelled prompt passes -1, which
  // AddToBasket drops before any check.
  wb_TextInputForm->AskNumber(Format("请输入要购买[%s]的数量，数量不能大于%d个", GetItemRecord(item).NameText().c_str(),
                                     TTolBasket::kUnits),
                              INT32_MAX, [this](bool ok, int32_t q) { AddToBasket(ok ? q : -1); });
}

void TTol_store::AddToBasket(int32_t Q) {
  const std::vector<MallEntry>* goods = CurrentGoods();
  if (Q == -1 || FPendingGoods < 0 || !goods || static_cast<size_t>(FPendingGoods) >= goods->size() || !GameContext().Role()) return;
  const MallEntry& e = (*goods)[static_cast<size_t>(FPendingGoods)];
  const ItemRecord& record = GetItemRecord(e.ItemNo);
  // Filled by position: the price is the ShownValue the slot displays, and the item record
  // supplies the display byte and the weight.
  const TTolGoods g{e.ItemNo, e.ShownValue, e.SingleUnit, record.FullValue, record.Weight};
  const TTolPurse purse{GameContext().Role()->FLoad, GameContext().Role()->GetMaxLoad(), static_cast<uint32_t>(GameContext().Role()->FRemainingPoints)};
  const TTolRefusal refusal = FBasket.Add(g, Q, purse);
  if (refusal != TTolRefusal::None) return note_form::Notice(TolRefusalText(refusal), 0);
  // A quantity of 0 passes the basket's checks without adding a unit, so there is nothing to
  // redraw.
  if (Q <= 0) return;
  // Scroll positions count rows, and the last one puts the row with the newest unit at the top.
  // With a single unit it is 0.
  BasketScroll->SetMax(std::max(0, (FBasket.Units - 1) / kBasketColumns));
  ShowBasket();
}

void TTol_store::ShowBasket() {
  for (int32_t s = 0; s < kBasketSlots; ++s) {
    // The scroll position is the first row shown, so the units start that many full rows into the
    // basket.
    const int32_t at = kBasketColumns * BasketScroll->Position + s;
    TTol_ItemImage* image = BasketImages[static_cast<size_t>(s)];
    if (at < FBasket.Units) {
      const TTolBasketEntry& e = FBasket.Entries[static_cast<size_t>(at)];
      image->SetItem(e.Item, e.Shown, 0, e.Price, 2);
    } else {
      image->SetItem(0, 0, 0, 0, 2);
    }
  }
}

void TTol_store::RemoveFromBasket(int32_t SlotTag) {
  // The same index ShowBasket used, with the tag's 1 taken off. A press on an empty slot falls
  // past the held units, and Remove refuses it.
  if (!FBasket.Remove(SlotTag - 1 + kBasketColumns * BasketScroll->Position, ItemWeightOf)) return;
  ShowBasket();
}

void TTol_store::ClearBasket() {
  BasketScroll->SetPosition(0);
  BasketScroll->SetMax(0);
  FBasket.Clear();
  ShowBasket();
}

// The order is binary: a unit count never exceeds 50, so its high byte is 0. It has to travel as a
// string with its length, not as a zero-terminated text.
void TTol_store::SendOrder(const std::string& Order) {
  GameContext().Send(SendMallMsg, "\x33" + Order);
}

void TTol_store::Checkout() {
  // The order is taken before the window closes, and the coupon answer works from this copy, not
  // from the basket. An empty basket sends nothing, but the window still closes.
  const std::string order = FBasket.Order();
  if (!order.empty()) {
    FPendingOrder = order;
    // The question is put only when the bag holds a coupon and the prompt exists; otherwise the
    // order goes out at once.
    if (GameContext().Role() && GameContext().Role()->CheckItemCount(kCouponItem, 0, 1) && wb_OKCancelForm)
      wb_OKCancelForm->ConfirmText(order, "是否使用商城「八折」优待卷？",
                                   [this](bool yes, const std::string& tag) { OnCouponAnswer(yes, tag); });
    else
      SendOrder(order);
  }
  Close();
}

// Both answers buy: a no declines only the coupon. On a yes the coupon is used before the order is
// sent, and when it is no longer in the bag the order goes without it.
void TTol_store::OnCouponAnswer(bool Yes, const std::string& Order) {
  if (Yes) {
    const int32_t at = FindRoleItemIndex(kCouponItem);
    if (at >= 0 && GameContext().Role()) GameContext().Role()->UseBagItem(3, at, 0);
    SendOrder(Order);
  } else {
    SendOrder(FPendingOrder);
  }
  FPendingOrder.clear();
}

// ---- Drawing ----

void TTol_store::Paint() {
  IWidgetPaint& p = WidgetPaint();
  p.DrawPicture(Picture, Left, Top, true);
  const Twb_Role* role = GameContext().Role();
  // The portrait index is the sex minus 1, so values other than 1 and 2 draw no portrait.
  if (role && wb_CachePicDB && (role->FSex == 1 || role->FSex == 2)) {
    const Twb_Man* own = wb_ManManager ? wb_ManManager->FOwnMan : nullptr;
    int32_t group = 0, look = 0;
    infosheet::PortraitKey(own ? own->GetBaseFigure() : 0, role->FFaceLook, group, look);
    p.DrawPicture(wb_CachePicDB->GetPortraitPicture(role->FSex - 1, group, look), Left + 34, Top + 32, true);
  }
  p.DrawPicture(p.PictureNo("TolF003"), Left + 664, Top + 158, true);
  if (FPage == 0) p.DrawPicture(p.PictureNo("TolF002"), Left + 305, Top + 147, true);
  p.DrawPicture(p.PictureNo("TolSman"), Left + 605, Top + 365, true);
  // The page is tested here because PriceTexts keeps the last goods' prices while the bulletins
  // are shown.
  for (int32_t j = 0; j < kGoodsSlots && FPage != 0; ++j) {
    const std::string& price = PriceTexts[static_cast<size_t>(j)];
    // Centres the price in 88 pixels at 8 a character: "120" is 24 wide, leaving 32 on the left,
    // so x is 414 in the first column.
    const int32_t x = 382 + 170 * (j / 5) + (88 - 8 * static_cast<int32_t>(price.size())) / 2;
    p.DrawText(0, Left + x, Top + 176 + 74 * (j % 5), 1, price, 20, 88, 0, kPriceColor, 0);
  }
  const uint32_t points = role ? static_cast<uint32_t>(role->FRemainingPoints) : 0;
  for (size_t i = 0; i < FHeader.size(); ++i) {
    std::string line = FHeader[i];
    // FHeader holds only the label here, so points spent while the window is open show at the next
    // paint.
    if (i == 1) line += std::to_string(points);
    // Replaces the stored "/" with the stored load plus the basket's weight, the same sum the
    // basket checks against the maximum.
    if (i == 10 && role) line = std::to_string(role->FLoad + FBasket.Weight) + "/" + std::to_string(role->GetMaxLoad());
    p.DrawText(0, Left + 25, Top + 121 + 20 * static_cast<int32_t>(i), 1, line, 20, 200, 0, kWhite, 0);
  }
  if (role) {
    const TTolTier tier = TolMemberTier([role](uint16_t item) { return role->GetBagSection5Tag(item); });
    if (tier.Level > 0)
      p.DrawText(0, Left + 150, Top + 141, 1, Format("【%s】", tier.Name), 20, 200, 0, tier.Color, 0);
  }
  // Padding to 28 characters sets the total flush right: 28 times 8 pixels fill the width of 224.
  p.DrawText(0, Left + 25, Top + 353, 1, Format("%28s", std::to_string(FBasket.Total).c_str()), 20, 224, 0, kWhite, 0);
  // Pages count from 0 inside and from 1 on screen, so a series with one page reads "1/1".
  p.DrawText(0, Left + 324, Top + 540, 1, std::to_string(FGoodsPage + 1) + "/" + std::to_string(LastGoodsPage() + 1), 20,
             224, 0, kCounterColor, 0);
  BasketScroll->Paint();
}
