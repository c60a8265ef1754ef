// The ships (code 186): each sub-code goes to the matter's owner. Here: boarding a
// ship, the ships of the sea map, their moves, halts, damage and sinking, the NPC
// ships, the invitation to come aboard and the one-line results of the shipyard; an
// order taken starts the construction. The pick lists, the supplies window, the
// market and the ship control window's reports are their windows' own; the sea
// battle's shots and impacts go to the ship manager's effects.
// A record cut short loses the rest of its message; the records before it stand.
#include <string>

#include "engine/sound/SoundForm.h"
#include "engine/util/FrameClock.h"
#include "engine/util/NotBuilt.h"
#include "features/ships/Ozm_AmmuManager.h"
#include "features/ships/Ozm_BoatManager.h"
#include "features/ships/Ozm_BuildShip.h"
#include "features/ships/PortSeaPosition.h"
#include "features/ships/SeaMaps.h"
#include "features/ships/ShipControl.h"
#include "features/ships/ShipEffects.h"
#include "features/ships/ShipsState.h"
#include "hud/ControlForm.h"
#include "hud/NoteForm.h"
#include "hud/Ozm_CtrlBoat.h"
#include "net/Commute.h"
#include "net/PayloadReader.h"
#include "net/requests/ShipsRequests.h"
#include "scene/SceneCtrl.h"
#include "world/session/HandlerKit.h"
#include "ui/Cursor.h"
#include "ui/MenuHandler.h"
#include "ui/OKCancelForm.h"
#include "world/FightState.h"
#include "world/Man.h"
#include "world/MapView.h"
#include "world/Ozm_ChildManager.h"
#include "world/Role.h"
#include "hud/HudState.h"
#include "world/session/SessionContext.h"
#include "world/session/StateHandlers.h"

namespace {

using handlers::KnownName;
using handlers::ManOnMap;
using note_form::Notice;

constexpr uint8_t kShips = 186;

// A ship id of the wire: a negative one as a 32-bit number loses the message.
uint32_t ShipId(TPayloadReader& r, const char* Field) { return static_cast<uint32_t>(r.NonNegative32(Field)); }

// A ship type 1 to 8; any other loses the message (and the records after it).
uint8_t ShipType(TPayloadReader& r, const char* Field) {
  const uint8_t type = r.U8(Field);
  if (type < 1 || type > 8) r.Fail(Field, "outside 1..8");
  return type;
}

// An NPC ship's id ends in its kind, 1 to 6.
uint32_t NpcShipId(TPayloadReader& r, const char* Field) {
  const uint32_t id = ShipId(r, Field);
  if (id % 10 < 1 || id % 10 > 6) r.Fail(Field, "its last digit is no kind 1..6");
  return id;
}

}  // namespace

// 186/1: the shipyard's answer to an order.
void TShipsState::OnShipOrderResult(TSessionContext& c, TPayloadReader& r) {
  switch (r.U8("the result")) {
    case 1: OnShipOrderAccepted(c); break;
    case 2: Notice("造船厂已客满，请稍待！"); break;
    case 3: Notice("每人最多只能拥有三艘船"); break;
    default: break;
  }
}

// 186/17: a captain invites the player aboard; in a battle the answer is no at once.
void TShipsState::OnBoardingInvitation(TSessionContext&, TPayloadReader& r) {
  const int32_t inviter = r.NonNegative32("the inviter");
  const std::string ship = r.Rest();
  if (wb_FightState) return AnswerBoatInvite(false, inviter);
  const std::string text = KnownName(inviter) + "邀请你上「" + ship + "」号，你是否愿意跟他(她)一起冒险？";
  AskConfirm(inviter, text, [](bool ok, int32_t tag) { AnswerBoatInvite(ok, tag); });
}

// 186/27: a ship's course.
void TShipsState::OnShipMove(TSessionContext&, TPayloadReader& r) {
  if (TOzm_BoatManager* boats = wb_BoatManager) boats->OnBoatMove(r.Bytes(19, "the move"));
}

// 186/30: the player boards a ship, his own or another captain's.
void TShipsState::OnShipBoarding(TSessionContext& c, TPayloadReader& r) {
  const uint32_t id = ShipId(r, "the ship");
  const uint8_t type = ShipType(r, "the ship's type");
  const std::string name = r.Text8("the ship's name");
  Twb_SceneCtrl* scene = wb_SceneCtrl;
  const int32_t map = scene ? scene->FMapNo : 0;
  const bool captain = static_cast<int32_t>(id) == c.OwnId();
  int32_t x = 0, y = 0, sea = 0;
  if (IsHarbourWater(map) || !captain || (scene && scene->FSceneKind != 0)) {
    GetPortSeaPosition(map, x, y, sea);
  } else if (wb_Cursor) {
    // The captain sails from the point he chose with the set-sail cursor; without
    // one (0, 0), from where he stands (below). The point serves this boarding only:
    // a later one, perhaps on another map, must not put the ship there.
    x = wb_Cursor->LaunchX;
    y = wb_Cursor->LaunchY;
    wb_Cursor->LaunchX = wb_Cursor->LaunchY = 0;
  }
  Twb_Man* own = OwnMan();
  if (!captain && scene) {
    scene->FSavedSceneKind = scene->FSceneKind;
    if ((scene->FSceneKind == 1 || IsHarbourWater(map)) && sea != 0) {
      scene->AbortEffects();
      scene->EnterScene(static_cast<uint16_t>(sea));
      if (wb_MenuHandler) wb_MenuHandler->LastHover = nullptr;
      if (TMapView* view = wb_MapView) {
        view->FViewX = x - 403;
        view->FViewY = y - 246;
      }
      if (own) own->FOnShipId = static_cast<int32_t>(id);
      scene->FSceneKind = 0;
    }
  }
  TOzm_BoatManager& boats = EnsureBoatManager();
  boats.FOwnShipId = static_cast<int32_t>(id);
  if (x == 0 && y == 0 && own) {
    x = own->GetX();
    y = own->GetY();
  }
  boats.AddBoat(id, type, 0, 0, x, y, name);
  SetRoleAboardShipId(static_cast<int32_t>(id));
  TOzm_CtrlBoat& ctrl = EnsureShipControl();
  ctrl.FShipId = static_cast<int32_t>(id);
  if (!r.AtEnd()) LoadShipPartsFromTable(ctrl, r.Rest());
  ctrl.FShipKind = type;
  // The captain's window waits for the voyage; a guest's replaces the control panel.
  if (!captain) ctrl.ShowInPlaceOfPanel();
  if (const std::string captainName = KnownName(static_cast<int32_t>(id)); !captainName.empty())
    boats.FCaptainName = captainName;
}

// 186/42: the whole ship repaired, for the money the repair took.
void TShipsState::OnShipRepaired(TSessionContext& c, TPayloadReader& r) {
  const int64_t after = r.NonNegative32("the money");
  Notice("整艘船已修复好" + std::to_string(int64_t{OwnMoney()} - after));
  if (Twb_Role* role = c.Role()) role->SetAttribute(handlers::kPointsAttribute, after);
}

// 186/46: supplies bought.
void TShipsState::OnSuppliesBought(TSessionContext& c, TPayloadReader& r) {
  const int64_t after = r.NonNegative32("the money");
  const uint8_t result = r.U8("the result");
  if (Twb_Role* role = c.Role()) role->SetAttribute(handlers::kPointsAttribute, after);
  Notice(result == 1 ? "补给成功" : "补给失败");
}

// 186/48: a ship sold.
void TShipsState::OnShipSold(TSessionContext& c, TPayloadReader& r) {
  const int64_t after = r.NonNegative32("the money");
  if (Twb_Role* role = c.Role()) role->SetAttribute(handlers::kPointsAttribute, after);
  Notice("卖船成功");
}

// 186/103: a ship put up for consignment.
void TShipsState::OnShipConsigned(TSessionContext&, TPayloadReader& r) { Notice(r.U8("the result") == 1 ? "寄卖成功" : "寄卖失败"); }

// 186/53: a ship's durability.
void TShipsState::OnShipDurability(TSessionContext&, TPayloadReader& r) {
  const uint32_t id = ShipId(r, "the ship");
  const uint16_t durability = r.U16("the durability");
  if (TOzm_BoatManager* boats = wb_BoatManager) boats->SetBoatDurability(id, durability);
}

// 186/60: the ships of the sea map.
void TShipsState::OnShipsAround(TSessionContext& c, TPayloadReader& r) {
  TOzm_BoatManager& boats = EnsureBoatManager();
  const int32_t map = wb_SceneCtrl ? wb_SceneCtrl->FMapNo : 0;
  uint32_t last = 0;
  while (!r.AtEnd()) {
    const uint32_t id = ShipId(r, "a ship");
    const uint8_t type = ShipType(r, "its type");
    const std::string name = r.Text8("its name");
    const uint16_t maximum = r.U16("its maximum durability");
    const uint16_t durability = r.U16("its durability");
    const uint16_t x = r.U16("its x");
    const uint16_t y = r.U16("its y");
    last = id;
    // The ships moored in the harbour waters are part of the harbour's picture.
    if (((map == 9853 || map == 9854) && x == 980 && y == 1127) || ((map == 9855 || map == 9856) && x == 1056 && y == 1104))
      continue;
    if (TOzm_Boat* known = boats.GetBoat(boats.FindBoatIndex(id))) boats.UpdateBoatPicture(*known, durability, maximum);
    if (static_cast<int32_t>(id) == boats.FOwnShipId) {
      if (TOzm_Boat* own = boats.FOwnShip) {
        own->FDurability = durability;
        own->FMaxDurability = maximum;
      }
    } else {
      boats.AddBoat(id, type, durability, maximum, x, y, name);
    }
  }
  if (!SessionSlot(&THudState::wb_CtrlBoat)) {
    boats.FPutToSea = false;
    TOzm_CtrlBoat& ctrl = EnsureShipControl();
    const bool hidden = static_cast<int32_t>(last) == c.OwnId() || (wb_SceneCtrl && wb_SceneCtrl->FSceneKind == 0);
    if (!hidden) ctrl.ShowInPlaceOfPanel();
  }
  // The own ship placed on the headquarters map lays out its installations again.
  if (map == 9857 && static_cast<int32_t>(last) == c.OwnId() && !SeaZoneLayout().empty()) ReadKeptSeaZoneLayout();
}

// 186/62: a ship leaves the map; 186/75: a ship moves or halts. Neither touches the
// own ship.
void TShipsState::OnShipGone(TSessionContext&, TPayloadReader& r) {
  const uint32_t id = ShipId(r, "the ship");
  TOzm_BoatManager* boats = wb_BoatManager;
  if (boats && static_cast<int32_t>(id) != boats->FOwnShipId) boats->RemoveBoat(id);
}

void TShipsState::OnShipMoving(TSessionContext&, TPayloadReader& r) {
  const uint32_t id = ShipId(r, "the ship");
  const uint8_t flag = r.U8("the flag");
  TOzm_BoatManager* boats = wb_BoatManager;
  if (boats && static_cast<int32_t>(id) != boats->FOwnShipId) boats->SetBoatMoving(id, flag);
}

// 186/77: ships sink; the own one ends the ride.
void TShipsState::OnShipsSink(TSessionContext&, TPayloadReader& r) {
  while (!r.AtEnd()) {
    const uint32_t id = ShipId(r, "a ship");
    r.Skip(1, "an unread byte");
    r.Text8("its name");
    const uint16_t x = r.U16("its x");
    const uint16_t y = r.U16("its y");
    TOzm_BoatManager* boats = wb_BoatManager;
    if (!boats) continue;
    const bool own = static_cast<int32_t>(id) == boats->FOwnShipId;
    if (own) boats->LeaveCabin();
    boats->SinkBoat(id, x, y);
    if (own) SetRoleAboardShipId(0);
  }
}

// 186/100 to 102: the NPC ships, those at home, and who runs one.
void TShipsState::OnNpcShips(TSessionContext&, TPayloadReader& r) {
  TOzm_BoatManager& boats = EnsureBoatManager();
  while (!r.AtEnd()) {
    TPayloadReader record = r.Sub(14, "an NPC ship");
    NpcShipId(record, "the NPC ship");
    boats.AddNpcBoat(record.Whole());
  }
}

void TShipsState::OnNpcShipsAtHome(TSessionContext&, TPayloadReader& r) {
  while (!r.AtEnd()) {
    const uint32_t id = NpcShipId(r, "an NPC ship");
    if (TOzm_BoatManager* boats = wb_BoatManager) boats->AddNpcBoatById(id);
  }
}

void TShipsState::OnNpcShipController(TSessionContext&, TPayloadReader& r) {
  const uint32_t npc = r.U32("the NPC ship");
  const uint32_t controller = r.U32("its controller");
  if (TOzm_BoatManager* boats = wb_BoatManager) boats->SetNpcTarget(npc, controller);
}

// 186/108: the server asks for the ships' token.
void TShipsState::OnShipTokenAsked(TSessionContext&, TPayloadReader&) { CommuteSend(ShipTokenMessage()); }

// 186/51, 52: a ship fires, a shot comes down.
void TShipsState::OnShipFires(TSessionContext&, TPayloadReader& r) {
  const uint32_t shooter = ShipId(r, "the shooter");
  const uint8_t gun = r.U8("the gun");
  const uint16_t shot = r.U16("the shot");
  const uint16_t x = r.U16("the target x");
  const uint16_t y = r.U16("the target y");
  const uint8_t angle = r.U8("the elevation");
  const uint8_t kind = r.U8("the projectile kind");
  const uint8_t launcher = r.U8("the launcher");
  TOzm_BoatManager* boats = wb_BoatManager;
  if (!boats) return;
  bool report = false;
  // The own ship fired: one shell of the kind is spent; the player's own gun flashes,
  // and this client reports where its shot comes down.
  if (TOzm_CtrlBoat* ctrl = SessionSlot(&THudState::wb_CtrlBoat); ctrl && static_cast<int32_t>(shooter) == boats->FOwnShipId) {
    ctrl->UseShell(kind);
    if (ctrl->FGunPost != 0 && gun + 9 == ctrl->FGunPost) {
      ctrl->StartGunFlash(wb_NowTime);
      report = true;
    }
  }
  boats->Effects().Fire(shooter, x, y, shot, kind, angle, launcher, report);
  if (boats->IsNearView(x, y)) PlaySoundEffect("Ammu09", true);
}

void TShipsState::OnShotDown(TSessionContext&, TPayloadReader& r) {
  const uint16_t shot = r.U16("the shot");
  const int32_t x = r.U16("its x") - 30000;
  const int32_t y = r.U16("its y") - 30000;
  const uint32_t hit = ShipId(r, "the ship hit");
  const uint8_t type = r.U8("its type");
  const uint8_t kind = r.U8("the hit");
  TOzm_BoatManager* boats = wb_BoatManager;
  if (!boats) return;
  if (boats->IsNearView(x, y)) {
    if (hit != 0) boats->Effects().ShowHitFires(shot, type, kind, hit, x, y);
    else boats->Effects().ShowLanding(shot, x, y);
  }
  // Only the player in the cabin feels his own ship hit.
  if (static_cast<int32_t>(hit) == boats->FOwnShipId && boats->FCabinView) boats->Effects().StartShake();
}

// 186/82: the characters' boat marks.
void TShipsState::OnBoatMarks(TSessionContext&, TPayloadReader& r) {
  while (!r.AtEnd()) {
    const int32_t id = r.NonNegative32("a character");
    const uint8_t mark = r.U8("its mark") == 1 ? 1 : 0;
    Twb_Man* man = ManOnMap(id);
    if (!man) continue;
    man->FBoatMark = mark;
    if (man->FHasChild && SessionSlot(&TWorldState::wb_ChildManager)) SessionSlot(&TWorldState::wb_ChildManager)->SetMark(id, mark);
  }
}

void TShipsState::OnShipIgnored(TSessionContext&, TPayloadReader&) {}

// 184/160: a character throws a snowball: thrower u32, projectile u16, target x, y u16.
void TShipsState::OnThrow(TSessionContext&, TPayloadReader& r) {
  const uint32_t thrower = r.U32("the thrower");
  const uint16_t id = r.U16("the projectile");
  const uint16_t x = r.U16("the target x");
  const uint16_t y = r.U16("the target y");
  if (TOzm_AmmuManager* m = TOzm_AmmuManager::Shared()) m->OnThrow(1, thrower, id, x, y);
}

// 184/161: where it came down: projectile u16, x and y + 30000 u16, character hit u32.
void TShipsState::OnThrowHit(TSessionContext&, TPayloadReader& r) {
  const uint16_t id = r.U16("the projectile");
  const uint16_t x = r.U16("the impact x");
  const uint16_t y = r.U16("the impact y");
  const uint32_t hit = r.U32("the character hit");
  if (TOzm_AmmuManager* m = TOzm_AmmuManager::Shared()) m->OnThrowHit(1, id, x, y, hit, 0);
}

void RegisterShipMessages(TStateHandlers<TShipsState>& h) {
  // Every sub-code is known by the message's one name.
  h.Name(kShips, "OnBoatMessage");
  h.Sub<&TShipsState::OnShipOrderResult>(kShips, 1);
  // 2 to 13 and 40: the construction's (features/ships, Ozm_BuildShipMessages.cpp).
  // 14, 15, 44, 47, 49, 83 and 104 to 107: the shipyard's pick list and market
  // (features/ships, Ozm_SelReBuildShip.cpp).
  // 16, 18 to 26, 31 to 33, 41, 43, 50, 54, 61, 70 to 74, 76, 80 and 81: the ship
  // control window's (features/ships, ShipControlMessages.cpp).
  h.Sub<&TShipsState::OnBoardingInvitation>(kShips, 17);
  h.Sub<&TShipsState::OnShipMove>(kShips, 27);
  h.Sub<&TShipsState::OnShipBoarding>(kShips, 30);
  h.Sub<&TShipsState::OnShipRepaired>(kShips, 42);
  // 45: the supplies window's (features/ships).
  h.Sub<&TShipsState::OnSuppliesBought>(kShips, 46);
  h.Sub<&TShipsState::OnShipSold>(kShips, 48);
  h.Sub<&TShipsState::OnShipFires>(kShips, 51);
  h.Sub<&TShipsState::OnShotDown>(kShips, 52);
  h.Sub<&TShipsState::OnShipDurability>(kShips, 53);
  h.Sub<&TShipsState::OnShipsAround>(kShips, 60);
  h.Sub<&TShipsState::OnShipGone>(kShips, 62);
  h.Sub<&TShipsState::OnShipMoving>(kShips, 75);
  h.Sub<&TShipsState::OnShipsSink>(kShips, 77);
  h.Sub<&TShipsState::OnBoatMarks>(kShips, 82);
  h.Sub<&TShipsState::OnNpcShips>(kShips, 100);
  h.Sub<&TShipsState::OnNpcShipsAtHome>(kShips, 101);
  h.Sub<&TShipsState::OnNpcShipController>(kShips, 102);
  h.Sub<&TShipsState::OnShipConsigned>(kShips, 103);
  h.Sub<&TShipsState::OnShipTokenAsked>(kShips, 108);
  // 0, 28, 29, 34-39, 55-59, 63-69, 78, 79, 84-99 and 109-255.
  h.Rest<&TShipsState::OnShipIgnored>(kShips);
  // The throws of the snowball fights fly by the projectile manager of the ships.
  h.Sub<&TShipsState::OnThrow>(184, 160);
  h.Sub<&TShipsState::OnThrowHit>(184, 161);
}
