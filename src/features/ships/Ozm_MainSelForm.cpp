/*
 * Shows the shipyard and harbour menus and the ship market in one window and turns clicks into
 * ship requests. Setup picks the layout by mode and the entries by type and must run before
 * FillMenu, which reads both to fill either FEntries or FRows. A click goes through RowAt to
 * RunEntry or, in the market, to OnMarketRow, which asks for the ship's details; OnBoughtShipName
 * later sends the purchase. FSelected is an index into the current list, while FBoughtId and
 * FBoughtName remember which ship was clicked.
 */
#include "features/ships/Ozm_MainSelForm.h"

#include <algorithm>

#include "engine/util/FileLog.h"
#include "engine/util/StrUtils.h"
#include "features/ships/Ozm_DoNewBoat.h"
#include "features/ships/Ozm_SeaSupply.h"
#include "features/ships/ShipTables.h"
#include "features/ships/ShipyardKit.h"
#include "hud/Ozm_CtrlBoat.h"
#include "items/ListPopKit.h"
#include "items/ListPops.h"
#include "items/Ozm_Form.h"
#include "ui/CloseButton.h"
#include "ui/MenuHandler.h"
#include "ui/Ozm_ScrollBar.h"
#include "ui/TextInputForm.h"
#include "ui/WidgetPaint.h"
#include "world/Man.h"
#include "world/ManManager.h"
#include "world/Role.h"
#include "world/session/GameSession.h"
#include "world/session/SessionContext.h"
#include "features/ships/ShipsState.h"
#include "hud/HudState.h"

namespace shipyard_menu {

constexpr uint16_t kHighlightText = 0xFFFF, kHighlightCell = 31, kHeadColour = 2047;
// In the market the pointer lights a row from x = 40 on, but a click counts only from x = 135.
constexpr int32_t kEntryLeft = 135, kEntryRight = 224, kMarketLeft = 40, kMarketClickLeft = 135, kMarketRight = 350;
constexpr int32_t kRowHeight = 16;

// Requests of the menu.
enum : uint8_t {
  kRebuild = 9,
  kPutToSea = 11,
  kRepair = 22,
  kSupplies = 24,
  kSell = 27,
  kBuyNew = 51,
  kBuyListed = 67,
  kViewListed = 68,
  kLeaveMarket = 69,
};

struct TMenuLayout {
  int32_t Left, Top, Width, Height;
  const char* Background;
  const char* CloseButton;
  uint16_t Normal;
};
// Indexed by mode less one, in the order shipyard, harbour, market.
constexpr TMenuLayout kLayouts[3] = {{280, 45, 335, 436, "seaf01", "seaf08", 31},
                                     {280, 45, 335, 436, "seaf06", "seaf08", 2047},
                                     {280, 15, 399, 507, "seaf17", "seaf20", 0xFFFF}};

// The order of Entries is a contract with RunEntry, which acts on the index alone: moving a text
// here without its branch there would start the wrong action. Pitch is the distance in pixels
// between entries.
struct TEntrySet {
  uint8_t Type;
  uint8_t Pitch;
  std::vector<const char*> Entries;
};
const std::vector<TEntrySet>& EntrySets() {
  static const std::vector<TEntrySet> sets = {
      {1, 21, {}},
      {2, 63, {"造 新 船", "改    造", "修    理"}},
      {3, 47, {"领船出海", "买    船", "卖    船", "补    给"}},
      {4, 95, {"补    给", "修    理"}},
      {5, 38, {"领船出海", "买    船", "卖    船", "补    给", "寄卖船只"}},
  };
  return sets;
}

// Why the player may not take a ship out; null when nothing stops him.
const char* PutToSeaRefusal() {
  // Pet and horse are read from the character, mercenary and escort from the role; when either
  // object is absent its checks are skipped. The first reason found is returned.
  const Twb_Man* own = wb_ManManager ? wb_ManManager->FOwnMan : nullptr;
  if (own && own->FPet) return "宠物不能带上船";
  if (GameContext().Role() && GameContext().Role()->FMercenaryOut != 0) return "佣兵不能带上船";
  if (GameContext().Role() && GameContext().Role()->IsEscorting()) return "运镖不能上船";
  if (own && own->FHorse) return "带马不能上船";
  return nullptr;
}

// Only spaces are cut, and a text of nothing but spaces becomes empty. This also removes the
// padding of a name column, so "abc" followed by 13 spaces gives "abc".
std::string Trimmed(const std::string& Text) {
  const size_t first = Text.find_first_not_of(' ');
  if (first == std::string::npos) return std::string();
  return Text.substr(first, Text.find_last_not_of(' ') - first + 1);
}

// The choice dialog that shows a market ship's parts takes the keys back.
void ChoiceDialogTakesModal() {
  if (wb_MenuHandler && wb_OzmForm) wb_MenuHandler->SetModal(1, wb_OzmForm);
}

}  // namespace shipyard_menu

TOzm_MainSelForm::TOzm_MainSelForm() {
  FCloseButton = new Twb_CloseButton(this);
  FCloseButton->SetBounds(296, 1, 23, 23);
  SetButtonPicture(*FCloseButton, "cls002");
  FCloseButton->OnPress = [this](TShiftState, int) { Close(); };
}

TOzm_MainSelForm::~TOzm_MainSelForm() {
  ForgetSessionWindow(this, &TShipsState::wb_MainSelForm);
}

void TOzm_MainSelForm::Setup(uint8_t Mode, uint8_t Type) {
  using namespace shipyard_menu;
  IWidgetPaint& p = WidgetPaint();
  // Keeps the index into kLayouts valid: 0 is treated as 1, and anything above 3 as the market.
  FMode = std::clamp<uint8_t>(Mode, 1, 3);
  FType = Type;
  const TMenuLayout& l = kLayouts[FMode - 1];
  SetBounds(l.Left, l.Top, l.Width, l.Height);
  Picture = p.PictureNo(l.Background);
  SetButtonPicture(*FCloseButton, l.CloseButton);
  FNormalColour = l.Normal;
  FFirstRowOffset = FMode == 3 ? 100 : 135;
  FRowPitch = 0;
  // A type without a set keeps pitch 0 and gets no entries in FillMenu. Type 3 has pitch 47, so
  // its four entries start at 135, 182, 229 and 276 below the window's top.
  for (const TEntrySet& set : EntrySets())
    if (set.Type == FType) FRowPitch = set.Pitch;
  // Made once and only for the market, so CountChanged and FirstShownRow must cope with a null
  // scroll bar.
  if (FMode == 3 && !FScrollBar) {
    FScrollBar = new TOzm_ScrollBar(this);
    FScrollBar->SetBounds(360, 87, 15, 360);
    FScrollBar->PageRows = kMarketRows;
  }
  FEntries.clear();
  FRows.clear();
  // An index kept from the earlier list would point at an unrelated row.
  FSelected = -1;
  SetVisible(true);
}

void TOzm_MainSelForm::FillMenu(std::string_view Payload) {
  using namespace shipyard_menu;
  if (FMode == 3) {
    FRows.clear();
    TShipRow row;
    while (ReadShipRow(row, Payload)) FRows.push_back(row);
    CountChanged();
    ShipItemTable();
    // From here on GetPartName consults the part table; before that it answers with an empty name.
    FPartsLoaded = true;
  } else {
    FEntries.clear();
    for (const TEntrySet& set : EntrySets())
      if (set.Type == FType)
        for (const char* e : set.Entries) FEntries.emplace_back(e);
  }
  TakeModal();
}

void TOzm_MainSelForm::TakeModal() {
  if (!wb_MenuHandler) return;
  wb_MenuHandler->SetFocus(this);
  wb_MenuHandler->SetModal(1, this);
}

// Reads one record off the front of Payload: id, class, four price bytes with the lowest first,
// name length, then the name. A 5-byte name makes a record of 12 bytes. An empty payload is the
// normal end and is not logged; a malformed record is logged and also returns false, which stops
// the loop in FillMenu.
bool TOzm_MainSelForm::ReadShipRow(TShipRow& Row, std::string_view& Payload) const {
  if (Payload.empty()) return false;
  // Through uint8_t, because a plain char may be signed and a byte such as 0xF0 would turn
  // negative.
  const auto byte = [&](size_t At) { return static_cast<uint8_t>(Payload[At]); };
  const auto refuse = [](const char* Why) {
    WriteErrorLog(std::string("ships: a market ship record ") + Why + "; the rest of the message is dropped");
    return false;
  };
  if (Payload.size() < 7) return refuse("is cut short");
  Row.Id = byte(0);
  Row.Class = byte(1);
  if (Row.Class < 1 || Row.Class > 8) return refuse("names a class outside 1..8");
  // Assembled unsigned so that the shift by 24 cannot overflow a signed int. The bytes 40 0D 03 00
  // give 0x30D40, which is 200000; a last byte of 0x80 or more comes out negative and is refused
  // next.
  Row.Price = static_cast<int32_t>(static_cast<uint32_t>(byte(2)) | static_cast<uint32_t>(byte(3)) << 8 |
                                   static_cast<uint32_t>(byte(4)) << 16 | static_cast<uint32_t>(byte(5)) << 24);
  if (Row.Price < 0) return refuse("has a negative price");
  const size_t length = byte(6);
  // Must come before the name is taken, since the length byte may promise more than has arrived.
  if (Payload.size() < 7 + length) return refuse("is shorter than its name");
  Row.Name.assign(Payload.substr(7, length));
  Row.Text = MarketRowText(Row.Name, Row.Class, Row.Price);
  // The view moves on only after a whole record was accepted, so the next call starts exactly at
  // the following one.
  Payload.remove_prefix(7 + length);
  return true;
}

// The name column is 16 wide, then come two blanks, 10 for the class and 10 for the price, 38 in
// all when nothing runs over. OnMarketRow and StillOffersBoughtShip cut the name back out of the
// first 16 bytes, so that width must change in all three places.
std::string TOzm_MainSelForm::MarketRowText(const std::string& Name, uint8_t Class, int32_t Price) {
  return listpop::Pad("%-16s", Name) + "  " + listpop::Pad("%-10s", ShipClassName(Class)) +
         listpop::Pad("%10s", std::to_string(Price));
}

void TOzm_MainSelForm::AddShipRow(std::string_view Payload) {
  TShipRow row;
  // Takes one record only; a malformed one adds no row.
  if (ReadShipRow(row, Payload)) FRows.push_back(row);
  CountChanged();
}

void TOzm_MainSelForm::RemoveShipRow(std::string_view Payload) {
  if (Payload.empty()) return;
  const auto id = static_cast<uint8_t>(Payload[0]);
  const auto it = std::find_if(FRows.begin(), FRows.end(), [id](const TShipRow& r) { return r.Id == id; });
  // An id that is not listed is ignored.
  if (it == FRows.end()) return;
  FRows.erase(it);
  CountChanged();
}

void TOzm_MainSelForm::CountChanged() {
  if (FScrollBar) FScrollBar->SetCount(static_cast<int32_t>(FRows.size()));
}

int32_t TOzm_MainSelForm::FirstShownRow() const { return FScrollBar ? std::max(FScrollBar->FirstRow, 0) : 0; }

std::string TOzm_MainSelForm::GetPartName(uint8_t Part) const {
  return FPartsLoaded ? ShipItemTable().GetPartName(Part) : std::string();
}

// Rows can move between the click and the answer, so the index alone proves nothing. If row 3 was
// clicked and row 1 is then removed, index 3 holds the next ship, whose id differs, and the result
// is false.
bool TOzm_MainSelForm::StillOffersBoughtShip() const {
  if (FSelected < 0 || FSelected >= static_cast<int32_t>(FRows.size())) return false;
  const TShipRow& row = FRows[static_cast<size_t>(FSelected)];
  return row.Id == FBoughtId && shipyard_menu::Trimmed(row.Text.substr(0, 16)) == FBoughtName;
}

int32_t TOzm_MainSelForm::RowAt(int32_t X, int32_t Y, bool Selecting) const {
  using namespace shipyard_menu;
  const int32_t x = X - Left, y = Y - Top;
  if (FMode == 3) {
    // Both edges of the band belong to it, unlike the usual half-open rectangle.
    if (x < (Selecting ? kMarketClickLeft : kMarketLeft) || x > kMarketRight) return -1;
    for (int32_t s = 0; s < kMarketRows; ++s) {
      const int32_t top = FFirstRowOffset + s * kMarketRowPitch;
      const int32_t row = s + FirstShownRow();
      // The bottom edge counts too, so a row covers 17 of its 21 pixels and the 4 between rows hit
      // nothing. With row 10 shown first, y = 145 falls in slot 2 (142 to 158) and gives row 12.
      if (row < static_cast<int32_t>(FRows.size()) && y >= top && y <= top + kRowHeight) return row;
    }
    return -1;
  }
  if (x < kEntryLeft || x > kEntryRight) return -1;
  for (size_t i = 0; i < FEntries.size(); ++i) {
    const int32_t top = FFirstRowOffset + static_cast<int32_t>(i) * FRowPitch;
    if (y >= top && y <= top + kRowHeight) return static_cast<int32_t>(i);
  }
  return -1;
}

void TOzm_MainSelForm::Paint() {
  IWidgetPaint& p = WidgetPaint();
  p.DrawPicture(Picture, Left, Top, true);
  if (FMode != 3) return;
  const int32_t y = Top + 60;
  p.DrawText(0, Left + 40, y, 1, "船名", 20, 200, 0, shipyard_menu::kHeadColour, 0);
  p.DrawText(0, Left + 182, y, 1, "等级", 20, 200, 0, shipyard_menu::kHeadColour, 0);
  p.DrawText(0, Left + 310, y, 1, "价钱", 20, 200, 0, shipyard_menu::kHeadColour, 0);
}

void TOzm_MainSelForm::Draw(Twb_MenuHandler& Handler) {
  using namespace shipyard_menu;
  if (!Visible) return;
  Paint();
  IWidgetPaint& p = WidgetPaint();
  // Uses the wider hover band, so a market row can be lit where a click would not select it.
  const int32_t hovered = RowAt(Handler.MouseX, Handler.MouseY, false);
  const auto draw = [&](int32_t Row, int32_t X, int32_t Y, int32_t Wrap, const std::string& Text) {
    const bool lit = Row == hovered || Row == FSelected;
    p.DrawText(0, X, Y, 1, Text, 20, Wrap, lit ? kHighlightCell : 0, lit ? kHighlightText : FNormalColour, 0);
  };
  if (FMode == 3) {
    for (int32_t s = 0; s < kMarketRows; ++s) {
      const int32_t row = s + FirstShownRow();
      if (row >= static_cast<int32_t>(FRows.size())) break;
      draw(row, Left + kMarketLeft, Top + FFirstRowOffset + s * kMarketRowPitch, 350, FRows[static_cast<size_t>(row)].Text);
    }
  } else {
    for (size_t i = 0; i < FEntries.size(); ++i)
      draw(static_cast<int32_t>(i), Left + kEntryLeft, Top + FFirstRowOffset + static_cast<int32_t>(i) * FRowPitch, 144,
           FEntries[i]);
  }
  HoverIfInside(Handler);
  DrawChildren(Handler);
}

void TOzm_MainSelForm::MouseDown(TShiftState, int X, int Y) {
  const int32_t row = RowAt(X, Y, true);
  if (row < 0) return;
  // Set before the click is acted on, because the purchase later finds its ship through FSelected.
  FSelected = row;
  if (FMode == 3) return OnMarketRow(row);
  RunEntry(row);
}

void TOzm_MainSelForm::RunEntry(int32_t Entry) {
  using namespace shipyard_menu;
  const uint8_t type = FType;
  if (type == 2) {
    // Closed first, so that the new ship window or the request follows a menu that is already
    // gone.
    Close();
    if (Entry == 0) return OpenNewShipWindow();
    return SendShipyardRequest(Entry == 1 ? kRebuild : kRepair);
  }
  if (type == 4) {
    if (Entry == 0) {
      // An open supply window is closed before another is opened. With the boat's control window
      // present the supplies open locally; otherwise they are requested.
      if (TOzm_SeaSupply* open = SessionSlot(&TShipsState::wb_SeaSupply)) open->Close();
      if (SessionSlot(&THudState::wb_CtrlBoat)) OpenSeaSupply(4, {});
      else SendShipyardRequest(kSupplies);
    } else {
      SendShipyardRequest(kRepair);
    }
    return Close();
  }
  // Types 3 and 5 share these branches, as their first four entries are the same; entry 4 exists
  // only in type 5.
  switch (Entry) {
    case 0:
      // The menu closes after a refusal as well as after the request.
      if (const char* refusal = PutToSeaRefusal()) ShipyardNotice(refusal);
      else SendShipyardRequest(kPutToSea);
      return Close();
    case 1:
      // Money is tested before skill, and a refusal leaves the menu open. 200000 and level 5 are
      // just enough, since only smaller values are turned away.
      if (ShipyardMoney() < kBuyMoney) return ShipyardNotice("钱不够");
      if (ShipyardSkillLevel(10) < kBuyFishing) return ShipyardNotice("捕鱼技能不足");
      if (wb_TextInputForm)
        wb_TextInputForm->AskText("请输入船名", [](bool Ok, const std::string& Text) {
          // Looks the menu up again when the answer comes instead of capturing this, as it may
          // have been closed meanwhile. OnNewShipName does the closing.
          if (SessionSlot(&TShipsState::wb_MainSelForm)) SessionSlot(&TShipsState::wb_MainSelForm)->OnNewShipName(Ok, Text);
        });
      return;
    case 2: SendShipyardRequest(kSell); return Close();
    case 3: SendShipyardRequest(kSupplies); return Close();
    case 4:
      Close();
      return BuildOzmListPop(255, 105, std::string());
    default: return;
  }
}

void TOzm_MainSelForm::OnMarketRow(int32_t Row) {
  const TShipRow& row = FRows[static_cast<size_t>(Row)];
  FBoughtId = row.Id;
  // Taken from the drawn text, not from Name, so that StillOffersBoughtShip compares values cut
  // and trimmed the same way.
  FBoughtName = shipyard_menu::Trimmed(row.Text.substr(0, 16));
  SendShipyardRequest(shipyard_menu::kViewListed, std::string(1, static_cast<char>(row.Id)));
}

// Every answer closes the menu: a valid name after sending the purchase, an unsuitable one after a
// notice, and a cancelled or empty one silently.
void TOzm_MainSelForm::OnNewShipName(bool Ok, const std::string& Text) {
  if (Ok && !Text.empty()) {
    if (ShipyardNameIsValid(Text)) SendShipyardRequest(shipyard_menu::kBuyNew, Text);
    else ShipyardNotice("请输入适当的文字");
  }
  Close();
}

void TOzm_MainSelForm::OnBoughtShipName(bool Ok, const std::string& Text) {
  using namespace shipyard_menu;
  const std::string name = Trimmed(Text);
  // Every way out leaves a window that takes the keys: the menu after a purchase,
  // else the list of the ship's parts, where the player may try again or cancel.
  if (!Ok || name.empty()) return ChoiceDialogTakesModal();
  if (!ShipyardNameIsValid(name)) {
    ShipyardNotice("请输入适当的文字");
    return ChoiceDialogTakesModal();
  }
  // The selection may no longer match the list by the time the name is entered, so the index is
  // checked before it is used.
  if (FSelected < 0 || FSelected >= static_cast<int32_t>(FRows.size())) return ChoiceDialogTakesModal();
  const TShipRow& row = FRows[static_cast<size_t>(FSelected)];
  // The payload is the id, the length of the listed name, that name, and then the new name, cut to
  // 16 bytes and without a length of its own. Id 7, "Star" and "Moon" make 10 bytes: 7, 4, Star,
  // Moon. The length fits one byte because ReadShipRow read it from one.
  SendShipyardRequest(kBuyListed, std::string(1, static_cast<char>(row.Id)) +
                                      std::string(1, static_cast<char>(row.Name.size())) + row.Name + CutGbk(name, 16));
  // The parts list is closed before the menu takes the focus and modal state back.
  if (wb_OzmForm) wb_OzmForm->CloseList();
  TakeModal();
}

void TOzm_MainSelForm::Close() {
  // Only the market needs the farewell; the other modes close without a request.
  if (FMode == 3) SendShipyardRequest(shipyard_menu::kLeaveMarket);
  Dismiss();
}

void TOzm_MainSelForm::Dismiss() {
  FEntries.clear();
  FRows.clear();
  DismissSessionWindow(this, &TShipsState::wb_MainSelForm);
}

void OpenShipyardMenu(uint8_t Mode, uint8_t Type) {
  // An open menu is kept and the call ignored, whereas OpenShipMarket replaces it.
  if (!wb_GameSession || SessionSlot(&TShipsState::wb_MainSelForm)) return;
  TOzm_MainSelForm& menu = wb_GameSession->Open(&TShipsState::wb_MainSelForm);
  menu.Setup(Mode, Type);
  menu.FillMenu({});
}

void OpenShipMarket(std::string_view Payload) {
  if (!wb_GameSession) return;
  // The server's market replaces whatever menu was open, without leaving a market.
  if (TOzm_MainSelForm* open = SessionSlot(&TShipsState::wb_MainSelForm)) open->Dismiss();
  TOzm_MainSelForm& menu = wb_GameSession->Open(&TShipsState::wb_MainSelForm);
  // Type 1 has an empty entry set; what the market shows comes from the payload.
  menu.Setup(3, 1);
  menu.FillMenu(Payload);
}
