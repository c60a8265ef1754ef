// The bag window's services for item use: the blocking state, the practice check, the
// sect manual copies and the learning-point confirmations.
#include <algorithm>
#include <limits>
#include <string>
#include <utility>

#include "world/FightState.h"
#include "engine/util/GameNotice.h"
#include "engine/util/NotBuilt.h"
#include "engine/tables/ItemTable.h"
#include "items/ItemForm.h"
#include "items/ListPopAsks.h"
#include "net/requests/OtherRequests.h"
#include "ui/Cursor.h"
#include "world/Man.h"
#include "world/ManManager.h"
#include "world/Role.h"
#include "world/RoleSettings.h"
#include "world/SceneState.h"
#include "world/session/GameEvents.h"

namespace {

struct TPracticeLevel {
  uint16_t Points;
  int32_t Share;  // percent of the 精 and 神 maxima
  uint16_t Reading;
  uint32_t CombatTenThousands;
};
constexpr TPracticeLevel kPractice[3] = {{1000, 100, 20, 30}, {2000, 80, 40, 500}, {6000, 50, 70, 1000}};

// The control panel's abnormal states of the own character: true while one is active.
bool AbnormalState(TAbnormalStateAsked& State) {
  if (!RaiseGameEvent(State)) NotBuilt("hud", "abnormal states of the control panel");
  return State.Active;
}
// One of the own figure's six state bits (fighting, trading, ...) holds it.
bool OwnFigureBlocked() {
  const Twb_Man* own = OwnMan();
  return own && own->Kind() != 0;
}

constexpr std::pair<uint16_t, uint16_t> kSectCopies[] = {
  {33542, 27}, {33617, 14}, {33781, 13}, {58184, 10}, {58185, 11}, {58186, 12}, {58187, 15}, {58188, 23},
  {58189, 25}, {58190, 19}, {58191, 32}, {58192, 36}, {58193, 33}, {58194, 26}, {64806, 21}, {64807, 22}};

// The practice cursor in the kind of the practice; the click on the figure uses it.
void ArmPracticeCursor(uint8_t Kind) {
  if (wb_Cursor) wb_Cursor->UseCursorFile(2, Kind, "cursor\\cur50_02.ani");
}

// Uses the entry at Tag of section 3, then moves the count by Delta within 0..65535:
// the count may have changed since the box was shown.
void UseAndShiftPoints(bool Ok, int32_t Tag, int32_t Delta) {
  if (!Ok || !wb_Role1) return;
  wb_Role1->UseBagItem(3, Tag, 0);
  wb_Role1->FLearnPoints = static_cast<uint16_t>(std::clamp(int32_t{wb_Role1->FLearnPoints} + Delta, 0, 65535));
}

void ShiftKillingAura(bool Ok, int32_t Tag, int32_t Delta) {
  if (!Ok || !wb_Role1) return;
  wb_Role1->UseBagItem(3, Tag, 0);
  // Held in the 32-bit range: the count may have changed while the box was open.
  const int64_t aura = int64_t{wb_Role1->FEvilAura} + Delta;
  wb_Role1->FEvilAura = static_cast<int32_t>(
      std::clamp<int64_t>(aura, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

}  // namespace

uint8_t Twb_ItemForm::BlockingState(uint8_t Kind) {
  if (Kind == 2) {
    // Someone travels along: the own figure's first follower (the escort cart or
    // person, 2), the escorted cargo (5), its second follower (the mercenary, 6). The
    // world objects' follower (1) and the role's two companion flags (3, 4) are kept
    // by nothing the client reads.
    const Twb_Man* own = OwnMan();
    if (own && own->FCart) return 2;
    if (wb_Role1 && wb_Role1->IsEscorting()) return 5;
    if (own && own->FNamedCart) return 6;
    return 0;
  }
  if (Kind != 1) return 0;
  const Twb_Man* own = OwnMan();
  if (own && own->FRiding != 0) return 1;
  if (wb_Role1 && wb_Role1->FRidingCart != 0) return 2;
  // At sea: aboard a ship (the client keeps the voyage as the figure's ship id).
  if (own && own->FOnShipId != 0) return 3;
  const uint8_t scene = wb_SceneState ? wb_SceneState->FSceneKind : 0;
  if (scene != 0 && scene != 1) return 4;
  return 0;
}

bool Twb_ItemForm::CheckPractice(uint8_t Level) {
  if (!wb_Role1 || Level > 2) return false;
  Twb_Role& r = *wb_Role1;
  const TPracticeLevel& p = kPractice[Level];
  const int32_t j = int32_t{r.FEssenceMax} * p.Share / 100;
  const int32_t s = int32_t{r.FSpiritMax} * p.Share / 100;
  std::string refusal;
  if (r.FLearnPoints < p.Points) refusal = "学习点数不足";
  else if (r.FEssence < j) refusal = "「精」必须" + std::to_string(j) + "以上";
  else if (r.FSpirit < s) refusal = "「神」必须" + std::to_string(s) + "以上";
  else if (r.FReadingLevel < p.Reading) refusal = "读书识字必须" + std::to_string(p.Reading) + "级以上";
  else if (r.FCombatExp < p.CombatTenThousands * 10'000) refusal = "实战经验必须" + std::to_string(p.CombatTenThousands) + "万以上";
  else if (TAbnormalStateAsked state; AbnormalState(state)) refusal = state.Text + "不能修练";
  else if (wb_FightState || OwnFigureBlocked() || r.FRidingCart != 0) refusal = "目前状态无法修练";
  if (!refusal.empty()) {
    AddNotice(refusal, 0);
    return false;
  }
  r.FEssence = static_cast<uint16_t>(r.FEssence - j);
  r.FSpirit = static_cast<uint16_t>(r.FSpirit - s);
  ArmPracticeCursor(47);
  return true;
}

namespace {

// The four basic skills the great manuals ask at level 100, in the order they are
// checked: internal art, light foot, parrying, dodging.
const char* BasicSkillShort(const Twb_Role& r) {
  const std::pair<int, const char*> needs[] = {
    {5, "基本内功等级不足"}, {7, "基本轻功等级不足"}, {13, "拆招卸力等级不足"}, {12, "闪躲踪跃等级不足"}};
  for (const auto& [skill, text] : needs)
    if (r.FBasicSkills[static_cast<size_t>(skill)].Level < 100) return text;
  return nullptr;
}
const char* PoolsNotFull(const Twb_Role& r) {
  if (r.FEssence < r.FEssenceMax) return "精需要全满";
  if (r.FSpirit < r.FSpiritMax) return "神需要全满";
  return nullptr;
}
bool Refuse(const std::string& Text) {
  AddNotice(Text, 0);
  return false;
}
// What a great manual's reading costs: both pools emptied, the cursor armed in Mode.
bool TakeManualCost(Twb_Role& r, uint8_t Mode) {
  r.FEssence = 0;
  r.FSpirit = 0;
  ArmPracticeCursor(Mode);
  return true;
}

}  // namespace

bool Twb_ItemForm::CheckGrandManual(uint16_t Art) {
  if (!wb_Role1) return false;
  Twb_Role& r = *wb_Role1;
  if (!r.CheckSkillLevel(Art, 1, 3)) return Refuse(list_pop::ArtName(Art) + "等级不足");
  if (r.FCombatExp < 10'000'000) return Refuse("实战不足");
  if (r.FLearnPoints < 65200) return Refuse("学点不足");
  if (r.FEssenceMax < 888) return Refuse("精最大值不够喔");
  if (r.FVitalityMax < 8888) return Refuse("气最大值不够喔");
  if (r.FSpiritMax < 888) return Refuse("神最大值不够喔");
  if (const char* text = PoolsNotFull(r)) return Refuse(text);
  if (const char* text = BasicSkillShort(r)) return Refuse(text);
  if (r.FSectSkill < 100) return Refuse("门派技能等级不足");
  return TakeManualCost(r, 65);
}

bool Twb_ItemForm::CheckSectElderManual(uint16_t Art) {
  if (!wb_Role1) return false;
  Twb_Role& r = *wb_Role1;
  if (!r.FLifelongSectMember) return Refuse("你不是NPC门派终身制人员");
  if (!r.CheckSkillLevel(Art, 100, 2)) return Refuse(list_pop::ArtName(Art) + "等级不足");
  if (r.FSectSkill < 100) return Refuse("门派技能等级不足");
  if (r.FCombatExp < 5'000'000) return Refuse("实战经验不足");
  if (r.FLearnPoints < 65200) return Refuse("学点不足");
  if (const char* text = BasicSkillShort(r)) return Refuse(text);
  if (const char* text = PoolsNotFull(r)) return Refuse(text);
  return TakeManualCost(r, 67);
}

void Twb_ItemForm::UseSectManualCopy(uint16_t ItemNo) {
  const auto* hit = std::find_if(std::begin(kSectCopies), std::end(kSectCopies),
                                 [ItemNo](const auto& c) { return c.first == ItemNo; });
  if (hit != std::end(kSectCopies) && wb_Role1 && wb_Role1->GetSectId() == hit->second) {
    if (wb_MsgSender) SendRawMsg(*wb_MsgSender, std::string("\xA3\x01", 2));
    return;
  }
  AddNotice("此抄本非所属门派的物品", 0);
}

// The 煞气 stores: the entry is used and the own count follows.
void Twb_ItemForm::OnStoreKillingAura(bool Ok, int32_t Tag) { ShiftKillingAura(Ok, Tag, -500000); }
void Twb_ItemForm::OnTakeKillingAura(bool Ok, int32_t Tag) { ShiftKillingAura(Ok, Tag, 500000); }

void Twb_ItemForm::OnSwapLearnPoints(bool Ok, int32_t Tag) {
  if (!Ok || !wb_Role1) return;
  wb_Role1->UseBagItem(3, Tag, 0);
  uint16_t& points = wb_Role1->FLearnPoints;
  if (points >= 65200) points = 0;
  else if (points == 0) points = 65200;
}
void Twb_ItemForm::OnStoreLearnPoints25000(bool Ok, int32_t Tag) { UseAndShiftPoints(Ok, Tag, -25000); }
void Twb_ItemForm::OnTakeLearnPoints25000(bool Ok, int32_t Tag) { UseAndShiftPoints(Ok, Tag, 25000); }
void Twb_ItemForm::OnStoreLearnPoints10000(bool Ok, int32_t Tag) { UseAndShiftPoints(Ok, Tag, -10000); }
void Twb_ItemForm::OnTakeLearnPoints10000(bool Ok, int32_t Tag) { UseAndShiftPoints(Ok, Tag, 10000); }

void Twb_ItemForm::FillShortcutBar(bool Ok, int32_t Count) {
  if (!Ok || Count <= 0 || !wb_Role1) return;
  Twb_Role& r = *wb_Role1;
  Count = std::min(Count, PickLimit);
  const int page = RoleShownItemBarPage();
  const int section = Twb_Role::SectionOfItem(PickItemNo);
  if (section < 1 || section > 4) return;
  const bool matchPiece = (section == 1 || section == 2) && GetSpecialItemKind(PickItemNo) == 1;
  const TRoleBagSection& bag = r.Bag(section);
  int32_t placed = 0;
  for (int32_t i = 0; i < bag.Used && i < TRoleBagSection::kEntries && placed < Count; ++i) {
    const TRoleBagEntry& e = bag.Entries[static_cast<size_t>(i)];
    if (e.Item != PickItemNo) continue;
    if ((e.State & 0x7F) != 0 && !(section == 3 && e.State == 4)) continue;
    if (matchPiece && (e.Value != PickExtra || e.Wear != PickCount)) continue;
    r.AddShortcutItem(section, i);
    ++placed;
  }
  r.SaveItemBarPage();
  r.ShowItemBarPage(page);
}
