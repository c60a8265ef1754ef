// The child window's item pages: the selling trip (kind 4), giving items to the child
// (kind 5) and taking them back (kind 6). A click moves an item from the source grid
// on the left to the list on the right and back; the confirm button sends the one
// request. The list is the page's own; the grids show the source less what is listed.
#include <algorithm>

#include "engine/pictures/Rgb565.h"
#include "engine/tables/ItemTable.h"
#include "engine/util/GameNotice.h"
#include "features/children/ChildWindowLink.h"
#include "features/children/Ozm_ChildMenu.h"
#include "net/requests/RequestBytes.h"
#include "net/requests/SeaRequests.h"
#include "scene/SceneCtrl.h"
#include "ui/Button.h"
#include "ui/MenuHandler.h"
#include "ui/Ozm_Grid.h"
#include "ui/TextInputForm.h"
#include "ui/WidgetPaint.h"
#include "world/Child_Route.h"
#include "world/Ozm_ChildManager.h"
#include "world/Role.h"
#include "items/ItemActivation.h"
#include "world/session/SessionContext.h"
#include "features/children/ChildrenState.h"

namespace {

constexpr uint8_t kGiveSubCode = 8, kTakeSubCode = 9, kSellSubCode = 15;
constexpr uint8_t kMarkOffered = 16;
constexpr int32_t kOwnItemLimit = 300, kOwnAmountLimit = 500;

bool IsCarrier(uint16_t Item) { return Item == kBigCarrier || Item == kSmallCarrier; }

std::string Entry(const TOzm_ChildMenu::TEntry& e) {
  return wb_req::U16(e.Item) + wb_req::U16(e.Value) + wb_req::U8(e.Tag);
}

// Items 58404 to 58406 stay with the child on these maps.
bool KeptOnThisMap(uint16_t Item) {
  // Without a scene controller the map is unknown and nothing is held back.
  if (Item < 58404 || Item > 58406 || !wb_SceneCtrl) return false;
  const int32_t map = wb_SceneCtrl->FMapNo;
  // Both ends of the range count: maps 1706 and 1721 hold the items back, 1722 does not.
  return map == 1744 || map == 1755 || (map >= 1706 && map <= 1721);
}

Twb_Button* PictureButton(Twb_GrBasic* Parent, const char* Key, int X, int Y, int W, int H) {
  auto* b = new Twb_Button(Parent);
  b->SetBounds(X, Y, W, H);
  SetButtonPicture(*b, Key);
  return b;
}

}  // namespace

// Lays out the source grid on the left, the list grid on the right and the two buttons. Kind 5
// draws on the player's bag, kinds 4 and 6 on the child's, and the click handlers choose between
// the selling and the transfer methods by Kind.
void TOzm_ChildMenu::BuildItemPage() {
  const bool sell = Kind == 4;
  LeftGrid = new TOzm_Grid(this);
  LeftGrid->SetBounds(sell ? 30 : 77, sell ? 120 : 121, 202, 185);
  if (Kind == 5)
    LeftGrid->Build(0, 0, 0, 0);
  else
    LeftGrid->BuildChildBag();
  LeftGrid->ApplyScrollRange();
  LeftGrid->Locked = 1;
  // The selling page's two grids carry their caption pictures.
  if (sell) LeftGrid->SetPicture("market03");
  RightGrid = new TOzm_Grid(this);
  RightGrid->SetBounds(330, sell ? 120 : 121, sell ? 85 : 202, sell ? 164 : 185);
  RightGrid->Build(4, sell ? 2 : 5, 0, 2);
  RightGrid->Locked = 1;
  if (sell) RightGrid->SetPicture("advskl02");
  // The list's scroll bar stands right of its cells, as the bag's does.
  const int bar = sell ? 85 : 208;
  RightGrid->AttachScrollBar(TRect{bar, 0, 27, 168}, "scr001", TRect{bar + 4, 5, 18, 20}, "scr002",
                             TRect{bar + 4, 144, 18, 20}, "scr003", TRect{bar + 1, 28, 24, 20}, 120, 4);
  LeftGrid->OnCellUp = [this](uint16_t item, uint16_t value, uint8_t tag, uint8_t, uint16_t, int32_t) {
    if (Kind == 4) OnSellPick(item, value, tag);
    else OnTransferPick(item, value, tag);
  };
  RightGrid->OnCellUp = [this](uint16_t item, uint16_t value, uint8_t tag, uint8_t, uint16_t, int32_t) {
    if (Kind == 4) OnSellUnpick(item, value, tag);
    else OnTransferUnpick(item, value, tag);
  };
  if (sell) {
    OKButton = PictureButton(this, "Buy002", 160, 310, 56, 30);
    CancelButton = PictureButton(this, "Buy003", 290, 310, 56, 30);
    OKButton->OnPress = [this](TShiftState, int) { OnSellConfirm(); };
  } else {
    OKButton = PictureButton(this, "pad020", 170, 332, 74, 32);
    CancelButton = PictureButton(this, "pad021", 377, 332, 74, 32);
    OKButton->OnPress = [this](TShiftState, int) { OnTransferConfirm(); };
  }
  // Cancel empties the list but leaves the window open; closing is left to the close button or a
  // confirm.
  CancelButton->OnPress = [this](TShiftState, int) { CancelTransfer(); };
}

void TOzm_ChildMenu::PaintItemPage(int X, int Y) {
  IWidgetPaint& p = WidgetPaint();
  if (Kind == 4) {
    p.DrawText(2, X + 200, Y + 35, 1, "贩卖物品", 24, 600, 0, rgb565::kCyan, 0);
    p.DrawText(0, X + 354, Y + 100, 1, "欲卖物品", 16, 600, 0, rgb565::kWhite, 0);
    p.DrawPicture(p.PictureNo("itmscrl"), X + 415, Y + 120, true);
  } else {
    const bool give = Kind == 5;
    p.DrawText(2, X + 265, Y + 43, 1, give ? "放置物品" : "取出物品", 24, 600, 0, give ? 21 : 43029, 0);
    const uint16_t colour = give ? rgb565::kBlue : 63519;
    p.DrawText(0, X + 123, Y + 75, 1, give ? "本身物品" : "小孩物品", 16, 600, 0, colour, 0);
    p.DrawText(0, X + 407, Y + 75, 1, give ? "小孩" : "本身", 16, 600, 0, colour, 0);
    p.DrawPicture(p.PictureNo("itmscrl"), X + 282, Y + 120, true);
    p.DrawPicture(p.PictureNo("itmscrl"), X + 538, Y + 120, true);
  }
  if (LeftGrid) LeftGrid->Paint();
  if (RightGrid) RightGrid->Paint();
}

// ---- The list ----

int32_t TOzm_ChildMenu::ListedCount(uint16_t Item, uint8_t Tag) const {
  // Pieces are matched by item and tag alone. Two pieces that differ only in Value therefore count
  // together, here as well as in SourceCount and Unlist.
  return static_cast<int32_t>(
      std::count_if(FListed.begin(), FListed.end(), [&](const TEntry& e) { return e.Item == Item && e.Tag == Tag; }));
}

int32_t TOzm_ChildMenu::ListedWeight() const {
  int32_t w = 0;
  for (const TEntry& e : FListed) w += ItemWeight(e.Item);
  return w;
}

// What can still be listed: with 5 held and 2 listed, 3 remain. The source can shrink while the
// page is open, so the difference is kept from going below zero.
int32_t TOzm_ChildMenu::SourceCount(uint16_t Item, uint8_t Tag) const {
  int32_t held = 0;
  if (Kind == 5)
    held = GameContext().Role() ? GameContext().Role()->CountFreeBagItemWithWear(Item, Tag) : 0;
  else
    held = SessionSlot(&TWorldState::wb_ChildManager) ? SessionSlot(&TWorldState::wb_ChildManager)->CountItem(Item, Tag) : 0;
  return std::max(held - ListedCount(Item, Tag), 0);
}

int32_t TOzm_ChildMenu::GridWeight() const {
  // The child's load as it will be once the listed pieces are gone. It suits only pages where the
  // child is the source; TakingChecks relies on it for kind 6.
  return (SessionSlot(&TWorldState::wb_ChildManager) ? SessionSlot(&TWorldState::wb_ChildManager)->GetBagWeight() : 0) - ListedWeight();
}

// Rebuilds both grids from the bag and FListed instead of adjusting them piece by piece. It has to
// run after each change of FListed, or the grids would show a state the confirm button does not
// send.
void TOzm_ChildMenu::ShowListed() {
  if (LeftGrid) {
    if (Kind == 5) LeftGrid->LoadBag();
    else LeftGrid->LoadChildBag();
    for (const TEntry& e : FListed) LeftGrid->RemoveItemsByKind(e.Item, e.Value, e.Tag, 1);
    LeftGrid->ApplyScrollRange();
  }
  if (RightGrid && !RightGrid->ItemLists.empty()) {
    std::vector<TOzm_GridItem>& list = RightGrid->ItemLists[0];
    // The cells are emptied first; otherwise each refresh would add the listed pieces on top of
    // those already shown.
    for (TOzm_GridItem& s : list) s = TOzm_GridItem{};
    for (const TEntry& e : FListed) RightGrid->AddItem(1, e.Item, e.Value, e.Tag, 1);
    RightGrid->ApplyScrollRange();
  }
}

void TOzm_ChildMenu::List(uint16_t Item, uint16_t Value, uint8_t Tag, int32_t Amount) {
  // Each piece gets its own entry, so an amount of 3 adds three. The space checks depend on this
  // when they use the list's size as a number of pieces.
  for (int32_t i = 0; i < Amount; ++i) FListed.push_back(TEntry{Item, Value, Tag});
  ShowListed();
}

void TOzm_ChildMenu::Unlist(uint16_t Item, uint8_t Tag, int32_t Amount) {
  for (int32_t i = 0; i < Amount; ++i) {
    // Searches from the end, so the piece listed last goes back first. If fewer pieces match than
    // asked for, the loop simply stops.
    auto it = std::find_if(FListed.rbegin(), FListed.rend(), [&](const TEntry& e) { return e.Item == Item && e.Tag == Tag; });
    if (it == FListed.rend()) break;
    // A reverse iterator's base points one element further on; stepping once before taking it
    // yields the found element itself.
    FListed.erase(std::next(it).base());
  }
  ShowListed();
}

void TOzm_ChildMenu::CancelTransfer() {
  FListed.clear();
  ShowListed();
}

void TOzm_ChildMenu::AskAmount(const std::string& Prompt, int32_t Max, bool Unpick) {
  // Kept for the answer: the prompt itself accepts numbers up to 999, and the real maximum is
  // tested in OnPickAmount or OnUnpickAmount. Callers set FPending before calling, since the
  // answer carries only a number.
  FPendingMax = Max;
  if (!wb_TextInputForm) return;
  // At most three digits.
  wb_TextInputForm->AskNumber(Prompt, 999, [Unpick](bool ok, int32_t n) {
    // The window may have closed while the prompt was open, so the callback looks it up in the
    // session slot and does not capture this.
    if (!SessionSlot(&TChildrenState::wb_ChildMenu)) return;
    if (Unpick) SessionSlot(&TChildrenState::wb_ChildMenu)->OnUnpickAmount(ok, n);
    else SessionSlot(&TChildrenState::wb_ChildMenu)->OnPickAmount(ok, n);
  });
}

// ---- Selling ----

void TOzm_ChildMenu::OnSellPick(uint16_t Item, uint16_t Value, uint8_t Tag) {
  if (ChildItemUnstorable(Item)) {
    AddNotice("此物品不可存放");
    return;
  }
  if (SourceCount(Item, Tag) < 1) return;
  // Selling lists one piece per click and asks for no amount.
  List(Item, Value, Tag, 1);
}

void TOzm_ChildMenu::OnSellUnpick(uint16_t Item, uint16_t, uint8_t Tag) { Unlist(Item, Tag, 1); }

void TOzm_ChildMenu::OnSellConfirm() {
  std::string entries;
  for (const TEntry& e : FListed) {
    if (SessionSlot(&TWorldState::wb_ChildManager)) SessionSlot(&TWorldState::wb_ChildManager)->MarkItem(e.Item, e.Value, kMarkOffered, e.Tag);
    // The entries are gathered while the window still exists, because Close at the end may delete
    // it together with FListed.
    entries += Entry(e);
  }
  int32_t leg1 = TOzm_ChildManager::RegionValue(), leg2 = 0, leg3 = 0;
  TChild_Route::GetRegionLegs(leg1, leg2, leg3);
  if (SessionSlot(&TWorldState::wb_ChildManager)) {
    SessionSlot(&TWorldState::wb_ChildManager)->FLegs = {static_cast<uint16_t>(leg1), static_cast<uint16_t>(leg2), static_cast<uint16_t>(leg3)};
    // The trip starts at the first of the three legs stored above.
    SessionSlot(&TWorldState::wb_ChildManager)->FLeg = 0;
  }
  // A list of up to 255 entries fits the count byte; the page holds far fewer.
  if (Twb_MsgSender* rq = GameContext().Requests(); !FListed.empty() && rq)
    SendChildMsg(*rq, kSellSubCode, wb_req::U16(leg1) +
                                    wb_req::U8(std::min<size_t>(FListed.size(), 255)) + entries);
  if (wb_ChildRoute && SessionSlot(&TWorldState::wb_ChildManager) && SessionSlot(&TWorldState::wb_ChildManager)->FOwnChild)
    SessionSlot(&TWorldState::wb_ChildManager)->FOwnChild->FRoute = wb_ChildRoute->GetLine(static_cast<uint16_t>(leg1));
  Close();
}

// ---- Giving and taking ----

bool TOzm_ChildMenu::GivingChecks(uint16_t Item, int32_t Amount) {
  if (ChildItemUnstorable(Item)) {
    AddNotice("此物品不可存放");
    return false;
  }
  // StartLoad was taken when the page was filled, so the listed pieces are added on top. With the
  // small carrier, 120 carried, 30 listed and 4 pieces of weight 10 make 190, within the limit of
  // 250; reaching the limit exactly is allowed.
  if (StartLoad + ListedWeight() + Amount * ItemWeight(Item) > GivingLoadLimit()) {
    AddNotice("负重不足");
    return false;
  }
  // Space follows ItemLimit, which builds on LoadLimit and not on the higher giving limit: 208
  // pieces with the small carrier.
  if (StartCount + static_cast<int32_t>(FListed.size()) + Amount > ItemLimit()) {
    AddNotice("空间不足");
    return false;
  }
  return true;
}

bool TOzm_ChildMenu::TakingChecks(uint16_t Item, int32_t Amount) {
  if (IsCarrier(Item) && SessionSlot(&TWorldState::wb_ChildManager)) {
    // The carrier that goes must leave the rest of the bag carried.
    const int32_t weight = GridWeight();
    // Listed carriers are already subtracted by SourceCount. The one being taken is not yet
    // listed, so if it is of this type, more than one must be left for another to stay.
    const bool bigStays = SourceCount(kBigCarrier, kCarrierTag) > (Item == kBigCarrier ? 1 : 0);
    const bool smallStays = SourceCount(kSmallCarrier, kCarrierTag) > (Item == kSmallCarrier ? 1 : 0);
    // Without any carrier the rest may weigh 50. Giving up the big one while a small one stays is
    // allowed up to 150: at a weight of 120 it passes, at 160 it is refused.
    const bool refused = Item == kSmallCarrier ? !bigStays && weight > 50
                                               : (!smallStays && weight > 50) || weight > 150;
    if (refused) {
      AddNotice("取出后负重将不足,请先取出其它物品");
      return false;
    }
  }
  if (!GameContext().Role()) return false;
  if (StartLoad + ListedWeight() + Amount * ItemWeight(Item) > GameContext().Role()->GetMaxLoad()) {
    AddNotice("负重不足");
    return false;
  }
  if (StartCount + static_cast<int32_t>(FListed.size()) + Amount > kOwnItemLimit) {
    AddNotice("空间不足");
    return false;
  }
  return true;
}

// Moves a click in the source grid to the list, directly for a single piece and through the amount
// prompt otherwise. Giving and taking have separate rules, and the giving half returns before the
// taking half begins.
void TOzm_ChildMenu::OnTransferPick(uint16_t Item, uint16_t Value, uint8_t Tag) {
  const std::string name = ItemName(Item);
  if (Kind == 5) {
    if (CheckItemActivated(Item, Value, Tag)) return;
    const int32_t n = SourceCount(Item, Tag);
    if (n < 1) return;
    // Counts listed pieces too, so the prompt is skipped only if the player holds a single piece
    // in total. With 2 held and 1 listed it still appears, offering 1..1.
    const int32_t held = n + ListedCount(Item, Tag);
    if (held == 1) {
      if (GivingChecks(Item, 1)) List(Item, Value, Tag, 1);
      return;
    }
    FPending = TEntry{Item, Value, Tag};
    if (SessionSlot(&TWorldState::wb_ChildManager) && (CarriesItem(kBigCarrier) || CarriesItem(kSmallCarrier)))
      AddNotice("小孩剩余负重:" + std::to_string((CarriesItem(kBigCarrier) ? 300 : 200) - SessionSlot(&TWorldState::wb_ChildManager)->GetBagWeight()),
                2);
    AskAmount("请输入要存放於小孩身上「" + name + "」物品的数量(1.." + std::to_string(n) + ")", n, false);
    return;
  }
  if (KeptOnThisMap(Item)) {
    AddNotice("特殊场景,不能取出此物品");
    return;
  }
  // Carriers are limited to one per click. That keeps them off the prompt's path and leads them to
  // TakingChecks below, where the carrier rule is tested; OnPickAmount does not test it.
  const int32_t n = IsCarrier(Item) ? std::min(SourceCount(Item, Tag), 1) : SourceCount(Item, Tag);
  if (n < 1) return;
  if (n > 1) {
    FPending = TEntry{Item, Value, Tag};
    AskAmount("请输入要取出「" + name + "」物品的数量(1.." + std::to_string(n) + ")", n, false);
    return;
  }
  if (TakingChecks(Item, 1)) List(Item, Value, Tag, 1);
}

void TOzm_ChildMenu::OnPickAmount(bool Ok, int32_t Amount) {
  if (!Ok) return;
  // The prompt's own ceiling is 999, so the amount is compared here with what was available when
  // the prompt opened.
  if (Amount <= 0 || Amount > FPendingMax) {
    AddNotice("请输入正确数量");
    return;
  }
  const TEntry e = FPending;
  if (Kind == 5) {
    if (!GivingChecks(e.Item, Amount)) return;
  } else if (StartCount + static_cast<int32_t>(FListed.size()) + Amount > kOwnAmountLimit) {
    AddNotice("空间不足");
    return;
  }
  List(e.Item, e.Value, e.Tag, Amount);
}

void TOzm_ChildMenu::OnTransferUnpick(uint16_t Item, uint16_t Value, uint8_t Tag) {
  if (ChildItemUnstorable(Item)) {
    AddNotice("此物品不可存放");
    return;
  }
  const int32_t n = ListedCount(Item, Tag);
  if (n < 1) return;
  // A single listed piece goes back without a question; several bring up the prompt, whose answer
  // arrives in OnUnpickAmount.
  if (n == 1) {
    Unlist(Item, Tag, 1);
    return;
  }
  FPending = TEntry{Item, Value, Tag};
  const std::string name = ItemName(Item);
  const std::string range = "(1.." + std::to_string(n) + ")";
  AskAmount(Kind == 6 ? "请输入要存放於小孩身上「" + name + "」物品的数量" + range
                      : "请输入要取出「" + name + "」物品的数量" + range,
            n, true);
}

void TOzm_ChildMenu::OnUnpickAmount(bool Ok, int32_t Amount) {
  if (!Ok) return;
  if (Amount <= 0 || Amount > FPendingMax) {
    AddNotice("请输入正确数量");
    return;
  }
  Unlist(FPending.Item, FPending.Tag, Amount);
}

void TOzm_ChildMenu::OnTransferConfirm() {
  // With nothing listed, the button does nothing and the page stays open.
  if (FListed.empty()) return;
  std::string entries;
  // Unlike the selling request, this one carries no count in front; the entries simply follow one
  // another.
  for (const TEntry& e : FListed) entries += Entry(e);
  GameContext().Send(SendChildMsg, Kind == 5 ? kGiveSubCode : kTakeSubCode, entries);
  Close();
}
