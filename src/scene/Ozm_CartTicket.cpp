/*
 * Runs the ticket window, where a line, a destination and a ticket kind are picked and a purchase
 * request is sent, and supplies button and route helpers that the timetable window uses too.
 * Choosing a line rebuilds the destination list for the stops after this station; choosing a
 * destination or kind recomputes the price. FListedRow remembers the line the destinations belong
 * to, so price and request use it instead of the picker's current row. The pickers are separate
 * forms that call back into the window, which owns them and the list they show. Buy checks the
 * choices, sends the request and closes.
 */
#include "scene/Ozm_CartTicket.h"

#include <algorithm>
#include <array>

#include "engine/pictures/Rgb565.h"
#include "engine/tables/ItemTable.h"
#include "engine/util/Ranges.h"
#include "net/requests/CartsRequests.h"
#include "scene/Ozm_CartData.h"
#include "scene/Ozm_CartLinks.h"
#include "text/ChineseType.h"
#include "ui/Button.h"
#include "ui/MenuHandler.h"
#include "ui/ScrollButton.h"
#include "ui/WidgetPaint.h"
#include "world/Role.h"
#include "world/session/GameSession.h"
#include "scene/CartWindowsState.h"

namespace {

constexpr uint16_t kTicketRowText = 0x001F, kTicketRowHover = 0x07E0, kTicketRowShadow = 0xF800;
constexpr int32_t kPickerY = 253, kPickerWidth = 129, kPickerHeight = 151;

// Without a menu handler the mouse counts as being at -1, -1.
int32_t MouseX() { return wb_MenuHandler ? wb_MenuHandler->MouseX : -1; }
int32_t MouseY() { return wb_MenuHandler ? wb_MenuHandler->MouseY : -1; }

// One picker row: hovered in green on a red shadow, the others in blue.
void DrawRow(int32_t x, int32_t y, const std::string& text, bool hover) {
  WidgetPaint().DrawText(0, x, y, 1, text, 15, 128, hover ? kTicketRowShadow : 0, hover ? kTicketRowHover : kTicketRowText, 0);
}

void Say(const char* text) { cart_links::AddMessage(text); }

}  // namespace

// Callers give X and Y from the parent's own corner, such as Width - 17. The button is created
// with Parent and returned for its OnPress to be set.
Twb_Button* MakeCartButton(Twb_GrBasic* Parent, const char* Picture, int32_t X, int32_t Y, int32_t W, int32_t H) {
  auto* b = new Twb_Button(Parent);
  SetButtonPicture(*b, Picture);
  b->SetBounds(X, Y, W, H);
  return b;
}

// ---- Tables ----

std::vector<int32_t> CartRoutesOnSale(int32_t Station) {
  if (Station == 2 || Station == 5) return {1, 2};
  if (Station == 14) return {5, 6};
  if (Station == 15) return {6};
  if (Station == 16) return {5};
  return {1, 2, 3, 4};
}

int32_t CartRouteStops(int32_t Route) {
  static constexpr std::array<int32_t, 7> kStops{0, 10, 10, 12, 12, 3, 3};
  return Route >= 1 && Route <= 6 ? kStops[static_cast<size_t>(Route)] : 0;
}

const std::string& CartTicketKindName(int32_t Row) {
  // The names are static because a reference is returned. A row other than 0 or 1, such as -1
  // before a choice, gets the last element.
  static const std::array<std::string, 3> kNames{"个人票", "七人团体票", ""};
  return kNames[Row == 0 || Row == 1 ? static_cast<size_t>(Row) : 2];
}

// ---- The scrolling list ----

TOzm_CartListPop::TOzm_CartListPop(const std::vector<std::string>* Rows, int32_t TextX, int32_t ClickLeft)
    : FRows(Rows), FTextX(TextX), FClickLeft(ClickLeft) {}

void TOzm_CartListPop::CreateScroller() {
  // The base call comes first: the lines below use the buttons and thumb through their pointers.
  // The bounds must already be set, since the places are taken from Width and Height.
  TOzm_PopForm::CreateScroller();
  IWidgetPaint& p = WidgetPaint();
  FTrackPicture = p.PictureNo("cwugon21");
  SetButtonPicture(*PageUpButton, "cwugon22");
  PageUpButton->SetBounds(Width - 16, 2, 15, 15);
  SetButtonPicture(*PageDownButton, "cwugon23");
  PageDownButton->SetBounds(Width - 16, Height - 17, 15, 15);
  Thumb->Picture = p.PictureNo("cwugon24");
  Thumb->SetBounds(Width - 15, 20, 13, 13);
}

void TOzm_CartListPop::Paint() {
  IWidgetPaint& p = WidgetPaint();
  p.DrawPicture(Picture, Left, Top, true);
  const int32_t right = Left + Width, bottom = Top + Height;
  // The long piece of the track ends where the lower one starts: with a height of 151 it is 102
  // high from 20, which is 122, and 151 - 29 is 122 too. The limit of 0 covers lists shorter than
  // 49.
  p.DrawPictureRect(FTrackPicture, right - 16, Top + 20, TRect{0, 0, 15, std::max(Height - 49, 0)}, true);
  p.DrawPictureRect(FTrackPicture, right - 16, bottom - 29, TRect{0, 190, 15, 200}, true);
  const int32_t mx = MouseX(), my = MouseY();
  for (int32_t j = 0; j < VisibleRows; ++j) {
    const int32_t row = TopRow + j;
    // Stops at the end of the list, which may hold fewer rows than are visible.
    if (!FRows || row < 0 || row >= static_cast<int32_t>(FRows->size())) break;
    const int32_t y = Top + 10 + 20 * j;
    DrawRow(Left + FTextX, y, (*FRows)[static_cast<size_t>(row)],
            InsideRect(mx, my, Left + FClickLeft, y, Left + 132, y + 16));
  }
}

void TOzm_CartListPop::MouseDown(TShiftState, int x, int y) {
  for (int32_t j = 0; j < VisibleRows; ++j) {
    const int32_t top = Top + 10 + 20 * j;
    const int32_t row = TopRow + j;
    // The same rectangle as the hover test in Paint, so the highlighted row is the one that is
    // chosen.
    if (!InsideRect(x, y, Left + FClickLeft, top, Left + 132, top + 16)) continue;
    if (!FRows || row >= static_cast<int32_t>(FRows->size())) return;
    // Set before the callback, because UpdatePrice reads Selected and not the row passed to it.
    Selected = row;
    if (OnChoose) OnChoose(row);
    return;
  }
}

// ---- The fixed pickers ----

TOzm_CartTicketPick::TOzm_CartTicketPick(int32_t X, int32_t TextX, int32_t ClickLeft)
    : FTextX(TextX), FClickLeft(ClickLeft) {
  SetBounds(X, kPickerY, kPickerWidth, kPickerHeight);
  Picture = WidgetPaint().PictureNo("Ctg002");
}

// Both Paint and MouseDown use this, so highlight and press agree. Row 2 covers 50 to 66 below the
// top; outside the rows the result is -1.
int32_t TOzm_CartTicketPick::RowAt(int32_t x, int32_t y) const {
  for (size_t j = 0; j < Rows.size(); ++j) {
    const int32_t top = Top + 10 + 20 * static_cast<int32_t>(j);
    if (InsideRect(x, y, Left + FClickLeft, top, Left + 132, top + 16)) return static_cast<int32_t>(j);
  }
  return -1;
}

void TOzm_CartTicketPick::Paint() {
  WidgetPaint().DrawPicture(Picture, Left, Top, true);
  const int32_t hover = RowAt(MouseX(), MouseY());
  for (size_t j = 0; j < Rows.size(); ++j)
    DrawRow(Left + FTextX, Top + 10 + 20 * static_cast<int32_t>(j), Rows[j], hover == static_cast<int32_t>(j));
}

void TOzm_CartTicketPick::MouseDown(TShiftState, int x, int y) {
  const int32_t row = RowAt(x, y);
  if (row < 0) return;
  // Stored before the callback, since ChooseRoute reads Chosen and may set it back.
  Chosen = row;
  if (OnChoose) OnChoose();
}

// Keeps a pointer to the caller's list, which has to outlive the picker. The scroller is created
// by a separate call afterwards.
TOzm_CartTicketPop2::TOzm_CartTicketPop2(const std::vector<std::string>* Rows) : TOzm_CartListPop(Rows, 15, 20) {
  SetBounds(327, kPickerY, kPickerWidth, kPickerHeight);
  Picture = WidgetPaint().PictureNo("Ctg002");
}

// ---- The office ----

TOzm_CartTicket::TOzm_CartTicket() {
  IWidgetPaint& p = WidgetPaint();
  SetBounds(35, 80, 738, 351);
  Picture = p.PictureNo(IsSimplifiedChinese(false) ? "ctg001s" : "ctg001");
  FBuyButton = MakeCartButton(this, "Ctg004", 211, 285, 97, 30);
  FBuyButton->OnPress = [this](TShiftState, int) { Buy(); };
  FCancelButton = MakeCartButton(this, "Ctg005", 425, 285, 97, 30);
  FCancelButton->OnPress = [this](TShiftState, int) { Close(); };
  const std::array<int32_t, 3> dropX{203, 421, 634};
  for (size_t i = 0; i < dropX.size(); ++i) FDropButtons[i] = MakeCartButton(this, "Ctg003", dropX[i], 148, 25, 25);
  FDropButtons[0]->OnPress = [this](TShiftState, int) { ShowRoutePicker(); };
  FDropButtons[1]->OnPress = [this](TShiftState, int) { ShowDestinationPicker(); };
  FDropButtons[2]->OnPress = [this](TShiftState, int) { ShowKindPicker(); };

  FRoutePop = new TOzm_CartTicketPop1();
  // FStationId is read when a row is pressed, by which time Open has set it.
  FRoutePop->OnChoose = [this] { ChooseRoute(FStationId); };
  // The picker shows FDestinations itself, so ChooseRoute can refill the list without handing it
  // over again.
  FDestinationPop = new TOzm_CartTicketPop2(&FDestinations);
  FDestinationPop->CreateScroller();
  FDestinationPop->OnChoose = [this](int32_t) { UpdatePrice(); };
  FKindPop = new TOzm_CartTicketPop3();
  FKindPop->OnChoose = [this] { UpdatePrice(); };
  if (wb_MenuHandler)
    for (Twb_GrBasic* pop : {static_cast<Twb_GrBasic*>(FRoutePop), static_cast<Twb_GrBasic*>(FDestinationPop),
                             static_cast<Twb_GrBasic*>(FKindPop)})
      wb_MenuHandler->AddForm(pop);
}

TOzm_CartTicket::~TOzm_CartTicket() {
  // Freed without a close (at shutdown): the pickers go with it.
  delete FRoutePop;
  delete FDestinationPop;
  delete FKindPop;
  ForgetSessionSlot(&TCartWindowsState::wb_CartTicket, this);
}

void TOzm_CartTicket::Open(int32_t Station) {
  FStationId = static_cast<uint8_t>(Station);
  FRoutePop->Rows.clear();
  for (int32_t route : CartRoutesOnSale(Station)) FRoutePop->Rows.push_back(CartRouteName(route));
  FStationName = CartStationIdName(Station);
  // Centres the name in 167 pixels at 8 for each byte: a size of 8 gives (167 - 64) / 2 = 51.
  FNameOffset = (167 - 8 * static_cast<int32_t>(FStationName.size())) / 2;
  if (wb_MenuHandler) {
    wb_MenuHandler->SetFocus(this);
    wb_MenuHandler->SetModal(1, this);
  }
}

// 0 stands for no route, as with row -1 before a choice. At station 14, row 1 is route 6.
int32_t TOzm_CartTicket::RouteOfRow(int32_t Row) const {
  const std::vector<int32_t> routes = CartRoutesOnSale(FStationId);
  return Row >= 0 && Row < static_cast<int32_t>(routes.size()) ? routes[static_cast<size_t>(Row)] : 0;
}

void TOzm_CartTicket::ChooseRoute(int32_t Station) {
  const int32_t row = FRoutePop->Chosen;
  const int32_t route = RouteOfRow(row);
  // A line that does not call here (the caves on lines 1 and 2, the markets on lines
  // 3 and 4) sells nothing; the earlier route stays chosen with its destinations.
  if (CartStationPosition(route, Station) == 0) {
    Say("本站无售此路线的票");
    FRoutePop->Chosen = FListedRow;
    return;
  }
  FListedRow = row;
  // The old selection counted rows of the previous destinations, so it and the price are dropped
  // before the list changes.
  FDestinationPop->Selected = -1;
  FPrice = 0;
  const bool port = Station >= 14 && Station <= 16;
  FListKind = static_cast<uint8_t>(port ? Station : row);
  FKindPop->Rows = {CartTicketKindName(0)};
  // The group ticket is offered at carriage stations but not at ports 14 to 16.
  if (!port) FKindPop->Rows.push_back(CartTicketKindName(1));
  FDestinations.clear();
  const int32_t from = CartStationPosition(route, Station);
  // From stop 3 of 10 the list holds stops 4 to 10, so row d is stop from + d + 1; PurchaseRequest
  // relies on this. At the last stop the list is empty.
  for (int32_t n = from + 1; n <= CartRouteStops(route); ++n) FDestinations.push_back(CartStationName(route, n));
  FDestinationPop->SetItemCount(static_cast<int32_t>(FDestinations.size()));
}

void TOzm_CartTicket::UpdatePrice() {
  const int32_t d = FDestinationPop->Selected, kind = FKindPop->Chosen;
  // Called from two pickers in either order, so it waits until both have a choice.
  if (d < 0 || kind < 0) return;
  const int32_t route = RouteOfRow(FListedRow);
  if (route == 0) return;
  const auto fare = static_cast<int64_t>(GetItemRecord(CartTicketItem(route)).Price);
  // The route's ticket item gives the fare for one stop. A fare of 20, row 2 and a group ticket
  // cost 20 * 3 * 7 = 420. The product is made in 64 bits and then limited to what FPrice can
  // hold.
  const int64_t price = fare * (d + 1) * (kind == 1 ? 7 : 1);
  FPrice = static_cast<int32_t>(std::clamp<int64_t>(price, 0, INT32_MAX));
}

// Five bytes: 5, the route, the stop numbers of start and destination on that route, and the
// number of persons. Route 3 from stop 4 with row 1 and a group ticket gives 05 03 04 06 07. An
// incomplete choice gives an empty string, which Buy does not send.
std::string TOzm_CartTicket::PurchaseRequest() const {
  const int32_t d = FDestinationPop->Selected, kind = FKindPop->Chosen;
  const int32_t route = RouteOfRow(FListedRow);
  const int32_t from = CartStationPosition(route, FStationId);
  if (route == 0 || from == 0 || d < 0 || kind < 0) return std::string();
  return std::string{5, static_cast<char>(route), static_cast<char>(from), static_cast<char>(from + d + 1),
                     static_cast<char>(kind == 1 ? 7 : 1)};
}

// The checks form one chain, so at most one message is shown, and the window closes whichever
// branch was taken. The price is compared with the player's money here but is not part of the
// request.
void TOzm_CartTicket::Buy() {
  if (FRoutePop->Chosen < 0) Say("请选择路线");
  else if (FDestinationPop->Selected < 0) Say("请选择讫站");
  else if (FKindPop->Chosen < 0) Say("请选择人数");
  else if (!wb_Role1 || wb_Role1->FMoney < static_cast<uint32_t>(FPrice)) Say("钱不够");
  else if (const std::string request = PurchaseRequest(); !request.empty() && wb_MsgSender)
    SendCartMsg(*wb_MsgSender, request);
  Close();
}

// A second call does nothing. Clearing the picker pointers after dismissing them keeps the
// destructor from deleting them again and makes the Show methods do nothing.
void TOzm_CartTicket::Close() {
  if (FClosed) return;
  FClosed = true;
  for (Twb_GrBasic* pop : {static_cast<Twb_GrBasic*>(FRoutePop), static_cast<Twb_GrBasic*>(FDestinationPop),
                           static_cast<Twb_GrBasic*>(FKindPop)})
    DismissForm(pop);
  FRoutePop = nullptr;
  FDestinationPop = nullptr;
  FKindPop = nullptr;
  ForgetSessionSlot(&TCartWindowsState::wb_CartTicket, this);
  DismissForm(this);
}

void TOzm_CartTicket::ShowRoutePicker() {
  if (FRoutePop) FRoutePop->PopupAt(0, 0);
}
void TOzm_CartTicket::ShowDestinationPicker() {
  if (FDestinationPop) FDestinationPop->PopupAt(0, 0);
}
void TOzm_CartTicket::ShowKindPicker() {
  if (FKindPop) FKindPop->PopupAt(0, 0);
}

void TOzm_CartTicket::Paint() {
  // After Close the picker pointers are null, and the lines below use them without a test.
  if (FClosed) return;
  IWidgetPaint& p = WidgetPaint();
  p.DrawPicture(Picture, Left, Top, true);
  p.DrawText(0, Left + 284 + FNameOffset, Top + 70, 1, FStationName, 20, 144, 0, rgb565::kWhite, 0);
  const int32_t routeRow = FRoutePop->Chosen;
  if (routeRow >= 0 && routeRow < static_cast<int32_t>(FRoutePop->Rows.size()))
    p.DrawText(0, Left + 76, Top + 153, 1, FRoutePop->Rows[static_cast<size_t>(routeRow)], 20, 128, 0, rgb565::kCyan, 0);
  const int32_t d = FDestinationPop->Selected;
  // An index that is negative or past the current list draws as no destination.
  const std::string destination =
      d >= 0 && d < static_cast<int32_t>(FDestinations.size()) ? FDestinations[static_cast<size_t>(d)] : std::string();
  p.DrawText(0, Left + 300, Top + 153, 1, destination, 20, 128, 0, rgb565::kWhite, 0);
  p.DrawText(0, Left + 511, Top + 153, 1, CartTicketKindName(FKindPop->Chosen), 20, 128, 0, rgb565::kYellow, 0);
  p.DrawText(0, Left + 294, Top + 248, 1, FStationName + " -> " + destination, 20, 300, 0, rgb565::kWhite, 0);
  // A price of 0 means that none has been worked out for the present choice, so nothing is drawn.
  if (FPrice != 0) p.DrawText(0, Left + 302, Top + 216, 1, std::to_string(FPrice), 20, 128, 0, rgb565::kWhite, 0);
}

void OpenCartTicket(int32_t Station) {
  // The window lives on the window stack; without one there is nowhere to show it.
  if (SessionSlot(&TCartWindowsState::wb_CartTicket) || !wb_MenuHandler) return;
  // Open runs just when a window was really created; otherwise the call has no effect.
  if (TOzm_CartTicket* w = OpenSessionWindow(&TCartWindowsState::wb_CartTicket)) w->Open(Station);
}
