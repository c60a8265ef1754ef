// The ship control window's sub-codes of the ships' message (186): the crew coming
// aboard and leaving, the posts the captain hands out, the supplies, the durability
// after a repair, the loading of a gun, the wind, the anchor, sails and oars, the
// status figures, and the voyage's start and end. A record cut short loses the rest of
// its message; what it changed before stands.
#include <string>

#include "battle/DZ.h"
#include "engine/util/FileLog.h"
#include "engine/util/FrameClock.h"
#include "features/ships/Ozm_BoatManager.h"
#include "features/ships/Ozm_InvitManGetOnShip.h"
#include "features/ships/Ozm_SeaSupply.h"
#include "features/ships/SeaMaps.h"
#include "features/ships/ShipControl.h"
#include "features/ships/ShipTables.h"
#include "features/ships/ShipsState.h"
#include "hud/ControlForm.h"
#include "hud/NoteForm.h"
#include "hud/Ozm_CtrlBoat.h"
#include "net/PayloadReader.h"
#include "net/requests/FightRequests.h"
#include "net/requests/SeaRequests.h"
#include "net/requests/ShipsRequests.h"
#include "platform/Random.h"
#include "scene/SceneCtrl.h"
#include "ui/Cursor.h"
#include "ui/MenuHandler.h"
#include "ui/OKCancelForm.h"
#include "world/Man.h"
#include "world/ManManager.h"
#include "world/MapView.h"
#include "world/PlayerManager.h"
#include "world/Role.h"
#include "world/session/SessionContext.h"
#include "hud/HudState.h"
#include "world/session/StateHandlers.h"

namespace ship_control {

constexpr uint8_t kShipsCode = 186;
constexpr uint16_t kMoneyAttribute = 60;
constexpr int32_t kSetSailTag = 927;

// Notices from this file go through here, so their second argument stays the same for all of them.
void ShipNotice(const std::string& Text) { note_form::Notice(Text, 0); }

int32_t CurrentMap() { return wb_SceneCtrl ? wb_SceneCtrl->FMapNo : 0; }

// The ship's id is compared with the own player id, so a ship carries the id of its captain. The
// zero test matters while neither id is known: 0 would equal 0 and make anyone a captain.
bool IsCaptain(const TSessionContext& S, const TOzm_CtrlBoat& C) { return S.OwnId() != 0 && S.OwnId() == C.FShipId; }

// The player is put ashore at the sea zone's leaving point: the scene's effects end,
// the exit map is entered as an element scene. A zone without one enters nothing; the
// server's map change follows all the same.
void EnterSeaZoneExit() {
  Twb_SceneCtrl* scene = wb_SceneCtrl;
  if (!scene) return;
  int32_t x = 0, y = 0, map = 0;
  // The zone is looked up by the map number of the scene still shown, so this has to run before
  // EnterScene.
  if (!GetSeaZoneExit(scene->FMapNo, x, y, map)) {
    WriteErrorLog("ships: sea zone " + std::to_string(scene->FMapNo) + " has no leaving point; no map entered");
    return;
  }
  scene->AbortEffects();
  scene->EnterScene(static_cast<uint16_t>(map));
  // The remembered hover belongs to the scene just left and must not be carried into the new one.
  if (wb_MenuHandler) wb_MenuHandler->LastHover = nullptr;
  if (TMapView* view = wb_MapView) {
    // The view's corner is set 403 left of and 246 above the leaving point: a point at (1000, 900)
    // gives the view (597, 654).
    view->FViewX = x - 403;
    view->FViewY = y - 246;
  }
  // Written after EnterScene, so that this scene kind stands whatever entering the map has set.
  scene->FSceneKind = 1;
}

// The voyage is over for this player: the window closes (after this message), nobody
// is aboard any more and only the own ship stays known.
void EndStayAboard(TOzm_CtrlBoat& Ctrl) {
  // This touches only the window, the own figure and the ship manager. It does not change the
  // scene, so a caller that has to put the player ashore calls EnterSeaZoneExit itself.
  Ctrl.UnbindCrew();
  Ctrl.Close();
  SetRoleAboardShipId(0);
  if (Twb_Man* own = OwnMan()) own->FOnShipId = 0;
  if (TOzm_BoatManager* boats = wb_BoatManager) {
    boats->FPutToSea = false;
    boats->FOwnShipId = 0;
    boats->ClearAllButOwn();
  }
}

// Records of (supply index 1 to 8, count u16) to the end; another index ends it.
void ReadSupplies(TOzm_CtrlBoat& Ctrl, TPayloadReader& r) {
  while (!r.AtEnd()) {
    const uint8_t index = r.U8("a supply");
    const uint16_t count = r.U16("its count");
    // Fail has to end the message here, since the index goes straight into FSupplies. Both fields
    // are read before anything is stored, so a cut record leaves its own supply unchanged while
    // earlier records keep their new counts.
    if (index < 1 || index > 8) r.Fail("a supply", "outside 1..8");
    Ctrl.FSupplies[index] = count;
  }
  // Reached only when the records end cleanly; after a bad or cut record the totals are not
  // recounted.
  Ctrl.RecountSupplies();
}

// The answer alone takes up no crew slot. A yes puts the name into the invitation window if that
// is open; the slot is filled when the player really comes aboard (OnCameAboard).
void OnInviteAnswer(TSessionContext&, TOzm_CtrlBoat&, TPayloadReader& r) {
  const int32_t id = r.NonNegative32("the player");
  const uint8_t answer = r.U8("the answer");
  const std::string name = KnownPlayerName(id);
  if (answer == 1)
    if (TOzm_InvitManGetOnShip* invite = SessionSlot(&TShipsState::wb_InvitManGetOnShip)) invite->AddName(name);
  ShipNotice(name + (answer == 1 ? "愿意跟你一起遨游大海" : "不愿意上你的船"));
}

void OnCameAboard(TSessionContext& S, TOzm_CtrlBoat& Ctrl, TPayloadReader& r) {
  const int32_t id = r.NonNegative32("the player");
  const TOzm_BoatManager* boats = wb_BoatManager;
  // Once the ship is at sea the crew comes from the lists of OnCrewAboard and OnCrewPosts, and the
  // own player needs no report about himself.
  if ((boats && boats->FPutToSea) || id == S.OwnId()) return;
  const int32_t slot = Ctrl.FindFreeCrewSlot();
  // Slot 0 means that no place is free. The newcomer is then dropped without a notice, and his
  // figure is not tied to the ship.
  if (slot == 0) return;
  const std::string name = KnownPlayerName(id);
  Ctrl.Crew(slot).Id = id;
  Ctrl.Crew(slot).Name = name;
  if (Twb_Man* man = ManOfId(id)) man->FOnShipId = boats ? boats->FOwnShipId : Ctrl.FShipId;
  if (IsCaptain(S, Ctrl))
    if (TOzm_InvitManGetOnShip* invite = SessionSlot(&TShipsState::wb_InvitManGetOnShip)) invite->AddName(name);
  ShipNotice(name + "已经登上船");
}

// Two cases share this message. If it names the own player, the whole stay aboard ends; otherwise
// one crew member is taken out of the window, the posts and the invitation list.
void OnLeftShip(TSessionContext& S, TOzm_CtrlBoat& Ctrl, TPayloadReader& r) {
  const int32_t id = r.NonNegative32("the player");
  if (Twb_Man* man = ManOfId(id)) man->FOnShipId = 0;
  if (id == S.OwnId()) {
    // The captain sent the player off.
    if (TOzm_BoatManager* boats = wb_BoatManager) {
      boats->FPutToSea = false;
      boats->FOwnShipId = 0;
    }
    EnterSeaZoneExit();
    EndStayAboard(Ctrl);
    ShipNotice("船长请你下船");
    return;
  }
  const int32_t slot = Ctrl.FindCrewSlot(id);
  if (slot == 0) return;
  // The name is copied, because the slot it comes from is emptied before the notice is written.
  const std::string name = Ctrl.Crew(slot).Name;
  if (TOzm_InvitManGetOnShip* invite = SessionSlot(&TShipsState::wb_InvitManGetOnShip)) invite->RemoveName(name);
  Ctrl.RemoveFromPosts(id);
  Ctrl.Crew(slot) = TOzm_CtrlBoat::TCrewSlot{};
  ShipNotice(name + "已经离开船");
}

// The message is the full list of posts, not a change to it: old posts are cleared first, so a
// crew member missing from it ends without one. A refusal returns before the clearing and leaves
// the posts as they were.
void OnPostsAssigned(TSessionContext& S, TOzm_CtrlBoat& Ctrl, TPayloadReader& r) {
  if (r.U8("the result") != 1) return ShipNotice("分配工作失败");
  for (TOzm_CtrlBoat::TCrewSlot& c : Ctrl.FCrew) c.Post = 0;
  Ctrl.FOnMast = Ctrl.FOnGun = Ctrl.FOnRepair = false;
  Ctrl.FMastNo = Ctrl.FGunPost = Ctrl.FRepairPost = 0;
  const bool captain = IsCaptain(S, Ctrl);
  uint8_t captainMast = 0;
  while (!r.AtEnd()) {
    const int32_t id = r.NonNegative32("a crew member");
    const uint8_t post = r.U8("his post");
    const int32_t slot = Ctrl.FindCrewSlot(id);
    if (slot == 0) continue;
    // The post number tells the kind of work: 1 to 3 a mast, 10 to 16 a gun, 20 to 26 a repair
    // room. Post 12, for example, sets FOnGun and FGunPost 12. Only the captain's own client sets
    // these flags in this loop.
    if (captain && id == Ctrl.FShipId) {
      if (post >= 1 && post <= 3) {
        Ctrl.FOnMast = true;
        Ctrl.FMastNo = post;
      } else if (post >= 10 && post <= 16) {
        Ctrl.FOnGun = true;
        Ctrl.FGunPost = post;
      } else if (post >= 20 && post <= 26) {
        Ctrl.FOnRepair = true;
        Ctrl.FRepairPost = post;
      }
    }
    Ctrl.Crew(slot).Post = post;
    // Slot 1 is the captain's. His mast is remembered apart because the loop also writes gun and
    // repair posts into the slot: with post 12 he leaves the loop with 12 there, and the line
    // after the loop turns it into 0.
    if (slot == 1 && post >= 1 && post <= 3) captainMast = post;
    TOzm_BoatManager* boats = wb_BoatManager;
    if (Ctrl.FOnStandby && boats && boats->FCabinView && id == S.OwnId()) boats->LeaveCabin();
  }
  // The captain's slot keeps only a mast: his gun deck or repair room lives in his
  // own flags.
  Ctrl.Crew(1).Post = captainMast;
  // Both work on the finished crew list, so they run after the loop and after the captain's slot
  // is corrected. A cut record skips them.
  Ctrl.DistributePosts();
  Ctrl.CalcMastPower();
}

void OnOwnCourse(TSessionContext& S, TOzm_CtrlBoat& Ctrl, TPayloadReader& r) {
  const uint16_t heading = r.U16("the heading");
  const uint16_t x = r.U16("x");
  const uint16_t y = r.U16("y");
  const uint8_t direction = r.U8("the direction");
  TOzm_BoatManager* boats = wb_BoatManager;
  TOzm_Boat* own = boats ? boats->FOwnShip : nullptr;
  if (!own) return;
  own->FHeading = heading;
  own->FDirection = direction;
  // The captain's client takes over only heading and direction; the other clients also steer the
  // ship to the reported point.
  if (!IsCaptain(S, Ctrl)) own->SteerTo(x, y);
}

void OnSailAngle(TSessionContext&, TOzm_CtrlBoat& Ctrl, TPayloadReader& r) {
  const uint8_t mast = r.U8("the mast");
  const uint16_t angle = r.U16("its sail angle");
  if (mast < 1 || mast > 4) r.Fail("the mast", "outside 1..4");
  // Masts are numbered from 1 and stored from 0, so mast 4 writes index 3. The raw angle is kept,
  // and the shown sail direction is derived from it, so both must change together.
  Ctrl.FMastForces[mast - 1].Angle = angle;
  Ctrl.FMasts[mast - 1].Value = Ctrl.AngleToSailDir(angle);
}

// Any result but 1 ends the stay aboard. Result 1 puts the window, the ship manager, the player's
// role and his figure into the at-sea state, all with the same ship id.
void OnVoyage(TSessionContext& S, TOzm_CtrlBoat& Ctrl, TPayloadReader& r) {
  const uint8_t result = r.U8("the result");
  TOzm_BoatManager* boats = wb_BoatManager;
  const bool captain = IsCaptain(S, Ctrl);
  if (result != 1) {
    // Only a crew member whose saved scene kind is 1 is taken to the exit map; the captain's scene
    // is left as it is.
    if (!captain && wb_SceneCtrl && wb_SceneCtrl->FSavedSceneKind == 1) EnterSeaZoneExit();
    EndStayAboard(Ctrl);
    return;
  }
  // The ship is under way: an invitation window still open before it has had its say.
  if (TOzm_InvitManGetOnShip* invite = SessionSlot(&TShipsState::wb_InvitManGetOnShip)) invite->Close();
  Ctrl.SendDefaultPosts();
  // The ship manager's id comes first; the window's own is used only when there is no manager.
  const int32_t ship = boats ? boats->FOwnShipId : Ctrl.FShipId;
  if (boats) boats->FPutToSea = true;
  Ctrl.BindCrew(ship);
  SetRoleAboardShipId(ship);
  if (Twb_Man* own = OwnMan()) own->FOnShipId = ship;
  if (captain) {
    // A new voyage clears the earlier request to leave, so that the captain can ask again.
    Ctrl.FLeaveRequested = false;
    Ctrl.ShowInPlaceOfPanel();
  }
  if (TOzm_Boat* own = boats ? boats->FOwnShip : nullptr) {
    own->SetState(1);
    Ctrl.RememberAnchorPoint(own->FX, own->FY);
  }
  if (boats) boats->FSeaZoneName = GetSeaZoneName(CurrentMap());
  if (wb_Cursor) wb_Cursor->SetKind(11);
  // A sea fight can start any moment now: the battle scene has its fight sprites ready.
  if (TDZ* battle = wb_DZ) battle->LoadMonsterPictures();
}

void OnCrewAboard(TSessionContext&, TOzm_CtrlBoat& Ctrl, TPayloadReader& r) {
  while (!r.AtEnd()) {
    const int32_t id = r.NonNegative32("a player aboard");
    const int32_t slot = Ctrl.FindFreeCrewSlot();
    // With no slot free the loop still reads on to the end of the list; the remaining players are
    // just not entered.
    if (slot == 0) continue;
    Ctrl.Crew(slot).Id = id;
    Ctrl.Crew(slot).Name = KnownPlayerName(id);
  }
}

// Posts are given only to players already in the crew list, so OnCrewAboard has to have entered
// them first. Unknown holders are skipped.
void OnCrewPosts(TSessionContext&, TOzm_CtrlBoat& Ctrl, TPayloadReader& r) {
  while (!r.AtEnd()) {
    const uint8_t post = r.U8("a post");
    const int32_t id = r.NonNegative32("its holder");
    const int32_t slot = Ctrl.FindCrewSlot(id);
    if (slot == 0) continue;
    Ctrl.Crew(slot) = {id, KnownPlayerName(id), post};
  }
}

void OnDepartureSupplies(TSessionContext& S, TOzm_CtrlBoat& Ctrl, TPayloadReader& r) {
  if (IsCaptain(S, Ctrl)) {
    const int32_t map = CurrentMap();
    const uint8_t kind = wb_SceneCtrl ? wb_SceneCtrl->FSceneKind : 0;
    // The first matching case wins. Scene kind 1 or maps 9853 to 9856 open the supply window, even
    // for a ship of kind 1. Otherwise a ship of kind 1 gets the set-sail question at once, and
    // other ships get the invitation window in scene kind 0. Without a scene the kind counts as 0.
    if (kind == 1 || (map >= 9853 && map <= 9856)) {
      // The reader is copied, since Rest hands the supply window all remaining bytes while
      // ReadSupplies below still has to read the same records from r.
      TPayloadReader records = r;
      OpenSeaSupply(1, records.Rest());
    } else if (kind == 0 && Ctrl.FShipKind != 1) {
      if (!SessionSlot(&TShipsState::wb_InvitManGetOnShip)) OpenInvitManGetOnShip();
    } else if (Ctrl.FShipKind == 1) {
      AskConfirm(kSetSailTag, "确定要出海吗？", [](bool Ok, int32_t) {
        // The manager is looked up when the answer arrives, not when the question is asked,
        // because it may be gone by then.
        if (TOzm_BoatManager* boats = wb_BoatManager) boats->OnSetSailAnswer(Ok);
      });
    }
  }
  ReadSupplies(Ctrl, r);
}

void OnSuppliesBoughtAboard(TSessionContext& c, TOzm_CtrlBoat& Ctrl, TPayloadReader& r) {
  const int32_t money = r.NonNegative32("the money");
  if (c.Role()) c.Role()->SetAttribute(kMoneyAttribute, money);
  ReadSupplies(Ctrl, r);
}

void OnRepaired(TSessionContext&, TOzm_CtrlBoat& Ctrl, TPayloadReader& r) {
  const int32_t id = r.NonNegative32("the repairer");
  const uint16_t durability = r.U16("the durability");
  Ctrl.FDurability = durability;
  if (TOzm_BoatManager* boats = wb_BoatManager; boats && boats->FOwnShip) {
    // The durability is kept twice, in the window and in the ship record, and the ship's picture
    // depends on it; all three are brought up to date together.
    boats->FOwnShip->FDurability = durability;
    boats->UpdateBoatPicture(*boats->FOwnShip, durability, Ctrl.FMaxDurability);
  }
  ShipNotice(KnownPlayerName(id) + "辛苦修复船只，耐久度为 " + std::to_string(durability));
}

void OnGunLoading(TSessionContext& S, TOzm_CtrlBoat& Ctrl, TPayloadReader& r) {
  const uint8_t gun = r.U8("the gun");
  const uint8_t code = r.U8("the time code");
  // Codes 1 to 5 are the seconds themselves, 6 stands for 3 seconds, and any other code, 0
  // included, gives 5. Code 4 therefore starts a reload of 4000 ms.
  const uint32_t seconds = code >= 1 && code <= 5 ? code : code == 6 ? 3 : 5;
  // Guns count from 1 and gun posts from 10, so gun 3 belongs to post 12. Reports about other guns
  // change nothing here.
  if (Ctrl.FGunPost != 0 && gun + 9 == Ctrl.FGunPost) {
    Ctrl.StartReload(S.Now(), seconds * 1000);
    Ctrl.FLoading = true;
  }
}

void OnWind(TSessionContext&, TOzm_CtrlBoat& Ctrl, TPayloadReader& r) {
  Ctrl.FWindAngle = r.U16("the wind");
  Ctrl.SetWindSector();
}

void OnAnchor(TSessionContext&, TOzm_CtrlBoat& Ctrl, TPayloadReader& r) {
  const bool underWay = r.U8("the state") == 1;
  Ctrl.SetAnchorHint(underWay);
  // Only a ship that has come to rest stores its anchor point; the point of the last stop is kept
  // while it is under way.
  if (underWay) return;
  const TOzm_BoatManager* boats = wb_BoatManager;
  if (const TOzm_Boat* own = boats ? boats->FOwnShip : nullptr) Ctrl.RememberAnchorPoint(own->FX, own->FY);
}

void OnSails(TSessionContext&, TOzm_CtrlBoat& Ctrl, TPayloadReader& r) {
  // The sense is turned round: state 1 means the sails are set, so the furled flag becomes 0.
  Ctrl.FSailsFurled = r.U8("the state") == 1 ? 0 : 1;
}

void OnRowing(TSessionContext&, TOzm_CtrlBoat& Ctrl, TPayloadReader& r) { Ctrl.FRowing = r.U8("the state") == 1 ? 1 : 0; }

void OnHandOverSupplies(TSessionContext&, TOzm_CtrlBoat&, TPayloadReader& r) { OpenSeaSupply(3, r.Rest()); }

void OnStatus(TSessionContext&, TOzm_CtrlBoat& Ctrl, TPayloadReader& r) {
  // All figures are read before the first is stored, so a message cut short changes nothing.
  const uint16_t provisions = r.U16("the provisions");
  const uint16_t sailors = r.U16("the sailors");
  const uint8_t extra = r.U8("the fourth figure");
  const uint16_t durability = r.U16("the durability");
  Ctrl.FSupplies[1] = provisions;
  Ctrl.FSupplies[2] = sailors;
  Ctrl.FShownExtra = extra;
  Ctrl.FDurability = durability;
  if (TOzm_BoatManager* boats = wb_BoatManager; boats && boats->FOwnShip) {
    TOzm_Boat& own = *boats->FOwnShip;
    own.FDurability = durability;
    // In state 3 the ship keeps its current picture; the durability is stored all the same.
    if (own.FState != 3) boats->UpdateBoatPicture(own, durability, Ctrl.FMaxDurability);
  }
  Ctrl.FShownFood = provisions;
  Ctrl.FShownSailors = sailors;
}

void OnShells(TSessionContext&, TOzm_CtrlBoat& Ctrl, TPayloadReader& r) {
  int32_t sum = 0;
  // Indexes 3 to 8 of the supplies are the six shell kinds. Each count is stored and added in one
  // step, so a cut message leaves the counts already read but not a new total.
  for (size_t k = 3; k <= 8; ++k) sum += Ctrl.FSupplies[k] = r.U16("a shell count");
  Ctrl.FShownShells = sum;
  Ctrl.SelectFirstShellKind();
}

void OnCabinWalk(TSessionContext& S, TOzm_CtrlBoat& Ctrl, TPayloadReader& r) {
  const int32_t id = r.NonNegative32("the crew member");
  const uint16_t x = r.U16("x");
  const uint16_t y = r.U16("y");
  // The own figure is skipped, as the player moves it himself. The message counts only while the
  // window is on standby.
  if (!Ctrl.FOnStandby || id == S.OwnId()) return;
  Twb_Man* man = ManOfId(id);
  if (!man) return;
  const TOzm_BoatManager* boats = wb_BoatManager;
  // With the cabin in view the figure walks there visibly; otherwise the point is only kept in its
  // sea coordinates.
  if (boats && boats->FCabinView) {
    man->WalkTo(x, y);
  } else {
    man->FSeaX = x;
    man->FSeaY = y;
  }
}

// Takes sub-codes that are known but need no action, so they still have a handler.
void OnNothing(TSessionContext&, TOzm_CtrlBoat&, TPayloadReader&) {}

using TControlFn = void (*)(TSessionContext&, TOzm_CtrlBoat&, TPayloadReader&);
struct TControlSub {
  uint8_t Sub;
  TControlFn Fn;
};
// The table serves both registration and dispatch, so a new sub-code needs only a row here.
// Sub-code 26 is the exception: it goes to the ship manager and is handled and registered by hand.
constexpr TControlSub kControlSubs[] = {
    {16, OnInviteAnswer}, {18, OnCameAboard},   {19, OnLeftShip},         {20, OnPostsAssigned},
    {21, OnNothing},      {22, OnNothing},      {23, OnOwnCourse},        {24, OnSailAngle},
    {25, OnVoyage},       {31, OnCrewAboard},   {32, OnCrewPosts},        {33, OnDepartureSupplies},
    {41, OnSuppliesBoughtAboard}, {43, OnRepaired}, {50, OnGunLoading},   {54, OnNothing},
    {61, OnWind},         {70, OnAnchor},       {71, OnSails},            {72, OnRowing},
    {73, OnHandOverSupplies}, {74, OnStatus},   {76, OnShells},           {81, OnCabinWalk},
};

}  // namespace ship_control

// The window's sub-codes, while it exists.
void TShipsState::HandleShipMessage(TSessionContext& S, TPayloadReader& r) {
  using namespace ship_control;
  TOzm_CtrlBoat* ctrl = SessionSlot(&THudState::wb_CtrlBoat);
  // Without the window the sub-codes are dropped, 26 included.
  if (!ctrl) return;
  const int sub = r.CurrentSubCode();
  if (sub == 26) {
    if (TOzm_BoatManager* boats = wb_BoatManager) boats->LeaveSea();
    return;
  }
  for (const TControlSub& c : kControlSubs)
    if (c.Sub == sub) return c.Fn(S, *ctrl, r);
}

// 186/80: a boarding fight; the own character's starts it.
void TShipsState::OnBoardingFight(TSessionContext& S, TPayloadReader& r) {
  const int32_t first = r.NonNegative32("the own character");
  const int32_t second = r.NonNegative32("the other ship");
  if (SessionSlot(&THudState::wb_CtrlBoat) && first == S.OwnId()) StartMelee(first, second);
}

// The order of the two kinds does not matter: 5 and 2 give 990100, just as 2 and 5 do.
int32_t MeleeMapValue(uint8_t KindA, uint8_t KindB) {
  const auto large = [](uint8_t k) { return k >= 3 && k <= 6; };
  const int32_t map = large(KindA) && large(KindB) ? 9900 : large(KindA) || large(KindB) ? 9901 : 9904;
  return 100 * map;
}

void StartMelee(int32_t A, int32_t B) {
  TOzm_CtrlBoat* ctrl = SessionSlot(&THudState::wb_CtrlBoat);
  if (!ctrl) return;
  ctrl->FAnchorFlag = 1;
  ctrl->SetAnchorHint(false);
  GameContext().Send(SendSeaBoatMsg, 40, std::string(1, '\x02'));
  if (wb_Cursor) wb_Cursor->Reset();
  const TOzm_BoatManager* boats = wb_BoatManager;
  const bool ownIsA = boats && A == boats->FOwnShipId;
  // If A is not the own ship, B is taken for it; this also happens when there is no ship manager.
  // A ship that is not found has kind 0 and counts as small, so two unknown ships give 990400.
  const int32_t ownShip = ownIsA ? A : B, otherShip = ownIsA ? B : A;
  const auto kindOf = [&](int32_t Id) -> uint8_t {
    const TOzm_Boat* b = boats ? boats->GetBoat(boats->FindBoatIndex(static_cast<uint32_t>(Id))) : nullptr;
    return b ? b->FType : 0;
  };
  const int32_t value = MeleeMapValue(kindOf(ownShip), kindOf(otherShip));
  const int64_t seed = Random(113465536);
  const int32_t own = GameContext().Role() ? static_cast<int32_t>(GameContext().Role()->FId) : 0;
  // The attack is sent in the name of the own role and always against B, whichever of the two
  // ships was found to be the own one.
  GameContext().Send(SendAttack, own, B, 1, 1, 1, 8, 0, 1, value, seed, 0, 0);
}

void LoadShipPartsFromTable(TOzm_CtrlBoat& Ctrl, std::string_view Data) {
  const TShipItemTable& table = ShipItemTable();
  TOzm_CtrlBoat::TPartValues values;
  // The power as the ship manager reads it (the last record of a code), the capacity
  // as the window does (the first).
  for (size_t code = 0; code < values.Power.size(); ++code) {
    const int32_t i = table.FindLast(static_cast<uint8_t>(code));
    // A code without a record has power 0. Values are gathered for every code first, because
    // LoadShipParts needs them while it reads the part list.
    values.Power[code] = i >= 0 ? table[i].Power : int8_t{0};
    values.Capacity[code] = table.GetPartCapacity(static_cast<uint8_t>(code));
  }
  const uint16_t total = Ctrl.LoadShipParts(Data, values);
  if (TOzm_BoatManager* boats = wb_BoatManager; boats && boats->FOwnShip) {
    boats->FOwnShip->FDurability = total;
    boats->FOwnShip->FMaxDurability = total;
  }
}

void StartDeckWorkAtSea(int32_t ActionCode) {
  if (TOzm_BoatManager* boats = wb_BoatManager) boats->EnterDeck();
  if (GameContext().Role()) GameContext().Role()->StartAutoWork(2);
  const bool tool = ActionCode == 45002 || ActionCode == 45405 || ActionCode == 45425;
  // The file is loaded into cursor kind 22 before that kind is selected; the three listed action
  // codes use another picture than the rest.
  Twb_Cursor::LoadCursorFile(22, tool ? "cursor\\cur14_02.ani" : "cursor\\cur43_01.ani");
  if (wb_Cursor) wb_Cursor->SetKind(22);
}

void RegisterShipControlHandlers(TStateHandlers<TShipsState>& h) {
  using namespace ship_control;
  for (const TControlSub& c : kControlSubs) h.Sub<&TShipsState::HandleShipMessage>(kShipsCode, c.Sub);
  h.Sub<&TShipsState::HandleShipMessage>(kShipsCode, 26);
  h.Sub<&TShipsState::OnBoardingFight>(kShipsCode, 80);
}
