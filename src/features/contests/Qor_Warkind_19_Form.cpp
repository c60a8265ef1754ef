// The team battle panel: the bottom panel of the kind-19 battle mode. It shows the
// fighter it watches, drives the own hero's command every frame, learns skills, uses
// and drops items and carries a chat line of its own.
#include "battle/Qor_Warkind_19_Form.h"

#include <algorithm>

#include "battle/DZ_Fight.h"
#include "engine/tables/ItemTable.h"
#include "engine/util/FrameClock.h"
#include "engine/util/GameNotice.h"
#include "engine/util/Ranges.h"
#include "features/contests/WarMode.h"
#include "features/trade/Qor_DotaStore.h"
#include "hud/ControlForm.h"
#include "hud/NoteForm.h"
#include "net/Commute.h"
#include "items/ItemInfoForm.h"
#include "items/ItemsState.h"
#include "scene/ElmHandle.h"
#include "scene/SC_SceneHandle.h"
#include "ui/Editor.h"
#include "ui/MenuHandler.h"
#include "ui/OKCancelForm.h"
#include "ui/WidgetPaint.h"
#include "world/Man.h"
#include "world/ManManager.h"
#include "world/PlayerManager.h"
#include "features/trade/TradeState.h"

namespace {

// The panel fills the bottom strip of a 600-pixel-high screen (444 + 156). The hit tests and paint
// calls below use screen coordinates, so moving the panel means changing their literal numbers
// too.
constexpr int kPanelTop = 444, kPanelWidth = 800, kPanelHeight = 156;
constexpr int32_t kPanelAttackAction = 801201;
constexpr uint8_t kPanelAttackFrames = 8;
constexpr uint32_t kPanelChatMs = 2000;
constexpr uint8_t kPanelAttributeCap = 15;
constexpr uint16_t kPanelMiniMapItem = 32229;
constexpr uint16_t kPanelWhite = 0xFFFF, kPanelGreen = 0x07E0, kPanelRed = 0xF800;

// Gives 0 when there is no own man. No map test in this panel matches 0, so the map-specific rules
// then simply fall away.
int32_t PanelMap() {
  const Twb_Man* own = wb_ManManager ? wb_ManManager->FOwnMan : nullptr;
  return own ? own->GetMapNo() : 0;
}

bool PanelOnArena() { return Within(PanelMap(), 17011, 17090); }

// Returns the running battle only if its kind is 19, so one null test covers both "no battle" and
// "another kind of battle". Marks and clicks use wb_DZ_Fight directly and skip that kind check.
TDZ_Fight* PanelBattle() {
  TDZ_Fight* f = wb_DZ_Fight;
  return f && f->FBattleKind == 19 ? f : nullptr;
}

// The cells where the own unit may not aim nor attack.
bool PanelInSafeCell() {
  const TDZ_Fight* f = wb_DZ_Fight;
  if (!f) return false;
  const Human& o = f->FPlayers[0];
  switch (PanelMap()) {
    case 17128: return o.X == 27 && Within(o.Y, 59, 63);
    case 17129: return o.X == 88 && Within(o.Y, 54, 58);
    case 17339: return o.X > 97;
    default: return false;
  }
}

// Both edges are inclusive, so neighbouring buttons share a border pixel: X = 681 lies in button 1
// (643 to 681) and in button 2 (681 to 719). The loops that call this take the lower number.
bool PanelInside(int X, int Y, int L, int T, int R, int B) { return X >= L && X <= R && Y >= T && Y <= B; }

void PanelText(int X, int Y, const std::string& S, uint16_t Colour = kPanelWhite, uint8_t Wide = 0) {
  WidgetPaint().DrawText(0, X, Y, 1, S, 20, 192, 0, Colour, Wide);
}

// A key without a picture number (negative) draws nothing, so a skill row or status slot without a
// usable icon leaves a gap on the panel.
void PanelPicture(const std::string& Key, int X, int Y) {
  IWidgetPaint& p = WidgetPaint();
  const int n = p.PictureNo(Key);
  if (n >= 0) p.DrawPicture(n, X, Y, true);
}

// Wipes the range, attack and area marks over the whole grid. FGridLast is the last valid index,
// not a size, hence the <= in both loops.
void PanelClearMarks() {
  TDZ_Fight* f = wb_DZ_Fight;
  if (!f) return;
  for (int32_t r = 0; r <= f->FGridLast; ++r)
    for (int32_t c = 0; c <= f->FGridLast; ++c) {
      CellRd* cell = f->Cell(r, c);
      cell->RangeMark = cell->AttackMark = cell->AreaMark = 0;
    }
}

// The keys of the panel's commands and skill rows.
constexpr uint16_t kPanelSkillKeys[4] = {'S', 'D', 'F', 'G'};

}  // namespace

// Starts in state 2, the stopped state. FState picks what DriveCommand runs: 0 move, 1 attack, 2
// nothing, 3 the skill in FSelectedSlot.
void Tqor_Warkind_19_Form::Build() {
  SetBounds(0, kPanelTop, kPanelWidth, kPanelHeight);
  FState = 2;
  FLearnMode = false;
  FSelectedSquad = FPlayerSlot = FSelectedSlot = 0;
  FTalkTarget = 0;
  FTeammates = {};
  FMemberIds = {};
  FChatEdit = new Twb_Editor(this);
  // These bounds are relative to the panel: row 136 is screen row 444 + 136 = 580, so the box ends
  // at the panel's lower edge, 600.
  FChatEdit->SetBounds(606, 136, 186, 20);
  FChatEdit->SetMaxLength(84);
  FChatEdit->Visible = true;
  FChatEdit->Enabled = true;
  // The three handlers capture this panel, so they must not run once it is deleted.
  // FreeWarFieldPanel makes the menu handler forget the edit box before the delete.
  FChatEdit->OnEnter = [this](uint16_t&, TShiftState) { SendChat(); };
  FChatEdit->OnUp = [this](uint16_t&, TShiftState) { PrevHistory(); };
  FChatEdit->OnDown = [this](uint16_t&, TShiftState) { NextHistory(); };
  Visible = true;
}

// ---- Skill rows ----

void Tqor_Warkind_19_Form::LoadSkillRow(int K, int Level) {
  const TWarFieldSlot* s = WarFieldFighter(FSelectedSquad);
  THeroSkillLevel l;
  if (!s || K < 1 || K > 4 || !HeroSkill(s->Hero(), K, Level, l)) return;
  TSkillRow& row = FSkillRows[static_cast<size_t>(K - 1)];
  // The assignment below replaces the whole row, so the time of last use is carried over by hand.
  // Without it, opening learn mode, which reloads the rows, would end a running cooldown.
  const uint32_t lastUse = row.LastUse;
  row = {l.Code, l.Name, l.UseKind, l.Cost, l.Range, l.Cooldown, l.RequiredLevel, l.FrameKind, s->SkillLevel(K),
         l.Second, SkillIconKey(PanelMap(), l.Code), lastUse};
}

// Resets the four rows to level 1. LastUse has to be zeroed first because LoadSkillRow
// deliberately keeps it.
void Tqor_Warkind_19_Form::LoadSkillRows() {
  for (int k = 1; k <= 4; ++k) {
    FSkillRows[static_cast<size_t>(k - 1)].LastUse = 0;
    LoadSkillRow(k, 1);
  }
}

// Stamps the row whose level 1 code equals Code, then puts the command back to attack on maps
// below 17011. The comparison uses the skill table at level 1, not the row's code, since the row
// may hold another level.
void Tqor_Warkind_19_Form::StartCooldown(int32_t Code) {
  const TWarFieldSlot* s = WarFieldFighter(FSelectedSquad);
  for (int k = 1; k <= 4; ++k) {
    THeroSkillLevel first;
    if (!s || !HeroSkill(s->Hero(), k, 1, first) || first.Code != Code) continue;
    FSkillRows[static_cast<size_t>(k - 1)].LastUse = wb_NowTime;
    break;
  }
  // From map 17011 upward only the cooldown is started; the marks and the current command stay as
  // they are.
  if (PanelMap() >= 17011) return;
  PanelClearMarks();
  if (FState == 2 && wb_DZ_Fight) wb_DZ_Fight->ClickCell(0, 0, 1);
  FState = 1;
  // For this code the D key is replayed, which puts skill 2 into the aimed state again if
  // HandleKey's checks on level, inner power and cooldown let it through.
  if (Code == 4132) HandleKey('D');
}

// Compares the fighter's current inner power, Vital(2), with the cost in the loaded row. It is not
// a silent test: a shortage, or no fighter at all, raises the notice, while a K outside 1 to 4
// just returns false.
bool Tqor_Warkind_19_Form::HasInnerPower(int K) {
  const TWarFieldSlot* s = WarFieldFighter(FSelectedSquad);
  if (K < 1 || K > 4) return false;
  if (s && s->Vital(2) >= FSkillRows[static_cast<size_t>(K - 1)].Cost) return true;
  AddNotice("内力不足,无法使用", 0);
  return false;
}

bool Tqor_Warkind_19_Form::IsSkillReady(int K) const {
  if (K < 1 || K > 4) return false;
  // A LastUse of 0 means "not used yet". The 64-bit arithmetic keeps the subtraction and the
  // multiplication by 1000 from wrapping. With a cooldown of 10, an elapsed 10000 ms is still too
  // early and 10001 ms is ready.
  const TSkillRow& row = FSkillRows[static_cast<size_t>(K - 1)];
  // More than the whole cooldown must have passed.
  if (row.LastUse != 0 && int64_t{wb_NowTime} - int64_t{row.LastUse} <= int64_t{row.Cooldown} * 1000) return false;
  return PanelBattle() != nullptr;
}

// Rebuilds the icons from the fighter's D bytes, six per status: byte 0 is the kind (1 skill, 2
// item), bytes 1 and 2 the code, low byte first. The list is cleared beforehand, so a missing
// fighter leaves no stale icons.
void Tqor_Warkind_19_Form::LoadStatusIcons(int Slot) {
  FStatusIcons = {};
  const TWarFieldSlot* s = WarFieldFighter(Slot);
  if (!s) return;
  for (size_t j = 0; j < FStatusIcons.size(); ++j) {
    const uint8_t kind = s->D[j * 6];
    const auto code = static_cast<uint16_t>(s->D[j * 6 + 1] | s->D[j * 6 + 2] << 8);
    if (kind == 1) FStatusIcons[j] = SkillIconKey(PanelMap(), code);
    // Item icons are numbered from 32200: bytes 0xCE 0x7D give 0x7DCE = 32206, hence "Dthing6".
    // The four excluded codes leave their slot empty.
    if (kind == 2 && code > 32200 && code != 32300 && code != 32301 && code != 32308 && code != 32309)
      FStatusIcons[j] = "Dthing" + std::to_string(code - 32200);
  }
}

// ---- Teammates ----

void Tqor_Warkind_19_Form::PlaceTeammateMarker(int Row) {
  if (Row < 0 || Row >= static_cast<int>(FTeammates.size())) return;
  TTeammate& t = FTeammates[static_cast<size_t>(Row)];
  WarTeammateMarker(t.Map, t.Column, t.Row, t.MarkerX, t.MarkerY);
}

// FMemberIds and FTeammates are parallel arrays, and id 0 marks a free slot. The known id is
// looked up before a free slot, so a repeated report updates the same entry instead of adding a
// second one. When the slots are full, a new id is dropped.
void Tqor_Warkind_19_Form::SetTeammate(int32_t Id, int32_t Column, int32_t Row, int32_t Map) {
  if (Id == 0) return;
  auto at = std::find(FMemberIds.begin(), FMemberIds.end(), Id);
  if (at == FMemberIds.end()) at = std::find(FMemberIds.begin(), FMemberIds.end(), 0);
  if (at == FMemberIds.end()) return;
  const auto i = static_cast<size_t>(at - FMemberIds.begin());
  *at = Id;
  FTeammates[i].Column = Column;
  FTeammates[i].Row = Row;
  FTeammates[i].Map = Map;
  PlaceTeammateMarker(static_cast<int>(i));
}

// Frees the slot without moving the others up. Paint picks a teammate's marker image by slot
// index, so the remaining members keep theirs. Id 0 is ignored because it stands for a free slot.
void Tqor_Warkind_19_Form::ClearTeammate(int32_t Id) {
  for (size_t i = 0; i < FMemberIds.size(); ++i)
    if (Id != 0 && FMemberIds[i] == Id) {
      FMemberIds[i] = 0;
      FTeammates[i] = {};
    }
}

// ---- Bases ----

void Tqor_Warkind_19_Form::ShowBaseDamage(int32_t Unit, int32_t Life, int Base) {
  const TDZ_Fight* f = wb_DZ_Fight;
  const Human* u = f && Within(Unit, 0, TDZ_Fight::kUnits - 1) ? &f->FNpcs[Unit] : nullptr;
  if (Base == 0 && u) {
    const int32_t number = u->CharId;
    if (Within(number, 60328, 60332)) Base = number - 60327;
    if (Within(number, 60880, 60881)) Base = number - 60874;
  }
  TSC_SceneHandle* scene = wb_SceneHandle;
  if (!scene || !Within(Base, 1, 7)) return;
  // Intact from two thirds of the maximum life, damaged from a third, ruined below.
  const int64_t m = u ? u->LifeMax : 0, life = Life;
  // Multiplying instead of dividing keeps the thirds exact, and 64 bits keep the products from
  // overflowing. With a maximum of 3000, life 2000 gives stage 0, 1999 and 1000 give stage 1, and
  // 999 gives stage 2.
  const int stage = 3 * life >= 2 * m ? 0 : 3 * life >= m ? 1 : 2;
  const auto picture = [&](int32_t Layer, int32_t Index, const std::string& Key) {
    if (Index < TSC_SceneHandle::kLayerSize) scene->Element(Layer, Index).LoadPicture(Key);
  };
  if (Base == 1) return picture(3, 0, std::to_string(1700101 + stage));
  if (Base >= 6) {
    // Without a known unit the maximum is 0 and stage comes out as 0 even at zero life, so a
    // fallen base 6 or 7 is forced to the ruined picture here.
    const int s = Life <= 0 ? 2 : stage;
    return picture(3, Base == 6 ? 0 : 8, std::to_string((Base == 6 ? 1734026 : 1734029) + s));
  }
  // One row for each of bases 2 to 5. The first five numbers are element indexes in scene layer 2,
  // the last five in layer 3.
  static constexpr int32_t kElements[4][10] = {{2, 1, 5, 4, 0, 6, 5, 7, 8, 9},
                                               {7, 6, 9, 8, 3, 15, 16, 19, 18, 20},
                                               {2, 3, 5, 4, 0, 19, 14, 9, 7, 8},
                                               {6, 7, 9, 8, 1, 31, 27, 23, 18, 22}};
  for (int j = 1; j <= 10; ++j) {
    // Base 3 at stage 1 with j = 6 reads row 1, column 5: element 15 of layer 3, picture 1700205 +
    // 10 + 6 = 1700221. At zero life the elements go to state 5 and no picture is loaded.
    const int32_t layer = j <= 5 ? 2 : 3, index = kElements[Base - 2][j - 1];
    if (Life <= 0) scene->Element(layer, index).FState = 5;
    else picture(layer, index, std::to_string(1700205 + 10 * stage + j));
  }
}

// ---- Commands, learning and items ----

void Tqor_Warkind_19_Form::ResetLearnMode() {
  if (ShowsOwnFighter()) FLearnMode = false;
}

// Sends the request to learn skill K, or the all-attribute bonus for K = 5. Learn mode ends
// whatever the outcome, so a further point needs the O command again. Points and levels are not
// changed here; this only asks.
void Tqor_Warkind_19_Form::Learn(int K) {
  const TWarFieldSlot* s = WarFieldFighter(FSelectedSquad);
  FLearnMode = false;
  if (!s || s->Points() == 0) return;
  if (K == 5) {
    if (PanelOnArena() && s->Level() < 2) return;
    if (s->AllAttributes() >= kPanelAttributeCap) return AddNotice("「全能力」投点已达上限！", 0);
    CommuteSend(WarLearnRequest(5));
    return;
  }
  if (K < 1 || K > 4) return;
  const TSkillRow& row = FSkillRows[static_cast<size_t>(K - 1)];
  // The required level comes from the row that HandleKey loaded when learn mode was opened. A
  // value of 0 is refused too, which covers a row that was never filled.
  if (s->Level() >= row.RequiredLevel && row.RequiredLevel != 0) CommuteSend(WarLearnRequest(static_cast<uint8_t>(K)));
}

// K is an item slot from 1 to 6. An empty slot, or one whose count is 199 or more, does nothing.
void Tqor_Warkind_19_Form::UseItem(int K) {
  const TWarFieldSlot* s = WarFieldFighter(FSelectedSquad);
  if (!s || s->Item(K) == 0 || s->ItemCount(K) >= 199) return;
  // This item needs a target first, so no request goes out yet. The running command is stopped,
  // the slot is remembered in FMiniMapItem and the player is asked to click the small map.
  if (s->Item(K) == kPanelMiniMapItem) {
    PanelClearMarks();
    if (wb_DZ_Fight) wb_DZ_Fight->ClickCell(0, 0, 1);
    FState = 2;
    FMiniMapItem = static_cast<uint8_t>(K);
    AddNotice("请点选「小地图」", 0);
    return;
  }
  CommuteSend(WarUseItemRequest(static_cast<uint8_t>(K), s->Item(K), TDZ_Fight::OwnCharacterId()));
}

void Tqor_Warkind_19_Form::AskDropItem(int K) {
  const TWarFieldSlot* s = WarFieldFighter(FSelectedSquad);
  if (!s || s->Item(K) == 0 || !wb_OKCancelForm) return;
  // The question stays open while play goes on, so the count is remembered along with the item
  // number. DropItem uses the pair to find the slot again instead of relying on K.
  FDropCount = s->ItemCount(K);
  const uint16_t item = s->Item(K);
  wb_OKCancelForm->Confirm(item, "确定丢弃『" + KnownItemName(item) + "』？", [this](bool ok, int32_t tag) {
    // The panel may have been freed before the answer arrives. FreeWarFieldPanel clears the global
    // pointer, so this comparison, which must come before any member is touched, keeps the
    // callback off a deleted panel.
    if (ok && wb_Warkind19Form == this) DropItem(static_cast<uint16_t>(tag));
  });
}

// Checks battle and fighter again, since both may have changed while the question was open. The
// slot is the first one whose item and count both match what was asked about.
void Tqor_Warkind_19_Form::DropItem(uint16_t Item) {
  TDZ_Fight* f = PanelBattle();
  const TWarFieldSlot* s = WarFieldFighter(FSelectedSquad);
  if (!f || !s || !ShowsOwnFighter()) return;
  uint8_t index = 0;
  for (int k = 1; k <= 6 && index == 0; ++k)
    if (s->Item(k) == Item && s->ItemCount(k) == FDropCount) index = static_cast<uint8_t>(k);
  const Human& o = f->FPlayers[0];
  int32_t c = o.X, r = o.Y;
  // A cell is free if it lies on the grid and within 0 to 250, holds no ground item and is not
  // blocked. The bounds are tested first because the cell is read right after them.
  const auto freeCell = [&](int32_t R, int32_t C) {
    if (!Within(R, 0, 250) || !Within(C, 0, 250) || R > f->FGridLast || C > f->FGridLast) return false;
    const CellRd* cell = f->Cell(R, C);
    return cell->GroundItem == 0 && !f->SiegeCellBlocked(R, C);
  };
  // The own cell is preferred. If an item lies there, the search goes diagonally towards lower
  // rows and columns: from (10, 10) it tries (9, 9) down to (5, 5). If none of the five is free,
  // nothing is dropped.
  if (f->Cell(r, c)->GroundItem != 0) {
    int i = 1;
    while (i <= 5 && !freeCell(r - i, c - i)) ++i;
    if (i > 5) return;
    c -= i;
    r -= i;
  }
  CommuteSend(WarDropItemRequest(index, Item, static_cast<uint16_t>(c), static_cast<uint16_t>(r)));
}

// Turns FState into a battle command for the own unit. Paint calls it each time, so an attack,
// move or aimed skill is pursued until the state changes. State 2 matches no branch, which is what
// makes stopping work.
void Tqor_Warkind_19_Form::DriveCommand() {
  TDZ_Fight* f = PanelBattle();
  if (!f || !ShowsOwnFighter() || f->FInputBusy) return;
  const TWarFieldSlot* s = WarFieldFighter(FSelectedSquad);
  Human& o = f->FPlayers[0];
  if (FState == 1 || (FState == 3 && Within(FSelectedSlot, 1, 4))) {
    if (FState == 1) {
      // The attack values are written again on each call because a skill command overwrites the
      // same fields of the unit.
      o.EffectId = kPanelAttackAction;
      o.AnimFrame = kPanelAttackFrames;
      o.AttackRange = s ? HeroAttackKind(s->Hero()) : 0;
      o.AreaRange = 1;
    } else {
      const TSkillRow& row = FSkillRows[static_cast<size_t>(FSelectedSlot - 1)];
      // The effect number is the skill code followed by 01: code 4132 becomes 413201.
      o.EffectId = row.Code * 100 + 1;
      if (row.FrameKind == 2) o.AnimFrame = 1;
      if (row.FrameKind == 3) o.AnimFrame = 8;
      if (row.FrameKind <= 1) o.AnimFrame = 4;
      o.AttackRange = row.Range;
      // AreaRange is set from one byte, so the value is clamped first; a plain cast would turn 300
      // into 44.
      o.AreaRange = static_cast<uint8_t>(std::clamp(row.Second, 0, 255));
    }
    f->RunSelectedCommand(true);
  } else if (FState == 0) {
    f->RunSelectedCommand(true);
  }
}

// The common entry for the keyboard, for the clicks on the command and skill buttons, and for
// StartCooldown. It does nothing while another fighter is being watched.
void Tqor_Warkind_19_Form::HandleKey(uint16_t Key) {
  if (!ShowsOwnFighter()) return;
  const TWarFieldSlot* s = WarFieldFighter(FSelectedSquad);
  // Gives 1 to 4 for S, D, F, G and 5 for other keys, because find then returns the end. F sits at
  // index 2 and gives 3. The tests against 4 below rely on this.
  const int skill = static_cast<int>(std::find(std::begin(kPanelSkillKeys), std::end(kPanelSkillKeys), Key) - std::begin(kPanelSkillKeys)) + 1;
  if (FLearnMode) {
    if (skill <= 4) Learn(skill);
    if (Key == 'I') Learn(5);
    return;
  }
  switch (Key) {
    case 'A':
      if (PanelOnArena() || FState == 1) return;
      PanelClearMarks();
      if (wb_DZ_Fight) wb_DZ_Fight->ClickCell(0, 0, 1);
      FState = 1;
      DriveCommand();
      return;
    case 'B':
      if (FState == 2) return;
      PanelClearMarks();
      if (wb_DZ_Fight) wb_DZ_Fight->ClickCell(0, 0, 1);
      FState = 2;
      return;
    case 'W':
      PanelClearMarks();
      // The state is 2 while the click on cell (0, 0) is made and becomes 0 only afterwards, so no
      // earlier attack or skill is still selected during that click. The skill branch at the end
      // uses the same order.
      FState = 2;
      if (wb_DZ_Fight) wb_DZ_Fight->ClickCell(0, 0, 1);
      FState = 0;
      return;
    case 'O':
      if (!s || s->Points() == 0) return;
      // Loads each row at its learned level, or at level 1 if not learned yet, so that the icons,
      // names and required levels shown in learn mode fit the fighter.
      for (int k = 1; k <= 4; ++k) LoadSkillRow(k, std::max<int>(1, s->SkillLevel(k)));
      FLearnMode = true;
      return;
    default: break;
  }
  if (skill > 4 || !s || s->SkillLevel(skill) == 0) return;
  // Only skills of use kind 2 can be aimed. The order matters: inner power is asked before the
  // cooldown, so a shortage is reported even during a cooldown, while a cooldown alone refuses
  // silently.
  if (FSkillRows[static_cast<size_t>(skill - 1)].UseKind != 2 || !HasInnerPower(skill) || !IsSkillReady(skill)) return;
  PanelClearMarks();
  FSelectedSlot = static_cast<uint8_t>(skill);
  FState = 2;
  if (wb_DZ_Fight) wb_DZ_Fight->ClickCell(0, 0, 1);
  FState = 3;
}

void Tqor_Warkind_19_Form::KeyDown(uint16_t& Key, TShiftState) { HandleKey(Key); }

void Tqor_Warkind_19_Form::MouseDown(TShiftState, int X, int Y) {
  if (!ShowsOwnFighter()) return;
  // A safe cell blocks left clicks on the whole panel, learning and items included, not just the
  // attack commands.
  if (PanelInSafeCell()) {
    // Only the safe zone of the big field says why; the rooms' cells refuse silently.
    if (PanelMap() == 17339) AddNotice("安全区域范围攻击无效", 0);
    return;
  }
  const TWarFieldSlot* s = WarFieldFighter(FSelectedSquad);
  // Returns which of the four 38-pixel buttons in the row starting at Y0 was hit, or 0. The same
  // columns serve the command row (482) and the skill row (530).
  const auto button = [&](int Y0) {
    for (int k = 1; k <= 4; ++k)
      if (PanelInside(X, Y, 643 + 38 * (k - 1), Y0, 681 + 38 * (k - 1), Y0 + 38)) return k;
    return 0;
  };
  // While learning, the upper row holds the skills instead of the commands, so this must be
  // handled before the normal buttons. The lower row then has just the attribute button on the
  // left and cancel on the right.
  if (FLearnMode) {
    if (const int k = button(482)) return Learn(k);
    if (PanelInside(X, Y, 643, 530, 681, 568) && s && s->Points() > 0) return Learn(5);
    if (PanelInside(X, Y, 757, 530, 795, 568)) FLearnMode = false;
    return;
  }
  static constexpr uint16_t kCommandKeys[4] = {'A', 'W', 'B', 'O'};
  // Attack, move and stop need a running battle of kind 19; the fourth button, which opens learn
  // mode, works without one.
  if (const int k = button(482); k != 0 && (PanelBattle() || k == 4)) return HandleKey(kCommandKeys[k - 1]);
  if (const int k = button(530); k != 0 && PanelBattle()) return HandleKey(kPanelSkillKeys[k - 1]);
  for (int i = 1; i <= 6; ++i) {
    // Items lie in two rows of three: slot 5 is at x = 517 + 36 * 1 = 553, y = 532. Draw, Paint
    // and the right click repeat this formula and must stay in step with it.
    const int x = 517 + 36 * ((i - 1) % 3), y = i <= 3 ? 486 : 532;
    if (PanelInside(X, Y, x, y, x + 36, y + 36)) return UseItem(i);
  }
}

void Tqor_Warkind_19_Form::RightMouseDown(TShiftState, int X, int Y) {
  if (!ShowsOwnFighter() || !PanelBattle() || !PanelInside(X, Y, 516, 484, 621, 559)) return;
  for (int i = 1; i <= 6; ++i) {
    const int x = 517 + 36 * ((i - 1) % 3), y = i <= 3 ? 486 : 532;
    if (PanelInside(X, Y, x, y, x + 36, y + 36)) return AskDropItem(i);
  }
}

// ---- Chat ----
// The panel's line goes out under the control panel's rules (interval, word check,
// faint, channels, repeats, whisper target), with the panel's own channel, target and
// send time.

void Tqor_Warkind_19_Form::SendChat() {
  Twb_ControlForm* panel = wb_ControlForm;
  if (!FChatEdit || !panel || !panel->FChatEditor) return;
  if (wb_NowTime - FLastChatTime < kPanelChatMs) return;
  panel->FChatEditor->SetText(FChatEdit->Text);
  panel->FChannel = FChannel;
  panel->FTalkTargetId = FTalkTarget;
  panel->FLastChatTime = FLastChatTime;
  panel->SendChatLine();
  FLastChatTime = panel->FLastChatTime;
  // An emptied control panel editor is the sign that the line was accepted. Only then is it put
  // into the history and the own box cleared; a refused line stays there for the player to change.
  if (panel->FChatEditor->Text.empty() && !FChatEdit->Text.empty()) {
    FHistory[static_cast<size_t>(FHistoryIndex)] = FChatEdit->Text;
    FHistoryIndex = FHistoryIndex >= 19 ? 0 : FHistoryIndex + 1;
    FChatEdit->Clear();
  }
  // A refused line would otherwise be left standing in the control panel's editor.
  panel->FChatEditor->Clear();
}

// The history is a ring of 20 entries. After a send the index stands one past the newest line, so
// the first step back shows that line; from 0 it goes to 19. SendChat stores at this same index,
// so a line sent while browsing replaces the entry on show.
void Tqor_Warkind_19_Form::PrevHistory() {
  if (!FChatEdit) return;
  FHistoryIndex = FHistoryIndex <= 0 ? 19 : FHistoryIndex - 1;
  FChatEdit->SetText(FHistory[static_cast<size_t>(FHistoryIndex)]);
}

void Tqor_Warkind_19_Form::NextHistory() {
  if (!FChatEdit) return;
  FHistoryIndex = FHistoryIndex >= 19 ? 0 : FHistoryIndex + 1;
  FChatEdit->SetText(FHistory[static_cast<size_t>(FHistoryIndex)]);
}

void Tqor_Warkind_19_Form::SetChannel(int Index) {
  if (!Within(Index, 0, 8)) return;
  FChannel = Index;
  FocusChat();
}

void Tqor_Warkind_19_Form::SelectChannel(int Index) { SetChannel(Index); }

void Tqor_Warkind_19_Form::FocusChat() {
  if (wb_MenuHandler && FChatEdit) wb_MenuHandler->SetFocus(FChatEdit);
}

// An id without a known name changes nothing. Otherwise the target is set together with channel 1;
// unlike SetChannel, this leaves the keyboard focus where it is.
void Tqor_Warkind_19_Form::SetTalkTargetById(int32_t Id) {
  const std::string name = KnownPlayerName(Id);
  if (name.empty()) return;
  FTalkTarget = Id;
  if (wb_NoteForm) wb_NoteForm->AddChatLine("交谈对象设为 " + name, 2, false, -1);
  FChannel = 1;
}

// Resolves the name to a player and passes the id on, so both ways of choosing a target end in the
// same state. If no player is found, the old target stays.
void Tqor_Warkind_19_Form::SetTalkTargetByName(const std::string& Name) {
  const Twb_PlayerManager* players = wb_PlayerManager;
  const int32_t at = players ? players->IndexOfName(Name) : -1;
  const Twb_Player* p = players ? players->GetByIndex(at) : nullptr;
  if (!p) return AddNotice(Name + " 不在游戏中", 0);
  SetTalkTargetById(p->FId);
}


// ---- Hover ----

namespace {

constexpr const char* kPanelCommandNames[4] = {"攻击", "移动", "停止", "英雄能力"};
constexpr const char* kPanelCommandHints[4] = {
    "普攻。如果你指定攻击一个部队，你的部队会忽视其他敌方部队，并攻击指定部队直到目标摧毁为止。",
    "号令你的部队前往指定地区，并忽略敌方部队与攻击。",
    "停止目前的命令。不管你的部队先前得到什么命令，都可以让它们停下来。",
    "打开能力选单，让你分派尚未使用的点数，到英雄们的能力上面。"};
constexpr const char* kPanelCommandLetters[4] = {"A", "W", "B", "O"};
constexpr const char* kPanelSkillLetters[4] = {"S", "D", "F", "G"};

// The name of a skill code, searched through every hero's skills.
std::string PanelSkillName(int32_t Code) {
  for (int h = 1; h <= kHeroCount; ++h)
    for (int k = 1; k <= 4; ++k)
      for (int c = 1; c <= 5; ++c)
        if (THeroSkillLevel l; HeroSkill(h, k, c, l) && l.Code == Code && Code != 0) return l.Name;
  return {};
}

std::string PanelRatio(const char* Label, int64_t A, int64_t B) {
  return std::string(Label) + std::to_string(A) + "/" + std::to_string(B);
}

}  // namespace

// Builds the hover text for a screen position; an empty list means that no box is drawn. The areas
// are tested in order and the first hit wins. It reads the loaded skill rows, so the text depends
// on the level they were last loaded for.
std::vector<std::string> Tqor_Warkind_19_Form::HoverLines(int X, int Y) const {
  const TWarFieldSlot* s = WarFieldFighter(FSelectedSquad);
  if (!s) return {};
  if (PanelInside(X, Y, 58, 482, 208, 499)) return {"金", std::to_string(s->Gold())};
  if (PanelInside(X, Y, 18, 512, 205, 529)) return {PanelRatio("经验值 ", s->AI32(30), s->AI32(34))};
  if (PanelInside(X, Y, 18, 540, 205, 557)) return {PanelRatio("气 ", s->Vital(0), s->Vital(1))};
  if (PanelInside(X, Y, 18, 566, 205, 583)) return {PanelRatio("内力 ", s->Vital(2), s->Vital(3))};
  for (int j = 1; j <= 12; ++j) {
    if (!PanelInside(X, Y, 293 + 14 * j, 574, 307 + 14 * j, 588)) continue;
    const auto at = static_cast<size_t>(6 * (j - 1));
    const auto code = static_cast<uint16_t>(s->D[at + 1] | s->D[at + 2] << 8);
    if (s->D[at] == 1) return {PanelSkillName(code)};
    if (s->D[at] == 2) return {KnownItemName(code)};
    return {};
  }
  const auto button = [&](int Y0) {
    for (int k = 1; k <= 4; ++k)
      if (PanelInside(X, Y, 643 + 38 * (k - 1), Y0, 681 + 38 * (k - 1), Y0 + 38)) return k;
    return 0;
  };
  const int32_t map = PanelMap();
  if (FLearnMode) {
    if (PanelInside(X, Y, 643, 530, 681, 568)) return {"学习 属性加成(I)", "永久的全能力+2"};
    if (PanelInside(X, Y, 757, 530, 795, 568)) return {"取消(ESC)", "放弃目前尚未执行的命令，并让你选择不同的命令。"};
    const int k = button(482);
    if (k == 0) return {};
    const TSkillRow& row = FSkillRows[static_cast<size_t>(k - 1)];
    std::vector<std::string> lines = {"学习 " + row.Name + "(" + kPanelSkillLetters[k - 1] + ")"};
    if (s->Level() < row.RequiredLevel) lines.push_back("需求: - 英雄等级: " + std::to_string(row.RequiredLevel));
    // The note describes the level the point would buy: at level 2 it shows level 3. The cap of 5
    // keeps a fully learned skill on its last level.
    lines.push_back(HeroNote(s->Hero(), k, std::min(5, s->SkillLevel(k) + 1)));
    return lines;
  }
  // On the arena maps 17011 to 17090 the attack button has no hover text, just as Paint leaves out
  // its picture and HandleKey ignores its key.
  if (const int i = button(482); i != 0 && (i > 1 || !Within(map, 17011, 17090)))
    return {std::string(kPanelCommandNames[i - 1]) + "(" + kPanelCommandLetters[i - 1] + ")", kPanelCommandHints[i - 1]};
  const int k = button(530);
  if (k == 0 || s->SkillLevel(k) == 0) return {};
  const TSkillRow& row = FSkillRows[static_cast<size_t>(k - 1)];
  std::vector<std::string> lines = {row.Name + "(" + kPanelSkillLetters[k - 1] + ")"};
  const std::string description = SkillDescription(map, row.Code);
  if (row.UseKind == 1) lines.push_back("(被动技) " + description);
  if (row.UseKind == 2) lines.push_back("范围" + std::to_string(row.Range) + " " + description);
  lines.push_back("内力:" + std::to_string(row.Cost) + "  " + "等级" + ":" + std::to_string(s->SkillLevel(k)));
  lines.push_back(HeroNote(s->Hero(), k, s->SkillLevel(k)));
  return lines;
}

// Looks after the item card and the hover box. The card is hidden once the pointer leaves the item
// block.
void Tqor_Warkind_19_Form::Draw(Twb_MenuHandler& Handler) {
  Twb_Form::Draw(Handler);
  if (!Visible) return;
  const int x = Handler.MouseX, y = Handler.MouseY;
  const TWarFieldSlot* s = WarFieldFighter(FSelectedSquad);
  Twb_ItemInfoForm* info = SessionSlot(&TItemsState::wb_ItemInfoForm);
  if (info && info->Visible && !PanelInside(x, y, 516, 484, 621, 559)) info->SetVisible(false);
  for (int i = 1; i <= 6 && s && info; ++i) {
    const int ix = 517 + 36 * ((i - 1) % 3), iy = i <= 3 ? 486 : 532;
    // The card is opened only if it is hidden or shows another item, so resting on a slot does not
    // reopen it with each draw.
    if (PanelInside(x, y, ix, iy, ix + 36, iy + 36) && s->Item(i) != 0 && !(info->Visible && info->ItemNo == s->Item(i)))
      info->ShowItem(s->Item(i), 0, static_cast<uint8_t>(-1), 310, 740, s->ItemCount(i));
  }
  const std::vector<std::string> lines = HoverLines(x, y);
  if (lines.empty()) return;
  // A box of the lines above the panel, at the pointer's column.
  IWidgetPaint& p = WidgetPaint();
  // The box grows upward by 20 pixels a line: two lines start at 444 - 4 - 40 = 400. The clamp
  // keeps its 200 pixels on the panel, so a pointer at x = 790 gives left = 600.
  const int top = kPanelTop - 4 - 20 * static_cast<int>(lines.size());
  const int left = std::clamp(x - 80, 0, kPanelWidth - 200);
  p.FillRect(TRect{left, top, left + 200, kPanelTop - 2}, 0x0000);
  for (size_t i = 0; i < lines.size(); ++i) PanelText(left + 4, top + 20 * static_cast<int>(i), lines[i]);
}

// ---- Painting ----

void Tqor_Warkind_19_Form::Paint() {
  DriveCommand();
  IWidgetPaint& p = WidgetPaint();
  PanelPicture("war19_01", 0, kPanelTop);
  const TWarFieldSlot* s = WarFieldFighter(FSelectedSquad);
  if (!s) return;
  const int32_t map = PanelMap();
  if (Within(map, 17001, 17003)) {
    PanelPicture("war19_05", 718, 0);
    PanelPicture("Dota112", 729, 19);
    const int strip = p.PictureNo("DotaGroup");
    for (size_t i = 0; i < FTeammates.size(); ++i)
      if (FMemberIds[i] != 0 && strip >= 0)
        p.DrawPictureRect(strip, FTeammates[i].MarkerX, FTeammates[i].MarkerY,
                          TRect{static_cast<int32_t>(12 * i), 0, static_cast<int32_t>(12 * i + 12), 12}, true);
  }
  // The main form's input method, as the control panel shows it beside its chat line.
  p.DrawText(0, 170, 484, 1, PanelInputMethodName(), 20, 200, 0, kPanelWhite, 0);
  // Marks the current room on the overview picture. Maps 17164 to 17167 use Dota_J1 to Dota_J4 in
  // the upper row, and 17169 to 17172 use Dota_J8 to Dota_J11 in the lower one, 39 pixels apart:
  // map 17166 draws Dota_J3 at x = 708.
  if (PanelBattle() && (map == 17128 || map == 17129 || Within(map, 17164, 17172))) {
    PanelPicture("Dota_Jm", 607, 0);
    if (map == 17128) PanelPicture("Dota_J7", 763, 47);
    if (map == 17129) PanelPicture("Dota_J5", 615, 47);
    if (Within(map, 17164, 17167)) PanelPicture("Dota_J" + std::to_string(map - 17163), 630 + 39 * (map - 17164), 9);
    if (map == 17168) PanelPicture("Dota_J6", 688, 47);
    if (Within(map, 17169, 17172)) PanelPicture("Dota_J" + std::to_string(map - 17161), 630 + 39 * (map - 17169), 86);
  }
  if (!ShowsOwnFighter()) PanelText(250, 466, "(锁定观看)", kPanelRed);
  PanelText(328, 466, HeroDisplayName(s->Hero()) + "  Lv:" + std::to_string(s->Level()), kPanelWhite, 1);
  PanelPicture("Dota57", 256, 488);
  PanelText(291, 490, "伤害:");
  PanelText(296, 506, std::to_string(s->AU16(8)) + "~" + std::to_string(s->AU16(10)));
  PanelPicture("Dota58", 256, 528);
  PanelText(291, 530, "装甲:");
  PanelText(296, 546, std::to_string(s->AU16(12)));
  static constexpr const char* kKindMarkers[] = {"Dota54", "Dota55", "Dota56"};
  if (Within(HeroKind(s->Hero()), 1, 3)) PanelPicture(kKindMarkers[HeroKind(s->Hero()) - 1], 392, 506);
  static constexpr const char* kAttributes[] = {"力量:", "灵活:", "智慧:"};
  for (int a = 0; a < 3; ++a) {
    PanelText(428, 490 + 28 * a, kAttributes[a]);
    // The three attributes are 16-bit values at byte offsets 14, 16 and 18, and their signed
    // bonuses lie at 24, 26 and 28. Only a positive bonus is printed, 12 pixels further right per
    // digit: after "25" it starts at 433 + 24 = 457.
    const std::string v = std::to_string(s->AU16(static_cast<size_t>(14 + 2 * a)));
    PanelText(433, 504 + 28 * a, v);
    if (const int16_t bonus = s->AI16(static_cast<size_t>(24 + 2 * a)); bonus > 0)
      PanelText(433 + 12 * static_cast<int>(v.size()), 504 + 28 * a, "+" + std::to_string(bonus), kPanelGreen);
  }
  PanelText(266, 572, "状态:");
  for (size_t j = 0; j < FStatusIcons.size(); ++j)
    if (!FStatusIcons[j].empty()) PanelPicture(FStatusIcons[j], 275 + 14 * static_cast<int>(j + 1), 554);
  PanelText(58, 485, std::to_string(s->Gold()));
  const struct {
    const char* Key;
    int Y;
    int64_t Value, Maximum;
  } bars[] = {{"war19_02", 512, s->AI32(30), s->AI32(34)},
              {"war19_04", 540, s->Vital(0), s->Vital(1)},
              {"war19_03", 566, s->Vital(2), s->Vital(3)}};
  for (const auto& b : bars)
    if (const int n = p.PictureNo(b.Key); n >= 0)
      p.DrawPictureRect(n, 18, b.Y, TRect{0, 0, WarBarWidth(b.Value, b.Maximum), 17}, true);
  // The open battle-zone shop shows the bar itself: the panel's items wait until it closes.
  for (int i = 1; i <= 6 && !SessionSlot(&TTradeState::wb_DotaStore); ++i) {
    if (s->Item(i) == 0) continue;
    const int x = 517 + 36 * ((i - 1) % 3), y = i <= 3 ? 486 : 532;
    p.DrawItemIcon(x, y, s->Item(i));
    PanelText(x + 22, i <= 3 ? 501 : 548, std::to_string(s->ItemCount(i)));
  }
  // Learn mode replaces the command and skill rows, hence the return at its end. The first image
  // of the strip is laid over a skill whose required level the fighter has not reached.
  if (FLearnMode) {
    PanelPicture("Dota52", 643, 530);
    PanelPicture("Dota113", 757, 530);
    const int strip = p.PictureNo("Dota49");
    for (int k = 1; k <= 4; ++k) {
      const TSkillRow& row = FSkillRows[static_cast<size_t>(k - 1)];
      PanelPicture(row.Icon, 643 + 38 * (k - 1), 482);
      if (s->Level() < row.RequiredLevel && strip >= 0)
        p.DrawPictureRect(strip, 643 + 38 * (k - 1), 480, TRect{0, 0, 36, 36}, true);
    }
    return;
  }
  static constexpr const char* kCommands[] = {"Dota50", "Dota114", "Dota53", "Dota51"};
  for (int i = PanelOnArena() ? 2 : 1; i <= 4; ++i) PanelPicture(kCommands[i - 1], 643 + 38 * (i - 1), 482);
  PanelText(781, 502, std::to_string(s->Points()));
  const int strip = p.PictureNo("Dota49");
  for (int k = 1; k <= 4; ++k) {
    if (s->SkillLevel(k) == 0) continue;
    const TSkillRow& row = FSkillRows[static_cast<size_t>(k - 1)];
    const int x = 643 + 38 * (k - 1);
    PanelPicture(row.Icon, x, 530);
    // Besides the aimed skills, a passive one (use kind 1) gets the cooldown display if it has a
    // cooldown at all.
    if (row.UseKind != 2 && !(row.UseKind == 1 && row.Cooldown != 0)) continue;
    const int64_t whole = int64_t{row.Cooldown} * 1000, elapsed = int64_t{wb_NowTime} - int64_t{row.LastUse};
    // Uses the same limit as IsSkillReady, elapsed <= whole, so the picture changes to ready at
    // the moment the key starts to work.
    if (row.LastUse != 0 && elapsed <= whole && strip >= 0) {
      // Sixteen phases over the cooldown, 32 pixels apart on the strip.
      const int64_t phase = std::min<int64_t>(15, elapsed / std::max<int64_t>(1, whole / 16));
      const auto left = static_cast<int32_t>(32 * phase);
      p.DrawPictureRect(strip, x + 2, 528, TRect{left, 0, left + 36, 36}, true);
    } else {
      PanelPicture("Dota116", x, 529);
    }
  }
}

// ---- Life ----

void ShowWarFieldPanel() {
  if (!wb_Warkind19Form) {
    auto* panel = new Tqor_Warkind_19_Form;
    panel->Build();
    wb_Warkind19Form = panel;
    if (wb_MenuHandler) wb_MenuHandler->AddForm(panel);
  }
  if (wb_ControlForm) wb_ControlForm->SetVisible(false);
  wb_Warkind19Form->SetVisible(true);
}

// Clears the fighters' slots even if no panel was ever created. Calling it twice is harmless,
// because the second call finds no panel and returns.
void FreeWarFieldPanel() {
  WarFieldSlots = {};
  Tqor_Warkind_19_Form* panel = wb_Warkind19Form;
  if (!panel) return;
  // The global pointer is cleared before the delete, which is what the drop question's callback
  // checks. The menu handler must also let go of the panel and the edit box first, since FocusChat
  // may have given that box the focus.
  wb_Warkind19Form = nullptr;
  if (wb_MenuHandler) {
    wb_MenuHandler->RemoveForm(panel);
    wb_MenuHandler->Forget(panel);
    if (panel->FChatEdit) wb_MenuHandler->Forget(panel->FChatEdit);
  }
  delete panel;
  if (wb_ControlForm) wb_ControlForm->SetVisible(true);
}
