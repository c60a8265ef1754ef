// The game's mouse rules. The mouse routers decide in a fixed order who gets an event: the scene's own modes,
// the open pop-up and pop-up list, the modal filter, the talk window's widget set, the
// cursor's pending action, the exclusive windows, the work in progress, the widget
// under the mouse and at last the object on the map or the bare ground.
#include <algorithm>
#include <iterator>
#include <utility>

#include "engine/util/FrameClock.h"
#include "engine/util/GameNotice.h"
#include "net/Commute.h"
#include "platform/Host.h"
#include "shell/input/GameActions.h"
#include "shell/stage/GameInputSeams.h"
#include "shell/input/InputRules.h"
#include "ui/Button.h"
#include "ui/Cursor.h"
#include "ui/Editor.h"
#include "ui/GrBasic.h"
#include "ui/MenuHandler.h"
#include "ui/MessageForm.h"
#include "ui/OKCancelForm.h"
#include "ui/Ozm_OKCancelForm.h"
#include "ui/PagedPopup.h"
#include "ui/StageRoutes.h"
#include "ui/TextInputForm.h"
#include "hud/DZ_Menu.h"
#include "ui/kits/TB_ComboBox.h"

namespace {
constexpr uint16_t kRaceMap = 6457;

// Both ranges include their ends: 21009 and 22006 count as house scenes, 21010 and 21999 do not.
bool IsHouseScene(uint16_t map) { return (map >= 21000 && map <= 21009) || (map >= 22000 && map <= 22006); }

// The held tool goes on with the work of its kind (1..4).
bool ToolFitsWork(uint8_t kind, uint16_t tool) {
  static constexpr uint16_t kKind1[] = {45010, 45023, 45035, 45039, 45403, 45423};
  static constexpr uint16_t kKind2[] = {45001, 45002, 45018, 45033, 45037, 45405, 45425};
  static constexpr uint16_t kKind3[] = {45007, 45021, 45034, 45038, 45401, 45421};
  static constexpr uint16_t kKind4[] = {45014, 45026, 45036, 45040, 45214, 45269, 45321, 45408, 45428};
  // The lambda is generic because the four lists differ in length and so in array type. A tool
  // fits only the list of its own kind: 45018 fits kind 2 and is refused for kind 1.
  const auto in = [tool](const auto& list) { return std::find(std::begin(list), std::end(list), tool) != std::end(list); };
  switch (kind) {
    case 1: return in(kKind1);
    case 2: return in(kKind2);
    case 3: return in(kKind3);
    case 4: return in(kKind4);
    // Kind 0 and anything above 4 have no list, so no tool fits and WorkPress ends the work.
    default: return false;
  }
}

// A form that was never created counts as hidden, so callers need no null check of their own.
bool Shown(const Twb_GrBasic* w) { return w && w->Visible; }

// The maps whose NPCs answer with the contest while the second socket is in use.
bool IsContestMap(int32_t map) { return map == 15044 || map == 15049; }

constexpr int32_t kLobbyNpc = 41246;
constexpr int32_t kConferenceNpc = 41247;
// ClickContestNpc sends its request only on this map; on 15044, the other map IsContestMap
// accepts, it opens the windows instead.
constexpr int32_t kContestMap = 15049;
}  // namespace

// The one instance is built on the first call and lives until the program ends, so the returned
// reference stays valid for whoever keeps it.
TInputRules& InputRules() {
  static TInputRules rules;
  return rules;
}

void TInputRules::ClickContestNpc(int32_t npcNumber) {
  TClientUiInput& game = ClientUiInput();
  // On the contest map over the second socket the NPC's number plays no part: the request goes out
  // and no window opens here.
  if (wb_Commute && wb_Commute->FUseSecondSocket && game.OwnMapNo() == kContestMap) {
    wb_Commute->SendMsg("1a");
    return;
  }
  // An open contest window blocks a second one. NPC numbers other than the two known ones fall
  // through without effect.
  if (GameActions::ContestWindowsOpen()) return;
  if (npcNumber == kLobbyNpc)
    GameActions::OpenContestLobby();
  else if (npcNumber == kConferenceNpc)
    GameActions::OpenContestPage(5, 255);
}


bool TInputRules::InPart(TUiPart part, const TObject* o) {
  const Twb_GrBasic* window = ClientUiInput().GamePart(part);
  return o && window && window->Contains(o);
}

bool TInputRules::InBattle(const TUiInputState& state) {
  return state.BattleRunning && ClientUiInput().SceneKind() == kSceneBattle;
}

// Each early return below means the press is used up, so the order of the steps is the order of
// priority. Steps without a return, such as the dice scene's right press, see the press and let it
// travel on.
void TInputRules::MouseDown(Twb_MenuHandler& h, TMouseButton button, TShiftState shift, int x, int y) {
  TClientUiInput& game = ClientUiInput();
  const int scene = game.SceneKind();
  const bool left = button == TMouseButton::mbLeft, right = button == TMouseButton::mbRight;
  const TUiInputEvent press{TUiInputKind::MouseDown, button, shift, x, y};
  if (scene == kSceneSmallGame) {
    game.SceneModeInput(press);
    return;
  }
  // A dice scene gets its right press here, before pop-ups and windows, but its left press only
  // near the end and only with nothing under the mouse. Splitting them by button keeps either
  // press from arriving twice.
  if ((scene == kSceneDice && right) || scene == kSceneArtPreview) game.SceneModeInput(press);

  if (h.Popup && (PressRankingPopup(h, button, shift, x, y) || h.PressPopup(button, shift, x, y))) return;
  if (h.PopList && h.PressPagedList(h.PopList, left, shift, x, y)) return;
  // A modal dialog swallows presses on other windows; presses on the map pass.
  if (h.ModalExcludes(h.Hover)) return;
  if (wb_DZ_Handle) wb_DZ_Handle->MouseDown(x, y, button);
  if (h.ModalFlags != 0 && wb_DZ_Menu && wb_DZ_Menu->FOpen) return;
  if (CursorActionTakes(h, button, shift, x, y)) return;

  const TUiInputState state = game.InputState();
  Twb_Cursor* cursor = wb_Cursor;
  // This report stands before the middle button is dropped, so a middle press sends it too.
  if (state.ActionTimerRunning && cursor && cursor->SkillKind == 4) game.ReportSkillAction(3);
  if (button == TMouseButton::mbMiddle) return;
  if (cursor && cursor->OneShot) {
    // The flag is cleared before the action runs; an action that arms it again therefore keeps its
    // new value.
    cursor->OneShot = 0;
    if (left)
      cursor->RunClickAction(button, shift, x, y);
    else
      cursor->CancelClickAction();
    // The resource work's action gives way to a press on anything but a resource.
    if (cursor->Kind != 63 || game.MapObjectKind(h.Hover) == TUiMapObject::ResourceObject) return;
    // Only kind 63 with no resource under the mouse gets here. The cursor is reset and the same
    // press goes on through the steps below, so one click both ends the action and does its normal
    // work.
    cursor->SetKind(0);
  }
  if (ExclusiveWindowSwallows(h)) return;
  // With these conditions met, WorkPress takes the press whatever the button, and nothing further
  // down sees it.
  if (scene == kSceneTileMap && cursor && cursor->Kind == 22 && state.CartNo == 0 && cursor->CursorMode != 2) {
    WorkPress(h, button, shift, x, y);
    return;
  }
  if (scene == kSceneTileMap && state.AdvancedWork) {
    // A press on a resource is swallowed and the work goes on. Any other press ends the work and
    // is used up by that, so it does not also walk or click.
    if (game.MapObjectKind(h.Hover) == TUiMapObject::ResourceObject) return;
    game.EndWork();
    if (cursor) {
      cursor->SetKind(0);
      cursor->OneShot = 0;
    }
    game.SetActionTimerRunning(false);
    return;
  }

  if (left) {
    // Bit 4 marks a right press in progress, bits 1 and 2 a left one. Each side checks the other's
    // bit, so the two buttons cannot overlap; RightPress holds the matching test on bit 2.
    if (h.MouseFlags & 4) return;
    h.FocusHover();
    h.MouseFlags |= 3;
    // FocusHover has just run, so the press goes to the widget that now holds the focus. Map
    // objects and the ground are tried only when no widget has it.
    if (h.Focus) {
      h.Focus->MouseDown(shift, x, y);
    } else if (state.EventInputBlocked) {
      // The map waits for the event's confirmation.
    } else if (h.Hover) {
      if (PressMapObject(h, state, shift, x, y)) return;
    } else if (h.ModalFlags == 0) {
      WalkPress(h, state, shift, x, y);
    }
  } else if (RightPress(h, state, shift, x, y)) {
    return;
  }

  // The region map's arrows scroll it; a press on the picture itself closes it.
  const Twb_GrBasic* regionMap = game.GamePart(TUiPart::SmallMap);
  // This comes after the normal press handling, so a button on the map has already had its press.
  // On the world map a press on any contained part closes it; on the region map only the window
  // itself does, not its children.
  if (h.MapOpen && (InPart(TUiPart::WorldMap, h.Hover) || (regionMap && h.Hover == regionMap))) {
    h.MapOpen = 0;
    if (Twb_GrBasic* map = game.GamePart(TUiPart::WorldMap)) h.HideLater(map);
    return;
  }
  if (h.ShowMapOpen && InPart(TUiPart::ShowMap, h.Hover)) {
    h.ShowMapOpen = 0;
    if (Twb_GrBasic* map = game.GamePart(TUiPart::ShowMap)) h.HideLater(map);
    return;
  }
  // These two scenes get the press even with a widget under the mouse, because the test on Hover
  // comes after this line. An open modal window keeps it from them.
  if (h.ModalFlags == 0 && (scene == kSceneShipBuilding || scene == kSceneArtDemonstration)) game.SceneModeInput(press);
  if (h.Hover) return;
  // From here on nothing lies under the mouse, so a battle only gets presses on its bare field.
  if (InBattle(state)) {
    game.BattleInput(press);
    return;
  }
  if (scene == kSceneDice && left) game.SceneModeInput(press);
  if (!left) return;
  // The braces build a string of exactly these two bytes; with parentheses the first would be read
  // as a repeat count. WalkPress may already have started a walk for the same press.
  if (scene == kSceneTileMap && game.MapNo() == kRaceMap && state.Racing && wb_Commute)
    wb_Commute->SendMsg(std::string{'\x9B', '\x2A'});
}

bool TInputRules::PressRankingPopup(Twb_MenuHandler& h, TMouseButton button, TShiftState shift, int x, int y) {
  // The toolkit's paged and selection pop-ups keep their own rules.
  if (dynamic_cast<IPagedPopup*>(h.Popup) || dynamic_cast<TB_SelectForm*>(h.Popup)) return false;
  if (!GameActions::IsRankingPopup(h.Popup)) return false;
  // The handler lets go of the pop-up before it is hidden and pressed, so code run by that press
  // no longer finds it as the open one. A left press still reaches the hidden pop-up; other
  // buttons only close it.
  Twb_GrBasic* popup = std::exchange(h.Popup, nullptr);
  popup->SetVisible(false);
  h.CancelShow(popup);
  if (button == TMouseButton::mbLeft) popup->MouseDown(shift, x, y);
  return true;
}

// In action mode only cursor mode 3 lets a press through, and even then not for kind 48 with the
// recipe chooser present, nor for kind 45 with the garden practice present.
bool TInputRules::CursorActionTakes(Twb_MenuHandler& h, TMouseButton button, TShiftState shift, int x, int y) {
  Twb_Cursor* cursor = wb_Cursor;
  if (!cursor || !cursor->ActionMode) return false;
  TClientUiInput& game = ClientUiInput();
  const uint8_t mode = cursor->CursorMode;
  if (cursor->Kind == 45 && mode != 1 && mode != 2 && game.GamePart(TUiPart::GardenPractice)) {
    // A false result means nothing else claimed the press and no crafting was cancelled; only then
    // does the press finish the practice. The recipe branch below follows the same pattern.
    if (!CancelCursorAction(h, button, shift, x, y)) game.SetGardenPracticeDone();
    return true;
  }
  if (cursor->Kind == 48 && game.GamePart(TUiPart::RecipeChooser)) {
    if (!CancelCursorAction(h, button, shift, x, y)) GameActions::ClearRecipeChoice();
    return true;
  }
  // The result is ignored on purpose of the routing: in these modes the press is used up whether
  // or not something was cancelled.
  if (mode != 3) {
    CancelCursorAction(h, button, shift, x, y);
    return true;
  }
  return false;
}

// Tries its targets in turn: the confirm box of a blocked cursor, a button on the panel or talker
// window, the note form, then the crafting itself. False comes back only without a cursor or when
// CancelCrafting declines.
bool TInputRules::CancelCursorAction(Twb_MenuHandler& h, TMouseButton button, TShiftState shift, int x, int y) {
  Twb_Cursor* cursor = wb_Cursor;
  if (!cursor) return false;
  // While blocked, a press anywhere counts as pressing Cancel in the visible confirm box, with
  // wb_OKCancelForm preferred if both are shown. With neither visible the press is still
  // swallowed.
  if (cursor->Blocked) {
    Twb_ConfirmForm* box = Shown(wb_OKCancelForm) ? static_cast<Twb_ConfirmForm*>(wb_OKCancelForm)
                           : Shown(wb_OzmOKCancelForm) ? static_cast<Twb_ConfirmForm*>(wb_OzmOKCancelForm)
                                                       : nullptr;
    if (box && box->CancelButton) box->CancelButton->MouseDown(shift, x, y);
    return true;
  }
  // Buttons of these two windows keep working during an action. The cast gives null for map
  // objects and for an empty Hover, so both skip this step.
  if (auto* hb = dynamic_cast<Twb_Button*>(h.Hover);
      hb && (InPart(TUiPart::ControlPanel, hb) || InPart(TUiPart::TalkerSelection, hb))) {
    if (button == TMouseButton::mbRight)
      hb->RightMouseDown(shift, x, y);
    else
      hb->MouseDown(shift, x, y);
    return true;
  }
  if (PressNoteForm(h, button, shift, x, y)) return true;
  // CancelCrafting needs the kind the cursor still has, so the reset to 0 must come after it.
  if (!ClientUiInput().CancelCrafting(cursor->Kind)) return false;
  cursor->SetKind(0);
  cursor->SetActionMode(0);
  return true;
}

bool TInputRules::PressNoteForm(Twb_MenuHandler& h, TMouseButton button, TShiftState shift, int x, int y) {
  Twb_GrBasic* note = ClientUiInput().GamePart(TUiPart::NoteForm);
  if (!note || !h.Hover || !note->Contains(h.Hover)) return false;
  // A single left press on the note form acts as its double-click. Buttons other than left and
  // right do nothing but are still reported as handled.
  if (button == TMouseButton::mbLeft)
    note->DblClick();
  else if (button == TMouseButton::mbRight)
    note->RightMouseDown(shift, x, y);
  return true;
}

bool TInputRules::ExclusiveWindowSwallows(const Twb_MenuHandler& h) {
  Twb_Cursor* cursor = wb_Cursor;
  const uint8_t mode = cursor ? cursor->CursorMode : 0;
  // In cursor modes 1 to 3 the exclusive windows hold nothing back.
  if (mode == 1 || mode == 2 || mode == 3) return false;
  TClientUiInput& game = ClientUiInput();
  // The test on Hover matters: without it, bare ground and an absent dialogue button would both be
  // null and compare as equal.
  const bool onDialogue = h.Hover && h.Hover == game.GamePart(TUiPart::DialogueButton);
  const bool boxShown = Shown(wb_MessageForm) || Shown(wb_OKCancelForm);
  if (Twb_GrBasic* garden = game.GamePart(TUiPart::GardenPractice)) {
    const bool onGarden = h.Hover && garden->Contains(h.Hover);
    if (!onGarden && !onDialogue && !boxShown) return true;
  }
  // Both windows are checked in turn, so with both open and no box shown, a press on the garden
  // passes the first test and is swallowed here. This window also gives way to the text input
  // form, which the garden does not.
  if (Twb_GrBasic* party = game.GamePart(TUiPart::ContestPartySelection)) {
    const bool onParty = h.Hover && party->Contains(h.Hover);
    if (!onParty && !onDialogue && !boxShown && !Shown(wb_TextInputForm)) return true;
  }
  return false;
}

void TInputRules::WorkPress(Twb_MenuHandler& h, TMouseButton button, TShiftState shift, int x, int y) {
  TClientUiInput& game = ClientUiInput();
  if (auto* hb = dynamic_cast<Twb_Button*>(h.Hover);
      hb && button == TMouseButton::mbLeft && InPart(TUiPart::ControlPanel, hb)) {
    hb->MouseDown(shift, x, y);
    return;
  }
  if (PressNoteForm(h, button, shift, x, y)) return;
  game.StopOwnFigure();
  // The state is read after the figure has been stopped, so the tool and work kind are those that
  // hold at that point.
  const TUiInputState state = game.InputState();
  if (ToolFitsWork(state.WorkKind, state.HeldTool)) return;
  Twb_Cursor* cursor = wb_Cursor;
  // The slot is read before the cursor's kind is reset and passed on to end the work; 255 stands
  // in when there is no cursor.
  const uint8_t slot = cursor ? cursor->ShortcutSlot : 255;
  if (cursor) cursor->SetKind(0);
  game.StopWorkByPress(slot);
}

// True comes back only for a refusal notice or a contest NPC. Every other case returns false, even
// when the click did something, and MouseDown goes on to its map-closing and scene steps.
bool TInputRules::PressMapObject(Twb_MenuHandler& h, const TUiInputState& state, TShiftState, int, int) {
  TClientUiInput& game = ClientUiInput();
  const bool battle = InBattle(state);
  const bool modal = h.ModalFlags != 0;
  switch (game.MapObjectKind(h.Hover)) {
    case TUiMapObject::GroundItem:
    case TUiMapObject::Body:
      // Items and bodies are refused above 30, NPCs only above 70. At a value of 50 the player can
      // still select an NPC but not pick anything up; exactly 30 still allows both. A battle lifts
      // the limits.
      if (state.FaintValue > 30 && !battle) {
        AddNotice("昏迷中......");
        return true;
      }
      game.BeginCarry(h.Hover);
      break;
    case TUiMapObject::Npc:
      if (state.SelectionLocked) break;
      // On the contest maps over the second socket the NPC answers with the contest.
      if (wb_Commute && wb_Commute->FUseSecondSocket && IsContestMap(state.OwnMapNo)) {
        ClickContestNpc(game.NpcNumberOf(h.Hover));
        return true;
      }
      if (state.FaintValue > 70 && !battle) {
        AddNotice("昏迷中......");
        return true;
      }
      if (!modal) game.SelectNpc(h.Hover);
      break;
    case TUiMapObject::Horse:
      if (!state.SelectionLocked && !modal) game.ClickMapObject(h.Hover);
      break;
    case TUiMapObject::Figure:
    case TUiMapObject::ChildFigure:
      game.PressFigure(h.Hover);
      break;
    case TUiMapObject::HouseModule:
      // The scene test keeps a left press from clicking modules in the house editor.
      if (game.SceneKind() == kSceneHouse) game.ClickMapObject(h.Hover);
      break;
    case TUiMapObject::Car:
    case TUiMapObject::Pet:
    case TUiMapObject::HeadquartersModule:
    case TUiMapObject::Cart:
    case TUiMapObject::GuessLight:
    case TUiMapObject::WishLight:
    case TUiMapObject::Boat:
    case TUiMapObject::ResourceObject:
    case TUiMapObject::SeaZoneEquipment:
    case TUiMapObject::Hunter:
      game.ClickMapObject(h.Hover);
      break;
    case TUiMapObject::None:
      break;
  }
  return false;
}

void TInputRules::WalkPress(Twb_MenuHandler& h, const TUiInputState& state, TShiftState shift, int x, int y) {
  TClientUiInput& game = ClientUiInput();
  IStageRoutes* stage = PresentStageRoutes();
  const int scene = game.SceneKind();
  if (scene < 0 || state.MapInputLocked) return;
  // Presses are ignored for a short time after a map change, the limit itself included.
  if (wb_NowTime - h.MapChangeTime <= Twb_MenuHandler::kWalkAfterMapChangeMs) return;
  if (state.CartNo != 0 || !stage || !stage->InGameStage()) return;
  // Only points inside the 800 by 600 view walk: x runs from 0 to 799 and y from 0 to 599.
  if (x < 0 || x >= 800 || y < 0 || y >= 600) return;
  if (scene == kSceneTileMap || scene == kSceneElements || scene == kSceneHeadquarters || scene == kSceneHouse) {
    // The first state that applies picks the notice, so a figure both paralysed and fainted is
    // told only about the paralysis. The editor scenes skip these checks.
    const char* refusal = state.Paralysed ? "麻痹中......"
                          : state.Sealed   ? "封穴中......"
                          : state.Fainted  ? "昏迷中......"
                          : state.AwaitingAnswer ? "稍待对方回应"
                                                 : nullptr;
    if (refusal) {
      AddNotice(refusal);
      return;
    }
    if (state.WalkLocked) return;
  }
  // Goals always have an even coordinate sum.
  const TPoint origin = game.ViewOrigin();
  int gx = x + origin.X;
  const int gy = y + origin.Y;
  // An odd sum moves the goal one to the right: (101, 200) becomes (102, 200), while (101, 201)
  // stays. Comparing with 0 rather than 1 also catches negative odd sums, whose remainder is -1.
  if ((gx + gy) % 2 != 0) ++gx;
  switch (scene) {
    case kSceneTileMap:
      // The figure does not walk on its own here while it follows a group, rides a cart or is in
      // activity five; no notice is shown.
      if (state.FollowsGroup || state.FigureOnCart || state.ActivityFive) return;
      if (state.OnShip)
        game.Walk(state.LeapArmed ? TUiWalk::SailLeap : TUiWalk::Sail, gx, gy);
      else
        game.Walk(state.LeapArmed ? TUiWalk::Leap : TUiWalk::OnTileMap, gx, gy);
      break;
    case kSceneElements:
      if (state.FollowsGroup) return;
      // A plot is hit by the point itself, not by the walk goal evened out from it.
      if (IsHouseScene(game.MapNo()) && game.HouseTakesPress(shift, x + origin.X, gy)) return;
      game.Walk(TUiWalk::InScene, gx, gy);
      break;
    case kSceneHeadquarters:
    case kSceneHouse:
      if (state.FollowsGroup) return;
      game.Walk(TUiWalk::InBuilding, gx, gy);
      break;
    case kSceneHeadquartersEditor:
    case kSceneHouseEditor:
    case kSceneSeaBaseEditor:
      // The editors get their left press here, so only with no widget focused, nothing under the
      // mouse and no modal window. Their right press comes from RightPress, which sets no such
      // conditions.
      game.SceneModeInput({TUiInputKind::MouseDown, TMouseButton::mbLeft, shift, x, y});
      break;
    default:
      break;
  }
}

bool TInputRules::RightPress(Twb_MenuHandler& h, const TUiInputState& state, TShiftState shift, int x, int y) {
  TClientUiInput& game = ClientUiInput();
  const int scene = game.SceneKind();
  if (scene == kSceneHeadquartersEditor || scene == kSceneHouseEditor || scene == kSceneSeaBaseEditor)
    game.SceneModeInput({TUiInputKind::MouseDown, TMouseButton::mbRight, shift, x, y});
  // With a left press in progress the right one ends here, though an editor scene has already
  // received it above.
  if (h.MouseFlags & 2) return true;
  h.MouseFlags |= 4;
  // Hover can be a widget or a map object; the cast tells them apart. Only a right press on empty
  // ground reaches the last branch, which rearms the cursor's last action.
  if (auto* hw = dynamic_cast<Twb_GrBasic*>(h.Hover)) {
    hw->RightMouseDown(shift, x, y);
  } else if (h.Hover) {
    switch (game.MapObjectKind(h.Hover)) {
      case TUiMapObject::HouseModule:
      case TUiMapObject::ChildFigure: game.RightClickMapObject(h.Hover); break;
      case TUiMapObject::Horse:
        if (!state.SelectionLocked && h.ModalFlags == 0) game.RightClickMapObject(h.Hover);
        break;
      default: break;
    }
  } else if (wb_Cursor) {
    wb_Cursor->RearmLastAction();
  }
  // A right press on an editor pastes the clipboard into the control panel's editors.
  auto* editor = dynamic_cast<Twb_Editor*>(h.Hover);
  // False lets MouseDown carry on with its later steps; a press on an editor stops there, even if
  // nothing was pasted.
  if (!editor) return false;
  std::string clip = Host().GetClipboardText();
  // Text goes in byte by byte. The cast keeps bytes above 127 positive where char is signed, so
  // the parts of multi-byte characters arrive as 128 to 255.
  if (!clip.empty() && InPart(TUiPart::ControlPanel, editor))
    for (char c : clip) editor->InputChar(static_cast<uint8_t>(c));
  clip.clear();
  return true;
}

void TInputRules::MouseUp(Twb_MenuHandler& h, TMouseButton button, TShiftState shift, int x, int y) {
  if (wb_DZ_Handle) wb_DZ_Handle->MouseUp(x, y, button);
  TClientUiInput& game = ClientUiInput();
  const int scene = game.SceneKind();
  const TUiInputEvent release{TUiInputKind::MouseUp, button, shift, x, y};
  const bool right = button == TMouseButton::mbRight;
  if (scene == kSceneDice) {
    game.SceneModeInput(release);
    return;
  }
  if (scene == kSceneSmallGame) {
    // This scene returns before ReleaseButton, so the bit of a right press begun before it took
    // over is cleared here. Left set, it would make MouseDown ignore every later left press.
    if (right) h.MouseFlags &= ~4;
    game.SceneModeInput(release);
    return;
  }
  if (scene == kSceneShipBuilding || scene == kSceneArtDemonstration || scene == kSceneHeadquartersEditor ||
      scene == kSceneHouseEditor || scene == kSceneSeaBaseEditor)
    game.SceneModeInput(release);
  // A release the window stack has used does not reach the battle, which gets only releases over
  // the bare field.
  if (h.ReleaseButton(button, shift, x, y)) return;
  if (!h.Hover && InBattle(game.InputState())) game.BattleInput(release);
}

void TInputRules::MouseMove(Twb_MenuHandler& h, TShiftState shift, int x, int y) {
  TClientUiInput& game = ClientUiInput();
  const int scene = game.SceneKind();
  // A move has no button of its own; mbLeft merely fills the field.
  const TUiInputEvent move{TUiInputKind::MouseMove, TMouseButton::mbLeft, shift, x, y};
  if (scene == kSceneSmallGame) {
    game.SceneModeInput(move);
    return;
  }
  if (scene == kSceneHeadquartersEditor || scene == kSceneHouseEditor || scene == kSceneSeaBaseEditor ||
      scene == kSceneDice || scene == kSceneShipBuilding || scene == kSceneArtDemonstration)
    game.SceneModeInput(move);
  if (!PresentStageRoutes()) return;
  // While a left press is held, moves go to the focused widget even after the mouse has left it,
  // so drags continue. Hover effects and the battle get nothing meanwhile.
  if (h.MouseFlags & 1) {
    if (h.Focus) h.Focus->MouseMove(shift, x, y);
    return;
  }
  if (wb_DZ_Handle) wb_DZ_Handle->MouseMove(x, y);
  // Unlike presses, moves reach the battle even over a widget, and buttons get no hover handling
  // during it.
  if (InBattle(game.InputState()))
    game.BattleInput(move);
  else if (auto* hb = dynamic_cast<Twb_Button*>(h.Hover); hb && scene >= 0)
    GameActions::HoverButton(hb);
}

void TInputRules::DblClick(Twb_MenuHandler& h) {
  if (h.DblClickModal()) return;
  TClientUiInput& game = ClientUiInput();
  // The focused widget's double-click does not end the routing: the battle, or else the object
  // under the mouse, gets the same one.
  if (h.Focus) h.Focus->DblClick();
  if (InBattle(game.InputState())) {
    game.BattleInput({TUiInputKind::DblClick});
    return;
  }
  if (h.Hover) game.MapObjectDblClick(h.Hover);
}
