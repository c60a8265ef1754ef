#pragma once
// The game's side of the input rules: what the rules read of the scene, the own
// character and the HUD, and what they hand to the objects of the map, as far as the
// game holds them today. The rest keeps the toolkit's defaults.
#include <cstdint>
#include <string>

#include "shell/input/GameInput.h"

// A goal the routers gave the own character, with the way it was to go there.
struct TWalkGoal {
  TUiWalk How = TUiWalk::OnTileMap;
  int32_t X = 0, Y = 0;
};

// The input kind of a cart, pet or horse; None for other objects.
TUiMapObject FollowerObjectKind(const TObject* o);
// A placed object's click (PlacedObjectInput.cpp); false for other objects.
bool ClickPlacedObject(TObject* o);

class TClientUiInput : public IGameInput {
 public:
  TUiInputState InputState() const override;
  Twb_GrBasic* GamePart(TUiPart part, int index) const override;
  // The command code of the control panel's tag button Index (1..8), 0 on an empty one.
  int32_t UpperBarFunction(int index) const override;
  // The control panel's page walks.
  void PageBars(uint16_t key) override;
  // A command dragged off the tag row ends with the right release.
  bool EndsDragWithRightRelease(const Twb_GrBasic* source) const override;
  TUiMapObject MapObjectKind(const TObject* o) const override;
  // A ground item or a relic pressed on the map follows the cursor; released, it is
  // dropped on what lies under the mouse.
  void BeginCarry(TObject* o) override;
  void EndHeldDrag(TObject* o, int x, int y) override;
  // A click on an NPC of the map: the NPC's own answer to it.
  void SelectNpc(TObject* o) override;
  // The mouse of a small game (scene kind 3) goes to the game.
  void SceneModeInput(const TUiInputEvent& e) override;
  void HouseEditorInput(const TUiInputEvent& e);
  void ZoneEditorInput(const TUiInputEvent& e);
  // The battlefield's keys and presses, and the function-key hotkeys of a battle
  // (BattleInputSeams.cpp): the battle scene takes them.
  void BattleInput(const TUiInputEvent& e) override;
  void BattleSkillHotkey(uint16_t key, bool use) override;
  int NpcNumberOf(const TObject* o) const override;
  void PressFigure(TObject* o) override;
  // Followers (FollowerInput.cpp): a press makes a cart or pet talk and calls the own
  // horse; a right press names the own horse; a double click opens the mercenary
  // window.
  void ClickMapObject(TObject* o) override;
  void RightClickMapObject(TObject* o) override;
  void MapObjectDblClick(TObject* o) override;
  // Placed objects (PlacedObjectInput.cpp): the cursor's clicks on them, the food
  // pointer on a campfire, and whether the own character has placed one of a kind.
  bool ClickResourceObject(TObject* o) override;
  void UseCampfire(TObject* o) override;
  void BuildSnowman() override;
  // The goal is kept and the character manager walks, leaps or goes in the scene or
  // building to it; a sailing goal waits for the ship's walking (not built).
  void Walk(TUiWalk how, int x, int y) override;
  void ArmLeap() override;
  // The system buttons flash or stop, and the control panel's three switches step.
  void EscapeKey() override;
  void ClearChat() override;
  // The world map opens: its listed positions wait for the server's new list.
  void ResetWorldMapPage() override;
  void WriteScreenshotSideFile(const std::string& file, int mode, TDateTime time) override;

  // The advanced skills' automatic work (AdvancedWorkSeams.cpp): the energy check,
  // the next work step with the tool in hand, the end of the work, the click's armed
  // work action.
  bool HasEnoughEnergy() const override;
  void EndWork() override;
  // The command panel's picks: 61 the love message to the spouse, 101 the ring
  // question (none for other kinds).
  std::function<void(TMouseButton, TShiftState)> CommandPick(int kind) override;

  // The last goal handed to Walk, and how many there were.
  TWalkGoal FLastGoal;
  int32_t FGoalCount = 0;
};
