/*
 * Runs the window in which supplies are bought for the own ship or given to another one, with
 * FMode choosing the rules. OpenSeaSupply opens it, Create resets the rows for the mode, and Fill
 * then decodes the payload into FReceived, FFloor and FCap, so the two must run in that order.
 * Typed and added amounts go through ClampRow, which holds them to the purchase or the aid limits.
 * OnOK sends only what each row has gained. CloseAndSail ends the window and, in mode 1, goes on
 * to the crew invitation or the question of setting sail.
 */
#include "features/ships/Ozm_SeaSupply.h"

#include <algorithm>
#include <string>

#include "engine/util/FileLog.h"
#include "features/ships/Ozm_BoatManager.h"
#include "features/ships/Ozm_Editor.h"
#include "features/ships/Ozm_InvitManGetOnShip.h"
#include "hud/CommandForm.h"
#include "hud/NoteForm.h"
#include "hud/Ozm_CtrlBoat.h"
#include "net/requests/ShipsRequests.h"
#include "ui/Button.h"
#include "ui/CloseButton.h"
#include "ui/MenuHandler.h"
#include "ui/OKCancelForm.h"
#include "ui/WidgetPaint.h"
#include "world/Role.h"
#include "world/session/GameSession.h"
#include "world/session/SessionContext.h"
#include "features/ships/ShipsState.h"
#include "hud/HudState.h"

namespace sea_supply {

constexpr int32_t kSetSailTag = 927;
constexpr uint16_t kHeadColour = 2047, kNameColour = 0xFFFF, kRightColour = 0xF800, kEditColour = 0xFFE0;
// Name, editor and plus-button positions of rows 1 to 8 (the minus button 19 pixels
// right of the plus).
constexpr int32_t kNameY[9] = {0, 82, 117, 155, 190, 230, 265, 303, 337};
// Entry 0 of these tables is a filler, so the row number is the index.
constexpr int32_t kEditY[9] = {0, 81, 116, 154, 189, 230, 265, 303, 337};
constexpr int32_t kButtonY[9] = {0, 79, 116, 152, 190, 229, 265, 302, 338};

const std::string& RowName(int32_t Row) {
  // The strings are built once, on first use, so the returned reference stays valid for the rest
  // of the run. Rows count from 1 and the names from 0.
  static const std::array<std::string, 8> names = [] {
    std::array<std::string, 8> n;
    for (size_t i = 0; i < 8; ++i) n[i] = TOzm_CtrlBoat::kSupplyNames[i];
    return n;
  }();
  return names[static_cast<size_t>(Row - 1)];
}

void SupplyNotice(const std::string& Text) { note_form::Notice(Text, 0); }

void SendSailingRefused() {
  GameContext().Send(SendShipSetSail, false);
}

}  // namespace sea_supply


TOzm_SeaSupply::TOzm_SeaSupply() {
  IWidgetPaint& p = WidgetPaint();
  SetBounds(200, 25, 399, 507);
  Picture = p.PictureNo("seaf10");
  FOkButton = new Twb_Button(this);
  FOkButton->SetBounds(115, 387, 64, 28);
  SetButtonPicture(*FOkButton, "seaf11");
  FOkButton->OnPress = [this](TShiftState, int) { OnOK(); };
  FResetButton = new Twb_Button(this);
  FResetButton->SetBounds(225, 387, 64, 28);
  SetButtonPicture(*FResetButton, "seaf12");
  FResetButton->OnPress = [this](TShiftState, int) { OnReset(); };
  FCloseButton = new Twb_CloseButton(this);
  FCloseButton->SetBounds(317, 5, 23, 23);
  SetButtonPicture(*FCloseButton, "seaf20");
  FCloseButton->OnPress = [this](TShiftState, int) { CloseAndSail(); };
  for (int32_t row = 1; row <= kRows; ++row) {
    auto* e = new TOzm_Editor(this);
    e->SetBounds(170, sea_supply::kEditY[row], 64, 18);
    e->Tag = row;
    e->SetNumeric(1);
    e->SetMaxLength(7);
    e->SetFontColor(sea_supply::kEditColour);
    FEditors[static_cast<size_t>(row)] = e;
    auto* plus = new Twb_Button(this);
    plus->SetBounds(244, sea_supply::kButtonY[row], 15, 15);
    SetButtonPicture(*plus, "seaf13");
    // The row is captured by value because the loop variable is gone by the time the button is
    // pressed.
    plus->OnPress = [this, row](TShiftState, int) { OnPlus(row); };
    FPlus[static_cast<size_t>(row)] = plus;
    auto* minus = new Twb_Button(this);
    minus->SetBounds(263, sea_supply::kButtonY[row], 15, 15);
    SetButtonPicture(*minus, "seaf14");
    minus->OnPress = [this, row](TShiftState, int) { OnMinus(row); };
    FMinus[static_cast<size_t>(row)] = minus;
  }
  // This has to come last: Create writes "0" into each editor, so all of them must exist.
  Create(1);
}

TOzm_SeaSupply::~TOzm_SeaSupply() {
  ForgetSessionWindow(this, &TShipsState::wb_SeaSupply);
}

void TOzm_SeaSupply::Create(uint8_t Mode) {
  FMode = Mode;
  // Row 8 belongs to aid alone; the other modes work with rows 1 to 7.
  FRowCount = Mode == 3 ? 8 : 7;
  FReceived.fill(0);
  FFloor.fill(0);
  FCap.fill(0);
  FRemaining.fill(0);
  FAmmoTotal = 0;
  // No row has the focus yet. ClampRow ignores -1, so the first editor pressed corrects nothing.
  FFocusedRow = -1;
  FLastNoticeRow = 0;
  for (int32_t row = 1; row <= kRows; ++row) SetRowText(row, "0");
}

void TOzm_SeaSupply::Fill(std::string_view Payload) {
  const TOzm_CtrlBoat* ctrl = SessionSlot(&THudState::wb_CtrlBoat);
  // A record is the row byte and one quantity in mode 1; the other modes put a maximum before the
  // quantity.
  const size_t size = FMode == 1 ? 3 : 5;
  if (FMode >= 1 && FMode <= 3) {
    while (!Payload.empty()) {
      // Checked before anything is read, so a short record or a bad row ends the decoding. Records
      // already taken in stay in force.
      if (Payload.size() < size || static_cast<uint8_t>(Payload[0]) < 1 || static_cast<uint8_t>(Payload[0]) > 8) {
        WriteErrorLog("ships: a supply record of mode " + std::to_string(FMode) + " is cut short or names no row 1..8");
        break;
      }
      const int32_t row = static_cast<uint8_t>(Payload[0]);
      const auto u16 = [&](size_t At) {
        // Low byte first: the mode 1 record 02 2C 01 sets row 2 to 300.
        return static_cast<uint16_t>(static_cast<uint8_t>(Payload[At]) | static_cast<uint8_t>(Payload[At + 1]) << 8);
      };
      const auto r = static_cast<size_t>(row);
      if (FMode == 1 && row != 8) {
        // The received quantity is the base that changes are counted from and also the least value
        // the row can go back to.
        FFloor[r] = FReceived[r] = u16(1);
        SetRowValue(row, u16(1));
      } else if (FMode == 2 && row != 8) {
        FCap[r] = u16(1);
        FFloor[r] = FReceived[r] = u16(3);
        SetRowValue(row, u16(3));
      } else if (FMode == 3) {
        // In aid these two describe the other ship: what it can hold and what it has. FReceived
        // stays 0, so the entered amount itself counts as the change.
        FCap[r] = u16(1);
        FFloor[r] = u16(3);
      }
      Payload.remove_prefix(size);
    }
  }
  // The right-hand column starts with all that the own ship carries, since nothing has been given
  // away yet.
  if (FMode == 3)
    for (int32_t row = 1; row <= kRows; ++row) FRemaining[static_cast<size_t>(row)] = ShipQuantity(row);
  if (FMode == 2 || FMode == 3) {
    // The ammunition rows share one total, so the first maximum that is not 0 stands for all of
    // them. Maxima of 0, 0 and 300 give 300.
    for (int32_t row = 3; row <= 7 && FAmmoTotal == 0; ++row) FAmmoTotal = FCap[static_cast<size_t>(row)];
  }
  // Mode 4 takes no records; it starts from the quantities the ship's control panel already holds.
  if (FMode == 4 && ctrl) {
    for (int32_t row = 1; row <= 7; ++row) {
      const auto r = static_cast<size_t>(row);
      FFloor[r] = FReceived[r] = ctrl->FSupplies[r];
      SetRowValue(row, ctrl->FSupplies[r]);
    }
  }
  SetVisible(true);
  if (wb_MenuHandler) {
    wb_MenuHandler->ShowForm(this, true);
    wb_MenuHandler->SetFocus(this);
    wb_MenuHandler->SetModal(1, this);
  }
  // Shown with the window: what the mode has not goes again.
  for (int32_t row = FRowCount + 1; row <= kRows; ++row) {
    FEditors[static_cast<size_t>(row)]->SetVisible(false);
    FPlus[static_cast<size_t>(row)]->SetVisible(false);
    FMinus[static_cast<size_t>(row)]->SetVisible(false);
  }
  // Mode 1 has no close button, so the player leaves through OK, which answers the pending
  // departure either way.
  FCloseButton->SetVisible(FMode != 1);
}

bool TOzm_SeaSupply::IsDigits(std::string_view Text) {
  // An empty text and a signed number both fail, so callers treat them as 0.
  return !Text.empty() && std::all_of(Text.begin(), Text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

const std::string& TOzm_SeaSupply::RowText(int32_t Row) const { return FEditors[static_cast<size_t>(Row)]->Text; }

int32_t TOzm_SeaSupply::RowValue(int32_t Row) const { return FEditors[static_cast<size_t>(Row)]->Value; }

void TOzm_SeaSupply::SetRowText(int32_t Row, const std::string& Text) {
  TOzm_Editor* e = FEditors[static_cast<size_t>(Row)];
  e->SetText(Text);
  e->UpdateValue();
  // A text that is no number (typed past 32 bits) stands for nothing.
  if (!IsDigits(Text)) e->Value = 0;
}

void TOzm_SeaSupply::SetRowValue(int32_t Row, int32_t Value) { SetRowText(Row, std::to_string(Value)); }

int32_t TOzm_SeaSupply::ShipQuantity(int32_t Row) const {
  const TOzm_CtrlBoat* ctrl = SessionSlot(&THudState::wb_CtrlBoat);
  // Without a control panel the ship counts as carrying nothing.
  return ctrl && Row >= 1 && Row <= 8 ? ctrl->FSupplies[static_cast<size_t>(Row)] : 0;
}

// Only the notice is held back here; the caller has already corrected the row.
void TOzm_SeaSupply::Overloaded(int32_t Row, const std::string& Text) {
  // The same row overloading again says nothing until another row has spoken.
  if (Row == FLastNoticeRow) return;
  FLastNoticeRow = static_cast<uint8_t>(Row);
  sea_supply::SupplyNotice(Text);
}

void TOzm_SeaSupply::ClampRow(int32_t Row) {
  // This also takes in the -1 that EditorPressed passes while no row has the focus.
  if (Row < 1 || Row > FRowCount) return;
  TOzm_Editor* e = FEditors[static_cast<size_t>(Row)];
  if (e->Text.empty()) SetRowText(Row, "0");
  // A typed number past 32 bits keeps no value: it stands for nothing.
  if (!IsDigits(e->Text)) SetRowText(Row, "0");
  if (FMode == 3)
    ClampForAid(Row);
  else
    ClampForPurchase(Row);
}

void TOzm_SeaSupply::ClampForPurchase(int32_t Row) {
  const auto r = static_cast<size_t>(Row);
  const int32_t c = RowValue(Row);
  const int32_t floor = FFloor[r];
  // A purchase cannot take goods off the ship, so a smaller number goes back to the received
  // quantity.
  if (c < floor) {
    SetRowValue(Row, floor);
    return;
  }
  const TOzm_CtrlBoat* ctrl = SessionSlot(&THudState::wb_CtrlBoat);
  if (Row == 1 || Row == 2) {
    int32_t limit = FCap[r];
    // Modes 1 and 4 are bound by the own ship's capacities, mode 2 by the maxima that came with
    // the payload. With no control panel the limit is 0 and the row falls back to its floor.
    if (FMode != 2) limit = ctrl ? (Row == 1 ? ctrl->FFoodCapacity : ctrl->FSailorCapacity) : 0;
    if (c > limit) {
      SetRowValue(Row, std::max(floor, limit));
      Overloaded(Row, sea_supply::RowName(Row) + "已超载，上限是" + std::to_string(limit));
    }
    return;
  }
  const int32_t total = FMode == 2 ? FAmmoTotal : ctrl ? ctrl->FShellCapacity : 0;
  int32_t limit = total;
  // What the other ammunition rows hold is taken off the shared total. With a total of 200 and 150
  // in the other rows, an entry of 80 is cut to 50.
  for (int32_t other = 3; other <= 7; ++other)
    if (other != Row) limit -= RowValue(other);
  if (c > limit) {
    // The limit can be below the floor, or even negative when the other rows use up the total; the
    // floor wins then.
    SetRowValue(Row, std::max(floor, limit));
    Overloaded(Row, sea_supply::RowName(Row) + "已超载，弹药室总置入量是" + std::to_string(total));
  }
}

void TOzm_SeaSupply::ClampForAid(int32_t Row) {
  const auto r = static_cast<size_t>(Row);
  const int32_t c = RowValue(Row);
  const int32_t q = ShipQuantity(Row);
  if (Row == 1 || Row == 2) {
    // The room left on the other ship decides. If it can hold 500 and has 420, an entry of 100 is
    // past the 80 left and the row goes back to 0.
    if (c > FCap[r] - FFloor[r]) {
      SetRowText(Row, "0");
      FRemaining[r] = q;
      sea_supply::SupplyNotice("援助" + sea_supply::RowName(Row) + "，已超载对方能容纳的最大量");
      return;
    }
  } else {
    int32_t limit = FAmmoTotal;
    // Row 8 counts against the shared total here, unlike in a purchase, where it does not exist.
    for (int32_t other = 3; other <= 8; ++other)
      if (other != Row) limit -= RowValue(other);
    if (c > limit) {
      SetRowText(Row, "0");
      // Nothing is given from this row any more, so the own ship's full quantity is shown again.
      FRemaining[r] = q;
      sea_supply::SupplyNotice("援助" + sea_supply::RowName(Row) + "已超载，上限是" + std::to_string(limit));
      return;
    }
  }
  if (c > q) {
    SetRowValue(Row, FRemaining[r]);
    FRemaining[r] = 0;
    sea_supply::SupplyNotice("援助" + sea_supply::RowName(Row) + "，已超载我方的最大量");
  } else {
    // With 120 on board and 30 entered, the right-hand column shows 90.
    FRemaining[r] = q - c;
  }
}

void TOzm_SeaSupply::EditorPressed(int32_t Row) {
  // A row is corrected when the focus leaves it, so a number still being typed is not changed
  // under the player's hands.
  if (FFocusedRow != Row) ClampRow(FFocusedRow);
  FFocusedRow = Row;
}

void TOzm_SeaSupply::OnPlus(int32_t Row) {
  if (Row < 1 || Row > FRowCount) return;
  // Rows 3 to 7 are ammunition, which some ship kinds cannot take; the rows for food and sailors
  // skip this test.
  if (Row >= 3 && Row <= 7) {
    const TOzm_CtrlBoat* ctrl = SessionSlot(&THudState::wb_CtrlBoat);
    const uint8_t kind = ctrl ? ctrl->FShipKind : 0;
    const int32_t pending = wb_CommandForm ? wb_CommandForm->FPendingArg : 0;
    if (pending == 7 || kind == 7) return sea_supply::SupplyNotice("幽灵船不能补给弹药");
    if (kind == 8) return sea_supply::SupplyNotice("爆炸船不能补给弹药");
  }
  if (!IsDigits(RowText(Row))) return SetRowText(Row, "0");
  SetRowValue(Row, RowValue(Row) + (Row <= 2 ? 100 : 10));
  // The step may overshoot, and the clamp brings it back: with a food limit of 1000 in a purchase,
  // 950 goes to 1050 and ends at 1000.
  ClampRow(Row);
}

void TOzm_SeaSupply::OnMinus(int32_t Row) {
  if (Row < 1 || Row > FRowCount || RowText(Row) == "0") return;
  if (!IsDigits(RowText(Row))) return SetRowText(Row, "0");
  const int32_t n = RowValue(Row);
  // In aid FFloor holds the other ship's quantity, so it is no floor for the amount given; that
  // can go down to 0.
  const int32_t floor = FMode == 3 ? 0 : FFloor[static_cast<size_t>(Row)];
  int32_t value = n;
  // Steps of ten while they stay above the floor, then single ones. With a floor of 95, 112 goes
  // to 102, then 101, and so on down to 95.
  if (n - 10 >= floor)
    value = n - 10;
  else if (n - 1 >= floor)
    value = n - 1;
  SetRowValue(Row, value);
  // ClampRow is not called on this path, so the remaining quantity has to be kept in step here.
  if (FMode == 3) FRemaining[static_cast<size_t>(Row)] = ShipQuantity(Row) - value;
}

// True means too few sailors, and the notice has been shown by then. An unknown ship kind has no
// minimum and passes.
bool TOzm_SeaSupply::CheckSailors(int32_t Sailors) const {
  const TOzm_CtrlBoat* ctrl = SessionSlot(&THudState::wb_CtrlBoat);
  const uint8_t kind = ctrl ? ctrl->FShipKind : 0;
  if (kind < 1 || kind > 8) return false;
  const int32_t least = kMinSailors[kind - 1u];
  if (Sailors >= least) return false;
  sea_supply::SupplyNotice("水手数不足(或水手室不够)，最小需要" + std::to_string(least));
  return true;
}

void TOzm_SeaSupply::OnOK() {
  // Every row, not only the focused one: a row typed past its limit and left
  // unfocused would otherwise go out beyond what the ship takes (and past the u16 of
  // its request field).
  for (int32_t row = 1; row <= FRowCount; ++row) ClampRow(row);
  std::string data;
  // Summed in 64 bits so that large quantities times their prices cannot overflow before the
  // comparison with the money.
  int64_t price = 0;
  int32_t zeros = 0;
  for (int32_t row = 1; row <= FRowCount; ++row) {
    const auto r = static_cast<size_t>(row);
    if (RowText(row).empty()) SetRowText(row, "0");
    if (RowText(row) == "0") ++zeros;
    // Only the gain over the received quantity is charged and sent: a row that came with 100 and
    // now reads 150 counts as 50.
    const int32_t change = RowValue(row) - FReceived[r];
    if (FMode != 3 && row <= 7) price += static_cast<int64_t>(change) * kPrices[r];
    if (change <= 0) continue;
    if (change > 0xFFFF) {
      WriteErrorLog("ships: a supply row rose by " + std::to_string(change) + ", past its request field; left out");
      continue;
    }
    data += static_cast<char>(row);
    // The same layout as a mode 1 record, low byte first: a gain of 300 in row 1 is appended as 01
    // 2C 01.
    data += static_cast<char>(change & 0xFF);
    data += static_cast<char>(change >> 8);
  }
  if (FMode != 3 && price > static_cast<int64_t>(OwnMoney())) {
    sea_supply::SupplyNotice("钱不够");
    // Mode 1 comes before a departure, so giving up here must also refuse the sailing. Close is
    // used instead of CloseAndSail, which would go on to ask about it.
    if (FMode == 1) sea_supply::SendSailingRefused();
    return Close();
  }
  // The whole crew after the purchase is tested, not only the sailors being added.
  if ((FMode == 1 || FMode == 4) && CheckSailors(RowValue(2))) {
    if (FMode == 1) sea_supply::SendSailingRefused();
    return Close();
  }
  if (!data.empty()) {
    if (Twb_MsgSender* rq = GameContext().Requests()) {
      if (FMode == 3) {
        // Read before the window closes, because Close sets FPendingArg back to 0 and the target
        // ship would be lost.
        const int32_t ship = wb_CommandForm ? wb_CommandForm->FPendingArg : 0;
        SendShipAid(*rq, ship, data);
        if (wb_CommandForm) wb_CommandForm->FPendingArg = 0;
      } else {
        SendShipSupplies(*rq, FMode == 2, data);
      }
    }
    return CloseAndSail();
  }
  // Reached only when no row has risen. Seven zeros then mean that the ship would have no supplies
  // at all.
  if (FMode != 3 && zeros == 7) {
    AskConfirm(0, "倘若不补给任何物资，船身会动不了，确定不补给吗？", [this](bool Ok, int32_t) {
      // The answer arrives later. If this window is no longer the session's, the callback must
      // leave before it touches a member.
      if (SessionSlot(&TShipsState::wb_SeaSupply) != this) return;
      if (Ok) return CloseAndSail();
      // On a refusal the supply window becomes modal again so that the player can go on editing.
      if (wb_MenuHandler) wb_MenuHandler->SetModal(1, this);
    });
    return;
  }
  CloseAndSail();
}

void TOzm_SeaSupply::OnReset() {
  for (int32_t row = 1; row <= kRows; ++row) {
    const auto r = static_cast<size_t>(row);
    if (FMode == 3) {
      // Aid starts from nothing given, while the other modes go back to the quantities received.
      SetRowText(row, "0");
      FRemaining[r] = ShipQuantity(row);
    } else {
      SetRowValue(row, FFloor[r]);
    }
  }
}

void TOzm_SeaSupply::CloseAndSail() {
  // Mode and ship kind are copied before Close, so nothing after it depends on the window.
  const uint8_t mode = FMode;
  const TOzm_CtrlBoat* ctrl = SessionSlot(&THudState::wb_CtrlBoat);
  const uint8_t kind = ctrl ? ctrl->FShipKind : 0;
  Close();
  if (mode != 1) return;
  // Kinds 1 and 8 skip the invitation and are asked at once; the other kinds get the invitation
  // window, unless it is already open.
  if (kind != 1 && kind != 8) {
    if (!SessionSlot(&TShipsState::wb_InvitManGetOnShip)) OpenInvitManGetOnShip();
    return;
  }
  // The callback captures nothing and looks up the manager when the answer comes, so it does not
  // need the closed window.
  AskConfirm(sea_supply::kSetSailTag, "确定要出海吗？", [](bool Ok, int32_t) {
    if (TOzm_BoatManager* boats = wb_BoatManager) boats->OnSetSailAnswer(Ok);
  });
}

void TOzm_SeaSupply::Close() {
  // Each way of closing passes here, so a ship picked for one aid is not carried over to the next
  // command.
  if (wb_CommandForm) wb_CommandForm->FPendingArg = 0;
  DismissSessionWindow(this, &TShipsState::wb_SeaSupply);
}

void TOzm_SeaSupply::Paint() {
  IWidgetPaint& p = WidgetPaint();
  p.DrawPicture(Picture, Left, Top, true);
  p.DrawText(0, Left + 65, Top + 59, 1, "补给品", 18, 64, 0, sea_supply::kHeadColour, 0);
  if (FMode == 3) {
    p.DrawText(0, Left + 170, Top + 59, 1, "援助数量", 18, 64, 0, sea_supply::kHeadColour, 0);
    p.DrawText(0, Left + 290, Top + 59, 1, "我船数量", 18, 64, 0, sea_supply::kHeadColour, 0);
  } else {
    p.DrawText(0, Left + 180, Top + 59, 1, "数  量", 18, 64, 0, sea_supply::kHeadColour, 0);
    p.DrawText(0, Left + 300, Top + 59, 1, "价  格", 18, 48, 0, sea_supply::kHeadColour, 0);
  }
  for (int32_t row = 1; row <= FRowCount; ++row) {
    const auto r = static_cast<size_t>(row);
    p.DrawText(0, Left + 57, Top + sea_supply::kNameY[r], 1, sea_supply::RowName(row), 18, 64, 0, sea_supply::kNameColour, 0);
    // Aid shows what the own ship keeps, the other modes the price of the row's change since it
    // was filled.
    const int64_t right = FMode == 3 ? FRemaining[r]
                                     : static_cast<int64_t>(RowValue(row) - FReceived[r]) * kPrices[r];
    p.DrawText(0, Left + 295, Top + sea_supply::kNameY[r], 1, std::to_string(right), 18, 64, 0, sea_supply::kRightColour, 0);
  }
}

void OpenSeaSupply(uint8_t Mode, std::string_view Payload) {
  if (!wb_GameSession) return;
  // An open window is closed first, so the new one starts without its rows, its focus or the row
  // of its last notice.
  if (TOzm_SeaSupply* open = SessionSlot(&TShipsState::wb_SeaSupply)) open->Close();
  TOzm_SeaSupply& w = wb_GameSession->Open(&TShipsState::wb_SeaSupply);
  w.Create(Mode);
  w.Fill(Payload);
}
