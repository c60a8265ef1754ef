// The stocking window of both stalls: the bag on the left, the stall's goods on the
// right, and the actions below (prices, hawking lines, set up, pack up; the portable
// stall's money withdrawal). Every move is a request; the goods move when the server
// answers.
#include <algorithm>
#include <stdexcept>

#include "engine/tables/ItemTable.h"
#include "engine/util/GameNotice.h"
#include "engine/util/NotBuilt.h"
#include "engine/util/WireBytes.h"
#include "features/boards/Qor_FaceOffForm2.h"
#include "features/trade/StallForms.h"
#include "features/trade/StallRules.h"
#include "items/ItemInfoForm.h"
#include "items/ItemsState.h"
#include "net/requests/StallRequests.h"
#include "ui/CloseButton.h"
#include "ui/MenuHandler.h"
#include "ui/Ozm_Grid.h"
#include "ui/TextInputForm.h"
#include "ui/WidgetPaint.h"
#include "ui/kits/TB_ListBox.h"
#include "world/Man.h"
#include "world/ManManager.h"
#include "world/Ozm_ItemNpcManager.h"
#include "world/SceneState.h"
#include "world/StallControl.h"
#include "world/WalkGrounds.h"
#include "world/session/GameSession.h"
#include "world/session/SessionContext.h"
#include "features/trade/TradeState.h"
#include "world/WorldState.h"

using namespace stall_rules;

namespace {

constexpr uint16_t kStallPricedColour = 0xF800;
// The index is the action number that ActionAt returns and DoAction switches on, so the order
// matters. The byte length of a text also sets the width of its clickable area. The money
// withdrawal, action 5, is drawn and hit-tested apart from these.
constexpr const char* kStallActionTexts[] = {"设定价格", "设定叫卖对话", "摆设摊位", "收起摊位"};

void StallNotice(const std::string& Text) { AddNotice(Text, 0); }

void StallSend(uint8_t Sub, const std::string& Data) {
  GameContext().Send(SendStallMsg, Sub, Data);
}

std::string StallItemName(uint16_t Item) { return KnownItemName(Item); }

}  // namespace

// Ties the bag grid and the goods list to the moves: a click moves one piece, a right click asks
// for a count first. The grid's callbacks name the goods themselves, while the list's pass a row
// that indexes FEntries.
TB_StallInOutItemForm::TB_StallInOutItemForm(bool Portable) : FPortable(Portable) {
  IWidgetPaint& p = WidgetPaint();
  SetBounds(200, 70, 500, 379);
  Picture = p.PictureNo("sghost01");
  FGrid = new TOzm_Grid(this);
  FGrid->SetBounds(25, 100, 232, 168);
  FGrid->SetPicture("market03");
  FGrid->Build(0, 0, 0, 0);
  // Goods go in by a click, never by dragging.
  FGrid->Locked = 1;
  FGrid->NoSwap = 1;
  FGrid->OnCellUp = [this](uint16_t Item, uint16_t Value, uint8_t Tag, uint8_t, uint16_t Cell, int32_t) {
    PutOne(Item, Value, Tag, Cell);
  };
  FGrid->OnCellRightDown = [this](uint16_t Item, uint16_t Value, uint8_t Tag, uint8_t, uint16_t, int32_t) {
    AskPutCount(Item, Value, Tag);
  };
  FList = new TB_ListBox(this);
  FList->SetFrame("clrball4", TRect{0, 0, 181, 201});
  FList->SetTrack("cwugon21", TRect{180, 0, 15, 200});
  FList->SetUpButton("cwugon22", TRect{180, 0, 15, 15});
  FList->SetDownButton("cwugon23", TRect{180, 185, 15, 15});
  FList->SetThumb("cwugon24", TRect{180, 15, 13, 13});
  FList->SetPosition(270, 80);
  FList->OnItemClick = [this](int32_t Row) { TakeOne(Row); };
  FList->OnItemRightClick = [this](int32_t Row) { AskTakeCount(Row); };
  FList->OnRowHover = [this](int32_t Row) { HoverRow(Row); };
  FCloseButton = AddCloseButton(this, 475, 10);
  FCloseButton->SetCursor(9);
  FCloseButton->OnPress = [this](TShiftState, int) { Close(); };
}

// The stall store's changes, as the server answers puts and take-backs, show at once
// in the stocking window open (either stall's: both keep their goods in the one
// store). Without it a piece put in would leave the bag view and show nowhere.
void TB_StallInOutItemForm::ShowStoreChange(const StallEntry& E, bool GiveBack, bool Added) {
  // An addition is passed to a window only while it is visible, any other change to each of the
  // two that exists. A window opened later catches up by itself, since Open rebuilds its rows from
  // the role's store.
  for (TB_StallInOutItemForm* w : {static_cast<TB_StallInOutItemForm*>(SessionSlot(&TTradeState::wb_StallInOutItemForm)),
                                   static_cast<TB_StallInOutItemForm*>(SessionSlot(&TTradeState::wb_KStallInOutItemForm))})
    if (w && (!Added || w->Visible)) w->UpdateRow(E, GiveBack);
}

TB_StallInOutItemForm::~TB_StallInOutItemForm() {
  ForgetSessionWindow(this, &TTradeState::wb_StallInOutItemForm, &TTradeState::wb_KStallInOutItemForm);
}

void TB_StallInOutItemForm::OpenStall(bool Portable) {
  if (!wb_GameSession) throw std::logic_error("the stall outside the world");
  TB_StallInOutItemForm& w = Portable ? static_cast<TB_StallInOutItemForm&>(wb_GameSession->Open(&TTradeState::wb_KStallInOutItemForm))
                                      : wb_GameSession->Open(&TTradeState::wb_StallInOutItemForm);
  w.Open();
}

void TB_StallInOutItemForm::Open() {
  Refresh();
  SetVisible(true);
  if (!wb_MenuHandler) return;
  wb_MenuHandler->ShowForm(this, true);
  wb_MenuHandler->SetFocus(this);
  wb_MenuHandler->SetModal(1, this);
}

void TB_StallInOutItemForm::Close() {
  ForgetSessionSlot(&TTradeState::wb_StallInOutItemForm, this);
  ForgetSessionSlot(&TTradeState::wb_KStallInOutItemForm, this);
  // A popup put up by HoverRow would otherwise stay on the screen after its window has gone.
  if (wb_MenuHandler && wb_MenuHandler->Popup) wb_MenuHandler->SetPopup(nullptr);
  // Freed by the stack's queue: the click that closes it is still running.
  FreeFormLater(this);
}

// Bit 8 of the own figure's marks tells that its stall stands. The portable stall also counts as
// standing while OwnStall is set, whether or not the figure carries the mark.
bool TB_StallInOutItemForm::SetUp() const {
  const Twb_Man* own = OwnMan();
  const bool figure = own && (own->FMarks & 8) != 0;
  return figure || (FPortable && SessionValue(&TWorldState::wb_StallControl).OwnStall != 0);
}

// The personal stall has no term, so it can't run out. For the portable one a remaining term of
// exactly 0 is already over.
bool TB_StallInOutItemForm::TermOver() const { return FPortable && PortableStallTerm() <= 0; }

// Fills the list through UpdateRow, so rows look the same whether they come from here or from a
// server answer. The rows are cleared first, so a kind not yet listed has an old count of 0 and
// the give-back flag puts nothing into the bag grid.
void TB_StallInOutItemForm::Refresh() {
  FHovered = -1;
  FList->Clear();
  FEntries.fill(StallEntry{});
  FRows = 0;
  if (!GameContext().Role()) return;
  for (const StallEntry& e : GameContext().Role()->FStallItems)
    if (e.Item != 0) UpdateRow(e, true);
}

int32_t TB_StallInOutItemForm::IndexOf(uint16_t Item, uint16_t Value) const {
  for (int32_t i = 0; i < FRows; ++i) {
    const StallEntry& e = FEntries[static_cast<size_t>(i)];
    if (e.Item == Item && e.Value == Value) return i;
  }
  return -1;
}

uint16_t TB_StallInOutItemForm::CountOf(uint16_t Item, uint16_t Value) const {
  const int32_t r = IndexOf(Item, Value);
  return r < 0 ? 0 : FEntries[static_cast<size_t>(r)].Count;
}

// E.Count is the new total of the kind, not a difference. A new kind gets a row, a known one is
// rewritten, and a total of 0 removes the row. The list and FEntries change in step, since row
// numbers index both.
void TB_StallInOutItemForm::UpdateRow(const StallEntry& E, bool GiveBack) {
  int32_t r = IndexOf(E.Item, E.Value);
  const std::string text = RowText(StallItemName(E.Item), E.Count, FPortable);
  if (r < 0 && E.Count > 0) {
    // FEntries has no room beyond the role's number of stall slots, so a further kind is left out
    // of the view.
    if (FRows >= Twb_Role::kStallSlots) return;
    FList->AddItem(text);
    r = FRows++;
    FEntries[static_cast<size_t>(r)] = E;
  } else {
    // The old count has to be read before the entry is overwritten below. With 5 listed and a new
    // total of 3, two pieces go back into the bag grid.
    const uint16_t old = CountOf(E.Item, E.Value);
    if (GiveBack && E.Count < old)
      for (int k = 0; k < old - E.Count; ++k) FGrid->AddItemByKind(E.Item, E.Value, E.Wear, 0, 1);
    // A total of 0 for a kind that has no row leaves nothing to change.
    if (r < 0) return;
    if (E.Count > 0) {
      FList->SetItemText(r, text);
      FEntries[static_cast<size_t>(r)] = E;
    } else {
      FList->DeleteItem(r);
      // Closes the gap in the same way as the list does: with rows A, B, C and B removed, C moves
      // to index 1, FRows drops to 2 and the freed entry at index 2 is cleared.
      std::move(FEntries.begin() + r + 1, FEntries.begin() + FRows, FEntries.begin() + r);
      FEntries[static_cast<size_t>(--FRows)] = StallEntry{};
      return;
    }
  }
  if (FEntries[static_cast<size_t>(r)].HasPrice()) FList->SetItemColor(r, kStallPricedColour);
}

// Does for the stocking window's rows what the price list's method of the same name does for its
// own. Each window keeps a separate copy of the entries, so a price taken over in one doesn't show
// in the other by itself.
void TB_StallInOutItemForm::ApplyPendingPrice(uint16_t Item, uint16_t Value) {
  const int32_t r = IndexOf(Item, Value);
  if (r < 0) return;
  const std::vector<StallEntry>& pending = SessionValue(&TWorldState::wb_StallControl).Pending(FPortable);
  const int32_t p = FindPendingStallPrice(pending, Item, Value);
  if (p < 0) return;
  StallEntry& e = FEntries[static_cast<size_t>(r)];
  e.PriceItem = pending[static_cast<size_t>(p)].PriceItem;
  e.PriceItemCount = pending[static_cast<size_t>(p)].PriceItemCount;
  e.PriceMoney = pending[static_cast<size_t>(p)].PriceMoney;
  FList->SetItemColor(r, e.HasPrice() ? kStallPricedColour : 0);
}

void TB_StallInOutItemForm::HoverRow(int32_t Row) {
  if (Row == FHovered) return;
  FPriceLabel.clear();
  FPriceText.clear();
  FHovered = Row;
  if (Row < 0 || Row >= FRows) {
    if (wb_MenuHandler && wb_MenuHandler->Popup) wb_MenuHandler->SetPopup(nullptr);
    return;
  }
  TB_SetItemPriceForm* prices = FPortable ? SessionSlot(&TTradeState::wb_KSetItemPriceForm) : SessionSlot(&TTradeState::wb_SetItemPriceForm);
  TB_SetHawkString* hawk = FPortable ? SessionSlot(&TTradeState::wb_KSetHawkString) : SessionSlot(&TTradeState::wb_SetHawkString);
  // With the price list or the hawking window showing, the row gets no popup and no price line.
  if ((prices && prices->Visible) || (hawk && hawk->Visible)) return;
  const StallEntry& e = FEntries[static_cast<size_t>(Row)];
  if (SessionSlot(&TItemsState::wb_ItemInfoForm) && wb_MenuHandler)
    SessionSlot(&TItemsState::wb_ItemInfoForm)->ShowItem(e.Item, e.Value, e.Wear, FList->Left - 150, wb_MenuHandler->MouseY, -1);
  FPriceText = PriceText(e);
  if (!FPriceText.empty()) FPriceLabel = "单价=";
}

// Refusals that come before a look at the goods, for the portable stall alone. For the personal
// stall PutRefusal covers the standing stall on the way in, and TakeOne and AskTakeCount test
// SetUp themselves on the way out.
bool TB_StallInOutItemForm::StockingRefused() {
  if (!FPortable) return false;
  // A standing portable stall takes nothing and says nothing.
  if (SessionValue(&TWorldState::wb_StallControl).OwnStall != 0) return true;
  const Twb_Man* own = OwnMan();
  // Reached when OwnStall is 0 but the figure still carries its mark, as can happen after packing
  // up, where DoAction clears OwnStall before the request goes out.
  if (own && (own->FMarks & 8) != 0) {
    StallNotice("摆摊时不能做这件事");
    return true;
  }
  if (TermOver()) {
    StallNotice("摊位期限已到期！");
    return true;
  }
  return false;
}

namespace {

// Gathers what PutRefusal needs from the window, the role and the item table at the moment of the
// click. Without a role the stall counts as having no kinds and the pouch as empty.
TPutCheck StallPutCheck(const TB_StallInOutItemForm& W, uint16_t Item, uint16_t Value, uint8_t Tag) {
  TPutCheck c;
  c.SetUp = W.SetUp();
  c.Listed = W.IndexOf(Item, Value) >= 0;
  c.Kinds = GameContext().Role() ? GameContext().Role()->CountStallItems() : 0;
  c.Item = Item;
  c.PouchHasItems = GameContext().Role() && GameContext().Role()->PouchHasItems();
  c.Kind = GetItemRecord(Item).HandlingClass;
  c.SpecialKind = GetSpecialItemKind(Item);
  c.Tag = Tag;
  c.FullValue = GetItemRecord(Item).FullValue;
  c.ListedCount = W.CountOf(Item, Value);
  return c;
}

}  // namespace

// Puts one piece in. The request holds item, value, the piece's tag as a single byte, and the
// count 1, in that order.
void TB_StallInOutItemForm::PutOne(uint16_t Item, uint16_t Value, uint8_t Tag, int32_t Cell) {
  if (StockingRefused()) return;
  const std::string refusal = PutRefusal(StallPutCheck(*this, Item, Value, Tag));
  if (!refusal.empty()) return StallNotice(refusal);
  StallSend(Codes(FPortable).Put, WordToBytes(Item) + WordToBytes(Value) + std::string(1, static_cast<char>(Tag)) +
                                      WordToBytes(1));
  // The piece leaves the bag view as soon as the request is out. Its row on the right appears
  // later, when ShowStoreChange brings the new total.
  FGrid->RemoveItem(Item, Value, Tag, FGrid->Tag + 1, Cell);
}

// The clicked piece's own tag doesn't matter here: only pieces at full value are counted, and the
// full value is what gets stored for the request. A right click on a damaged piece therefore still
// offers the undamaged ones of the same item and value.
void TB_StallInOutItemForm::AskPutCount(uint16_t Item, uint16_t Value, uint8_t Tag) {
  if (StockingRefused()) return;
  std::string refusal = PutRefusal(StallPutCheck(*this, Item, Value, Tag), false);
  if (!refusal.empty()) return StallNotice(refusal);
  const uint8_t full = GetItemRecord(Item).FullValue;
  const int32_t whole = GameContext().Role() ? GameContext().Role()->CountMatchingFreeBagItem(Item, Value, full) : 0;
  const uint16_t limit = PutCountLimit(whole, CountOf(Item, Value), refusal);
  if (limit == 0) return StallNotice(refusal);
  // The asked goods are kept in the window, not in the callback, and the take-back prompt uses the
  // same fields. They are set before the prompt opens, because PutCountEntered reads them.
  FAskItem = Item;
  FAskValue = Value;
  FAskTag = full;
  FAskMax = limit;
  if (!wb_TextInputForm) return;
  const bool portable = FPortable;
  wb_TextInputForm->AskNumber("请输入要放入「" + StallItemName(Item) + "」" + "的数量" + "(1.." +
                                  std::to_string(limit) + ")",
                              0, [portable](bool Ok, int32_t Count) {
                                if (TB_StallInOutItemForm* w = StallStockWindow(portable)) w->PutCountEntered(Ok, Count);
                              });
}

void TB_StallInOutItemForm::PutCountEntered(bool Ok, int32_t Count) {
  // The range is tested before the count is narrowed to 16 bits. FAskMax comes from PutCountLimit
  // and is at most 1000, so the cast below can't lose anything.
  if (!Ok || Count < 1 || Count > FAskMax) return;
  StallSend(Codes(FPortable).Put, WordToBytes(FAskItem) + WordToBytes(FAskValue) +
                                      std::string(1, static_cast<char>(FAskTag)) +
                                      WordToBytes(static_cast<uint16_t>(Count)));
  FGrid->RemoveItemsByKind(FAskItem, FAskValue, FAskTag, Count);
  if (wb_MenuHandler) wb_MenuHandler->SetModal(1, this);
}

void TB_StallInOutItemForm::TakeOne(int32_t Row) {
  if (StockingRefused()) return;
  if (SetUp()) return StallNotice("摆摊时不能做这件事");
  if (Row < 0 || Row >= FRows || !GameContext().Role()) return;
  const StallEntry& e = FEntries[static_cast<size_t>(Row)];
  // The row is looked up again in the role's store, and the request names the goods found there.
  // If the store no longer has them, nothing is sent.
  const int32_t k = GameContext().Role()->FindStallRecord(e.Item, e.Value);
  if (k < 0) return;
  const StallEntry& s = GameContext().Role()->FStallItems[static_cast<size_t>(k)];
  // The list stays as it is here. When the answer lowers the count, UpdateRow changes the row and
  // adds the piece to the bag grid.
  StallSend(Codes(FPortable).Take, WordToBytes(s.Item) + WordToBytes(s.Value) + WordToBytes(1));
}

void TB_StallInOutItemForm::AskTakeCount(int32_t Row) {
  if (StockingRefused()) return;
  if (SetUp()) return StallNotice("摆摊时不能做这件事");
  if (Row < 0 || Row >= FRows) return;
  const StallEntry& e = FEntries[static_cast<size_t>(Row)];
  FAskItem = e.Item;
  FAskValue = e.Value;
  FAskTag = e.Wear;
  // The highest count is what the row shows now. TakeCountEntered checks the answer against it,
  // and the request carries item, value and count but no tag.
  FAskMax = e.Count;
  const std::string name = StallItemName(e.Item);
  const std::string head = FPortable ? "请输入要从随身摊收回_" + name + "_" : "请输入要从随身摊收回「" + name + "」";
  if (!wb_TextInputForm) return;
  const bool portable = FPortable;
  wb_TextInputForm->AskNumber(head + "的数量" + "(1.." + std::to_string(e.Count) + ")", 0,
                              [portable](bool Ok, int32_t Count) {
                                if (TB_StallInOutItemForm* w = StallStockWindow(portable)) w->TakeCountEntered(Ok, Count);
                              });
}

void TB_StallInOutItemForm::TakeCountEntered(bool Ok, int32_t Count) {
  if (!Ok || Count < 1 || Count > FAskMax) return;
  StallSend(Codes(FPortable).Take, WordToBytes(FAskItem) + WordToBytes(FAskValue) +
                                       WordToBytes(static_cast<uint16_t>(Count)));
  if (wb_MenuHandler) wb_MenuHandler->SetModal(1, this);
}

namespace {

// The ground where the own figure stands, as the set-up rule reads it.
TSetUpGround StallGroundHere() {
  TSetUpGround g;
  g.TileTaken = [](int32_t Col, int32_t Row) {
    // Without a loaded tile ground the cell counts as blocked, so the set-up is refused instead of
    // going ahead on unknown ground.
    if (!wb_TileGround || wb_TileGround->IsBlocked(Col, Row)) return true;
    const Twb_ManManager* men = wb_ManManager;
    if (!men) return false;
    for (int32_t i = 0; i < Twb_ManManager::kSlots; ++i) {
      const Twb_Man* m = men->GetByIndex(i);
      // The own figure stands inside the footprint that is being tested. If it weren't skipped,
      // its own cell would refuse each set-up on a tile map.
      if (!m || m == men->FOwnMan) continue;
      // Figures are compared by cell, not by pixel: one at X 330, Y 250 takes column 20, row 15.
      if (m->GetX() / 16 == Col && m->GetY() / 16 == Row) return true;
    }
    return false;
  };
  // A missing element ground counts as blocked here too.
  g.ElementBlocked = [](int32_t Row, int32_t Col) { return !wb_ElementGround || wb_ElementGround->IsBlocked(Row, Col); };
  g.StallAt = [](int32_t X, int32_t Y) {
    // Without the manager no other stall is known, so the point counts as free, the opposite of a
    // missing ground.
    return SessionSlot(&TWorldState::wb_ItemNpcManager) && SessionSlot(&TWorldState::wb_ItemNpcManager)->HasObjectAt(X, Y, kStallObjectKind);
  };
  return g;
}

}  // namespace

// Runs the action picked by ActionAt, and tests the stall's state again for the actions that
// depend on it.
void TB_StallInOutItemForm::DoAction(int32_t Action) {
  // Packing up (3) and withdrawing money (5) stay possible after the term has run out, so the
  // owner can still clear an expired stall.
  if (FPortable && Action != 3 && Action != 5 && TermOver()) return StallNotice("摊位期限已到期！");
  switch (Action) {
    case 0:
      if (SetUp()) return StallNotice("摆摊时不能做这件事");
      if (!GameContext().Role() || GameContext().Role()->CountStallItems() == 0) return StallNotice("目前随身摊内无任何物品");
      TB_SetItemPriceForm::OpenFor(FPortable);
      return;
    case 1:
      if (SetUp()) return StallNotice("摆摊时不能做这件事");
      TB_SetHawkString::OpenFor(FPortable);
      return;
    case 2: {
      Twb_Man* own = OwnMan();
      TSetUpPlace p;
      p.Portable = FPortable;
      p.Riding = own && (own->FOnCartId != 0 || own->FOnShipId != 0);
      p.SetUp = SetUp();
      p.PricedKinds = GameContext().Role() ? GameContext().Role()->CountPricedStallItems() : 0;
      p.SceneKind = CurrentSceneKind();
      p.Map = own ? own->GetMapNo() : 0;
      p.X = own ? own->GetX() : 0;
      p.Y = own ? own->GetY() : 0;
      // The rule gets a snapshot of the figure's place and state, and reads the ground through
      // functions called only if the earlier checks pass.
      const std::string refusal = SetUpRefusal(p, StallGroundHere());
      if (!refusal.empty()) return StallNotice(refusal);
      // The place was checked for where the figure stands now, so it has to stop before the set-up
      // goes on.
      if (own) own->StopMoving();
      if (FPortable) {
        // The appearance chooser sends the set-up with its two choices.
        OpenStallFaceOffForm();
      } else {
        StallSend(kPersonalCodes.SetUp, std::string());
      }
      Close();
      return;
    }
    case 3:
      if (!SetUp()) return StallNotice("还没摆摊子");
      // Cleared only after the SetUp test above, which reads it. From here on the portable stall
      // counts as standing only if the figure still has its mark.
      if (FPortable) SessionValue(&TWorldState::wb_StallControl).OwnStall = 0;
      StallSend(Codes(FPortable).PackUp, std::string());
      Close();
      return;
    case 5:
      // The withdrawal belongs to the portable stall, and a window already in the slot is left
      // alone instead of being opened a second time.
      if (!FPortable || SessionSlot(&TTradeState::wb_InputEditForm_Money) || !wb_GameSession) return;
      wb_GameSession->Open(&TTradeState::wb_InputEditForm_Money).Show();
      return;
    default: return;
  }
}

// Texts 0 and 1 form the left column, 2 and 3 the right one. For the portable stall text 3 lies at
// Left + 180, Top + 326. Draw computes the same places, so a change to the layout has to be made
// in both.
int32_t TB_StallInOutItemForm::ActionAt(int32_t X, int32_t Y) const {
  const bool up = SetUp();
  const int32_t rowGap = FPortable ? 26 : 30;
  for (int32_t i = 0; i < 4; ++i) {
    // A standing stall offers packing up and nothing else of the four; one not set up offers the
    // other three.
    if (up != (i == 3)) continue;
    const int32_t x = Left + 30 + 150 * (i / 2), y = Top + 300 + rowGap * (i % 2);
    const auto w = static_cast<int32_t>(8 * std::string(kStallActionTexts[i]).size());
    if (X >= x && X < x + w && Y >= y && Y < y + 20) return i;
  }
  // These are screen coordinates, not offsets from the window, and they match the fixed place
  // where Draw writes the withdrawal text.
  if (FPortable && !up && X >= 230 && X < 292 && Y >= 420 && Y < 440) return 5;
  return -1;
}

void TB_StallInOutItemForm::MouseDown(TShiftState, int, int) {
  if (!wb_MenuHandler) return;
  // The position comes from the menu handler, not from the arguments, so a click hits the same
  // text that Draw has highlighted.
  const int32_t action = ActionAt(wb_MenuHandler->MouseX, wb_MenuHandler->MouseY);
  if (action >= 0) DoAction(action);
}

void TB_StallInOutItemForm::Paint() {
  IWidgetPaint& p = WidgetPaint();
  p.DrawPicture(Picture, Left, Top, true);
  FGrid->Paint();
  const auto text = [&](int32_t X, int32_t Y, const std::string& Text, uint16_t Colour, int32_t W, int Size = 0) {
    p.DrawText(Size, Left + X, Top + Y, 1, Text, 20, W, 0, Colour, 0);
  };
  // FRows counts kinds, not pieces: 40 of one item and 2 of another show as 2.
  text(325, 340, "目前已存放" + std::to_string(FRows) + "种物品", 2016, 200);
  text(105, 30, "身上", 21, 100, 2);
  text(325, 30, "随身摊", 21, 100, 2);
  text(270, 60, "红字-已设定价格可以贩卖", 0xF800, 250);
  text(280, 290, FPriceLabel, 0xFFFF, 100);
  text(280, 310, FPriceText, 0xFFFF, 200);
}

void TB_StallInOutItemForm::Draw(Twb_MenuHandler& Handler) {
  if (!Visible) return;
  Paint();
  IWidgetPaint& p = WidgetPaint();
  const bool up = SetUp();
  const int32_t hover = ActionAt(Handler.MouseX, Handler.MouseY);
  const int32_t rowGap = FPortable ? 26 : 30;
  // The action texts go over the background that Paint has just drawn, and the children are drawn
  // after them. The text under the mouse gets its own pair of colours, picked by the number
  // ActionAt returned.
  for (int32_t i = 0; i < 4; ++i) {
    if (up != (i == 3)) continue;
    const std::string label = kStallActionTexts[i];
    p.DrawText(0, Left + 30 + 150 * (i / 2), Top + 300 + rowGap * (i % 2), 1, label, 20, 200, hover == i ? 2016 : 0,
               hover == i ? 2113 : 31, 0);
  }
  if (FPortable) {
    if (!up) p.DrawText(0, 230, 420, 1, "提领金钱", 20, 100, hover == 5 ? 2016 : 0, hover == 5 ? 2113 : 31, 0);
    p.DrawText(0, 330, 420, 1, "摊位内金额:" + std::to_string(PortableStallMoney()), 20, 200, 0, 0xF800, 0);
  }
  HoverIfInside(Handler);
  DrawChildren(Handler);
}

// Null when that stall's window isn't open. The count prompts and the windows opened from here
// rely on that: they keep the stall's kind and ask again when they need the window.
TB_StallInOutItemForm* StallStockWindow(bool Portable) {
  return Portable ? static_cast<TB_StallInOutItemForm*>(SessionSlot(&TTradeState::wb_KStallInOutItemForm)) : SessionSlot(&TTradeState::wb_StallInOutItemForm);
}
