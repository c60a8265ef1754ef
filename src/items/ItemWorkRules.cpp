/*
 * Sorts item numbers into groups and decides whether the own character may use an item now, for
 * the bag and the short-cut slots alike. The group tests compare numbers only, while the refusal
 * functions read the session's state and return the text to show, or null when nothing stands in
 * the way; the first failing check picks the text. Other functions arm the cursor, start view
 * effects or keep an item for later. RememberPanelItem has to run before the click that
 * ArmRepairPartnerClick arms, because that click reads the remembered item.
 */
#include "items/ItemWorkRules.h"

#include <initializer_list>

#include "engine/util/FrameClock.h"
#include "engine/util/NotBuilt.h"
#include "engine/util/Ranges.h"
#include "items/ItemForm.h"
#include "scene/MapCtrl.h"
#include "ui/Cursor.h"
#include "ui/MenuHandler.h"
#include "world/CommandState.h"
#include "world/FightState.h"
#include "world/Man.h"
#include "world/ManManager.h"
#include "world/Ozm_ItemNpcManager.h"
#include "world/Role.h"
#include "world/SceneState.h"
#include "world/Wix_HighLevelSkill.h"
#include "world/session/GameEvents.h"

namespace workrules {

namespace {

bool OneOf(uint16_t I, std::initializer_list<uint16_t> List) {
  for (uint16_t n : List)
    if (n == I) return true;
  return false;
}
bool OrgMember() { return wb_Role1 && wb_Role1->GetOrgId() != 0; }

// The four texts stand in the order of blocking states 1 to 4, since ThrowRefusal takes the text
// at state - 1. Reordering them would show the wrong reason.
const TThrowItem kThrows[] = {
    {58465, "cursor\\cur68_02.ani", {"骑马不能丢水球", "坐马车不能丢水球", "航海不能丢水球", "目前状态不能丢水球"}},
    {58107, "cursor\\cur60_02.ani",
     {"骑马不能进行雪球pk", "坐马车不能进行雪球pk", "航海不能进行雪球pk", "目前状态不能进行雪球pk"}},
    {58109, "cursor\\cur63_02.ani", {"骑马不能放鞭炮", "坐马车不能放鞭炮", "航海不能放鞭炮", "目前状态不能放鞭炮"}},
};

struct TBagAction {
  uint16_t Item;
  uint8_t Code;
};
const TBagAction kBagActions[] = {{58011, 0x01}, {48019, 0x08}, {58425, 0x09}, {31161, 0x0A}, {63018, 0x0C},
                                  {63020, 0x0D}, {63022, 0x0E}, {63021, 0x0F}, {63019, 0x10}, {37268, 0x11}};

struct TFestive {
  uint16_t Item;
  uint8_t Data;
};
const TFestive kFestive[] = {{40774, 0x01}, {31062, 0x02}, {58110, 0x04}, {31080, 0x05}};

}  // namespace

// Each tier uses the same distances from its first number: 0 to 2, 5 to 7, 9 and 20 to 22.
// ProspectingKind turns exactly these into a kind and a grade, so a number added here needs a
// branch there.
bool IsProspecting(uint16_t I) {
  return WithinU16(I, 45201, 45203) || WithinU16(I, 45206, 45208) || I == 45210 || WithinU16(I, 45221, 45223) || WithinU16(I, 45256, 45258) ||
         WithinU16(I, 45261, 45263) || I == 45265 || WithinU16(I, 45276, 45278) || WithinU16(I, 45308, 45310) || WithinU16(I, 45313, 45315) ||
         I == 45317 || WithinU16(I, 45328, 45330);
}

// The three tiers repeat one pattern at 45201, 45256 and 45308.
void ProspectingKind(uint16_t I, bool FromSlot, uint8_t& Kind, uint8_t& Grade) {
  // n is the distance from the tier's first number. 45263 lies in the second tier with n = 7,
  // which gives kind 1 and grade 3; 45329 gives n = 21, kind 9 and grade 2. The number has to pass
  // IsProspecting first: n = 3 would give grade -1, stored as 255.
  const int n = I >= 45308 ? I - 45308 : I >= 45256 ? I - 45256 : I - 45201;
  if (n <= 2) Kind = 6, Grade = static_cast<uint8_t>(n + 1);
  else if (n <= 7) Kind = 1, Grade = static_cast<uint8_t>(n - 4);
  else if (n == 9) Kind = 10, Grade = FromSlot ? 1 : 0;
  else Kind = 9, Grade = static_cast<uint8_t>(n - 19);
}

const char* TargetToolCursor(uint16_t I, bool FromSlot) {
  if (OneOf(I, {45204, 45259, 45311})) return "cursor\\cur08_03.ani";
  if (OneOf(I, {45211, 45266, 45318})) return "cursor\\cur14_03.ani";
  // This group breaks the tier pattern: 45251 is 50 past its tier's first number, 45302 and 45354
  // are 46 past theirs. The numbers are therefore listed and cannot be computed from one offset.
  if (OneOf(I, {45251, 45302, 45354})) return FromSlot ? "cursor\\cur01_04.ani" : "cursor\\cur01_03.ani";
  return nullptr;
}

bool IsRestoreTool(uint16_t I) { return WithinU16(I, 45227, 45229) || WithinU16(I, 45282, 45284) || WithinU16(I, 45334, 45336); }

bool IsTargetTool(uint16_t I) {
  return WithinU16(I, 45233, 45235) || WithinU16(I, 45288, 45290) || WithinU16(I, 45340, 45342) || I == 45416 || I == 45436;
}

void ArmRepairPartnerClick() {
  if (!wb_Cursor) return;
  wb_Cursor->SetKind(6);
  // The handler captures nothing and reads the item when the click comes, so whatever
  // RememberPanelItem stored last is used. The session objects are tested again because they may
  // be gone by then.
  wb_Cursor->SetClickAction([](TMouseButton, TShiftState) {
    if (!SessionSlot(&TWorldState::wb_HighLevelSkill) || !wb_MenuHandler || !wb_CommandState) return;
    const TCommandState& p = *wb_CommandState;
    SessionSlot(&TWorldState::wb_HighLevelSkill)->InviteRepairPartner(wb_MenuHandler->Hover, p.FPendingItemNo, p.FPendingItemValue,
                                           p.FPendingItemTag);
  });
}

bool IsClassChooserTool(uint16_t I) {
  return WithinU16(I, 45230, 45232) || WithinU16(I, 45236, 45238) || WithinU16(I, 45245, 45247) || WithinU16(I, 45285, 45287) ||
         WithinU16(I, 45291, 45293) || WithinU16(I, 45299, 45301) || WithinU16(I, 45337, 45339) || WithinU16(I, 45343, 45345) ||
         WithinU16(I, 45351, 45353) || OneOf(I, {45415, 45417, 45420, 45435, 45437, 45440});
}

bool IsRecipeChooserTool(uint16_t I) {
  return OneOf(I, {45205, 45209, 45212, 45213, 45260, 45264, 45267, 45268, 45312, 45316, 45319, 45320, 45402, 45404,
                   45406, 45407, 45418, 45419, 45422, 45424, 45426, 45427, 45438, 45439}) ||
         WithinU16(I, 45215, 45220) || WithinU16(I, 45224, 45226) || WithinU16(I, 45239, 45244) || WithinU16(I, 45252, 45255) ||
         WithinU16(I, 45270, 45275) || WithinU16(I, 45279, 45281) || WithinU16(I, 45294, 45298) || WithinU16(I, 45303, 45306) ||
         WithinU16(I, 45322, 45327) || WithinU16(I, 45331, 45333) || WithinU16(I, 45346, 45350) || WithinU16(I, 45355, 45358) ||
         WithinU16(I, 45409, 45414) || WithinU16(I, 45429, 45434);
}

// The numbers come in pairs 20 apart that share an entry, such as 45404 and 45424 for entry 0.
// Recipe tools below 45402 get -1. As 0 is a real entry, a caller has to compare with -1.
int RecipeToolEntry(uint16_t I, bool FromSlot) {
  if (OneOf(I, {45411, 45431})) return FromSlot ? 9 : 4;
  if (OneOf(I, {45404, 45424})) return 0;
  if (OneOf(I, {45419, 45439})) return 1;
  if (OneOf(I, {45412, 45413, 45432, 45433})) return 2;
  if (OneOf(I, {45409, 45410, 45429, 45430})) return 4;
  if (OneOf(I, {45402, 45422})) return 5;
  if (OneOf(I, {45414, 45434})) return 6;
  if (OneOf(I, {45406, 45407, 45426, 45427})) return 9;
  if (OneOf(I, {45418, 45438})) return 10;
  return -1;
}

bool IsWorkAreaTool(uint16_t I) {
  return OneOf(I, {45001, 45007, 45010, 45014, 45018, 45021, 45023, 45026, 45214, 45269, 45321, 45401, 45403, 45408,
                   45421, 45423, 45428}) ||
         WithinU16(I, 45033, 45040);
}

bool IsWorkbenchTool(uint16_t I) { return OneOf(I, {45003, 45004, 45009, 45012, 45013, 45019, 45022, 45025}); }

bool IsSeed(uint16_t I) { return WithinU16(I, 59601, 59630) || WithinU16(I, 59634, 59663) || WithinU16(I, 59667, 59696); }

bool IsFarmSeed(uint16_t I) { return WithinU16(I, 16121, 16125); }

bool IsGatheringTool(uint16_t I) {
  return IsFarmSeed(I) || WithinU16(I, 44201, 44205) || I == 44211 || WithinU16(I, 44218, 44222) || WithinU16(I, 44226, 44229) ||
         I == 44231 || WithinU16(I, 55001, 55003) || WithinU16(I, 55028, 55048);
}

bool WorkIslandAllows(uint16_t Map, uint16_t I) {
  if (Map == 9122) return OneOf(I, {45403, 45423, 45007, 45021, 45034, 45038});
  if (Map == 9123) return OneOf(I, {45401, 45421, 45010, 45023, 45035, 45039});
  return true;
}

// The sign is tested before the cast to size_t, so the -1 of RecipeToolEntry never becomes an
// index. Without a role nothing counts as learned.
bool SkillEntryLearned(int Entry) {
  return wb_Role1 && Entry >= 0 && static_cast<size_t>(Entry) < wb_Role1->FSkillEntries.size() &&
         wb_Role1->FSkillEntries[static_cast<size_t>(Entry)].Learned != 0;
}

bool OwnInGroup() {
  const Twb_Man* own = OwnMan();
  return own && own->FGroup != nullptr;
}

const char* SeedRefusal(uint16_t I) {
  if (OwnInGroup()) return "组队中 不能工作";
  // The item becomes a position 1 to 30 within its run of seeds, and the last argument names the
  // run: 59640 is asked as 7 in run 2. Only upper bounds are compared, so the number has to pass
  // IsSeed first.
  const bool graded = I <= 59630   ? Twix_HighLevelSkill::HasSkillGrade(I - 59600, 9, 1)
                      : I <= 59663 ? Twix_HighLevelSkill::HasSkillGrade(I - 59633, 9, 2)
                                   : Twix_HighLevelSkill::HasSkillGrade(I - 59666, 9, 3);
  return graded ? nullptr : "此进阶技能等级不足 无法种植";
}

bool IsSkillTool(uint16_t I) { return WithinU16(I, 45201, 45306) || WithinU16(I, 45308, 45358) || WithinU16(I, 45401, 45440); }

// Null has two meanings here: the item is no skill tool, or it is one that may be used. Numbers
// from 45401 are put to a different skill check than the two lower ranges.
const char* SkillToolRefusal(uint16_t I) {
  if (!IsSkillTool(I)) return nullptr;
  if (OwnInGroup()) return "组队中 不能工作";
  const bool skilled = I >= 45401 ? Twix_HighLevelSkill::HasSkillForSpecialTool(I)
                                  : Twix_HighLevelSkill::HasSkillForToolItem(I);
  return skilled ? nullptr : "无此进阶技能 无法使用此工具";
}

const char* SectBowlRefusal() {
  const uint16_t sect = wb_Role1 ? wb_Role1->GetSectId() : 0;
  // Only sects 1 to 99 other than 19 are refused. Sect 0, numbers from 100 and a missing role,
  // which reads as 0, pass.
  return sect != 19 && sect >= 1 && sect <= 99 ? "你不是恒山派" : nullptr;
}

const char* PoisonBowlRefusal() {
  return wb_Role1 && wb_Role1->FBasicSkills[8].Level < 60 ? "基毒等级未达六十级，不能使用蛊毒钵" : nullptr;
}

void SetPendingCraftItem(uint16_t Item, uint16_t Value, uint8_t Tag) {
  if (!wb_Role1) return;
  wb_Role1->FWorkTool = Item;
  wb_Role1->FWorkToolValue = Value;
  wb_Role1->FWorkToolWear = Tag;
}

void RememberPanelItem(uint16_t Item, uint16_t Value, uint8_t Tag) {
  if (!wb_CommandState) return;
  wb_CommandState->FPendingItemNo = Item;
  wb_CommandState->FPendingItemValue = Value;
  wb_CommandState->FPendingItemTag = Tag;
}

const TThrowItem* ThrowItem(uint16_t Item) {
  for (const TThrowItem& t : kThrows)
    if (t.Item == Item) return &t;
  return nullptr;
}

const char* ThrowRefusal(const TThrowItem& T) {
  const uint8_t state = Twb_ItemForm::BlockingState(1);
  // State 0 and states above 4 give no refusal; state 2 gives the second text.
  return state >= 1 && state <= 4 ? T.Refusals[state - 1] : nullptr;
}

const char* FireRefusal() {
  if (CurrentSceneKind() != 0) return "此地不能生火";
  const Twb_Man* own = OwnMan();
  if ((wb_Role1 && wb_Role1->FRidingCart != 0) || (own && own->FOnShip != 0)) return "目前状态无法生火";
  return nullptr;
}

bool OwnObjectStands(uint8_t Kind) {
  const Twb_Man* own = OwnMan();
  return own && SessionSlot(&TWorldState::wb_ItemNpcManager) && SessionSlot(&TWorldState::wb_ItemNpcManager)->IndexOfId(own->FId, Kind) != -1;
}

const char* BuildRefusal(uint16_t I) {
  if (!OrgMember()) return "你不是组织成员";
  if (CurrentSceneKind() != 0) return I == 58106 ? "此地不能堆雪人" : "此地不能堆沙堡";
  return nullptr;
}

const char* PlantRefusal(uint16_t I) {
  const bool pumpkin = I == 44232;
  if (!wb_Role1 || wb_Role1->FLifeSkills[8].Level < 5) return "农夫技能等级必须5级以上";
  if (!OrgMember()) return "你不是组织成员";
  if (OwnObjectStands(pumpkin ? 2 : 5)) return pumpkin ? "只能同时种一株南瓜" : "只能同时种一颗和平树";
  return nullptr;
}

void ArmCursor(const char* File, int32_t N) {
  if (!wb_Cursor) return;
  Twb_Cursor::LoadCursorFile(N, File);
  wb_Cursor->SetKind(N);
}

// The item is copied onto the cursor, so a later RememberPanelItem does not change the target
// item, unlike with the repair click.
void ArmItemTargetCursor(uint16_t Item, uint16_t Value, uint8_t Tag) {
  if (!wb_Cursor) return;
  Twb_Cursor::LoadCursorFile(44, "cursor\\cur46_01.ani");
  wb_Cursor->ActionItemNo = Item;
  wb_Cursor->ActionItemValue = Value;
  wb_Cursor->ActionItemTag = Tag;
  wb_Cursor->Reset();
  wb_Cursor->SetKind(44);
  wb_Cursor->SetActionMode(1);
}

bool IsFireworks(uint16_t I) { return I == 37130 || I == 58422 || I == 58643; }

void StartFireworks() {
  if (!wb_MapCtrl) return;
  const int32_t x = wb_MenuHandler ? wb_MenuHandler->MouseX : 0, y = wb_MenuHandler ? wb_MenuHandler->MouseY : 0;
  wb_MapCtrl->AddFireworks(x, y, 2, 2);
  wb_MapCtrl->StartCelebration();
}

void FlashView() {
  if (wb_MapCtrl) wb_MapCtrl->StartCelebration();
}

int BagActionCode(uint16_t Item, bool FromSlot) {
  // Tested before the table, which does hold 48019, so a slot gets the same -1 as for an unknown
  // item. The codes are unsigned bytes, so -1 cannot be one of them.
  if (FromSlot && Item == 48019) return -1;
  for (const TBagAction& a : kBagActions)
    if (a.Item == Item) return a.Code;
  return -1;
}

int FestiveData(uint16_t Item) {
  for (const TFestive& f : kFestive)
    if (f.Item == Item) return f.Data;
  return -1;
}

std::string ItemFields(uint16_t Item, uint16_t Value, uint8_t Tag) {
  // The list of characters keeps zero bytes, where a C string would end at the first. Item 58011
  // (0xE29B), value 5 and tag 1 give 9B E2 05 00 01.
  return std::string{static_cast<char>(Item & 0xFF), static_cast<char>(Item >> 8), static_cast<char>(Value & 0xFF),
                     static_cast<char>(Value >> 8), static_cast<char>(Tag)};
}

bool WeddingItemTooSoon() {
  const TCommandState* panel = wb_CommandState;
  // After an item at 10,000 ms, 14,999 is still too soon and 15,000 passes. The flag lets the
  // first item through, as the stored time means nothing before NoteWeddingItem has run.
  return panel && panel->FWeddingSent && wb_NowTime - panel->FLastWeddingTime < 5000;
}

void NoteWeddingItem() {
  if (!wb_CommandState) return;
  wb_CommandState->FLastWeddingTime = wb_NowTime;
  wb_CommandState->FWeddingSent = 1;
}

bool CaptainAtSea() {
  TOwnShipAsked ship;
  return RaiseGameEvent(ship) && ship.AtSea && ship.Aboard && ship.Captain;
}

// Battle is tested first, then the sect, then the map. A missing role counts as outside the sect.
// Map 3000 passes, 3001 is refused.
const char* BeggarItemRefusal(uint16_t Map) {
  if (wb_FightState) return "战斗中不能使用";
  if (!wb_Role1 || wb_Role1->GetSectId() != 26) return "非丐帮";
  if (Map % 1000 != 0) return "必须在野外才能使用";
  return nullptr;
}

}  // namespace workrules
