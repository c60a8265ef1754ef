// The housing menu's lines and what each sends or opens.
#include <string>

#include "engine/util/GameNotice.h"
#include "engine/util/WireBytes.h"
#include "features/houses/HomePlots.h"
#include "features/houses/HousingRules.h"
#include "features/houses/HousingWindows.h"
#include "features/houses/StallWindows.h"
#include "features/houses/Wix_homeHandle.h"
#include "net/requests/HomeRequests.h"
#include "net/requests/ServiceRequests.h"
#include "text/ChineseType.h"
#include "ui/Button.h"
#include "ui/MenuHandler.h"
#include "ui/OKCancelForm.h"
#include "ui/WidgetPaint.h"
#include "world/PlotTable.h"
#include "world/Role.h"
#include "world/SceneState.h"
#include "world/session/SessionContext.h"
#include "features/houses/HousesState.h"

namespace {

// 16-bit colours in 5-6-5 layout: the low five bits are blue, the high five red.
constexpr uint16_t kHomeMenuBlue = 0x001F, kHomeMenuRed = 0xF800;
constexpr int32_t kHomeMenuTextX = 28, kHomeMenuTitleY = 16, kHomeMenuFirstLineY = 42;
// A line's band is 12 pixels a byte wide.
constexpr int32_t kHomeMenuByteWidth = 12;

Twix_homeHandle* MenuHome() { return wb_HomeHandle; }

}  // namespace

// The mode is read once, here, so the controller's FMenuMode must be set before the form is made.
// Without a controller the mode is 0.
Twix_PickUpForm::Twix_PickUpForm() {
  FMode = MenuHome() ? MenuHome()->FMenuMode : 0;
  SetBounds(300, 200, 254, 240);
  // Modes 2 and 3 use the other background, on which the close button sits lower.
  const bool tall = FMode == 2 || FMode == 3;
  IWidgetPaint& p = WidgetPaint();
  Picture = p.PictureNo(tall ? "add002" : "add003");
  auto* close = new Twb_Button(this);
  if (tall)
    close->SetBounds(90, 198, 48, 20);
  else
    close->SetBounds(80, 156, 48, 20);
  SetButtonPicture(*close, IsSimplifiedChinese(false) ? "flw003s" : "flw003");
  close->OnPress = [this](TShiftState, int) { Close(); };
  close->SetVisible(true);
}

void Twix_PickUpForm::Open() {
  // Without a menu handler the form is merely shown. With one it is added to the stack just when
  // it is not there yet, so a second Open does not stack it twice.
  if (!wb_MenuHandler) return SetVisible(true);
  if (!wb_MenuHandler->OnStack(this)) wb_MenuHandler->AddForm(this);
  wb_MenuHandler->CancelHide(this);
  wb_MenuHandler->SetFocus(this);
  wb_MenuHandler->SetModal(1, this);
}

void Twix_PickUpForm::Close() {
  // The flag lives in the controller and would outlast this window, so closing clears it.
  // PayHouseTax has to read it before it calls Close.
  if (Twix_homeHandle* home = MenuHome()) home->FTaxAsked = 0;
  ForgetSessionSlot(&THousesState::wb_PickUpForm, this);
  DismissForm(this);
}

std::vector<std::string> Twix_PickUpForm::Lines() const {
  // Mode 4 lists the player's houses; the other modes have fixed lines from the housing rules.
  if (FMode != 4) return housing_rules::HomeMenuOf(FMode).Lines;
  std::vector<std::string> lines;
  if (const Twix_homeHandle* home = MenuHome())
    for (const Twix_homeHandle::THouseEntry& e : home->FHouseList) {
      const TPlotRecord* plot = e.HouseKind != 0 ? plot_table::Find(e.Map, e.PlotNo) : nullptr;
      lines.push_back(plot ? plot->PlaceName : std::string());
    }
  return lines;
}

// Both the hover colour and the click use this test, so the red line is the one a click picks. A
// line of 10 bytes reacts over 120 pixels from its left edge; an empty line has width 0 and cannot
// be hit.
int32_t Twix_PickUpForm::LineAt(int X, int Y) const {
  const int32_t step = housing_rules::HomeMenuOf(FMode).LineStep;
  const std::vector<std::string> lines = Lines();
  for (size_t i = 0; i < lines.size(); ++i) {
    const int32_t top = Top + kHomeMenuFirstLineY + step * static_cast<int32_t>(i);
    const int32_t left = Left + kHomeMenuTextX;
    const int32_t width = kHomeMenuByteWidth * static_cast<int32_t>(lines[i].size());
    if (X >= left && X < left + width && Y >= top && Y < top + step) return static_cast<int32_t>(i);
  }
  return -1;
}

void Twix_PickUpForm::Draw(Twb_MenuHandler& Handler) {
  if (!Visible) return;
  // Paint takes no arguments, so the mouse position is kept here before the base class draws.
  FMouseX = Handler.MouseX;
  FMouseY = Handler.MouseY;
  Twb_Form::Draw(Handler);
}

void Twix_PickUpForm::Paint() {
  IWidgetPaint& p = WidgetPaint();
  p.DrawPicture(Picture, Left, Top, true);
  const housing_rules::THomeMenu menu = housing_rules::HomeMenuOf(FMode);
  p.DrawText(0, Left + kHomeMenuTextX, Top + kHomeMenuTitleY, 1, menu.Title, 18, 0, 0, kHomeMenuBlue, 0);
  // The result is -1 when the mouse is on no line, and then none is drawn red.
  const int32_t hover = LineAt(FMouseX, FMouseY);
  const std::vector<std::string> lines = Lines();
  for (size_t i = 0; i < lines.size(); ++i)
    p.DrawText(0, Left + kHomeMenuTextX, Top + kHomeMenuFirstLineY + menu.LineStep * static_cast<int32_t>(i), 1,
               lines[i], 18, 0, 0, static_cast<int32_t>(i) == hover ? kHomeMenuRed : kHomeMenuBlue, 0);
}

void Twix_PickUpForm::MouseDown(TShiftState, int X, int Y) {
  const int32_t line = LineAt(X, Y);
  if (line < 0) return PickNothing();
  PickLine(line);
}

// A click beside the lines closes menu 3, and in menu 2 goes on to the input window without
// changing FSignKind. The other menus stay open.
void Twix_PickUpForm::PickNothing() {
  if (FMode == 3) return Close();
  if (FMode != 2) return;
  Close();
  OpenHomeInput(4);
}

void Twix_PickUpForm::PickLine(int32_t Line) {
  Twix_homeHandle* home = MenuHome();
  Twb_MsgSender* s = GameContext().Requests();
  if (!home) return Close();
  const uint8_t slot = home->FFurnitureInUse;
  // The three helpers close the menu first and then open or send. When there is no message sender
  // the menu still closes.
  const auto input = [&](uint8_t Mode) {
    Close();
    OpenHomeInput(Mode);
  };
  const auto send = [&](void (*Request)(Twb_MsgSender&)) {
    Close();
    if (s) Request(*s);
  };
  const auto sendData = [&](void (*Request)(Twb_MsgSender&, const std::string&), const std::string& Data) {
    Close();
    if (s) Request(*s, Data);
  };
  switch (FMode) {
    case 0:
      if (Line == 0) {
        Close();
        // An even map number is a house's second floor: a map ending in 2 is refused here, one
        // ending in 1 goes on to the organisation check.
        if (CurrentMapNo() % 2 == 0) return AddNotice("2楼无法授权给组织");
        if (!GameContext().Role() || GameContext().Role()->GetOrgId() == 0) return AddNotice("你并无任何组织 无法使用此指令");
        if (s) SendFloorAuthorise1(*s);
      }
      if (Line == 1) input(2);
      if (Line == 2) send(&SendServiceCode07);
      return;
    case 1:
      if (Line == 0) send(&SendFloorAuthorise2);
      if (Line == 1) input(2);
      if (Line == 2) send(&SendServiceCode06);
      if (Line == 3) send(&SendServiceCode07);
      return;
    case 2:
      // The first six lines store their number as the sign kind, if the attributes window is open,
      // before the text is asked for. Later lines send a single zero byte.
      if (Line < 6) {
        if (SessionSlot(&THousesState::wb_HomeAttForm)) SessionSlot(&THousesState::wb_HomeAttForm)->FSignKind = static_cast<uint8_t>(Line);
        return input(4);
      }
      return sendData(&SendServiceCode09, std::string(1, '\0'));
    case 3:
      if (Line == 0 || Line == 1) {
        // Both lines lead to the same input mode, so the controller keeps which one was picked, as
        // 1 or 2.
        home->FFurnitureAuthMode = static_cast<uint8_t>(Line + 1);
        return input(2);
      }
      if (Line == 2) return sendData(&SendHouseData1, std::string{0x09, static_cast<char>(slot), 0x01});
      if (Line == 3) return sendData(&SendHouseData2, std::string{0x09, static_cast<char>(slot), 0x02});
      if (Line == 4) return sendData(&SendHouseData3, std::string{0x0D, static_cast<char>(slot)});
      return sendData(&SendHouseData4, std::string{0x0A, static_cast<char>(slot)});
    case 4:
      // A line without a house does nothing and leaves the menu open.
      if (static_cast<size_t>(Line) < home->FHouseList.size() && home->FHouseList[static_cast<size_t>(Line)].HouseKind)
        PayHouseTax(static_cast<size_t>(Line));
      return;
    case 5:
      if (Line == 0) {
        Close();
        // Copied into the answer's handler by value, so the sale names the plot that was asked
        // about even if another is clicked before the answer.
        const int16_t map = home->FClickMap, plot = home->FClickPlotNo;
        AskConfirm(0, "你确定要卖掉此空地吗?", [map, plot](bool Ok, int32_t) {
          if (Ok) GameContext().Send(SendServiceCode19, WordToBytes(static_cast<uint16_t>(map)) + static_cast<char>(plot));
        });
        return;
      }
      if (Line == 1) {
        Close();
        return HomeOpenHouseBuild();
      }
      if (Line == 2) {
        const TPlotRecord* plot = plot_table::PlotAt(home->FClickIndex);
        const uint32_t tax = plot ? plot->LandTax : 0;
        // Money equal to the tax is enough. A plot without a record counts as tax 0 and passes;
        // the money itself is not changed here.
        if (OwnMoney() >= tax) {
          sendData(&SendServiceCode1E, WordToBytes(static_cast<uint16_t>(home->FClickMap)) +
                                           static_cast<char>(home->FClickPlotNo));
        } else {
          AddNotice("你的金钱不足, 缴税失败");
          Close();
        }
        return;
      }
      return input(7);
    default: return Close();
  }
}

// House must be a valid index into FHouseList and the controller must exist; neither is tested
// here, PickLine has done both.
void Twix_PickUpForm::PayHouseTax(size_t House) {
  Twix_homeHandle& home = *MenuHome();
  const Twix_homeHandle::THouseEntry e = home.FHouseList[House];
  // Read before Close, which resets FTaxAsked to 0.
  const bool taxItem = home.FTaxAsked != 0;
  Close();
  const THomeStyle* style = plot_table::StyleOf(e.HouseKind);
  const uint32_t tax = style ? style->HouseTax : 0;
  // The deed of this house and the tax item, in bag section 3.
  bool deed = false;
  int32_t item = -1;
  if (const Twb_Role* r = GameContext().Role()) {
    const TRoleBagSection& bag = r->Bag(3);
    for (int32_t i = 0; i < UsedOf(bag); ++i) {
      const TRoleBagEntry& b = bag.Entries[static_cast<size_t>(i)];
      uint16_t map = 0;
      uint8_t no = 0;
      // The deed counts just when its Value decodes to this very map and plot, so a deed of
      // another house does not help.
      if (b.Item == housing_rules::kHouseDeed && housing_rules::DeedPlot(b.Value, map, no) && map == e.Map &&
          no == e.PlotNo)
        deed = true;
      // The first match is kept: with tax items at 3 and 8, the one at 3 is used.
      if (b.Item == housing_rules::kHouseTaxItem && item < 0) item = i;
    }
  }
  const std::string payload = WordToBytes(housing_rules::kHouseDeed) + WordToBytes(e.HouseMaps[0]) +
                              static_cast<char>(housing_rules::HouseTaxClass(e.HouseKind));
  // HouseTaxStep decides from the tax, the money, the flag and the two finds. The item route uses
  // up the bag item and then falls through, so both routes send the same payload.
  switch (housing_rules::HouseTaxStep(tax, OwnMoney(), taxItem, item >= 0, deed)) {
    case housing_rules::TTaxStep::UseItemAndSend:
      if (GameContext().Role()) GameContext().Role()->UseBagItem(3, item, 0);
      [[fallthrough]];
    case housing_rules::TTaxStep::Send:
      GameContext().Send(SendServiceCode0F, payload);
      return;
    case housing_rules::TTaxStep::NoMoney: return AddNotice("你的金钱不足, 缴税失败");
    case housing_rules::TTaxStep::NoDeed: return AddNotice("房贷尚未缴完前 不用缴税");
  }
}
