// The battle messages of the small map's markers (210), the effects that struck units
// (239), the joint-attack art (229), the refusal of the own command (246) and the
// multi-cell objects (250 their state, 251 their hit points).
#include <algorithm>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <string>

#include "battle/BattleRoster.h"
#include "battle/CooperateLight.h"
#include "battle/DZ_Fight.h"
#include "battle/KFManager.h"
#include "engine/tables/NpcTable.h"
#include "engine/util/Ranges.h"
#include "hud/NoteForm.h"
#include "net/PayloadReader.h"
#include "platform/SysUtils.h"
#include "shell/handlers/BattleMessages.h"
#include "battle/BattleState.h"

namespace {

void Notice(const char* Text, uint8_t Colour) {
  if (wb_NoteForm) wb_NoteForm->AddMessage(Text, Colour);
}

// Block cells are computed as corner plus 0..3, so a corner at 253 reaches 256 on its last step.
// The throw stops that sum from wrapping to cell 0; it ends the message, and markers set before it
// stay.
uint8_t Coordinate(int32_t V) {
  if (V > 255) throw std::out_of_range(Format("marker cell coordinate %d", V));
  return static_cast<uint8_t>(V);
}

void OnMarkers(TDZ_Fight& F, TPayloadReader& R) {
  const uint8_t kind = R.U8("the marker sub-kind");
  switch (kind) {
    case 1: {
      const uint8_t y = R.U8("the row"), x = R.U8("the column");
      const bool first = (x == 35 && y == 32) || (x == 52 && y == 53);
      F.UpdateMapMarker(x, y, 1, first ? 41131 : 41132, false);
      break;
    }
    case 2:
      // The count is fixed before the first read, so every byte read in the loop is covered: 5
      // bytes left give 2 blocks and the odd last byte is ignored.
      for (size_t n = R.Left() / 2; n > 0; --n) {
        const uint8_t y = R.U8("the block's row"), x = R.U8("the block's column");
        for (int32_t i = 0; i < 4; ++i)
          for (int32_t j = 0; j < 4; ++j) F.UpdateMapMarker(Coordinate(x + j), Coordinate(y + i), 2, 5, false);
      }
      break;
    case 3:
      for (size_t n = R.Left() / 3; n > 0; --n) {
        const uint8_t y = R.U8("the row"), x = R.U8("the column"), op = R.U8("the operation");
        F.UpdateMapMarker(x, y, 1, 0, op != 1);
      }
      break;
    case 4:
      // The first four entries of list 3 take new values in place.
      for (int32_t k = 0; k < 4; ++k) {
        // With 10 bytes left, entries 0 and 1 take their values and entries 2 and 3 become 0; a
        // short message still overwrites all four.
        const uint32_t value = R.Has(4) ? R.U32("the marker value") : 0;
        // The entry's first element keeps its content. memcpy is used because the place after it
        // need not be aligned for a 32-bit write.
        std::memcpy(F.FMarkList3[k] + 1, &value, 4);
      }
      break;
    case 5: {
      const int32_t id = BattleI32(R, "the unit id"), life = BattleI32(R, "the life maximum");
      // Ids from 100,000,000 up are dropped before the search, which covers FPlayers only.
      if (id >= 100'000'000) break;
      const int32_t count = std::min<int32_t>(F.FUnitCount, TDZ_Fight::kUnits);
      for (int32_t i = 0; i < count; ++i)
        if (F.FPlayers[i].Used != 0 && F.FPlayers[i].Id == id) F.FPlayers[i].LifeMax = life;
      break;
    }
    default: break;
  }
}

// Our internal arts' and special attacks' names; the art labels carry the effect in
// brackets after the art's name.
constexpr const char* kStrikeNames[11] = {"裂石掌", "穿云剑", "追风腿", "断岳刀", "流星锤", "回旋镖",
                                          "落雁枪", "震天拳", "惊鸿指", "破甲斧", "碎玉爪"};
// Indexed by effect code minus 70. The entry for code 73 only holds the place, so that 74 lands on
// index 4; PlayerEffect never reads it.
constexpr const char* kArtLabels[15] = {"青木诀[回复]", "凝神诀[命中]", "明目诀[命中]", "",
                                        "烈阳诀[倍伤]", "血河诀[吸血]", "怒涛诀[狂暴]", "玄龟诀[铁甲]",
                                        "金钟诀[无敌]", "赤炎诀[化血]", "荆棘诀[反伤]", "幽冥诀[毒气攻心]",
                                        "散功诀[化内]", "噬魂诀[吸血]", "破军诀[奋力一击]"};

void ShowMiss(Human& U) {
  U.MissOn = 1;
  U.MissText = "未命中";
  U.MissX = U.PixelX + 110;
  U.MissY = U.PixelY - 12;
}

// The tests are independent, not a chain, so one code can act several times: 17 shows the miss
// text and sets EffectA, 45 gives a notice and sets EffectE. TurnByMessage comes last, for every
// code, when the unit's fields already hold the new values.
void PlayerEffect(TDZ_Fight& F, Human& U, int32_t Slot, uint8_t E, std::string_view Payload) {
  if (Within(E, 1, 19)) ShowMiss(U);
  if (E == 47) {
    U.TwinOn = 1;
    U.TwinText = "双手互搏";
    U.TwinX = U.PixelX + 100;
    U.TwinY = U.PixelY + 30;
  }
  if (Within(E, 48, 58)) {
    U.StrikeOn = 1;
    // The range test keeps the index inside the table: 48 gives 0 and 58 gives 10, the last name.
    U.StrikeText = kStrikeNames[E - 48];
    U.StrikeX = U.PixelX + 120;
    U.StrikeY = U.PixelY + 30;
  }
  if (E == 70 || Within(E, 74, 84)) {
    U.ArtOn = 1;
    U.ArtText = kArtLabels[E - 70];
    U.ArtX = U.PixelX + 110;
    U.ArtY = U.PixelY - 12;
  }
  if (E == 71 || E == 72) {
    U.BoostOn = 1;
    U.BoostText = kArtLabels[E - 70];
    U.BoostX = U.PixelX + 120;
    U.BoostY = U.PixelY;
  }
  if (E == 44) Notice("小无相功.回补精气神", 2);
  if (E == 45) Notice("先天功.强化防御效果", 2);
  if (E == 46) Notice("龙象般若功.强化攻击力", 2);
  // Code 19 goes into EffectA for a player unit, whereas NpcEffect stores it in EffectC.
  if (E == 17 || E == 19 || Within(E, 21, 33) || Within(E, 59, 62)) U.EffectA = E;
  if (E == 18) U.EffectB = E;
  if (E == 20) {
    U.EffectD = E;
    U.EffectFlag = 0;
  }
  if (Within(E, 34, 46) || E == 73) U.EffectE = E;
  F.TurnByMessage(0, E, Slot, Payload);
}

void NpcEffect(TDZ_Fight& F, Human& U, int32_t Slot, uint8_t E, std::string_view Payload) {
  if (Within(E, 1, 19)) ShowMiss(U);
  if (E == 17) U.EffectA = E;
  if (E == 18) U.EffectB = E;
  if (E == 19) U.EffectC = E;
  if (E == 20) {
    U.EffectD = E;
    U.EffectFlag = 0;
  }
  F.TurnByMessage(1, E, Slot, Payload);
  F.CaptureHorse(E, Slot);
}

void OnUnitEffects(TDZ_Fight& F, TPayloadReader& R) {
  // The effects are copied out whole because TurnByMessage receives the complete list with each
  // entry; a second reader then walks the copy in steps of five bytes.
  const std::string payload = R.Bytes(R.Left(), "the effects");
  TPayloadReader entries(payload, 239);
  for (size_t n = payload.size() / 5; n > 0; --n) {
    const int32_t id = entries.I32("the unit id");
    const uint8_t e = entries.U8("the effect code");
    // Skipped only after both fields are read, so the reader already stands at the next entry.
    if (e == 0) continue;
    const TUnitRef unit = FindUnitByCount(F, id);
    if (!unit) continue;
    if (unit.Npc)
      NpcEffect(F, *unit.Unit, unit.Slot, e, payload);
    else
      PlayerEffect(F, *unit.Unit, unit.Slot, e, payload);
  }
}

void OnJointArt(TDZ_Fight& F, TPayloadReader& R) {
  const int32_t id = BattleI32(R, "the unit id");
  const uint16_t art = BattleU16(R, "the joint art");
  const uint8_t a = R.U8("the first joint byte"), b = R.U8("the second joint byte");
  // The light's picture is loaded once; it is started when a joint attack plays.
  if (TBattleState* battle = SessionState<TBattleState>(); battle && !battle->wb_CooperateLight) {
    // Runs before the unit is looked up, so the light exists even when the id matches no player.
    std::unique_ptr<TQOR_CooperateLight>& wb_CooperateLight = battle->wb_CooperateLight;
    wb_CooperateLight = std::make_unique<TQOR_CooperateLight>();
    wb_CooperateLight->Start(0);
    // Cleared after Start, so the light is left inactive whatever Start did to the flag.
    wb_CooperateLight->Active = false;
  }
  const TUnitRef unit = FindAmongPlayers(F, id);
  if (!unit) return;
  Human& u = *unit.Unit;
  // Art 412 becomes 41201, the number GetArtName is asked for. Without the manager the name is
  // emptied, so no earlier art's name remains.
  u.JointArt = art * 100 + 1;
  u.JointArtName = wb_KFManager ? wb_KFManager->GetArtName(u.JointArt, -1) : std::string();
  u.JointA = a;
  u.JointB = b;
}

void OnRefusal(TDZ_Fight& F, TPayloadReader& R) {
  static constexpr const char* kTexts[5] = {"精不足,无法使用", "气不足,无法使用", "神不足,无法使用",
                                            "内力不足,无法使用", "使用药品失败"};
  const uint8_t code = R.U8("the refusal code");
  // Codes 1..5 map to texts 0..4; 0 and anything above 5 show nothing.
  if (code >= 1 && code <= 5) Notice(kTexts[code - 1], 0);
  F.FMergeNeeded = 0;
}

int32_t ObjectIndex(int32_t Id) {
  // Id 200,300,007 leaves 300,007 and gives index 3. All ids of one block of 100,000 share an
  // index, which is why OnObjectHits also compares the full id.
  const int32_t k = Id % 200'000'000 / 100'000;
  if (k < 0 || k >= TDZ_Fight::kObjects) throw std::out_of_range(Format("object id %d", Id));
  return k;
}

void OnObjectStates(TDZ_Fight& F, TPayloadReader& R) {
  for (size_t n = R.Left() / 6; n > 0; --n) {
    ObjectRd& o = F.FObjects[ObjectIndex(R.I32("the object id"))];
    o.Present = 1;
    o.Side = R.U8("the side");
    o.Hits = R.U8("the hit points");
    // Any hit point left gives state 0 here, even at a level where OnObjectHits would set 1.
    o.State = o.Hits >= 1 ? 0 : 2;
  }
  F.FTerrainChanged = 1;
}

void OnObjectHits(TDZ_Fight& F, TPayloadReader& R) {
  for (size_t n = R.Left() / 5; n > 0; --n) {
    // Both fields are read before any skip, which keeps the five-byte entries in step.
    const int32_t id = R.I32("the object id");
    const int32_t h = R.U8("the hit points");
    ObjectRd& o = F.FObjects[ObjectIndex(id)];
    if (o.Present == 0 || o.Id != id) continue;
    // Checked before NpcTable is indexed; a bad definition ends the rest of the list.
    if (o.DefIndex < 0 || o.DefIndex >= NpcTableSize)
      throw std::out_of_range(Format("object definition %d", o.DefIndex));
    // A Dword37 of 201 gives a threshold of 100: 100 hit points set state 1, 101 leave the state
    // as it was.
    if (h <= static_cast<int32_t>(NpcTable[static_cast<size_t>(o.DefIndex)].Dword37 / 2)) o.State = 1;
    o.Hits = h;
    if (h >= 1) continue;
    o.State = 2;
    if (o.Kind == 107) F.FKind107Lost = 1;
    // From here on only objects at 0 hit points remain. Kinds 100..199 leave their cells' step
    // cost unchanged.
    if (o.Kind == 107 || Within(o.Kind, 100, 199)) continue;
    for (int32_t a = 0; a < o.ExtentX; ++a)
      for (int32_t b = 0; b < o.ExtentY; ++b) {
        // The corner is the highest row and column, and the extents count down from it: CornerX 20
        // with ExtentX 3 covers columns 20, 19 and 18. Cells off the grid are passed over one by
        // one.
        const int32_t row = o.CornerY - b, column = o.CornerX - a;
        if (row >= 0 && column >= 0 && row <= TDZ_Fight::kGridMax && column <= TDZ_Fight::kGridMax)
          F.FTerrain[row][column].StepCost = 1;
      }
  }
}

}  // namespace

// Replaces the NotBuilt entries that gCases holds for these codes from compile time, so it has to
// run before their messages arrive.
void InstallBattleObjectCases() {
  SetBattleCase(210, OnMarkers);
  SetBattleCase(229, OnJointArt);
  SetBattleCase(239, OnUnitEffects);
  SetBattleCase(246, OnRefusal);
  SetBattleCase(250, OnObjectStates);
  SetBattleCase(251, OnObjectHits);
}
