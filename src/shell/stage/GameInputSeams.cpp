/*
 * Sits between the input rules and the game's windows, figures and scene. The rules take a
 * snapshot of the game's state, ask what kind of object or which window an event concerns, and
 * then call back here to walk, press, drag, scroll or open something. Scenes with their own mouse
 * and key handling get the raw event, routed by scene kind to the dice table, the small game or
 * one of the editors. Almost nothing is stored: the live objects are looked up at each call, and a
 * missing one usually turns the call into a no-op or a neutral answer.
 */
#include "shell/stage/GameInputSeams.h"

#include <algorithm>
#include <functional>
#include <memory>

#include "battle/DZ_Fight.h"
#include "engine/util/NotBuilt.h"
#include "features/contests/ShowMap.h"
#include "features/crafting/Fep_ComChooseForm2.h"
#include "features/ships/Ozm_BoatManager.h"
#include "features/ships/Ozm_BuildShip.h"
#include "features/ships/Ozm_BuildStock.h"
#include "features/ships/SeaZoneEdit.h"
#include "features/ships/Sea_Build.h"
#include "features/martial/DrillWugon.h"
#include "features/gm/GMForm.h"
#include "features/pets/QOR_PhCamera.h"
#include "hud/CommandForm.h"
#include "hud/ControlForm.h"
#include "net/requests/MallRequests.h"
#include "ui/Editor.h"
#include "hud/MapForm.h"
#include "hud/Tol_MapForm.h"
#include "hud/NoteForm.h"
#include "hud/Ozm_CtrlBoat.h"
#include "hud/SelectTalkerForm.h"
#include "hud/ShortCutImage.h"
#include "hud/SysButton.h"
#include "hud/TagButton.h"
#include "shell/input/GameActions.h"
#include "scene/Fep_EventPack.h"
#include "scene/Fep_KDraw.h"
#include "scene/MapCtrl.h"
#include "scene/QOR_KBuildingNPC.h"
#include "scene/QOR_KDraw.h"
#include "scene/SceneCtrl.h"
#include "shell/MainForm.h"
#include "shell/TuningSettings.h"
#include "shell/stage/SelfMadeArtSeams.h"
#include "shell/stage/StageContext.h"
#include "ui/MenuHandler.h"
#include "hud/DZ_Menu.h"
#include "world/GdItemManager.h"
#include "world/GroundItemPickUp.h"
#include "world/Body.h"
#include "world/Hunter.h"
#include "world/Man.h"
#include "world/NPC.h"
#include "world/Ozm_ItemNpc.h"
#include "world/WishLights.h"
#include "world/Ozm_ChildMan.h"
#include "world/ManManager.h"
#include "world/Role.h"
#include "world/RoleSettings.h"
#include "world/Wix_HighLevelSkill.h"
#include "features/martial/MartialState.h"
#include "features/ships/ShipsState.h"
#include "features/gm/GMState.h"
#include "features/crafting/CraftingState.h"
#include "features/contests/ContestsState.h"
#include "hud/HudState.h"
#include "world/WorldState.h"

namespace {
// Status effects of the role record that stop a walk.
constexpr size_t kParalysis = 3, kSealedPoints = 6, kComa = 9;
// The gear that lets a character leap without inner force.
constexpr uint16_t kLeapItems[] = {45307, 26099};
// The lowest inner force that allows a leap without the gear: InputState sets LeapGear at 5, while
// at 4 one of the items above must be worn.
constexpr int32_t kLeapInnerForce = 5;

// The own horse's look among the figures that ride.
bool RidingFigure(uint8_t figure) { return (figure >= 20 && figure <= 25) || (figure >= 146 && figure <= 151); }
}  // namespace

// Fills a fresh snapshot from whichever objects exist at the moment. Each source is tested on its
// own, so before login or during a scene change the fields of an absent object keep the defaults
// of TUiInputState.
TUiInputState TClientUiInput::InputState() const {
  TUiInputState s;
  s.BattleRunning = wb_DZ_Fight != nullptr;
  s.GMFlag = SessionValue(&TWorldState::wb_GMFlag) != 0;
  if (SessionSlot(&TGMState::wb_GMForm)) {
    s.GMWindowText = SessionSlot(&TGMState::wb_GMForm)->FGMText;
    s.GMWindowTarget = static_cast<uint32_t>(SessionSlot(&TGMState::wb_GMForm)->FJumpTarget);
  }
  s.KeyboardScroll = RoleOption(kOptionViewScroll) != 0;
  if (const Twb_SceneCtrl* scene = wb_SceneCtrl) {
    // A scene change or a placement awaited from the server holds the map's input.
    s.MapInputLocked = scene->FSceneWaiting != 0 || scene->FAwaitingPlacement != 0;
    s.ActionTimerRunning = scene->FTimedAction != 0;
  }
  if (const TFep_EventPack* pack = wb_EventPack) s.EventInputBlocked = pack->FBusy != 0;
  if (const Twb_Role* role = wb_Role1) {
    s.CharacterNo = role->FId;
    // The raw value of the same status that Fainted below reduces to yes or no, so the two must be
    // read from the same slot.
    s.FaintValue = role->FStatus[kComa];
    s.Paralysed = role->FStatus[kParalysis] != 0;
    s.Sealed = role->FStatus[kSealedPoints] != 0;
    s.Fainted = role->FStatus[kComa] != 0;
    s.CartNo = role->FRidingCart;
    s.WorkKind = role->FToolKind;
    s.HeldTool = role->FHeldTool;
    // Both are needed: a route alone, with the finish not open, does not count as racing.
    s.Racing = role->FRaceRoute != 0 && role->FRaceFinishOpen != 0;
    // One matching item in any equipment slot is enough; the slot's position does not matter.
    const bool gear = std::any_of(role->FEquip.begin(), role->FEquip.end(), [](const TRoleEquipSlot& slot) {
      return std::find(std::begin(kLeapItems), std::end(kLeapItems), slot.Item) != std::end(kLeapItems);
    });
    s.LeapGear = gear || role->FInnerForce >= kLeapInnerForce;
  }
  if (const Twb_Man* own = OwnMan()) {
    s.OwnMapNo = own->FMapNo;
    s.FigureOnCart = own->FOnCartId != 0;
    // True for a group member whose lead flag is zero. The leader, and a figure without a group,
    // count as walking on their own.
    s.FollowsGroup = own->FGroup != nullptr && own->FGroupLead == 0;
    s.ActivityFive = own->Kind() == 5;
    // Aboard a ship of the ship manager the sea takes the clicks.
    s.OnShip = own->FOnShip != 0 || (wb_BoatManager && RoleAboardShipId() != 0);
    s.HasMount = own->FHorse != nullptr;
  }
  if (wb_ManManager) s.LeapArmed = wb_ManManager->FLeapArmed != 0;
  // Here zero is the value that turns the flag on, unlike the tests above. The skill object must
  // exist as well, so a missing one reads as no advanced work.
  s.AdvancedWork = SessionSlot(&TWorldState::wb_HighLevelSkill) && SessionSlot(&TWorldState::wb_HighLevelSkill)->FActionKind == 0;
  return s;
}

// Finds a window or button for the rules. The result is null when the part does not exist now, so
// callers must test it. The index counts from 1 and matters for the three button kinds; the other
// parts ignore it.
Twb_GrBasic* TClientUiInput::GamePart(TUiPart part, int index) const {
  switch (part) {
    case TUiPart::ControlPanel: return wb_ControlForm;
    case TUiPart::ChatEditor: return wb_ControlForm ? wb_ControlForm->FChatEditor : nullptr;
    case TUiPart::NoteForm: return wb_NoteForm;
    case TUiPart::TalkerSelection: return SessionSlot(&THudState::wb_SelectTalkerForm);
    case TUiPart::WorldMap: return SessionSlot(&THudState::wb_MapForm);
    case TUiPart::SmallMap: return SessionSlot(&THudState::wb_TolMapForm);
    case TUiPart::ShowMap: return SessionSlot(&TContestsState::wb_ShowMap);
    case TUiPart::GardenPractice: return SessionSlot(&TMartialState::wb_DrillWugon);
    case TUiPart::RecipeChooser: return SessionSlot(&TCraftingState::wb_ComChooseForm2);
    case TUiPart::ShipControl: return SessionSlot(&THudState::wb_CtrlBoat);
    case TUiPart::SystemButton:
      // Index 1 reads element 0 and an index equal to the size reads the last one; 0, negative or
      // larger values give null instead of reading outside the array.
      return index >= 1 && index <= static_cast<int>(wb_SysButtons.size()) ? wb_SysButtons[static_cast<size_t>(index - 1)]
                                                                            : nullptr;
    case TUiPart::UpperBarButton:
      // The limit of 8 is fixed here and again for the item slots below, so it has to agree with
      // the panel's two arrays.
      return wb_ControlForm && index >= 1 && index <= 8 ? wb_ControlForm->FTagButtons[static_cast<size_t>(index - 1)]
                                                        : nullptr;
    case TUiPart::ItemBarSlot:
      return wb_ControlForm && index >= 1 && index <= 8 ? wb_ControlForm->FItemSlots[static_cast<size_t>(index - 1)]
                                                        : nullptr;
    default: return nullptr;
  }
}

// A missing panel, an index outside 1 to 8, a button of another class and an empty button all end
// in 0, because the cast of a null pointer is null too.
int32_t TClientUiInput::UpperBarFunction(int index) const {
  const auto* button = dynamic_cast<const Twb_TagButton*>(GamePart(TUiPart::UpperBarButton, index));
  return button && !button->FEmpty ? button->FCode : 0;
}

void TClientUiInput::PageBars(uint16_t key) {
  if (wb_ControlForm) wb_ControlForm->PageBars(key);
}

// Holds for tag buttons alone; a null source or any other control gives false.
bool TClientUiInput::EndsDragWithRightRelease(const Twb_GrBasic* source) const {
  return dynamic_cast<const Twb_TagButton*>(source) != nullptr;
}

// The tests run from top to bottom and the first match wins, so a class derived from an earlier
// one would be reported as that earlier kind. A null object fails every cast and comes out as
// None. A new kind of clickable object needs a line here or in FollowerObjectKind, and a matching
// branch in the click methods.
TUiMapObject TClientUiInput::MapObjectKind(const TObject* o) const {
  if (dynamic_cast<const Twb_Man*>(o)) return TUiMapObject::Figure;
  if (dynamic_cast<const Twb_NPC*>(o)) return TUiMapObject::Npc;
  if (dynamic_cast<const Twb_GroundItem*>(o)) return TUiMapObject::GroundItem;
  if (dynamic_cast<const Twb_Body*>(o)) return TUiMapObject::Body;
  if (dynamic_cast<const TOzm_ItemNpc*>(o)) return TUiMapObject::ResourceObject;
  if (dynamic_cast<const TOzm_ChildMan*>(o)) return TUiMapObject::ChildFigure;
  // One class serves both lanterns, so the object's own kind decides; whatever is not a guess
  // light is reported as a wish light.
  if (const auto* lantern = dynamic_cast<const TMapLantern*>(o))
    return lantern->MapKind() == TMapObjectKind::GuessLight ? TUiMapObject::GuessLight : TUiMapObject::WishLight;
  if (dynamic_cast<const Twb_Hunter*>(o)) return TUiMapObject::Hunter;
  if (dynamic_cast<const TQOR_NPCModule*>(o)) return TUiMapObject::HouseModule;
  if (dynamic_cast<const TFep_NPCModule*>(o)) return TUiMapObject::HeadquartersModule;
  // Cars, pets, horses, carts, ships and sea installations are told apart by this helper, asked
  // last.
  if (const TUiMapObject follower = FollowerObjectKind(o); follower != TUiMapObject::None) return follower;
  return TUiMapObject::None;
}

void TClientUiInput::BeginCarry(TObject* o) {
  if (auto* item = dynamic_cast<Twb_GroundItem*>(o)) GroundItemMouseDown(*item);
  if (auto* relic = dynamic_cast<Twb_Body*>(o)) relic->BeginDrag();
}

// The release position is ignored. A ground item is dropped on whatever control the menu handler
// has under the mouse, or on none when there is no handler; a body just ends its drag.
void TClientUiInput::EndHeldDrag(TObject* o, int, int) {
  if (auto* item = dynamic_cast<Twb_GroundItem*>(o)) GroundItemMouseUp(*item, wb_MenuHandler ? wb_MenuHandler->Hover : nullptr);
  if (auto* relic = dynamic_cast<Twb_Body*>(o)) relic->EndDrag();
}

// Sends an event to the scene that is on show. Each scene kind takes it exclusively, and a kind
// not listed here drops it.
void TClientUiInput::SceneModeInput(const TUiInputEvent& e) {
  if (!wb_SceneCtrl) return;
  // The dice table and the small game take the button as a number: left 0, right 1, anything else
  // 2. The editors get the event itself and test its button on their own.
  const int32_t button = e.Button == TMouseButton::mbRight ? 1 : e.Button == TMouseButton::mbLeft ? 0 : 2;
  if (wb_SceneCtrl->FSceneKind == 4) {  // the dice table
    // Keys are dropped at the dice table; just the mouse reaches it.
    switch (e.Kind) {
      case TUiInputKind::MouseDown: wb_SceneCtrl->DiceMouseDown(button, e.Shift, e.X, e.Y); break;
      case TUiInputKind::MouseUp: wb_SceneCtrl->DiceMouseUp(button, e.Shift, e.X, e.Y); break;
      case TUiInputKind::MouseMove: wb_SceneCtrl->DiceMouseMove(e.Shift, e.X, e.Y); break;
      default: break;
    }
    return;
  }
  if (wb_SceneCtrl->FSceneKind == 9) return HouseEditorInput(e);
  if (wb_SceneCtrl->FSceneKind == 5) return ShipBuildingInput(e);
  if (wb_SceneCtrl->FSceneKind == 10 || wb_SceneCtrl->FSceneKind == 11)
    return SelfMadeArtSceneInput(wb_SceneCtrl->FSceneKind, e);
  if (wb_SceneCtrl->FSceneKind == 7) return ZoneEditorInput(e);
  if (wb_SceneCtrl->FSceneKind == 12) return SeaBaseEditorInput(e);
  // From here on only the small game, kind 3, is left.
  if (wb_SceneCtrl->FSceneKind != 3) return;
  switch (e.Kind) {
    case TUiInputKind::MouseDown: wb_SceneCtrl->SmallGameMouseDown(button, e.Shift, e.X, e.Y); break;
    case TUiInputKind::MouseUp: wb_SceneCtrl->SmallGameMouseUp(button, e.Shift, e.X, e.Y); break;
    case TUiInputKind::MouseMove: wb_SceneCtrl->SmallGameMouseMove(e.Shift, e.X, e.Y); break;
    case TUiInputKind::KeyDown: {
      // The event is const, so the handler gets a local copy and no change to the key can reach
      // the event.
      uint16_t key = e.Key;
      wb_SceneCtrl->SmallGameKeyDown(key, e.Shift);
      break;
    }
    case TUiInputKind::KeyUp: wb_SceneCtrl->SmallGameKeyUp(e.Key, e.Shift); break;
    default: break;
  }
}

namespace {

// The layout editors of the house and the headquarters: the mouse position their
// cursor and edge scroll follow, the arrow keys scrolling their view, their presses
// and releases (a right press turns the object in hand).
void LayoutEditorInput(TLayoutGrid& View, const TUiInputEvent& e, const std::function<void(bool)>& Press,
                       const std::function<void()>& Release) {
  switch (e.Kind) {
    case TUiInputKind::MouseMove: View.SetMousePos(e.X, e.Y); break;
    case TUiInputKind::KeyDown:
      switch (e.Key) {
        // The view's direction codes are 1 up, 2 down, 3 left and 4 right.
        case VK_UP: View.ScrollView(1); break;
        case VK_DOWN: View.ScrollView(2); break;
        case VK_LEFT: View.ScrollView(3); break;
        case VK_RIGHT: View.ScrollView(4); break;
        default: break;
      }
      break;
    // Any button but the right one, the middle one included, arrives as false and so acts as a
    // normal press.
    case TUiInputKind::MouseDown: Press(e.Button == TMouseButton::mbRight); break;
    // The button is not looked at, so letting go of the right one ends the action as well.
    case TUiInputKind::MouseUp: Release(); break;
    default: break;
  }
}

}  // namespace

// The house drawing is the grid that scrolls, while its layouts handle the presses. The lambdas
// keep a bare pointer, which is enough because they are called before this method returns.
void TClientUiInput::HouseEditorInput(const TUiInputEvent& e) {
  TQOR_KDraw* house = wb_HouseDraw;
  if (!house) return;
  LayoutEditorInput(
      *house, e, [house](bool Right) { house->Layouts().EditorPress(Right); },
      [house] { house->Layouts().EditorRelease(); });
}

void TClientUiInput::ShipBuildingInput(const TUiInputEvent& e) {
  TOzm_BuildShip* ship = BuildShip();
  if (!ship) return;
  switch (e.Kind) {
    case TUiInputKind::MouseDown:
      // A press on the warehouse window was the window's own (it picks the part).
      if (e.Button != TMouseButton::mbLeft) break;
      // Only a visible window blocks the press: with the mouse inside its bounds the ship sees
      // nothing, while a hidden window at the same place lets the press through.
      if (TOzm_BuildStock* stock = SessionSlot(&TShipsState::wb_BuildStock); stock && stock->Visible && stock->GetBoundsRect().Contains(e.X, e.Y)) break;
      ship->MouseDown(e.X, e.Y);
      break;
    case TUiInputKind::MouseUp:
      // Unlike the press, the release is not tested against the warehouse window, so the ship gets
      // it wherever the mouse is let go.
      if (e.Button == TMouseButton::mbLeft) ship->MouseUp(e.X, e.Y);
      break;
    case TUiInputKind::KeyDown:
      // The arrows page and scroll the stock of parts, not the view of the ship; without the
      // warehouse window they do nothing.
      if (TOzm_BuildStock* stock = SessionSlot(&TShipsState::wb_BuildStock)) {
        switch (e.Key) {
          case VK_UP: stock->StackUp(); break;
          case VK_DOWN: stock->StackDown(); break;
          case VK_LEFT: stock->PageLeft(); break;
          case VK_RIGHT: stock->PageRight(); break;
          default: break;
        }
      }
      break;
    default: break;
  }
}

void TClientUiInput::SeaBaseEditorInput(const TUiInputEvent& e) {
  TKRS_SeaZoneEdit* zone = SeaZoneEdit();
  if (!zone) return;
  switch (e.Kind) {
    case TUiInputKind::MouseMove: zone->SetMousePos(e.X, e.Y); break;
    case TUiInputKind::MouseDown:
      // A right press on the map puts the facility in hand back, as on the form.
      if (e.Button == TMouseButton::mbRight && SessionSlot(&TShipsState::wb_SeaBuild)) SessionSlot(&TShipsState::wb_SeaBuild)->RightMouseDown(e.Shift, e.X, e.Y);
      if (e.Button != TMouseButton::mbLeft) break;
      // Set before the click is handed on, so that MapClick already finds the button held; the
      // left release clears it again.
      zone->FHeld = 1;
      zone->MapClick(e.X, e.Y);
      break;
    case TUiInputKind::MouseUp:
      if (e.Button == TMouseButton::mbLeft) zone->FHeld = 0;
      break;
    case TUiInputKind::KeyDown:
      switch (e.Key) {
        case VK_RIGHT: zone->ScrollRight(); break;
        case VK_LEFT: zone->ScrollLeft(); break;
        case VK_DOWN: zone->ScrollDown(); break;
        case VK_UP: zone->ScrollUp(); break;
        default: break;
      }
      break;
    default: break;
  }
}

// Takes the same path as the house editor, except that the zone drawing handles its own presses
// and releases.
void TClientUiInput::ZoneEditorInput(const TUiInputEvent& e) {
  TFep_KDraw* zone = wb_KDraw;
  if (!zone) return;
  LayoutEditorInput(
      *zone, e, [zone](bool Right) { zone->EditorPress(Right); }, [zone] { zone->EditorRelease(); });
}

void TClientUiInput::SelectNpc(TObject* o) {
  if (auto* npc = dynamic_cast<Twb_NPC*>(o)) npc->DoSelect();
}

// Gives -1 for null and for anything that is not an NPC, so callers can tell that from the number
// 0.
int TClientUiInput::NpcNumberOf(const TObject* o) const {
  const auto* npc = dynamic_cast<const Twb_NPC*>(o);
  return npc ? npc->FCode : -1;
}

// A child figure takes the click itself. Among grown figures only the own one reacts, and only
// while it is mounted; a press on another character ends here without effect.
void TClientUiInput::PressFigure(TObject* o) {
  if (auto* child = dynamic_cast<TOzm_ChildMan*>(o)) return child->Click();
  const auto* man = dynamic_cast<const Twb_Man*>(o);
  Twb_Man* own = OwnMan();
  if (!man || !own || man != own || !wb_Role1 || wb_Role1->FHorseKind == 0) return;
  // A press on the own mounted figure gives the horse its command 2.
  if (wb_ManManager->IndexOfId(own->FId) < 0 || !RidingFigure(own->GetFigure())) return;
  // The command goes out on the tile map alone, with a horse that is being ridden. Own figure 22
  // or 148 gets this far, for example, while figure 30 was turned away by the look test above.
  if (SceneKind() == kSceneTileMap && own->FHorse && own->FRiding && wb_MsgSender) SendHorseCommand(*wb_MsgSender, 2);
}

void TClientUiInput::Walk(TUiWalk how, int x, int y) {
  // The goal is recorded and counted before anything is checked, so the count rises for each
  // request, even one that no figure or ship carries out.
  FLastGoal = {how, x, y};
  ++FGoalCount;
  Twb_ManManager* men = wb_ManManager;
  if (!men) return;
  switch (how) {
    case TUiWalk::OnTileMap: men->WalkToOnTileMap(x, y); break;
    case TUiWalk::InScene: men->WalkToInScene(x, y); break;
    case TUiWalk::InBuilding: men->WalkToInBuilding(x, y); break;
    case TUiWalk::Leap: men->LeapTo(x, y); break;
    // Both ways of sailing share one path; the leap makes no difference to the ship.
    case TUiWalk::Sail:
    case TUiWalk::SailLeap:
      // The captain steers by clicking the sea; in the cabin the click is where the
      // own figure walks on the deck.
      if (TOzm_BoatManager* boats = wb_BoatManager) {
        if (boats->FCabinView) {
          boats->WalkOnDeck(x, y);
        } else {
          boats->OnMapClick(x, y);
        }
      }
      break;
  }
}

// InputState reports this flag back as LeapArmed, which is how the rules see on a later event that
// a leap was prepared.
void TClientUiInput::ArmLeap() {
  if (wb_ManManager) wb_ManManager->FLeapArmed = 1;
}

// Switches the system buttons, both bars and the second log together. Empty button entries are
// skipped, and without the control panel just the buttons move.
void TClientUiInput::EscapeKey() {
  for (Twb_SysButton* b : wb_SysButtons)
    if (b) b->ToggleSlide();
  if (Twb_ControlForm* panel = wb_ControlForm) {
    panel->ToggleUpperBar();
    panel->ToggleItemBar();
    // A hidden log at step 1 goes to 2 first, so that Esc always shows it again.
    if (panel->FLogStep == 1) panel->FLogStep = 2;
    panel->CycleSecondLog();
  }
}

void GameActions::SetCtrlHeld(bool held) {
  if (wb_ControlForm) wb_ControlForm->FShowGaugeNumbers = held ? 1 : 0;
}

// The input side keeps the id unsigned and the window takes it signed; the cast changes the type,
// not the 32 bits.
void TClientUiInput::GMWatchFight(uint32_t Target) { TSC_GMForm::Watch(static_cast<int32_t>(Target)); }

// Without a role the id handed over is 0.
void TClientUiInput::GMToggleGroundTransparency() { TSC_GMForm::ToggleDisplay(wb_Role1 ? wb_Role1->FId : 0); }

void GameActions::OpenGMWindow() {
  // The main form's monitor switch and the flag beside it stop with the window's opening.
  if (Form1) {
    Form1->FGMRepeat = false;
    Form1->FGMToggle = false;
  }
  // Comes after both switches are off, and runs even when there is no main form.
  TSC_GMForm::OpenFromKey();
}

// Flips the same flag that OpenGMWindow clears, so opening the window ends a monitor started here
// and the next toggle turns it on again.
void GameActions::ToggleGMMonitor() {
  if (Form1) Form1->FGMToggle = !Form1->FGMToggle;
}

void GameActions::SetGMHeadquarters(bool ok, const std::string& text) {
  if (wb_SceneCtrl) wb_SceneCtrl->OnHqTimerInput(ok, text);
}

void GameActions::NoteGMHeadquartersSent() {
  if (wb_SceneCtrl) wb_SceneCtrl->FGMHeadquarters = 1;
}

void GameActions::ReloadTuningSettings() { ::ReadTuningSettings(); }

void TClientUiInput::ClearChat() {
  if (wb_NoteForm) wb_NoteForm->ClearChat();
}

void GameActions::CycleScreenMessageMode() {
  if (wb_NoteForm) wb_NoteForm->CycleModeByKey();
}

void TClientUiInput::ResetWorldMapPage() {
  if (SessionSlot(&THudState::wb_MapForm)) SessionSlot(&THudState::wb_MapForm)->FMarkCount = 0;
}

bool TClientUiInput::WriteScreenshotSideFile(const std::string& file, int mode, TDateTime time) {
  // One writer a picture: made now and gone with it.
  auto camera = std::make_unique<QOR_PhCamera>();
  // Must be set before the file is written, as the camera is new and knows no server time; without
  // a stage it keeps its initial text.
  if (const TStageContext* stage = StageContext()) camera->FServerTimeText = stage->FServerTimeText;
  const bool written = camera->WriteSideFile(file, mode, time);
  return written;
}

void GameActions::SetMapScroll(int direction) {
  if (wb_MapCtrl) wb_MapCtrl->FScrollRequest = direction;
}

// Turns a message kind into the action for its click: 61 and 101 have one, and any other kind
// returns an empty function. Callers have to test the result, since calling an empty std::function
// throws.
std::function<void(TMouseButton, TShiftState)> TClientUiInput::CommandPick(int kind) {
  void (Twb_CommandForm::*pick)() = kind == 61    ? &Twb_CommandForm::LoveMessageClick
                                    : kind == 101 ? &Twb_CommandForm::RingQuestionClick
                                                  : nullptr;
  if (!pick) return nullptr;
  // Captures just the method to call and looks the panel up at the click, so the function may be
  // kept longer than the panel lives; a click after the panel is gone does nothing.
  return [pick](TMouseButton, TShiftState) {
    if (wb_CommandForm) (wb_CommandForm->*pick)();
  };
}
