#pragma once
// The game's side of the input rules: what the rules read of the scene, the own
// character and the HUD, and what they hand to the objects of the map, the work and
// the tools. The rules call it directly (ClientUiInput()); it also fills the toolkit's
// seam (IUiGame).
#include <cstdint>
#include <functional>
#include <string>

#include "features/houses/HomePlots.h"
#include "features/ships/Ozm_AmmuManager.h"
#include "features/ships/SeaMaps.h"
#include "platform/Clock.h"
#include "platform/Types.h"
#include "shell/input/InputState.h"
#include "ui/UiGame.h"

class TObject;
class Twb_GrBasic;

// A goal the routers gave the own character, with the way it was to go there.
struct TWalkGoal {
  TUiWalk How = TUiWalk::OnTileMap;
  int32_t X = 0, Y = 0;
};

// The input kind of a cart, pet or horse; None for other objects.
TUiMapObject FollowerObjectKind(const TObject* o);
// A placed object's click (PlacedObjectInput.cpp); false for other objects.
bool ClickPlacedObject(TObject* o);

class TClientUiInput : public IUiGame {
 public:
  TUiInputState InputState() const;
  // The game's window or HUD control of that part (indexed parts count from 1); null
  // when the game has none.
  Twb_GrBasic* GamePart(TUiPart part, int index = 0) const;
  // The command code of the control panel's tag button Index (1..8), 0 on an empty one.
  int32_t UpperBarFunction(int index) const;
  // The control panel's page walks.
  void PageBars(uint16_t key);
  // A command dragged off the tag row ends with the right release.
  bool EndsDragWithRightRelease(const Twb_GrBasic* source) const override;
  TUiMapObject MapObjectKind(const TObject* o) const;
  // A ground item or a relic pressed on the map follows the cursor; released, it is
  // dropped on what lies under the mouse.
  void BeginCarry(TObject* o);
  void EndHeldDrag(TObject* o, int x, int y) override;
  // A click on an NPC of the map: the NPC's own answer to it.
  void SelectNpc(TObject* o);
  // The mouse of a small game (scene kind 3) goes to the game.
  void SceneModeInput(const TUiInputEvent& e);
  void HouseEditorInput(const TUiInputEvent& e);
  // The sea-base editor (scene kind 12): the mouse, its presses on the map and the
  // arrow keys that scroll the view.
  void SeaBaseEditorInput(const TUiInputEvent& e);
  void ZoneEditorInput(const TUiInputEvent& e);
  // Scene kind 5: the construction screen takes presses, releases and the arrow keys.
  void ShipBuildingInput(const TUiInputEvent& e);
  // The battlefield's keys and presses, and the function-key hotkeys of a battle
  // (BattleInputSeams.cpp): the battle scene takes them.
  void BattleInput(const TUiInputEvent& e);
  void BattleSkillHotkey(uint16_t key, bool use);
  int NpcNumberOf(const TObject* o) const override;
  void PressFigure(TObject* o);
  // Followers (FollowerInput.cpp): a press makes a cart or pet talk and calls the own
  // horse; a right press names the own horse; a double click opens the mercenary
  // window.
  void ClickMapObject(TObject* o);
  void RightClickMapObject(TObject* o);
  void MapObjectDblClick(TObject* o);
  // Placed objects (PlacedObjectInput.cpp): the cursor's clicks on them, the food
  // pointer on a campfire, and whether the own character has placed one of a kind.
  bool ClickResourceObject(TObject* o);
  void UseCampfire(TObject* o);
  void BuildSnowman();
  // The goal is kept and the character manager walks, leaps or goes in the scene or
  // building to it; a sailing goal waits for the ship's walking (not built).
  void Walk(TUiWalk how, int x, int y);
  void ArmLeap();
  // The system buttons flash or stop, and the control panel's three switches step.
  void EscapeKey();
  void ClearChat();
  // The world map opens: its listed positions wait for the server's new list.
  void ResetWorldMapPage();
  // False when the side file could not be written: then no picture is kept either.
  bool WriteScreenshotSideFile(const std::string& file, int mode, TDateTime time);

  // The advanced skills' automatic work (AdvancedWorkSeams.cpp): the energy check,
  // the next work step with the tool in hand, the end of the work, the click's armed
  // work action.
  bool HasEnoughEnergy() const;
  void EndWork();
  // The command panel's picks: 61 the love message to the spouse, 101 the ring
  // question (none for other kinds).
  std::function<void(TMouseButton, TShiftState)> CommandPick(int kind);
  // The game master's replays that are more than one request: watching the target's
  // battle, and the display switches of the command window's row 20.
  void GMWatchFight(uint32_t Target);
  void GMToggleGroundTransparency();

  // ---- The scene, the own figure and its tools, as the cursor's actions use them
  // (GameSeams.cpp) ----
  // The map view's origin: a screen point plus it is a map point.
  TPoint ViewOrigin() const;
  void PopEffect();
  // The own figure's map position; false without one.
  bool OwnPosition(int32_t& x, int32_t& y) const;
  // The own figure's map number, -1 without a figure.
  int32_t OwnMapNo() const;
  void RetakeCurrentTool();
  // Work and craft targeting: the cursor's cancel puts the chosen item back.
  void PutAwayTool();
  void PutAwayGatherTool();

  // ---- The work, the item bar and the practice windows, as a press ends them ----
  // A house scene's controller sees a press at map point (X, Y) first; true when it
  // took it.
  bool HouseTakesPress(TShiftState, int X, int Y) { return HomeClickPlot(X, Y); }
  // Ends the own figure's movement (unless its activity kind is 1).
  void StopOwnFigure();
  // A press ended the work of the map: the work stops and item-bar slot Slot is bound
  // again.
  void StopWorkByPress(uint8_t Slot);
  // The garden-practice window is done with its practice: a later timed press skips it.
  void SetGardenPracticeDone();
  // A press cancels the crafting of cursor kind Kind; false when the cursor's action
  // stays as it is (CraftingSeams.cpp).
  bool CancelCrafting(int32_t Kind);
  // The rectangle of a sea map's safe harbour; false when there is none.
  bool SafeZoneOf(uint16_t Map, TRect& Zone) const { return SeaSafeZoneOf(Map, Zone); }
  // The character's working byte back to 0.
  void ClearWorking();
  // Looks up the held tool's work values and keeps them for the work report; false
  // when the bag holds no such tool.
  bool TakeToolWorkValues();
  // The work action report: 1 started, 2 going on, 3 stopped.
  void ReportSkillAction(uint8_t State);
  void BindShortcutItem(uint8_t Slot);
  // The own ship as the bombard request carries it; false without one.
  bool OwnShip(TUiShip& Ship) const;
  // The aiming cursor is done with (shot or not): the gun is no longer loading.
  void ClearBombardFlag();
  // The shared projectile manager that the throw's answer will fly in.
  void EnsureAmmunition() { TOzm_AmmuManager::Shared(); }
  // The answer to the question for the combined art's partner, asked again when the
  // partner cursor was cancelled: the art's window arms the cursor again or ends.
  void CombinedPartnerAnswered(bool Ok);

  // The last goal handed to Walk, and how many there were.
  TWalkGoal FLastGoal;
  int32_t FGoalCount = 0;
};

// The game's side the stage installs, which the input rules call.
TClientUiInput& ClientUiInput();
