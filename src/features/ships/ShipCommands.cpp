// The ship commands and keys: who may give them, what refuses them and what each
// sends. The captain is the player whose character id is the own ship's id.
#include "features/ships/ShipCommands.h"

#include "features/ships/Ozm_AllotWork.h"
#include "features/ships/Ozm_InvitManGetOnShip.h"

#include <cmath>
#include <cstdlib>
#include <functional>
#include <string>

#include "engine/util/FrameClock.h"
#include "engine/util/NotBuilt.h"
#include "features/ships/Ozm_Boat.h"
#include "features/ships/Ozm_BoatManager.h"
#include "features/ships/Ozm_WorkerPop.h"
#include "features/ships/SeaMaps.h"
#include "hud/CommandForm.h"
#include "hud/NoteForm.h"
#include "net/requests/SeaRequests.h"
#include "net/requests/ShipsRequests.h"
#include "scene/MapCtrl.h"
#include "ui/Button.h"
#include "ui/Cursor.h"
#include "ui/MenuHandler.h"
#include "ui/OKCancelForm.h"
#include "ui/WidgetPaint.h"
#include "world/SceneState.h"
#include "world/Man.h"
#include "world/ManManager.h"
#include "world/WalkGrounds.h"
#include "world/session/GameSession.h"
#include "world/session/SessionContext.h"
#include "features/ships/ShipsState.h"
#include "hud/HudState.h"

namespace ship_commands {

// The sea headquarters' map, where no landing is allowed and no boarding fight while
// it is at war.
constexpr uint16_t kSeaHeadquartersMap = 9857;
// Distances in map pixels. Melee and landing compare them on each axis separately, launching along
// the straight line.
constexpr int32_t kMeleeReach = 100, kLandingReach = 200, kLaunchReach = 300;
constexpr int32_t kAimCursor = 46, kLandCursor = 49;
constexpr const char* kShipCursorFile = "cursor\\cur54_02.ani";

void CmdShipNote(const std::string& Text) { note_form::Notice(Text); }

uint16_t CmdCurrentMap() { return wb_SceneState ? wb_SceneState->FMapNo : 0; }

TOzm_Boat* CmdOwnShip() { return wb_BoatManager ? wb_BoatManager->FOwnShip : nullptr; }

// The boat manager's id comes first; the control's own FShipId serves when there is no manager or
// its id is still 0.
int32_t CmdOwnShipId(const TOzm_CtrlBoat& Ctrl) {
  return wb_BoatManager && wb_BoatManager->FOwnShipId != 0 ? wb_BoatManager->FOwnShipId : Ctrl.FShipId;
}

bool CmdIsCaptain(const TOzm_CtrlBoat& Ctrl) {
  const int32_t ship = CmdOwnShipId(Ctrl);
  // The test against 0 keeps a player without a ship from counting as captain should both ids be
  // 0.
  return ship != 0 && Ctrl.OwnId() == ship;
}

bool CmdAtSea() { return wb_BoatManager && wb_BoatManager->FPutToSea; }

bool CmdMoving(const TOzm_Boat& B) { return B.FVelocityX != 0 || B.FVelocityY != 0; }

// The post of the own crew slot, 0 when the player holds none.
uint8_t CmdOwnPost(const TOzm_CtrlBoat& Ctrl) {
  const int32_t slot = Ctrl.FindCrewSlot(Ctrl.OwnId());
  // Crew slots count from 1, so a result of 0 or less means the player is not in the crew.
  return slot > 0 ? Ctrl.Crew(slot).Post : 0;
}

void CmdSend(const std::function<void(Twb_MsgSender&)>& Request) {
  // Without a sender the request is dropped silently. Callers that changed a flag beforehand, such
  // as CmdSails, keep the change.
  if (Twb_MsgSender* rq = GameContext().Requests()) Request(*rq);
}

void CmdSetHint(TOzm_CtrlBoat& Ctrl, int32_t Button, const char* Hint) {
  // Button counts from 1 and the array from 0. The number is not range-checked here, so callers
  // must pass a real command button.
  if (Twb_Button* b = Ctrl.FCmdButtons[static_cast<size_t>(Button - 1)]) b->Hint = Hint;
}

// A null File skips the loading and arms the kind alone. Action runs at a later click, so it
// should look up what it needs then and not hold pointers from now.
void CmdArmCursor(int32_t Kind, const char* File, Twb_Cursor::TClickAction Action) {
  if (File) Twb_Cursor::LoadCursorFile(Kind, File);
  if (!wb_Cursor) return;
  wb_Cursor->SetKind(Kind);
  wb_Cursor->SetClickAction(std::move(Action));
}

const TObject* CmdClickedObject() { return wb_MenuHandler ? wb_MenuHandler->Hover : nullptr; }

// The map point under the mouse: its screen point plus the view's origin.
TPoint CmdMapPointUnderMouse() {
  TPoint origin{};
  if (wb_MapCtrl) origin = TPoint{wb_MapCtrl->FViewX, wb_MapCtrl->FViewY};
  const int32_t mx = wb_MenuHandler ? wb_MenuHandler->MouseX : 0, my = wb_MenuHandler ? wb_MenuHandler->MouseY : 0;
  // With the view at 5000, 4000 and the mouse at 300, 200 the result is 5300, 4200. A missing map
  // or menu handler counts as 0, 0.
  return {mx + origin.X, my + origin.Y};
}

void CmdAnchor(TOzm_CtrlBoat& Ctrl) {
  const TOzm_Boat* own = CmdOwnShip();
  // A target of 0, 0 stands for no course set yet, and without a course the anchor command is
  // refused.
  if (!own || (own->FTargetX == 0 && own->FTargetY == 0)) return CmdShipNote("请先点画面，启动行驶方向");
  Ctrl.FAnchorFlag = Ctrl.FAnchorFlag == 1 ? 0 : 1;
  // The hint follows the server's answer.
  const int value = Ctrl.FAnchorFlag == 1 ? 1 : 2;
  CmdSend([value](Twb_MsgSender& s) { SendShipAnchor(s, value); });
}

void CmdSails(TOzm_CtrlBoat& Ctrl) {
  Ctrl.FSailsFurled = Ctrl.FSailsFurled == 1 ? 0 : 1;
  const bool furled = Ctrl.FSailsFurled == 1;
  // The hint names what the next press will do, so it is the opposite of the state just set.
  CmdSetHint(Ctrl, 3, furled ? "扬帆" : TOzm_CtrlBoat::kCommandHints[2]);
  // Furled sails go out as 2 and set sails as 1, the reverse of rowing, where 1 means on and 2
  // off.
  CmdSend([furled](Twb_MsgSender& s) { SendShipSails(s, furled ? 2 : 1); });
}

void CmdRowing(TOzm_CtrlBoat& Ctrl) {
  Ctrl.FRowing = Ctrl.FRowing == 1 ? 0 : 1;
  const bool rowing = Ctrl.FRowing == 1;
  CmdSetHint(Ctrl, 6, rowing ? "无水手划" : TOzm_CtrlBoat::kCommandHints[5]);
  CmdSend([rowing](Twb_MsgSender& s) { SendShipRowing(s, rowing ? 1 : 2); });
}

void CmdRepair(TOzm_CtrlBoat& Ctrl) {
  if (Ctrl.FOnRepair) {
    // Repair posts start at 20 and become room numbers from 1: post 22 asks about room 3. A lower
    // post ends the command without a note.
    if (Ctrl.FRepairPost < 20) return;
    return AskConfirm(Ctrl.FRepairPost - 19, "你现在要修复船只吗？", TShipCommands::RepairConfirmed);
  }
  CmdShipNote(CmdIsCaptain(Ctrl) ? "船内没有修复室或修复室已满" : "你担任的工作不是修复师");
}

bool CmdHasCrew(const TOzm_CtrlBoat& Ctrl) {
  // Slot 1 is left out, so a ship on which only that slot is filled has nobody to assign.
  for (int32_t slot = 2; slot <= static_cast<int32_t>(TOzm_CtrlBoat::kCrewSlots); ++slot)
    if (Ctrl.Crew(slot).Id != 0) return true;
  return false;
}

// The sail rules' shared entry: the mast crew at sea with sails set.
bool CmdSailsAnswer(const TOzm_CtrlBoat& Ctrl) {
  // Being off the mast or not at sea refuses silently; only furled sails are explained to the
  // player.
  if (!Ctrl.FOnMast || !CmdAtSea()) return false;
  if (Ctrl.FSailsFurled == 1) {
    CmdShipNote("现在是收帆状态");
    return false;
  }
  return true;
}

void CmdShowConfirmPicture(TOzm_CtrlBoat& Ctrl) {
  if (Twb_Button* b = Ctrl.FSailButtons[0]) b->Picture = WidgetPaint().PictureNo("seaf52");
}

void CmdTakeFocus(TOzm_CtrlBoat& Ctrl) {
  if (wb_MenuHandler) wb_MenuHandler->SetFocus(&Ctrl);
}

}  // namespace ship_commands

using namespace ship_commands;

TShipCommands& ShipCommandRules() {
  static TShipCommands rules;
  return rules;
}

// Checks the captain first, then acts at once or arms the cursor. For melee, aid and landing the
// press sends nothing itself: the click handler picks up the ship or map point under the mouse
// when the player clicks.
void TShipCommands::Command(TOzm_CtrlBoat& Ctrl, int32_t Button) {
  // Repair is anyone's; the rest the captain's.
  if (Button != 7 && !CmdIsCaptain(Ctrl)) return CmdShipNote("你不是船长，无法使用");
  switch (Button) {
    case 1:
      // The headquarters map forbids melee only while the battle flag is set, whereas landing in
      // case 8 is refused there at all times.
      if (CmdCurrentMap() == kSeaHeadquartersMap && wb_CommandForm && wb_CommandForm->FSeaBattleFlag)
        return CmdShipNote("海上总坛无法战斗");
      if (Ctrl.FShipKind == 7) return CmdShipNote("幽灵船不能肉搏");
      return CmdArmCursor(1, nullptr, [](TMouseButton, TShiftState) { MeleeClick(CmdClickedObject()); });
    case 2: return CmdAnchor(Ctrl);
    case 3: return CmdSails(Ctrl);
    case 4:
      if (const TOzm_Boat* own = CmdOwnShip(); own && CmdMoving(*own)) return CmdShipNote("请先把船停泊");
      return CmdArmCursor(6, nullptr, [](TMouseButton, TShiftState) { AidClick(CmdClickedObject()); });
    case 5:
      if (!CmdHasCrew(Ctrl)) return CmdShipNote("没有船员可以分配工作");
      return OpenCrewPostsAtSea();
    case 6: return CmdRowing(Ctrl);
    case 7: return CmdRepair(Ctrl);
    case 8:
      if (CmdCurrentMap() == kSeaHeadquartersMap) return CmdShipNote("特殊场景不能使用此指令");
      return CmdArmCursor(kLandCursor, kShipCursorFile, [](TMouseButton, TShiftState) {
        const TPoint at = CmdMapPointUnderMouse();
        LandClick(at.X, at.Y);
      });
    default: return;
  }
}

void TShipCommands::MeleeClick(const TObject* Clicked) {
  // The cast gives null both for no object and for something that is not a ship, so the one test
  // below covers both.
  const auto* target = dynamic_cast<const TOzm_Boat*>(Clicked);
  const TOzm_Boat* own = CmdOwnShip();
  if (!target || !own) return;
  // Exactly 100 on an axis still passes, and the axes are separate: a ship 100 away on both is
  // accepted though it is about 141 off in a straight line.
  if (std::abs(target->FX - own->FX) > kMeleeReach || std::abs(target->FY - own->FY) > kMeleeReach)
    return CmdShipNote("船只太远，无法肉搏");
  if (target->FType < 1 || target->FType > 6 || target == own) return;
  const auto id = static_cast<int32_t>(target->FId);
  CmdSend([id](Twb_MsgSender& s) { SendShipMelee(s, id); });
}

void TShipCommands::AidClick(const TObject* Clicked) {
  const auto* target = dynamic_cast<const TOzm_Boat*>(Clicked);
  if (!target || target == CmdOwnShip()) return;
  const TOzm_BoatManager* boats = wb_BoatManager;
  // The clicked object must be the very one the manager holds under that id. The check on movement
  // and the request apply only then, but the id is put in FPendingArg either way.
  const bool listed = boats && boats->GetBoat(boats->FindBoatIndex(target->FId)) == target;
  if (listed && CmdMoving(*target)) return CmdShipNote("对方船要在停泊状态");
  const auto id = static_cast<int32_t>(target->FId);
  if (listed) CmdSend([id](Twb_MsgSender& s) { SendShipAid(s, id); });
  // The supplies window hands the stores to this ship.
  if (wb_CommandForm) wb_CommandForm->FPendingArg = id;
}

void TShipCommands::LandClick(int32_t MapX, int32_t MapY) {
  // The cursor is given up before the checks, so a refused landing has to be started again from
  // the command, unlike SetSailClick, which arms itself anew.
  if (wb_Cursor) wb_Cursor->Reset();
  const TOzm_Boat* own = CmdOwnShip();
  if (!own) return;
  if (std::abs(MapX - own->FX) > kLandingReach || std::abs(MapY - own->FY) > kLandingReach)
    return CmdShipNote("距离太远，无法登陆");
  // Only walkable land: where ships run aground and figures may stand.
  if (!wb_TileGround || !IsShipBlocked(MapX, MapY) || wb_TileGround->IsBlocked(MapX / 16, MapY / 16)) return;
  // The request carries map pixels. Only the ground test above works in tiles of 16 pixels, where
  // x 5300 is column 331.
  CmdSend([MapX, MapY](Twb_MsgSender& s) { SendShipLanding(s, MapX, MapY); });
  CmdShipNote("登岸后，可利用〔指令〕->〔行动〕->〔出海〕按钮出海");
}

void TShipCommands::ArmSetSail() {
  CmdArmCursor(kLandCursor, kShipCursorFile, [](TMouseButton, TShiftState) {
    const TPoint at = CmdMapPointUnderMouse();
    SetSailClick(at.X, at.Y);
  });
}

void TShipCommands::SetSailClick(int32_t MapX, int32_t MapY) {
  const Twb_Man* own = wb_ManManager ? wb_ManManager->FOwnMan : nullptr;
  if (!own || !wb_Cursor) return;
  // The distance is cut to a whole number before the comparison, so 300.9 still counts as 300 and
  // passes.
  const double dx = MapX - own->GetX(), dy = MapY - own->GetY();
  // The ship waits for its point: a point too far or not on open water leaves the
  // cursor waiting (a right press gives it up).
  if (static_cast<int64_t>(std::sqrt(dx * dx + dy * dy)) > kLaunchReach) {
    CmdShipNote("距离太远，无法出海");
    return ArmSetSail();
  }
  // Open water: figures cannot walk it and ships do not run aground there.
  if (!wb_TileGround || IsShipBlocked(MapX, MapY) || !wb_TileGround->IsBlocked(MapX / 16, MapY / 16))
    return ArmSetSail();
  // The chosen point is also kept on the cursor, in 16 bits, while the request sends the full
  // numbers.
  wb_Cursor->LaunchX = static_cast<uint16_t>(MapX);
  wb_Cursor->LaunchY = static_cast<uint16_t>(MapY);
  CmdSend([MapX, MapY](Twb_MsgSender& s) { SendShipLaunchPoint(s, MapX, MapY); });
}

void TShipCommands::AskVoyageEnd() {
  TOzm_BoatManager* boats = wb_BoatManager;
  if (boats && boats->TakeLeaveRequest()) CmdSend([](Twb_MsgSender& s) { SendSeaBoatMsg(s, 19, std::string()); });
}

void TShipCommands::RepairConfirmed(bool Ok, int32_t Room) {
  // The answer comes after the question was opened, so the control is looked up again; if it has
  // closed in the meantime, nothing is sent.
  const TOzm_CtrlBoat* ctrl = SessionSlot(&THudState::wb_CtrlBoat);
  if (!Ok || !ctrl) return;
  const int32_t ship = CmdOwnShipId(*ctrl);
  CmdSend([ship, Room](Twb_MsgSender& s) { SendShipRepair(s, ship, Room); });
}

void TShipCommands::TurnSail(TOzm_CtrlBoat& Ctrl, int32_t Step) {
  if (!CmdSailsAnswer(Ctrl)) return;
  Ctrl.StepSail(Step);
  CmdTakeFocus(Ctrl);
}

void TShipCommands::ConfirmSail(TOzm_CtrlBoat& Ctrl) {
  // Works only on a pending proposal, so a second press after confirming sends nothing more.
  if (!CmdSailsAnswer(Ctrl) || !Ctrl.FSailPending) return;
  Ctrl.FCurrentDir = Ctrl.FProposedDir;
  Ctrl.FSailPending = false;
  CmdShowConfirmPicture(Ctrl);
  const uint8_t post = CmdOwnPost(Ctrl);
  // Three ranges of posts map to a mast number: 1 to 5 stay as they are, 10 to 16 become 1 to 7,
  // and 20 to 26 also become 1 to 7. Post 12 and post 22 both give 3; posts between the ranges
  // give 0.
  const int mast = post >= 1 && post <= 5 ? post : post >= 10 && post <= 16 ? post - 9 : post >= 20 && post <= 26 ? post - 19 : 0;
  // Directions count from 1 to 16 and the table from 0; a direction outside that range sends angle
  // 0 and does not read past the table.
  const int angle = Ctrl.FCurrentDir >= 1 && Ctrl.FCurrentDir <= 16 ? TOzm_CtrlBoat::kSailAngles[Ctrl.FCurrentDir - 1] : 0;
  const int32_t ship = CmdOwnShipId(Ctrl);
  CmdSend([ship, mast, angle](Twb_MsgSender& s) { SendShipSailAngle(s, ship, mast, angle); });
  CmdTakeFocus(Ctrl);
}

void TShipCommands::CancelSail(TOzm_CtrlBoat& Ctrl) {
  if (!CmdSailsAnswer(Ctrl) || !Ctrl.FSailPending) return;
  // Puts the shown direction back to the last confirmed one. The server is not told, since the
  // proposal was never sent.
  Ctrl.FSailDir = Ctrl.FCurrentDir;
  Ctrl.FSailPending = false;
  CmdShowConfirmPicture(Ctrl);
  CmdTakeFocus(Ctrl);
}

void TShipCommands::LoadGun(TOzm_CtrlBoat& Ctrl) {
  if (!Ctrl.FOnGun || !CmdAtSea() || Ctrl.FLoading) return;
  if (!Ctrl.FHasShells) return CmdShipNote("弹药用尽了");
  if (const TOzm_Boat* own = CmdOwnShip(); own && IsInSeaSafeZone(CmdCurrentMap(), own->FX, own->FY))
    return CmdShipNote("船只在安全区域不能发炮");
  // Until the server's answer starts the reload bar, each press asks again.
  if (Ctrl.FReloadMs != 0) return;
  // Gun posts start at 10, so post 10 is gun 1 and post 12 is gun 3. The captain's gun comes from
  // FGunPost, not from a crew slot. A post of 9 or less stores gun 0 and sends nothing.
  const int gun = (CmdIsCaptain(Ctrl) ? Ctrl.FGunPost : CmdOwnPost(Ctrl)) - 9;
  Ctrl.FLoadGunNo = static_cast<uint8_t>(gun > 0 ? gun : 0);
  if (gun <= 0) return;
  const int32_t ship = CmdOwnShipId(Ctrl);
  const int kind = Ctrl.FShellKind;
  CmdSend([ship, gun, kind](Twb_MsgSender& s) { SendShipLoadGun(s, ship, gun, kind); });
}

void TShipCommands::Aim(TOzm_CtrlBoat& Ctrl) {
  if (!Ctrl.FOnGun || !CmdAtSea()) return;
  if (!Ctrl.FHasShells) return CmdShipNote("弹药用尽了");
  const bool aiming = wb_Cursor && wb_Cursor->Kind == kAimCursor;
  // Aiming needs a reload that has started and whose bar has reached a width of 69; while the
  // aiming cursor is up, a further press is ignored.
  if (aiming || Ctrl.FReloadMs == 0 || Ctrl.ReloadWidth(wb_NowTime) < 69) return;
  // Clearing this uses up the loaded shot: Aim refuses from here on, and LoadGun, which stops
  // while it is nonzero, can ask again.
  Ctrl.FReloadMs = 0;
  int32_t value = Ctrl.FiringEditValue();
  // Values from 15 to 85 are kept; others, such as 90, become 45, which is also written back so
  // that the field shows what is fired.
  if (value < 15 || value > 85) {
    value = 45;
    Ctrl.SetFiringEditValue(value);
  }
  Ctrl.FFiringValue = value;
  // The cursor's own rule for kind 46 sends the shot at the next map click.
  CmdArmCursor(kAimCursor, "cursor\\cur52_02.ani", [](TMouseButton, TShiftState) {});
}

void TShipCommands::StepShellKind(TOzm_CtrlBoat& Ctrl, int32_t Step) {
  if (!Ctrl.FOnGun || Ctrl.FLoading) return;
  if (!Ctrl.FHasShells) return CmdShipNote("弹药用尽了");
  // Kinds 1 to 6 have their stores in FSupplies 3 to 8. From kind 2 with step 1, an empty kind 3
  // is passed over and a stocked kind 4 is taken. There is no wrap at the ends, and with nothing
  // found the kind stays. Step must not be 0, or k would stand still.
  for (int32_t k = Ctrl.FShellKind + Step; k >= 1 && k <= 6; k += Step)
    if (Ctrl.FSupplies[static_cast<size_t>(k + 2)] > 0) {
      Ctrl.FShellKind = static_cast<uint8_t>(k);
      break;
    }
  Ctrl.UpdateShellIcon();
}

void TShipCommands::HoverCrew(TOzm_CtrlBoat&, uint8_t Kind, bool PopUp) {
  if (!wb_GameSession) return;
  TOzm_WorkerPop& pop = wb_GameSession->Open(&TShipsState::wb_WorkerPop);
  // The kind is updated even without PopUp, so a window already on screen follows the mouse.
  pop.FKind = Kind;
  if (PopUp) pop.PopupAt(0, 0);
}

// Looks only at an existing window, where HoverCrew would open one.
bool TShipCommands::CrewPopShown() const { return SessionSlot(&TShipsState::wb_WorkerPop) && SessionSlot(&TShipsState::wb_WorkerPop)->Visible; }

void ShowShipInvitationWindow() {
  const TOzm_CtrlBoat* ctrl = SessionSlot(&THudState::wb_CtrlBoat);
  if (!ctrl || CmdAtSea() || !CmdIsCaptain(*ctrl)) return;
  // Shows the window again only if the session already has one; it is not created here.
  if (TOzm_InvitManGetOnShip* invite = SessionSlot(&TShipsState::wb_InvitManGetOnShip)) invite->ShowAgain();
}
