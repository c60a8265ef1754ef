/*
 * Turns plain calls from the scene into game events, so the scene needs no direct link to the code
 * that answers them. Calls that only tell something go through Tell. Calls that want a value build
 * an event on the stack, raise it, and read the fields back after RaiseGameEvent returns, so an
 * answer has to be written during that call. When RaiseGameEvent gives false, nearly every call
 * reports its area and purpose to NotBuilt, and the queries then mostly return the values the
 * event started with.
 */
#include "scene/SceneLinks.h"

#include "world/session/GameEvents.h"

namespace scene_links {
namespace {
// Raises an event that only tells; unanswered, it names what it did not reach.
template <class E>
void Tell(E Event, const char* Area, const char* What) {
  // Event is this function's own copy, so whatever an answerer writes into it is lost here; a call
  // that needs a result must raise a named local event instead.
  if (!RaiseGameEvent(Event)) NotBuilt(Area, What);
}
}  // namespace

void ConfirmEntry() { Tell(TEntryConfirmAsked{}, "shell", "entry confirmation"); }
void SendChangeScene(int32_t x, int32_t y, int32_t dir, int32_t map) {
  Tell(TFarChangeAsked{x, y, dir, map}, "shell", "far map change");
}
std::string AccountName() {
  TAccountNameAsked ask;
  if (!RaiseGameEvent(ask)) NotBuilt("shell", "account name");
  return ask.Name;
}
void ExitGame() { Tell(TGameExitAsked{}, "shell", "ending the game"); }
// Hands back the whole event as the result, so unanswered settings are the event's own initial
// values.
TPracticeSettingsAsked PracticeSettings() {
  TPracticeSettingsAsked ask;
  if (!RaiseGameEvent(ask)) NotBuilt("shell", "practice setting");
  return ask;
}
bool SiegeEffectsOn() {
  TSiegeEffectsAsked ask;
  if (!RaiseGameEvent(ask)) NotBuilt("shell", "siege effects option");
  return ask.On;
}
uint32_t OnlineUnits() {
  TOnlineUnitsAsked ask;
  if (!RaiseGameEvent(ask)) NotBuilt("shell", "online time");
  return ask.Units;
}
std::vector<int32_t> SceneStates() {
  TSceneStatesAsked ask;
  if (!RaiseGameEvent(ask)) NotBuilt("shell", "scene states");
  // The move is needed because States is a member, not the local itself; a plain return would copy
  // the vector.
  return std::move(ask.States);
}
void CancelWalkReport() { Tell(TWalkReportCancelled{}, "shell", "walk report cancelled"); }

void ShowSmallGameHud(bool shown) { Tell(TSmallGameHudShown{shown}, "hud", "small-game HUD"); }
bool ChatBarShown() {
  TChatBarAsked ask;
  if (!RaiseGameEvent(ask)) NotBuilt("hud", "chat bar shown");
  return ask.Shown;
}
void FocusChat() { Tell(TChatFocusAsked{}, "hud", "control panel chat editor"); }
bool TakeItemGameFlag() {
  TItemGameFlagTaken ask;
  if (!RaiseGameEvent(ask)) NotBuilt("features/minigames", "item game flag");
  return ask.Taken;
}
void RecordArtAnswered(bool ok) { Tell(TArtRecordingAnswered{ok}, "hud", "martial-art recording answer"); }
void DivorceAnswered(bool ok) { Tell(TDivorceAnswered{ok}, "hud", "divorce answer"); }
void SendPendingCampingItem() { Tell(TCampingItemSent{}, "hud", "camping item"); }
void SetNoticeMode(int32_t mode) { Tell(TNoticeModeSet{mode}, "hud", "notice mode"); }
// Raises the same event as WarTime but reads its other flag, so an answerer has to fill both
// SeaWar and War.
bool SeaWarRunning() {
  TWarFlagsAsked ask;
  if (!RaiseGameEvent(ask)) NotBuilt("hud", "sea war flag");
  return ask.SeaWar;
}
bool WarTime() {
  TWarFlagsAsked ask;
  if (!RaiseGameEvent(ask)) NotBuilt("hud", "war time");
  return ask.War;
}
void ShowForgeChoice() { Tell(TForgeChoiceAsked{}, "hud", "special-weapon forge choice"); }

bool BattleExists() {
  TBattleExistsAsked ask;
  if (!RaiseGameEvent(ask)) NotBuilt("battle", "battle state");
  return ask.Exists;
}
void BattleFrame() { Tell(TBattleFrameStep{}, "battle", "battle frame"); }
void BattlePaint() { Tell(TBattlePaintStep{}, "battle", "battle drawing"); }
void LeaveBattle() { Tell(TBattleLeaveAsked{}, "battle", "leaving the battle"); }
std::string ArtName(int32_t art) {
  TFighterArtNameAsked ask{art, {}};
  if (!RaiseGameEvent(ask)) NotBuilt("features/martial", "art name");
  return ask.Name;
}
void OfferSummitFight(int32_t npc) { Tell(TSummitFightOffered{npc}, "battle", "the summit battle's offer"); }

void ResumeCursorActivity() { Tell(TCursorActivityResumed{}, "ui", "cursor resume"); }
void OpenServiceChoice(int32_t service) { Tell(TServiceChoiceAsked{service}, "items", "service choice list"); }
void ShipBuildingFrame() { Tell(TShipBuildingFrame{}, "features/ships", "ship building"); }
void ShipBuildingPaint() { Tell(TShipBuildingPaint{}, "features/ships", "ship building drawing"); }
// Most frames have no band: an unanswered paint is nothing missing.
void PieceWeatherPaint() { RaiseGameEvent(TPieceWeatherPaint{}); }
void OpenShipyardMenu(uint8_t mode, uint8_t type) {
  Tell(TShipyardMenuAsked{mode, type}, "features/ships", "shipyard menu");
}
void OpenBoardChooser(int32_t type) { Tell(TBoardChooserAsked{type}, "features/boards", "top-ten board chooser"); }
void OpenAppearanceChooser(int32_t mode) {
  Tell(TAppearanceChooserAsked{mode}, "features/boards", "appearance chooser");
}
// Unlike the other queries, this one reports nothing when unanswered; the caller just gets the
// event's initial Type.
uint8_t OwnShipType() {
  TOwnShipTypeAsked ask;
  RaiseGameEvent(ask);
  return ask.Type;
}

// Both outputs are written in every case: with no answer, kind and grade become 0, whatever the
// caller had in them.
void HouseOfMap(int32_t map, uint8_t& kind, uint8_t& grade) {
  THouseOfMapAsked ask{map, 0, 0};
  if (!RaiseGameEvent(ask)) NotBuilt("features/houses", "house of a map");
  kind = ask.Kind;
  grade = ask.Grade;
}
bool IsHouseMap(int32_t map) {
  THouseMapAsked ask{map, false};
  if (!RaiseGameEvent(ask)) NotBuilt("features/houses", "house map");
  return ask.House;
}
void PlotMapEntered(int32_t map) { Tell(TPlotMapEntered{map}, "features/houses", "plot map entered"); }
void PlotFrameStarted() { Tell(TPlotFrameStarted{}, "features/houses", "plot frame"); }
bool PlotDoorUsable(int32_t target) {
  TPlotDoorUsableAsked ask{target, false};
  if (RaiseGameEvent(ask)) return ask.Usable;
  NotBuilt("features/houses", "pending house entry and house map test");
  // Without an answer the map number decides: 23000 to 24999 is refused unless it is a multiple of
  // 100. So 23105 gives false, while 23100 and 25001 give true.
  return !(target % 100 != 0 && target >= 23000 && target <= 24999);
}
void PlotDoorHovered(int32_t target) { Tell(TPlotDoorHovered{target}, "features/houses", "door hover"); }
void DrawPlotLabels(int32_t viewX, int32_t viewY) {
  Tell(TPlotLabelsDrawn{viewX, viewY}, "features/houses", "plot labels");
}
// False has two causes: nobody answered, which is reported, or the answerer left Known unset,
// which is not. In both cases map, x, y and facing keep the caller's values, so they may be used
// only after true.
bool HouseExitOf(int32_t houseMap, int32_t& map, int32_t& x, int32_t& y, int32_t& facing) {
  THouseExitAsked ask;
  ask.HouseMap = houseMap;
  if (!RaiseGameEvent(ask)) {
    NotBuilt("features/houses", "going home");
    return false;
  }
  if (!ask.Known) return false;
  map = ask.Map;
  x = ask.X;
  y = ask.Y;
  facing = ask.Facing;
  return true;
}
}  // namespace scene_links
