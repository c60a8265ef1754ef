// Message 209: the own character leaves the map for a battle. What may not go on
// during a battle stops, the battle number, kind and map are kept, the sea battle ends
// the ride, the battle's start values (its opponent, list and end rules) are set up,
// and the battle scene takes over (scene kind 2).
#include <exception>
#include <string>

#include "battle/DZ.h"
#include "battle/DZ_Fight.h"
#include "engine/util/FileLog.h"
#include "engine/util/GameNotice.h"
#include "engine/util/NotBuilt.h"
#include "features/contests/Qor_WCGForm.h"
#include "features/contests/WarMode.h"
#include "features/contests/qor_Pop_5.h"
#include "features/lanterns/LanternWindows.h"
#include "features/martial/DrillWugon.h"
#include "features/martial/MainWugon.h"
#include "features/minigames/Ozm_Casino.h"
#include "features/minigames/Ozm_CasinoMenu.h"
#include "features/orgs/HolyBeast.h"
#include "features/pets/PureListForm.h"
#include "features/pets/cs_MercenaryForm.h"
#include "features/trade/AuctionForms.h"
#include "features/trade/SC_SellsHandle.h"
#include "hud/CommandForm.h"
#include "items/ItemMapHelpers.h"
#include "items/Ozm_TextInputForm.h"
#include "net/PayloadReader.h"
#include "net/requests/SeaRequests.h"
#include "net/requests/ServiceRequests.h"
#include "scene/B_WeatherManager.h"
#include "scene/MovingProps.h"
#include "scene/SceneCtrl.h"
#include "shell/handlers/MapBoundWindows.h"
#include "shell/stage/Dispatch.h"
#include "shell/stage/GameSeams.h"
#include "shell/stage/StageContext.h"
#include "ui/Cursor.h"
#include "world/Group.h"
#include "world/Man.h"
#include "world/ManManager.h"
#include "world/Role.h"
#include "world/Wix_HighLevelSkill.h"
#include "features/trade/TradeState.h"
#include "features/martial/MartialState.h"
#include "features/pets/PetsState.h"
#include "features/contests/ContestsState.h"
#include "features/minigames/MinigamesState.h"
#include "scene/SceneStayState.h"

namespace {

constexpr int32_t kItemCursor = 47;
constexpr uint8_t kItemInUse = 17;
constexpr uint8_t kSeaBattle = 8;
constexpr int32_t kSeaBattleCursor = 11;

// The battle values the entry reads; the set-up of the battle state takes them all, in
// the order the fight-start set-ups take them: the opponent, the start's first flag,
// the start-rule byte, the list mode, the kind, the side mode, the answer byte, the
// battle map, the closing value, then the event the fight is for (0: none) and the
// map object that names the opponent.
struct TBattleEntry {
  uint16_t Number = 0;
  int32_t Opponent = 0;
  uint8_t FirstFlag = 0, StartRule = 0, ListMode = 0, Kind = 0, SideMode = 0, Answer = 0;
  uint32_t Map = 0;
  int32_t Closing = 0;
  uint16_t Event = 0;
  int16_t NameIndex = 0;
};

TBattleEntry ReadEntry(TPayloadReader& r) {
  TBattleEntry e;
  e.Number = r.U16("the battle number");
  e.Opponent = r.I32("the opponent");
  e.FirstFlag = r.U8("the first flag");
  e.StartRule = r.U8("the start rule");
  e.ListMode = r.U8("the list mode");
  e.Kind = r.U8("the battle kind");
  e.SideMode = r.U8("the side mode");
  e.Answer = r.U8("the answer byte");
  e.Map = r.U32("the battle map");
  e.Closing = r.I32("the closing value");
  e.Event = r.U16("the event");
  e.NameIndex = static_cast<int16_t>(r.U16("the name's map object"));
  return e;
}

// The maps where the own figure walks on into the battle.
bool KeepsWalking(uint16_t map) { return map == 64 || map == 1744 || map == 1755; }

bool CountsAsOwnFight(const TBattleEntry& e) {
  if (e.Kind == 3) return e.Map >= 5609 && e.Map <= 5708;
  return e.Kind == 5 || e.Kind == 15 || e.Kind == 19;
}

constexpr uint8_t kFogBattle = 14;
constexpr uint32_t kFogMap = 645600;
constexpr uint8_t kBattleSceneKind = 2;

// The battle's start values (its end rules among them): an event fight's from the
// event the entry names, any other fight's from the entry.
void SetUpFightStart(const TBattleEntry& e) {
  Twb_SceneCtrl* scene = wb_SceneCtrl;
  if (!scene) return;
  const auto map = static_cast<int32_t>(e.Map);
  if (e.Event != 0)
    scene->StartEventFight(e.Opponent, e.Event, e.Closing, e.StartRule, e.FirstFlag, map, e.Kind, e.SideMode,
                           e.Answer, e.ListMode);
  else
    scene->StartMessageFight(e.Opponent, e.FirstFlag, e.StartRule, e.ListMode, e.Kind, e.SideMode, e.Answer, map,
                             e.Closing, e.NameIndex);
}

// The battle object is made (or the running one reused) and the scene turns to the
// battle; a battle object that cannot be made leaves the player on the map, told why.
void EnterBattleScene(const TBattleEntry& e) {
  TDZ* dz = wb_DZ;
  if (!dz) return;
  dz->EnterBattle();
  if (dz->FCreateFailed) {
    WriteErrorLog("OnBattleEnter: the battle object of battle " + std::to_string(e.Number) +
                  " could not be made; the player stays on the map");
    AddNotice(" 所剩记忆体不足", 0);
    return;
  }
  SetUpFightStart(e);
  if (wb_SceneCtrl) wb_SceneCtrl->FSceneKind = kBattleSceneKind;
  dz->FSetupRequested = 1;
  dz->FFogShown = 0;
  // The fog is made once, about the battle's view; a fog still drifting from before
  // is kept and not shown again.
  if (e.Kind == kFogBattle && e.Map == kFogMap && !SessionValue(&TSceneStayState::wb_MovingPic)) {
    dz->FFogShown = 1;
    const TDZ_Fight* fight = wb_DZ_Fight;
    MakeMovingFog(fight ? fight->FViewX : 0, fight ? fight->FViewY : 0);
  }
}

// What runs on by itself and may not go on in a battle: the automatic advanced-skill
// work (the figure's work state 0, or the 2 its start sets; a figure busy in another
// work step, states 3 to 5, finishes it), and the hired book boy.
void StopWorkForBattle(Twb_Role* Role) {
  EndIdleLifeSkillWork();
  if (Role && Role->FBookBoy) {
    if (wb_MsgSender) SendBookBoyHire(*wb_MsgSender, 2);
    Role->FBookBoy = 0;
  }
  CloseHolyBeastWindow();
  if (Tqor_Pop_5* pop = SessionSlot(&TContestsState::wb_Pop5)) pop->Close();
}

// The windows that belong to the map: the mercenary window and the prison list go, garden practice ends,
// the auction closes and a prompt still waiting for a text is cancelled.
void CloseWindowsForBattle() {
  if (Tcs_MercenaryForm* mercenaries = SessionSlot(&TPetsState::wb_MercenaryForm); mercenaries && mercenaries->Visible)
    mercenaries->CloseWindow();
  if (Tcs_PureListForm* prison = SessionSlot(&TPetsState::wb_PrisonListForm); prison && prison->Visible) prison->CloseList();
  if (TOzm_DrillWugon* drill = SessionSlot(&TMartialState::wb_DrillWugon)) drill->Close();
  // An auction left for a fight keeps the player's batches; he is told so.
  // The auction is open while its controller exists (its window only hides).
  if (TSC_SellsMainForm* auction = SessionSlot(&TTradeState::wb_SellsMainForm); auction && SessionSlot(&TTradeState::wb_SellsHandle)) {
    AddNotice("PK中..玩家拍卖物品不会遗失..", 0);
    auction->Close();
  }
  if (TOzm_TextInputForm* prompt = wb_OzmTextInputForm) prompt->Close();
  HideLanternWindows();
  // The game hall and its pop-ups leave the screen to the battle; the server hears that
  // the player left the hall (or, as a table's owner, closed the table).
  if (TOzm_CasinoMenu* menu = SessionSlot(&TMinigamesState::wb_CasinoMenu)) menu->Close();
  if (TOzm_Casino* hall = SessionSlot(&TMinigamesState::wb_Casino)) hall->Close();
  // Over the cross-server connection the battle's camp and the lobby end with the fight.
  CloseCrossBattleWindowsForFight();
}

// The battle ground's own weather; the player's weather switch is kept to come back
// when the battle ends, unless a forced weather already keeps it.
void StartBattleWeather(const TBattleEntry& e) {
  const uint8_t amount = GetBattleWeather(e.Kind, static_cast<int32_t>(e.Map));
  if (amount == 0) return;
  if (Twb_SceneCtrl* scene = wb_SceneCtrl; scene && scene->FForcedWeather == 0)
    scene->FForcedWeather = scene->FWeatherOn ? 1 : 2;
  StartWeather().SetWeather(1, amount);
}

void OnBattleEnter(TStageContext&, TPayloadReader& r) {
  // The whole entry is read first: a short one changes nothing.
  const TBattleEntry e = ReadEntry(r);
  Twb_Role* role = wb_Role1;
  StopWorkForBattle(role);
  if (role) {
    role->FBattleRecord = {};
    role->FBattleCount = 0;
  }
  EndSelfMadeArtForBattle();
  Twb_CommandForm* panel = wb_CommandForm;
  if (wb_Cursor && wb_Cursor->Kind == kItemCursor && role && panel)
    role->ClearBagItemState(panel->FUseItemNo, panel->FUseItemValue, kItemInUse, panel->FUseItemTag);
  Twb_Man* own = wb_ManManager ? wb_ManManager->FOwnMan : nullptr;
  if (own && (!own->FGroup || own->FGroup->FId == own->FId) && !KeepsWalking(own->GetMapNo())) own->StopMoving();
  if (TDZ* dz = wb_DZ) {
    dz->FRequest.BattleNo = e.Number;
    dz->FRequest.Kind = e.Kind;
    // The battle map is the server's: the battle may not be the one this client asked
    // for (another player's attack), and the side caps go by the map fought on.
    dz->FRequest.MapNo = static_cast<int32_t>(e.Map);
  }
  if (role && !role->FBattleFlagLock) role->FBattleFlag = CountsAsOwnFight(e) ? 1 : 0;
  StartBattleWeather(e);
  if (e.Kind == kSeaBattle && wb_Cursor) wb_Cursor->SetKind(kSeaBattleCursor);
  try {
    CloseWindowsForBattle();
  } catch (const std::exception& x) {
    // A window that fails to close stays; the battle goes on.
    WriteErrorLog(std::string("OnBattleEnter: closing the map's windows: ") + x.what());
  }
  if (wb_Cursor && wb_Cursor->ActionMode) Twb_CommandForm::EndCursorMode();
  if (e.Kind == kSeaBattle) {
    if (wb_MsgSender) SendSeaBoatMsg(*wb_MsgSender, 40, std::string(1, '\x02'));
    LeaveInsideView();
  }
  EnterBattleScene(e);
  // The team battle mode's panel stands in for the control panel in its battles.
  if (e.Kind == 19) ShowWarFieldPanel();
}

}  // namespace

void RegisterBattleEntryHandlers(TDispatch& d) { d.Add(209, "OnBattleEnter", OnBattleEnter); }
