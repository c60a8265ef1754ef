/*
 * Lets the player pick a destination for a cart, finds a bag item that pays for the ride and sends
 * the boarding request. Open fills two parallel lists, the names the picker shows and the stop
 * numbers behind them. OkClick turns the selected row into a stop number, has FindTicket store the
 * chosen item in FTicket, and then BoardingRequest packs that item into bytes, so the search must
 * come first. Both buttons and all outcomes of OkClick end in Close, which takes the picker down
 * with the window.
 */
#include "scene/Ozm_CartGoal.h"

#include <algorithm>

#include "engine/pictures/Rgb565.h"
#include "net/requests/CartsRequests.h"
#include "scene/Ozm_CartData.h"
#include "scene/Ozm_CartLinks.h"
#include "scene/Ozm_CartManager.h"
#include "ui/Button.h"
#include "ui/MenuHandler.h"
#include "ui/WidgetPaint.h"
#include "world/Group.h"
#include "world/Man.h"
#include "world/ManManager.h"
#include "world/Role.h"
#include "world/session/GameSession.h"
#include "scene/Ozm_CartSchedule.h"
#include "scene/Ozm_CartTicket.h"
#include "scene/CartWindowsState.h"

namespace {

constexpr uint16_t kDark = 0x0841;
constexpr int32_t kTicketSection = 3;
constexpr uint16_t kPasses[] = {38101, 38102, 38103, 38104, 38105};

const Twb_Group* OwnParty() {
  const Twb_Man* own = wb_ManManager ? wb_ManManager->FOwnMan : nullptr;
  return own ? own->FGroup : nullptr;
}

// The travellers: the party's members and the player when the party flag is set.
TCartTravellers Travellers() {
  const Twb_Man* own = wb_ManManager ? wb_ManManager->FOwnMan : nullptr;
  TCartTravellers who;
  who.HasParty = own && own->FGroup;
  // FCount leaves out the player, hence the added 1: a leader with 3 members counts as 4
  // travellers. A member who does not lead keeps the default count.
  if (who.HasParty && own->FGroupLead) who.Count = std::clamp(own->FGroup->FCount, 0, Twb_Group::kMemberLimit) + 1;
  return who;
}

}  // namespace

int32_t CartTicketCost(int32_t Origin, int32_t Destination, int32_t Kind) {
  // The cost serves to rank tickets against each other. A kind outside 1..7 gets a price far above
  // ordinary ones, so it loses to them; stop 2 to stop 5 at kind 3 costs 3 * 2000 * 3 = 18000.
  if (Kind < 1 || Kind > 7) return 1'000'000;
  return (Destination - Origin) * 2000 * Kind;
}

// Looks first for the cheapest ticket of the route that covers the ride, and turns to the passes
// only if none fits. Out is written only on a match, so a false result leaves it unchanged.
bool ChooseCartTicket(const TRoleBagSection& Bag, int32_t Route, int32_t Position, int32_t Destination,
                      const TCartTravellers& Who, TCartTicketChoice& Out) {
  const int32_t used = std::clamp(Bag.Used, 0, TRoleBagSection::kEntries);
  const uint16_t item = CartTicketItem(Route);
  bool found = false;
  int32_t best = 0;
  for (int32_t i = 0; i < used; ++i) {
    const TRoleBagEntry& e = Bag.Entries[static_cast<size_t>(i)];
    if (e.Item != item) continue;
    const TCartTicketWord w = ReadCartTicketWord(e.Value);
    // The ticket's span must enclose the ride: for 3 to 5, a ticket 2 to 6 will do, but 4 to 6
    // starts too late.
    if (w.Origin > Position || w.Destination < Destination) continue;
    // Without a party only kind 1 fits. In a party, a count of 1 accepts any kind, while 3
    // travellers need kind 3 or higher.
    const bool fits = !Who.HasParty ? w.Kind == 1 : Who.Count == 1 || w.Kind >= Who.Count;
    if (!fits) continue;
    const int32_t cost = CartTicketCost(w.Origin, w.Destination, w.Kind);
    // On equal cost the earlier bag entry stays chosen.
    if (found && cost >= best) continue;
    found = true;
    best = cost;
    Out = {e.Item, e.Value, e.Wear, 0};
  }
  if (found) return true;
  for (uint16_t pass : kPasses)
    for (int32_t i = 0; i < used; ++i) {
      const TRoleBagEntry& e = Bag.Entries[static_cast<size_t>(i)];
      if (e.Item != pass) continue;
      // A pass carries no destination of its own, so the chosen stop is stored with it. Tickets
      // store 0 there, and BoardingRequest tells the two apart by that.
      Out = {e.Item, e.Value, e.Wear, static_cast<uint8_t>(Destination)};
      found = true;
      break;
    }
  return found;
}

TOzm_CartGoalPop::TOzm_CartGoalPop(const std::vector<std::string>* Rows) : TOzm_CartListPop(Rows, 15, 4) {
  SetBounds(55, 119, 129, 151);
  Picture = WidgetPaint().PictureNo("Ctg002");
}

TOzm_CartGoal::TOzm_CartGoal() {
  IWidgetPaint& p = WidgetPaint();
  SetBounds(290, 110, 238, 210);
  Picture = p.PictureNo("add005");
  FBoxPicture = p.PictureNo("yes003");
  FOkButton = MakeCartButton(this, "yes001", 55, 160, 48, 20);
  FOkButton->OnPress = [this](TShiftState, int) { OkClick(); };
  FCancelButton = MakeCartButton(this, "yes002", 140, 160, 48, 20);
  FCancelButton->OnPress = [this](TShiftState, int) { CancelClick(); };
  FDropButton = MakeCartButton(this, "ivt005", 181, 111, 17, 20);
  FDropButton->OnPress = [this](TShiftState, int) { ShowPicker(); };
  // The picker keeps a pointer to FDestinations, so the list must be changed in place and outlive
  // the picker.
  FPicker = new TOzm_CartGoalPop(&FDestinations);
  FPicker->CreateScroller();
  if (wb_MenuHandler) wb_MenuHandler->AddForm(FPicker);
}

TOzm_CartGoal::~TOzm_CartGoal() {
  // Close sets FPicker to null after dismissing it, so this delete does something only when the
  // window is destroyed without Close.
  delete FPicker;
  ForgetSessionSlot(&TCartWindowsState::wb_CartGoal, this);
}

void TOzm_CartGoal::Open(int32_t CartId, int32_t Route, int32_t Station) {
  FDestinations.clear();
  FPositions.clear();
  FCartId = CartId;
  FRoute = static_cast<uint8_t>(Route);
  FStationId = static_cast<uint8_t>(Station);
  FPosition = static_cast<uint8_t>(CartStationPosition(Route, Station));
  FStartName = CartStationName(Route, FPosition);
  // A station the route does not call at lists nothing.
  if (FPosition != 0)
    for (int32_t n = FPosition + 1; n <= CartRouteStops(Route); ++n) {
      // Both lists grow together so that a row indexes either one. From position 3 on a route of 6
      // stops, rows 0 to 2 stand for stops 4, 5 and 6.
      FDestinations.push_back(CartStationName(Route, n));
      FPositions.push_back(n);
    }
  // Clears any earlier choice, so pressing OK without picking a row just closes the window.
  FPicker->Selected = -1;
  FPicker->SetItemCount(static_cast<int32_t>(FDestinations.size()));
  if (wb_MenuHandler) {
    wb_MenuHandler->SetFocus(this);
    wb_MenuHandler->SetModal(1, this);
  }
}

bool TOzm_CartGoal::FindTicket(int32_t Destination, int32_t PartySize) {
  if (!wb_Role1) return false;
  TCartTravellers who = Travellers();
  // The caller's count replaces the computed one, while HasParty still comes from the current
  // party state.
  who.Count = PartySize;
  return ChooseCartTicket(wb_Role1->Bag(kTicketSection), FRoute, FPosition, Destination, who, FTicket);
}

// All numbers go lowest byte first. A lone traveller's ticket makes 9 bytes and a pass 10; a party
// of 3 on a pass adds the leader's id and two member ids, 22 in all.
std::string TOzm_CartGoal::BoardingRequest(int32_t PartySize, int32_t OwnId, const std::vector<int32_t>& Members) const {
  std::string out(1, static_cast<char>(PartySize > 1 ? 3 : 1));
  PutLE(out, static_cast<uint32_t>(FCartId), 2);
  PutLE(out, FStationId, 1);
  PutLE(out, FTicket.Item, 2);
  PutLE(out, FTicket.Value, 2);
  PutLE(out, FTicket.Tag, 1);
  // This byte is present only for a pass, so the fields after it shift by one.
  if (FTicket.PassDestination != 0) PutLE(out, FTicket.PassDestination, 1);
  if (PartySize > 1) {
    PutLE(out, static_cast<uint32_t>(OwnId), 4);
    for (size_t i = 0; i < Members.size() && i < static_cast<size_t>(Twb_Group::kMemberLimit); ++i)
      PutLE(out, static_cast<uint32_t>(Members[i]), 4);
  }
  return out;
}

void TOzm_CartGoal::OkClick() {
  const int32_t row = FPicker ? FPicker->Selected : -1;
  if (row < 0 || row >= static_cast<int32_t>(FPositions.size())) return Close();
  const int32_t a = Travellers().Count;
  const int32_t d = FPositions[static_cast<size_t>(row)];
  if (!FindTicket(d, a)) {
    cart_links::AddMessage("身上无符合的票");
    return Close();
  }
  std::vector<int32_t> members;
  if (const Twb_Group* g = OwnParty())
    for (int32_t i = 0; i < g->FCount && i < Twb_Group::kMemberLimit; ++i)
      members.push_back(g->FMemberIds[static_cast<size_t>(i)]);
  const std::string request = BoardingRequest(a, wb_Role1 ? static_cast<int32_t>(wb_Role1->FId) : 0, members);
  if (wb_MsgSender) SendCartMsg(*wb_MsgSender, request);
  if (wb_CartManager) wb_CartManager->FBoardingPending = true;
  Close();
}

void TOzm_CartGoal::ShowPicker() {
  if (FPicker) FPicker->PopupAt(Left + 52, Top + 130);
}

void TOzm_CartGoal::Close() {
  // A second call does nothing, and Paint tests the same flag because it reads FPicker without a
  // null check.
  if (FClosed) return;
  FClosed = true;
  // The picker goes before the lists are cleared, since it reads its rows from FDestinations.
  DismissForm(FPicker);
  FPicker = nullptr;
  FDestinations.clear();
  FPositions.clear();
  ForgetSessionSlot(&TCartWindowsState::wb_CartGoal, this);
  DismissForm(this);
}

void TOzm_CartGoal::Paint() {
  if (FClosed) return;
  IWidgetPaint& p = WidgetPaint();
  p.DrawPicture(Picture, Left, Top, true);
  p.DrawPictureRect(FBoxPicture, Left + 45, Top + 105, TRect{0, 0, 106, 32}, true);
  // The box is drawn in two pieces; the second begins at 151, where the first, 106 wide from 45,
  // ends.
  p.DrawPictureRect(FBoxPicture, Left + 151, Top + 105, TRect{105, 0, 158, 32}, true);
  p.DrawText(2, Left + 68, Top + 22, 1, FStartName, 20, 144, 0, rgb565::kBlue, 0);
  p.DrawText(0, Left + 72, Top + 50, 1, CartRouteName(FRoute), 20, 144, 0, kDark, 0);
  p.DrawText(0, Left + 45, Top + 73, 1, "请选择欲到达的站名", 20, 200, 0, kDark, 0);
  const int32_t row = FPicker->Selected;
  if (row >= 0 && row < static_cast<int32_t>(FDestinations.size()))
    p.DrawText(0, Left + 60, Top + 114, 1, FDestinations[static_cast<size_t>(row)], 20, 144, 0, rgb565::kWhite, 0);
}

void OpenCartGoal(int32_t CartId, int32_t Route, int32_t Station) {
  // The window lives on the window stack; without one there is nowhere to show it.
  if (SessionSlot(&TCartWindowsState::wb_CartGoal) || !wb_MenuHandler) return;
  // Reached only while the slot is empty, so a request made with the window already open leaves
  // its current cart and selection alone.
  if (TOzm_CartGoal* w = OpenSessionWindow(&TCartWindowsState::wb_CartGoal)) w->Open(CartId, Route, Station);
}

void RegisterCartWindows(TGameModule& m) {
  m.Window(&TCartWindowsState::wb_CartGoal);
  m.Window(&TCartWindowsState::wb_CartSchedule);
  m.Window(&TCartWindowsState::wb_CartTicket);
}
