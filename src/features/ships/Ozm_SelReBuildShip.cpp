/*
 * Shows the player's ships that the server lists for one action and turns a click on a ship into
 * the matching ship request. A 186 message reaches a handler, which opens the list in its session
 * slot; Fill parses the payload record by record and takes the focus and the modal state. A click
 * passes through MouseDown to RunRow, which sends the request at once or, for selling and
 * consigning, opens a dialog whose answer comes back through the slot. FMode decides the record
 * layout, the checks and the request, so it must be set before a record is read. FSelected carries
 * the choice across the dialog.
 */
#include "features/ships/Ozm_SelReBuildShip.h"

#include "engine/util/FileLog.h"
#include "features/ships/Ozm_BuildShip.h"
#include "features/ships/Ozm_MainSelForm.h"
#include "features/ships/SeaMaps.h"
#include "features/ships/ShipCommands.h"
#include "features/ships/ShipyardKit.h"
#include "items/ListPops.h"
#include "items/Ozm_Form.h"
#include "net/PayloadReader.h"
#include "ui/CloseButton.h"
#include "ui/Editor.h"
#include "ui/MenuHandler.h"
#include "ui/OKCancelForm.h"
#include "ui/TextInputForm.h"
#include "ui/WidgetPaint.h"
#include "world/Role.h"
#include "world/SceneState.h"
#include "world/session/GameSession.h"
#include "world/session/SessionContext.h"
#include "features/ships/ShipsState.h"
#include "world/session/StateHandlers.h"

namespace ship_pick {

constexpr uint16_t kTitleColour = 1344, kHeadColour = 21, kRowColour = 31, kLitColour = 2047, kLitCell = 31;
constexpr uint16_t kRed = 0xF800, kWhite = 0xFFFF;
constexpr int32_t kRowTop = 80, kRowPitch = 25, kRowLeft = 17, kRowRight = 264, kRowHeight = 16;
// Eight digits are just enough for the highest consignment price, 12000000; OnConsignPrice puts
// the longer limit back.
constexpr int32_t kConsignDigits = 8, kPromptLength = 16;
constexpr uint8_t kConsignMark = 156;

// Sub-codes of the outgoing requests, numbered apart from the lists that lead to them: the repair
// list arrives as 49, the repair itself goes out as 45.
enum : uint8_t {
  kRebuildRequest = 10,
  kSetSailRequest = 12,
  kSupplyRequest = 25,
  kSellRequest = 28,
  kRepairRequest = 45,
  kBombsRequest = 53,
  kConsignRequest = 65,
};

// Gives the modal state back to the list after a dialog is refused or a price rejected; does
// nothing if the list has gone meanwhile.
void ListTakesModal() {
  if (wb_MenuHandler && SessionSlot(&TShipsState::wb_SelReBuildShip)) wb_MenuHandler->SetModal(1, SessionSlot(&TShipsState::wb_SelReBuildShip));
}

int32_t OwnCharacterId() { return GameContext().Role() ? static_cast<int32_t>(GameContext().Role()->FId) : 0; }

// Built by count, so 0 still gives one byte; larger values keep their low eight bits.
std::string Byte(int32_t Value) { return std::string(1, static_cast<char>(Value & 0xFF)); }

}  // namespace ship_pick

TOzm_SelReBuildShip::TOzm_SelReBuildShip() {
  SetBounds(300, 144, 254, 240);
  SetBorderWidth(8);
  LoadFrame2();
  IWidgetPaint& p = WidgetPaint();
  Picture = p.PictureNo("ash002");
  FCloseButton = AddCloseButton(this, 219, 3);
  FCloseButton->OnPress = [this](TShiftState, int) { Close(); };
}

TOzm_SelReBuildShip::~TOzm_SelReBuildShip() {
  ForgetSessionWindow(this, &TShipsState::wb_SelReBuildShip);
}

const char* TOzm_SelReBuildShip::Verb(uint8_t Mode) {
  static constexpr const char* kVerbs[7] = {"改造", "启航", "补给", "变卖", "修理", "装霹雳弹", "变卖"};
  return Mode >= 1 && Mode <= 7 ? kVerbs[Mode - 1] : "";
}

// Takes one record off the front of Payload. The layout follows FMode: an id byte except when
// rebuilding or loading bombs, the class, the name length and the name, then four value bytes for
// selling, repairing and consigning, or one repair flag in the modes without an id. Payload moves
// on only after success; after a failure Row may be half filled and must not be used.
bool TOzm_SelReBuildShip::ReadRow(TRow& Row, std::string_view& Payload) const {
  if (Payload.empty()) return false;
  const bool withId = FMode != kRebuild && FMode != kLoadBombs;
  const bool withValue = FMode == kSell || FMode == kRepair || FMode == kConsign;
  const auto refuse = [](const char* Why) {
    WriteErrorLog(std::string("ships: a pick-list ship record ") + Why + "; the rest of the message is dropped");
    return false;
  };
  size_t at = 0;
  const auto byte = [&] { return static_cast<uint8_t>(Payload[at++]); };
  if (Payload.size() < (withId ? 3u : 2u)) return refuse("is cut short");
  Row = TRow{};
  if (withId) Row.Id = byte();
  Row.Class = byte();
  if (Row.Class < 1 || Row.Class > 8) return refuse("names a class outside 1..8");
  const size_t length = byte();
  // The whole record is measured before the name is copied. A sell record with a 3 byte name has
  // at = 3 here, so it needs 3 + 3 + 4 = 10 bytes.
  const size_t after = at + length + (withValue ? 4 : 0) + (withId ? 0 : 1);
  if (Payload.size() < after) return refuse("is shorter than it announces");
  Row.Name.assign(Payload.substr(at, length));
  at += length;
  if (withValue) {
    uint32_t v = 0;
    // The lowest byte comes first: E8 03 00 00 gives 1000. A set top bit turns into a negative
    // value below and is refused.
    for (int i = 0; i < 4; ++i) v |= static_cast<uint32_t>(byte()) << (8 * i);
    Row.Value = static_cast<int32_t>(v);
    if (Row.Value < 0) return refuse("carries a negative value");
    if (FMode != kRepair) Row.ValueText = "价值:" + std::to_string(Row.Value) + " 两";
  } else if (!withId) {
    Row.AwaitsRepair = byte();
  }
  Payload.remove_prefix(at);
  return true;
}

void TOzm_SelReBuildShip::Fill(uint8_t Mode, std::string_view Payload) {
  FMode = Mode;
  FRows.clear();
  FSelected = -1;
  TRow row;
  while (ReadRow(row, Payload)) FRows.push_back(row);
  FTitle = std::string("请选择要") + Verb(Mode) + "的船只";
  SetVisible(true);
  TakeModal();
  // SellMode has already read the mark; left in place, it would make the next 186/47 list a
  // consignment too.
  if (Mode == kConsign && wb_OzmForm) wb_OzmForm->FRowValues.clear();
}

void TOzm_SelReBuildShip::TakeModal() {
  if (!wb_MenuHandler) return;
  wb_MenuHandler->SetFocus(this);
  wb_MenuHandler->SetModal(1, this);
}

// Both edges count: inside the window row 0 takes y 80 to 96 and row 1 takes 105 to 121, so y 100
// lies between them and gives -1. Draw places the rows by the same constants, which keeps the lit
// row and the clicked row the same.
int32_t TOzm_SelReBuildShip::RowAt(int32_t X, int32_t Y) const {
  using namespace ship_pick;
  const int32_t x = X - Left, y = Y - Top;
  if (x < kRowLeft || x > kRowRight) return -1;
  for (size_t i = 0; i < FRows.size(); ++i) {
    const int32_t top = kRowTop + kRowPitch * static_cast<int32_t>(i);
    if (y >= top && y <= top + kRowHeight) return static_cast<int32_t>(i);
  }
  return -1;
}

// A press beside the rows also drops the earlier choice. FSelected counts from 1 because the
// rebuild, bomb and consign requests send it as the ship's number.
void TOzm_SelReBuildShip::MouseDown(TShiftState, int X, int Y) {
  FSelected = -1;
  const int32_t row = RowAt(X, Y);
  if (row < 0) return;
  FSelected = row + 1;
  RunRow(FRows[static_cast<size_t>(row)]);
}

// Row refers into FRows, which Close empties, so a case must finish with Row before it closes. A
// ship refused for rebuilding or consigning leaves the list open for another pick; one refused for
// repair or bombs closes it.
void TOzm_SelReBuildShip::RunRow(const TRow& Row) {
  using namespace ship_pick;
  const std::string number = Byte(FSelected);
  switch (FMode) {
    case kRebuild:
      if (Row.Class == 7) return ShipyardNotice("幽灵船不能改造");
      if (Row.AwaitsRepair == 1) return ShipyardNotice("待修复，修理好才能改造");
      if (ShipyardMoney() >= static_cast<uint32_t>(kRebuildMoney)) {
        SendShipyardRequest(kRebuildRequest, number);
        SetShipyardArg(OwnCharacterId());
        EnsureBuildShip();
      } else {
        ShipyardNotice("改造费要一万元，身上钱不够");
      }
      return Close();
    case kSetSail:
    case kSupply: {
      const bool sail = FMode == kSetSail;
      SendShipyardRequest(sail ? kSetSailRequest : kSupplyRequest, Byte(Row.Id));
      SetShipyardArg(Row.Class);
      Close();
      // Ashore on a tile map the captain then points at the water his ship puts out
      // on; the harbours have their own point.
      const TSceneState* scene = wb_SceneState;
      if (sail && scene && scene->FSceneKind == 0 && !IsHarbourWater(scene->FMapNo)) TShipCommands::ArmSetSail();
      return;
    }
    case kSell:
      return AskConfirm(0, "你的船" + Row.ValueText + "，确定要卖吗？", [](bool Ok, int32_t) {
        // The window is looked up when the answer comes instead of being captured, so an answer
        // after the list has closed does nothing.
        if (SessionSlot(&TShipsState::wb_SelReBuildShip)) SessionSlot(&TShipsState::wb_SelReBuildShip)->OnSellConfirm(Ok);
      });
    case kRepair:
      // Value is the repair cost here; ReadRow has refused negative ones, so the unsigned
      // comparison below holds.
      if (Row.Class == 7) ShipyardNotice("幽灵船不能修复");
      else if (ShipyardMoney() < static_cast<uint32_t>(Row.Value)) ShipyardNotice("修理费要" + std::to_string(Row.Value));
      else SendShipyardRequest(kRepairRequest, Byte(Row.Id));
      return Close();
    case kLoadBombs:
      if (Row.Class == 7) ShipyardNotice("幽灵船不能补给弹药");
      else if (Row.Class == 8) ShipyardNotice("爆炸船不能补给弹药");
      else SendShipyardRequest(kBombsRequest, number);
      return Close();
    case kConsign: {
      if (Row.Class > kHighestConsignClass) return ShipyardNotice("此等级的船不能寄卖");
      Twb_TextInputForm* prompt = wb_TextInputForm;
      if (!prompt) return;
      prompt->AskNumber("请输入要卖" + ShipClassName(Row.Class) + "「" + Row.Name + "」号的价钱", 0,
                        [](bool Ok, int32_t Price) {
                          if (SessionSlot(&TShipsState::wb_SelReBuildShip)) SessionSlot(&TShipsState::wb_SelReBuildShip)->OnConsignPrice(Ok, Price);
                        });
      if (prompt->Editor) prompt->Editor->SetMaxLength(kConsignDigits);
      return;
    }
    default: return;
  }
}

void TOzm_SelReBuildShip::OnSellConfirm(bool Ok) {
  if (!Ok) return ship_pick::ListTakesModal();
  // A list filled since the question was asked has FSelected at -1 and sends nothing. Selling
  // names the ship by its id, not by its place in the list.
  if (FSelected >= 1 && FSelected <= static_cast<int32_t>(FRows.size()))
    SendShipyardRequest(ship_pick::kSellRequest, ship_pick::Byte(FRows[static_cast<size_t>(FSelected - 1)].Id));
  Close();
}

void TOzm_SelReBuildShip::OnConsignPrice(bool Ok, int32_t Price) {
  using namespace ship_pick;
  // Done before the answer is looked at, so a cancelled prompt does not stay cut to eight digits.
  if (wb_TextInputForm && wb_TextInputForm->Editor) wb_TextInputForm->Editor->SetMaxLength(kPromptLength);
  if (!Ok) return ListTakesModal();
  // Both 0 and 12000000 are accepted.
  if (Price < 0 || Price > kHighestConsignPrice) {
    ShipyardNotice("金额不正确");
    return ListTakesModal();
  }
  SendShipyardRequest(kConsignRequest, Byte(FSelected) + ShipyardLe32(Price));
  Close();
}

void TOzm_SelReBuildShip::Close() {
  FRows.clear();
  DismissSessionWindow(this, &TShipsState::wb_SelReBuildShip);
}

void TOzm_SelReBuildShip::Paint() {
  using namespace ship_pick;
  IWidgetPaint& p = WidgetPaint();
  p.DrawPicture(Picture, Left, Top, true);
  p.DrawText(0, Left + 50, Top + 25, 1, FTitle, 20, 300, 0, kTitleColour, 0);
  p.DrawText(0, Left + 50, Top + 50, 1, "船类", 20, 100, 0, kHeadColour, 0);
  p.DrawText(0, Left + 162, Top + 50, 1, "船号", 20, 100, 0, kHeadColour, 0);
}

void TOzm_SelReBuildShip::Draw(Twb_MenuHandler& Handler) {
  using namespace ship_pick;
  if (!Visible) return;
  Paint();
  IWidgetPaint& p = WidgetPaint();
  const int32_t hovered = RowAt(Handler.MouseX, Handler.MouseY);
  for (size_t i = 0; i < FRows.size(); ++i) {
    const TRow& row = FRows[i];
    const int32_t y = Top + kRowTop + kRowPitch * static_cast<int32_t>(i);
    const bool lit = static_cast<int32_t>(i) == hovered;
    const uint16_t cell = lit ? kLitCell : 0;
    const uint16_t colour = lit ? kLitColour : kRowColour;
    // Red marks a ship that RunRow would refuse to rebuild; under the mouse the lit colour wins.
    const uint16_t nameColour = !lit && FMode == kRebuild && row.AwaitsRepair == 1 ? kRed : colour;
    p.DrawText(0, Left + kRowLeft, y, 1, ShipClassName(row.Class), 20, 128, cell, colour, 0);
    p.DrawText(0, Left + 112, y, 1, row.Name, 20, 128, cell, nameColour, 0);
    if (lit && FMode == kSell)
      p.DrawText(0, Handler.MouseX + 20, Handler.MouseY, 1, row.ValueText, 20, 300, kRed, kWhite, 0);
  }
  HoverIfInside(Handler);
  DrawChildren(Handler);
}

void OpenShipPickList(uint8_t Mode, std::string_view Payload) {
  if (!wb_GameSession) return;
  // The open list closes before the new one is made, since both use the same slot.
  if (TOzm_SelReBuildShip* open = SessionSlot(&TShipsState::wb_SelReBuildShip)) open->Close();
  wb_GameSession->Open(&TShipsState::wb_SelReBuildShip).Fill(Mode, Payload);
}

namespace ship_pick {

constexpr uint8_t kShipsMessage = 186;

// A list of ships to sell is a consignment when the consignment choice left its mark.
uint8_t SellMode() {
  // Only the first value counts; without the dialog, or with no values in it, the list is for
  // selling.
  const TOzm_Form* choice = wb_OzmForm;
  const bool consigning = choice && !choice->FRowValues.empty() && choice->FRowValues.front() == kConsignMark;
  return consigning ? TOzm_SelReBuildShip::kConsign : TOzm_SelReBuildShip::kSell;
}

}  // namespace ship_pick

// 186/14: the ships to rebuild.
void TShipsState::OnRebuildList(TSessionContext&, TPayloadReader& r) {
  // A rebuild list that arrives while a pick list is open is dropped, whereas OnShipList replaces
  // the open one.
  if (SessionSlot(&TShipsState::wb_SelReBuildShip)) return;
  if (r.AtEnd()) return ShipyardNotice("你没有任何船只");
  OpenShipPickList(TOzm_SelReBuildShip::kRebuild, r.Rest());
}

// 186/15, 44, 47, 49, 83: a list of the mode (0: selling or consigning).
template <uint8_t Mode>
void TShipsState::OnShipList(TSessionContext&, TPayloadReader& r) {
  // 186/47 is registered with 0, so selling or consigning is decided when the message arrives.
  OpenShipPickList(Mode != 0 ? Mode : ship_pick::SellMode(), r.Rest());
}

// 186/104-106: the ship market's menu and its rows.
void TShipsState::OnShipMarket(TSessionContext&, TPayloadReader& r) { OpenShipMarket(r.Rest()); }
void TShipsState::OnShipMarketRowAdded(TSessionContext&, TPayloadReader& r) {
  if (TOzm_MainSelForm* menu = SessionSlot(&TShipsState::wb_MainSelForm)) menu->AddShipRow(r.Rest());
}
void TShipsState::OnShipMarketRowRemoved(TSessionContext&, TPayloadReader& r) {
  if (TOzm_MainSelForm* menu = SessionSlot(&TShipsState::wb_MainSelForm)) menu->RemoveShipRow(r.Rest());
}
// 186/107: the shipyard's list pop-up.
void TShipsState::OnShipyardListPop(TSessionContext&, TPayloadReader& r) { BuildOzmListPop(181, 107, r.Rest()); }

// OnShipList is a template with its body above, so its instantiations for the modes can be made
// here.
void RegisterShipyardHandlers(TStateHandlers<TShipsState>& h) {
  using ship_pick::kShipsMessage;
  h.Sub<&TShipsState::OnRebuildList>(kShipsMessage, 14);
  h.Sub<&TShipsState::OnShipList<TOzm_SelReBuildShip::kSetSail>>(kShipsMessage, 15);
  h.Sub<&TShipsState::OnShipList<TOzm_SelReBuildShip::kSupply>>(kShipsMessage, 44);
  h.Sub<&TShipsState::OnShipList<0>>(kShipsMessage, 47);
  h.Sub<&TShipsState::OnShipList<TOzm_SelReBuildShip::kRepair>>(kShipsMessage, 49);
  h.Sub<&TShipsState::OnShipList<TOzm_SelReBuildShip::kLoadBombs>>(kShipsMessage, 83);
  h.Sub<&TShipsState::OnShipMarket>(kShipsMessage, 104);
  h.Sub<&TShipsState::OnShipMarketRowAdded>(kShipsMessage, 105);
  h.Sub<&TShipsState::OnShipMarketRowRemoved>(kShipsMessage, 106);
  h.Sub<&TShipsState::OnShipyardListPop>(kShipsMessage, 107);
}
