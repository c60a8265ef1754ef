// The mouse on the battle field: the hovered button and cell, a press that acts on the
// cell or runs the selected command, the own move request, the continuous action, the
// item chosen for an action, the dragged command buttons, the end panel and the reset
// of the command state after an action.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "battle/BattleCommand.h"
#include "battle/BattleWire.h"
#include "battle/DZ_Fight.h"
#include "battle/FightRequests.h"
#include "battle/FightRules.h"
#include "engine/tables/ItemTable.h"
#include "engine/util/NotBuilt.h"
#include "battle/Qor_Warkind_19_Form.h"
#include "net/Commute.h"
#include "net/requests/PetsRequests.h"
#include "platform/Clock.h"
#include "ui/Cursor.h"
#include "world/KTime.h"
#include "world/Role.h"
#include "world/SceneState.h"

namespace {

using fight_rules::In;
using fight_rules::IsFirearm;
using fight_rules::Notice;
using fight_rules::OneOf;
using fight_rules::kConfusion;

// The pointer must leave the last hover marker by more than this to look again.
constexpr int32_t kHoverSlack = 15;
constexpr int32_t kHoverMarkX = 48, kHoverMarkY = 16;
// A dragged button's corner sits this far up and left of the pointer; the buttons stay
// above the panel's row at y 500.
constexpr int32_t kDragGrip = 24;
constexpr int32_t kPanelTop = 500;
// The end code the end panel's button sends, and the one of the summoned helper that
// ran its course.
constexpr uint16_t kEndByPanel = 33;
constexpr uint16_t kEndByHelper = 6;
constexpr int32_t kHelperItem = 48007;
constexpr int32_t kGuardItem = 48005;
// The basic skills (poison, medicine, hidden weapons) that level an item action.
constexpr size_t kBasicPoison = 8, kBasicMedicine = 9, kBasicHiddenWeapon = 14;

// The commands whose area follows the pointer.
bool MarksHoverArea(int32_t Command) {
  return In(Command, 2, 6) || Command == 17 || Command == 19 || Command == 20 || In(Command, 22, 25) ||
         Command == 27;
}

// The gun's reload has run out.
bool GunLoaded(const KTime& Timer) { return (Now() - Timer.FEffectStart) * 86'400.0 >= Timer.FDuration; }

// The null test on GunTimer lets callers dereference the timer straight after this returns true,
// as ClickCell and ActAtCursor do. Ids from 100,000,000 up never count as holding a firearm.
bool HoldsFirearm(const Human& O) {
  return O.Id < 100'000'000 && IsFirearm(O.WeaponId) && O.GunTimer != nullptr;
}

// Without a scene state the number is 0, which matches none of the scenes in FieldCell, so its
// rules simply do not apply.
int32_t OwnScene() { return wb_SceneState ? wb_SceneState->FMapNo : 0; }

// The companion items carried to the companion's action: item, value (low byte first)
// and tag.
std::string ItemText(const Human& O) {
  // The string is built from a list of five bytes, so a zero byte stays inside it instead of
  // ending it. Item 58027 is 0xE2AB and travels as AB, then E2.
  return std::string{static_cast<char>(O.ItemId & 0xFF), static_cast<char>(O.ItemId >> 8),
                     static_cast<char>(O.ItemValue & 0xFF), static_cast<char>(O.ItemValue >> 8),
                     static_cast<char>(O.ItemTag)};
}

// The item-bar slot the cursor armed the action from gives its entry back.
void ReleaseHeldShortcut(uint16_t Item) {
  Twb_Cursor* cursor = wb_Cursor;
  Twb_Role* role = wb_Role1;
  // A slot number of 8 or more is not handled here. The two out parameters below are needed for
  // the call alone; what decides is whether a reserved bag entry is found: if so its shortcut is
  // cleared, else the item-bar slot itself.
  if (!cursor || !role || cursor->ShortcutSlot >= 8) return;
  int32_t pos = 0, section = 0;
  if (role->FindReservedBagEntry(Item, 0, 200, pos, section))
    role->ClearShortcutItem(cursor->ShortcutSlot);
  else
    role->ClearItemBarSlot(cursor->ShortcutSlot);
}

// The cells of the war field's maps where a click does nothing or opens the gate.
enum class TFieldCell { Any, Nothing, Gate };

// Cells that match no rule are Any, and a click there goes on as normal. In scene 17334 a click on
// row 81, column 40 gives Gate, while row 80 in the same column gives Nothing.
TFieldCell FieldCell(uint8_t Kind, int32_t R, int32_t C, int32_t OwnRow) {
  const int32_t scene = OwnScene();
  if (Kind == 19) {
    if (scene == 17128 && R == 27 && In(C, 59, 63)) return TFieldCell::Nothing;
    if (scene == 17129 && R == 88 && In(C, 54, 58)) return TFieldCell::Nothing;
    // The own row matters in this rule alone: from above row 98 the cells from 98 on are refused,
    // but a unit already standing at 98 or beyond is not held back.
    if (scene == 17339 && OwnRow < 98 && R >= 98) return TFieldCell::Nothing;
  }
  if (Kind == 26) {
    if (scene == 17334) {
      if (R == 81 && In(C, 36, 86)) return TFieldCell::Gate;
      if ((R == 80 || R == 79) && In(C, 36, 87)) return TFieldCell::Nothing;
    }
    if (scene == 17336) {
      if (R == 20 && In(C, 38, 69)) return TFieldCell::Gate;
      if ((R == 22 && In(C, 36, 71)) || (R == 21 && In(C, 37, 70))) return TFieldCell::Nothing;
    }
  }
  return TFieldCell::Any;
}

}  // namespace

void TDZ_Fight::MouseMoved(int32_t X, int32_t Y) {
  // A repeated call with the same position skips the hover work, while the drag step at the end
  // still runs.
  if (X != FMouseX || Y != FMouseY) {
    FMouseX = X;
    FMouseY = Y;
    if (FCmdState.Level == 1) FCmdState.HoverCommand = static_cast<uint8_t>(CommandUnderMouse());
    // The marker is a point on the last hovered cell in screen coordinates, and either axis is
    // enough to pass the slack. With the marker at 400, 300 a pointer at 415, 310 changes nothing,
    // while 416, 300 starts a new look.
    if (std::abs(FHoverMark[0] - X) > kHoverSlack || std::abs(FHoverMark[1] - Y) > kHoverSlack) {
      MarkActionArea(0, 0);
      if (FCursorY != FHoverLast[0] || FCursorX != FHoverLast[1]) {
        if (const CellRd* c = Cell(FCursorY, FCursorX)) {
          FHoverMark[0] = c->LayoutX + FViewX + kHoverMarkX;
          FHoverMark[1] = c->LayoutY + FViewY + kHoverMarkY;
        }
        if (MarksHoverArea(FCmdState.Selection[0])) MarkActionArea(5, 0);
        UpdateVisibility();
        MarkModulesUnderCursor();
        if (FObjectCount > 0) UpdateObjectHover();
      }
    }
  }
  // At Y 500 or lower on the screen the button keeps its last place. The bound on FDragCommand
  // protects the index into FCommands.
  if (FDragging != 0 && Y < kPanelTop && FDragCommand < kCommands) {
    FCommands[FDragCommand].ButtonX = X - kDragGrip;
    FCommands[FDragCommand].ButtonY = Y - kDragGrip;
  }
}

// A press selects the player unit standing on the cell under the pointer, or none;
// the double click that follows on the same cell opens the mercenary list.
void TDZ_Fight::SelectPlayerAtCursor() {
  // Clearing first makes a press on an empty cell drop the old selection. If several units share
  // the cell, the one with the lowest index wins, and the own unit at index 0 takes part too.
  FSelectedPlayer = -1;
  const int32_t n = std::min<int32_t>(FPlayerCount, kUnits);
  for (int32_t i = 0; i < n; ++i) {
    const Human& u = FPlayers[i];
    if (u.Used != 0 && u.Down == 0 && u.Y == FCursorY && u.X == FCursorX) {
      FSelectedPlayer = i;
      return;
    }
  }
}

void TDZ_Fight::ClickCell(int32_t X, int32_t Y, int32_t Event) {
  // Both fields must be set before the branches, because ActAtCursor refuses to act unless the
  // mouse is held with click kind 0 or the continuous action is on.
  FMouseHeld = 1;
  FClickKind = static_cast<uint8_t>(Event);
  TableStructure& s = FCmdState;
  Human& o = FPlayers[0];
  if (Event == 0) {
    SelectPlayerAtCursor();
    MarkActionArea(0, 0);
    // The end panel is tried before the readiness test, so it answers even while no action can
    // start.
    EndPanelClick(X, Y);
    if (IsActionReady()) {
      // Enabled at 0 sends the press to the field. Otherwise the press belongs to the command
      // menu: level 2 runs the entry under the pointer, level 1 the hovered command.
      if (s.Enabled == 0) {
        ActAtCursor();
      } else if (s.Level == 2) {
        if (const int32_t entry = EntryUnderMouse(); entry != 0) {
          s.HoverEntry = static_cast<uint8_t>(entry);
          RunSelectedEntry();
        }
      } else if (s.Level == 1 && s.HoverCommand != 0) {
        RunSelectedCommand(true);
      }
    }
    if (FBattleKind == 19) WarFieldPress(X, Y);
    return;
  }
  if (Event != 1) return;
  ScrollViewTo(o.PixelX, o.PixelY);
  if (FAutoOn != 0) CancelAutoByClick();
  CancelRepeat();
  DragCommandButton(X, Y);
  FinishItemAction();
  UpdateVisibility();
  UpdateModuleVisibility();
  FItemAiming = 0;
  s.ReselectLast = 0;
  // The reload is measured by turning a difference in days into seconds, so a duration of 3 blocks
  // the gun for 3 seconds after FEffectStart. Until then the marks of the whole grid are wiped and
  // the area is set up anew, and GunReady stays 0 until ActAtCursor finds the gun loaded.
  if (o.Id == OwnCharacterId() && HoldsFirearm(o) && !GunLoaded(*o.GunTimer)) {
    for (int32_t r = 0; r <= FGridLast; ++r)
      for (int32_t c = 0; c <= FGridLast; ++c) {
        CellRd* cell = Cell(r, c);
        cell->AttackMark = cell->AreaMark = 0;
      }
    SetupActionArea(0, 0);
    MarkActionArea(2, 0);
    MarkActionArea(5, 0);
    o.GunReady = 0;
  }
  if (FBattleKind == 19) WarFieldRelease();
}

void TDZ_Fight::MouseReleased() {
  FMouseHeld = 0;
  // The button places are saved only when a drag was on, so a plain click saves nothing.
  if (FDragging != 0) {
    FDragging = 0;
    SaveCommandButtons();
  }
  if (!OneOf(FBattleKind, {5, 7, 11, 13, 15})) FCheckEnd = 1;
}

void TDZ_Fight::EndPanelClick(int32_t X, int32_t Y) {
  if (FStage == 6 && In(X, 316, 452) && In(Y, 6, 21)) {
    SetEndCode(kEndByPanel);
    FEndNow = 1;
    SendEndRequest();
  }
  // A hovered command button keeps the press from also answering the panel, unless the own unit is
  // down.
  if (FEndCode != 0 && In(X, 301, 499) && In(Y, 6, 21) && (FCmdState.HoverCommand == 0 || FPlayers[0].Down != 0)) {
    FEndClicked = 1;
    SendEndRequest();
  }
}

void TDZ_Fight::DragCommandButton(int32_t X, int32_t Y) {
  if (FCmdState.Enabled == 0 || FCmdState.Level != 1 || FCmdState.HoverCommand == 0) return;
  // The button is looked up again at the moment of the press, and 0 means that none lies there.
  FDragCommand = static_cast<uint8_t>(CommandUnderMouse());
  if (FDragCommand == 0) return;
  // Dragging starts even when the press is within the panel's row. The button then stays put until
  // MouseMoved sees the pointer above Y 500. A pointer at 300, 200 puts the corner at 276, 176.
  FDragging = 1;
  if (Y < kPanelTop) {
    FCommands[FDragCommand].ButtonX = X - kDragGrip;
    FCommands[FDragCommand].ButtonY = Y - kDragGrip;
  }
}

void TDZ_Fight::ActAtCursor() {
  const uint8_t r = FCursorY, c = FCursorX;
  Human& o = FPlayers[0];
  TableStructure& s = FCmdState;
  // With FRepeatOn set the method can act without a held button, which is how the continuous
  // action goes on.
  if (!((FMouseHeld != 0 && FClickKind == 0) || FRepeatOn != 0)) return;
  if (o.Status[kConfusion] != 0) return;
  if (FBattleKind == 5 && In(FMapId, 9606, 9613) && IsClosedAreaCell(r, c)) return;
  switch (FieldCell(FBattleKind, r, c, o.Y)) {
    case TFieldCell::Nothing: return;
    // The gate sends its message in place of an action, and the return keeps the own unit from
    // also walking to that cell.
    case TFieldCell::Gate: CommuteSend(std::string("1") + static_cast<char>(0x98)); return;
    case TFieldCell::Any: break;
  }
  CellRd* cell = Cell(r, c);
  if (!cell) return;
  const int32_t command = s.Selection[0];
  if (o.Action == 0) {
    NoteZoneAttack(r);
    if (o.Id == OwnCharacterId() && HoldsFirearm(o) && command == 3) {
      // A shot during the reload wipes the marks and ends the call, so the press does not turn
      // into a move either.
      if (!GunLoaded(*o.GunTimer)) {
        for (int32_t y = 0; y <= FGridLast; ++y)
          for (int32_t x = 0; x <= FGridLast; ++x) Cell(y, x)->AttackMark = Cell(y, x)->AreaMark = 0;
        o.GunReady = 0;
        return;
      }
      // A loaded gun sets GunReady, and this also keeps the continuous action from being switched
      // on further down.
      o.GunReady = 1;
      SetupActionArea(0, 0);
      MarkActionArea(2, 0);
      MarkActionArea(5, 0);
      const bool nextTo = (r == o.Y - 1 && (c == o.X - 1 || c == o.X + 1)) ||
                          (r == o.Y + 1 && (c == o.X - 1 || c == o.X));
      if (nextTo) cell->AttackMark = cell->AreaMark = 1;
    }
    const bool wallCell = FBattleKind == 15 && command == 2 && In(r, 30, 32) && In(c, 63, 64);
    if (FBattleKind == 15 && command == 2) {
      // These cells get their AttackMark here by force, so this must stand before the test of that
      // mark. AimAtModule is reached just for a cell next to the own unit that is not one of the
      // wall cells.
      if (wallCell || (IsNextToOwnUnit(r, c) && AimAtModule(r, c))) {
        o.EffectId = 800901;
        cell->AttackMark = 1;
      }
    }
    if (cell->AttackMark != 0 && (FBattleKind != 19 || WarFieldCellAllowed(r, c))) {
      // The armed flag is used up on the first action. The selection path is copied, up to five
      // levels, together with the cell, so that the repeat does not depend on later changes of the
      // menu.
      if (o.GunReady == 0 && FRepeatArmed == 1 && FRepeatOn == 0) {
        FRepeatArmed = 0;
        FRepeatDepth = std::min<uint8_t>(s.Level, 5);
        for (int32_t k = 0; k < FRepeatDepth; ++k) FRepeatPath[k] = s.Selection[k];
        FRepeatOn = 1;
        FRepeatY = r;
        FRepeatX = c;
        Notice("连续动作开启");
      }
      // Command 27 is carried out as action 3. Command 17 adds its second selection to 170, so a
      // selection of 3 gives action 173.
      o.Action = static_cast<uint8_t>(command == 27 ? 3 : command == 17 ? 170 + s.Selection[1] : command);
      FActionTime = Now();
      FActionWait = 0;
      o.TargetYKeyed = KeyAimCell(*this, r, true);
      o.TargetXKeyed = KeyAimCell(*this, c, false);
      o.AimY = o.OriginY = o.TargetY = r;
      o.AimX = o.OriginX = o.TargetX = c;
      if (command == 2) {
        o.AttackMode = 2;
        o.QueuedCommand = 0;
        FAimShown = FAimShown2 = 1;
      } else if (command == 3 || command == 27) {
        o.AttackMode = 1;
        // For commands 3 and 27 the target becomes the own cell, while AimY and AimX keep the
        // pressed cell. Both commands thus start from the unit and still know where they point.
        o.TargetY = o.Y;
        o.TargetX = o.X;
        o.QueuedCommand = 0;
        FAimShown = FAimShown2 = 1;
      } else if (OneOf(command, {4, 5, 6, 17, 19, 20})) {
        o.AttackMode = 1;
        o.QueuedCommand = 0;
      }
      // A press on any of the wall cells is aimed at one fixed cell: row 31, column 63 becomes aim
      // and target 32, 64, while OriginY and OriginX keep the pressed cell.
      if (wallCell) {
        o.AimY = o.TargetY = 32;
        o.AimX = o.TargetX = 64;
      }
      o.AnimTicks = 0;
      FinishAction(true);
      const CellRd* own = Cell(o.Y, o.X);
      if (own)
        o.Facing = static_cast<uint8_t>(DirectionTo(cell->PixelX, cell->PixelY, own->PixelX, own->PixelY, o.Facing));
      // The item is copied now because ItemId is set back to 0 at the end of this block.
      o.ActionItemId = o.ItemId;
      if (o.ItemId != 0) FItemSent = 1;
      if (In(o.ItemId, 58027, 58030)) {
        // The text must be taken before the item fields are cleared below.
        const std::string text = ItemText(o);
        FItemTextSent = 1;
        ReleaseHeldShortcut(o.ItemId);
        FPendingItemId = 0;
        if (wb_MsgSender) SendCompanionAction(*wb_MsgSender, 45, text, o.AimY, o.AimX);
      } else if (o.ItemId == 58031 || o.ItemId == 58179) {
        FPendingItemId = 0;
        SendBattleAction(215, 0, 0);
        // The release looks the item up in the bag, so it comes before the item is removed.
        ReleaseHeldShortcut(o.ItemId);
        if (wb_Role1) wb_Role1->RemoveBagItem(o.ItemId, 0, 200, 0);
        RunActionTicks();
      } else {
        SendBattleAction(215, 0, 0);
        RunActionTicks();
      }
      if (OneOf(FBattleKind, {11, 13, 15}) || (FBattleKind == 12 && In(FMapId, 9601, 9603))) FHitSent = 0;
      // Emptying the item fields keeps the next action from using the same item again.
      o.ItemId = o.ItemIndex = o.ItemValue = 0;
      o.ItemTag = o.ItemKind = o.ItemCount = 0;
    }
  }
  // RangeMark opens a cell to movement, independent of AttackMark, and this part is also reached
  // while an action is under way.
  if (cell->RangeMark == 0) return;
  if (FBattleKind == 19 && IsMazeRefusedCell(r, c)) return;
  if (FBattleKind == 15 && SiegeCellBlocked(r, c)) return;
  if (FBattleKind == 19 && wb_Warkind19Form && wb_Warkind19Form->FState != 0) return;
  if (r != o.Y || c != o.X) RequestOwnMove(r, c);
}

bool TDZ_Fight::SiegeCellBlocked(int32_t Row, int32_t Column) const {
  // The siege map has 151 rows and columns; a battle cell past it is never open.
  if (Row < 0 || Column < 0 || Row >= kSiegeMapSize || Column >= kSiegeMapSize) return true;
  // An empty map blocks no cell inside the bounds. The map is stored row after row, so row 2,
  // column 5 is entry 2 * 151 + 5 = 307.
  return FSiegeMap.empty() ? false : FSiegeMap[static_cast<size_t>(Row * kSiegeMapSize + Column)] != 0;
}

void TDZ_Fight::RequestOwnMove(uint8_t Row, uint8_t Column) {
  FMoveMark1 = FMoveMark2 = FMoveSent = 1;
  // The move starts on screen at once, and the request goes out without waiting for an answer.
  // FMoveSent is set here and not in StartOwnMove, so a move started directly there does not count
  // as sent.
  StartOwnMove(Row, Column, MoveStyle());
  SendBattleAction(211, Row, Column);
}

void TDZ_Fight::StartOwnMove(uint8_t Row, uint8_t Column, uint8_t Style) {
  Human& o = FPlayers[0];
  FMoveMark1 = FMoveMark2 = 1;
  NoteZoneMove(Row, Column);
  // The path search is given the unit's present cell, so it has to run before MoveOwnUnitTo at the
  // end.
  FindBattlePath(0, Row, Column, o.Y, o.X, 1, 0);
  if (const CellRd* to = Cell(Row, Column)) {
    o.DrawX = to->PixelX - FViewX - 81;
    o.DrawY = to->PixelY - FViewY - 91;
  }
  o.LeapMode = Style;
  if (Style != 0) {
    o.PathCursor = 0;
    const double dx = static_cast<double>(o.DrawX) - o.PrevDrawX, dy = static_cast<double>(o.DrawY) - o.PrevDrawY;
    // The leap length is the straight line between the previous and the new draw position: a step
    // of 30 across and 40 down gives 50.
    o.LeapLength = static_cast<int32_t>(std::lround(std::sqrt(dx * dx + dy * dy)));
  }
  CancelFormation();
  o.QueuedCommand = 0;
  FinishAction(true);
  o.Action = 1;
  MoveOwnUnitTo(Row, Column);
}

void TDZ_Fight::SelectItemCommand(uint16_t Item, uint16_t Value, uint8_t Tag) {
  // The choice is kept even when no action is ready and the rest is skipped.
  FItemCommand = TItemCommand{Item, Value, Tag};
  if (!IsActionReady()) return;
  Human& o = FPlayers[0];
  TableStructure& s = FCmdState;
  FRepeatArmed = 0;
  for (int32_t r = 0; r <= FGridLast; ++r)
    for (int32_t c = 0; c <= FGridLast; ++c) Cell(r, c)->AttackMark = Cell(r, c)->AreaMark = 0;
  FItemAiming = FPreparing = 1;
  const ItemRecord& record = GetItemRecord(Item);
  o.ItemId = Item;
  o.ItemValue = Value;
  o.ItemTag = Tag;
  o.ItemIndex = GetItemRecordIndex(Item);
  o.ItemKind = record.Kind;
  o.ItemCount = 1;
  if (In(Item, 58027, 58031) || Item == 58179) {
    FPendingItemId = Item;
    s.Selection[0] = 5;
  }
  // The item kind is tested after the item number, so a matching kind overrides the command set
  // above. An item that matches none of these tests keeps the command selected before.
  if (o.ItemKind == 6) s.Selection[0] = 4;
  if (In(o.ItemKind, 18, 20)) s.Selection[0] = 6;
  if (o.ItemKind == 32) s.Selection[0] = 5;
  // With Enabled at 0 the next press in ClickCell goes to ActAtCursor, which uses the item on the
  // cell.
  s.Enabled = 0;
  const int32_t command = s.Selection[0];
  o.EffectId = command == 4 ? 801401 : command == 5 ? 800901 : command == 6 ? 801001 : o.EffectId;
  // The action's level is the role's poison, medicine or hidden-weapon skill.
  if (const Twb_Role* role = wb_Role1) {
    if (o.EffectId == 800901) o.ActionLevel = role->FBasicSkills[kBasicPoison].Level;
    else if (o.EffectId == 801001) o.ActionLevel = role->FBasicSkills[kBasicMedicine].Level;
    else if (o.EffectId == 801401) o.ActionLevel = role->FBasicSkills[kBasicHiddenWeapon].Level;
  }
  // These items need no aiming: they run as command 3 at once and leave before an area is marked.
  if (OneOf(Item, {28267, 28268, 28271, 28272, 28331, 30004})) {
    s.HoverCommand = 3;
    o.EffectId = 801001;
    RunSelectedCommand(true);
    return;
  }
  SetupActionArea(0, 0);
  // The reach is raised after the setup and before MarkAttackReach reads it. For command 4 a range
  // of 1 becomes 3, while a range of 5 stays.
  if (command == 4) o.AttackRange = std::max<uint8_t>(o.AttackRange, 3);
  if (command == 5 || command == 6) o.AttackRange = std::max<uint8_t>(o.AttackRange, 2);
  o.AreaRange = record.BattleValue;
  MarkAttackReach(o.Y, o.X, o.Side, o.AttackRange, o.RangeShape);
  MarkActionArea(2, 0);
  MarkActionArea(5, 0);
  UpdateVisibility();
}

void TDZ_Fight::NoteSummonItem(uint16_t Item) {
  // The count starts only from 0, so using the item again does not restart one that is already
  // running.
  if (Item == kHelperItem && FItem48007 == 0) FItem48007 = 1;
  if (Item == kGuardItem) {
    if (FGuardSummoned != 0)
      Notice("贴身护卫己经被召唤");
    else
      FGuardSummoned = 1;
  }
}

void TDZ_Fight::CheckItem48007() {
  // A count of 7 still waits and 8 ends the battle. Setting it back to 0 keeps the end request
  // from being sent again on the next check.
  if (FItem48007 <= 7) return;
  SetEndCode(kEndByHelper);
  FEndNow = 1;
  SendEndRequest();
  FItem48007 = 0;
}

void TDZ_Fight::CancelRepeat() {
  // Without a running repeat nothing is changed or announced, so an FRepeatArmed flag that has not
  // yet been used survives this call.
  if (FRepeatOn == 0) return;
  FRepeatOn = 0;
  FRepeatArmed = 0;
  Notice("取消连续动作");
}

void TDZ_Fight::ResetCommandState() {
  std::fill(std::begin(FMarkA), std::end(FMarkA), uint8_t{0});
  std::fill(std::begin(FMarkB), std::end(FMarkB), uint8_t{0});
  std::fill(std::begin(FMarkC), std::end(FMarkC), uint8_t{0});
  // Stage 6 is left out, so the reset does not mark the panel for redrawing there.
  if (FStage != 6) FPanelDirty = 1;
  FCmdState.Selection[0] = 0;
  FCmdState.Level = 0;
  MarkActionArea(3, 0);
  FPendingItemId = 0;
}
