// The server's answers that change the advanced-skill table: the result of a work
// step, of crafting or practice, and the sea headquarters' defence counts.
#include <string>

#include "engine/tables/ItemTable.h"
#include "engine/util/FileLog.h"
#include "engine/util/FrameClock.h"
#include "engine/util/GameNotice.h"
#include "engine/util/StrUtils.h"
#include "net/PayloadReader.h"
#include "world/Role.h"
#include "world/Wix_HighLevelSkill.h"

namespace {

// Reads the answers in wire order, gives the role any items gained and writes the new level and
// experience into its practice records. FindSlot links the kind and series in an answer to a
// record, and its -1 makes the later steps leave the table alone. Work results and successful
// crafting share StoreResult, which also notes the slot and time of the last change. A craft
// answer without items is either a failed craft or a practice result, and FPracticeEntry decides
// which.
constexpr size_t kNoticeBytes = 69;

// An item without a table record still goes into the bag; its notice then carries no name. The
// text is cut at a character boundary so that the byte limit cannot split a character.
void GainItems(uint16_t Item, uint8_t Count, uint16_t Value) {
  const std::string name = GetItemRecordIndex(Item) != 0 ? GetItemRecord(Item).NameText() : std::string();
  AddNotice(CutAtCharacter("得到 " + name, kNoticeBytes), 0);
  if (wb_Role1) wb_Role1->ChangeItemCount(Item, Count, Value);
}

}  // namespace

// The record's Skill field is matched with the kind and its Kind field with the series. The first
// match wins, and callers must check for -1 before indexing.
int Twix_HighLevelSkill::FindSlot(uint8_t Kind, uint8_t Series) {
  if (!wb_Role1) return -1;
  const auto& slots = wb_Role1->FPracticeRecords;
  for (size_t i = 0; i < slots.size(); ++i)
    if (slots[i].Skill == Kind && slots[i].Kind == Series) return static_cast<int>(i);
  return -1;
}

void Twix_HighLevelSkill::ApplyWorkResult(TPayloadReader& R) {
  const uint16_t item = R.U16("the item");
  const uint8_t count = R.U8("the count");
  const uint8_t series = R.U8("the series");
  const uint8_t kind = R.U8("the kind");
  const uint8_t level = R.U8("the level");
  const uint32_t exp = R.U32("the experience");
  // A count of 0 means the attempt brought nothing, and FWorkKind picks the text. Level and
  // experience are stored in either case.
  if (count == 0) {
    switch (FWorkKind) {
      case 1: AddNotice("好硬的木头,手都长水泡了...", 0); break;
      case 2: AddNotice("鱼都不吃饵,等到快睡着...", 0); break;
      case 3: AddNotice("好难挖,手都长水泡了...", 0); break;
      default: break;
    }
  } else {
    GainItems(item, count, 0);
  }
  StoreResult(FindSlot(kind, series), level, exp);
}

// A slot of 0 or more implies that a role exists, so this check also guards the dereference below.
// FLastSlot is stored one higher than the index.
void Twix_HighLevelSkill::StoreResult(int Slot, uint16_t Level, uint32_t Exp) {
  if (Slot < 0) return;
  TRolePracticeRecord& rec = wb_Role1->FPracticeRecords[static_cast<size_t>(Slot)];
  rec.Value32 = Exp;
  rec.Value16 = Level;
  FLastSlot = static_cast<uint8_t>(Slot + 1);
  FLastResultTime = wb_NowTime;
}

void Twix_HighLevelSkill::ApplyCraftResult(TPayloadReader& R) {
  const uint16_t item = R.U16("the item");
  const uint16_t value = R.U16("the value");
  const uint8_t count = R.U8("the count");
  if (count > 0) GainItems(item, count, value);
  if (R.AtEnd()) return;
  // The skill part comes whole or not at all: a cut one leaves the table alone.
  if (!R.Has(7)) {
    WriteErrorLog("advanced craft result: " + std::to_string(R.Left()) + " bytes of skill update, 7 expected");
    return;
  }
  const uint8_t series = R.U8("the series");
  const uint8_t kind = R.U8("the kind");
  const uint8_t level = R.U8("the level");
  const uint32_t exp = static_cast<uint32_t>(R.NonNegative32("the experience"));
  const int slot = FindSlot(kind, series);
  if (count > 0) {
    StoreResult(slot, level, exp);
    return;
  }
  if (FPracticeEntry == 0) {
    AddNotice("合成失败", 0);
    return;
  }
  if (level >= 100) {
    AddNotice("技能等级已是最高级，无需再练习", 0);
    FPracticeEntry = 0;
    return;
  }
  if (slot < 0) return;
  TRolePracticeRecord& rec = wb_Role1->FPracticeRecords[static_cast<size_t>(slot)];
  // The flags also guard the unsigned subtractions below. Going from level 34 with 900 experience
  // to level 35 with 100 reports one level and no experience; 100 - 900 would wrap to a huge
  // number.
  const bool levelUp = rec.Value16 < level, expUp = rec.Value32 < exp;
  if (levelUp) AddNotice("等级上升" + std::to_string(level - rec.Value16), 0);
  if (expUp) AddNotice("经验值上升" + std::to_string(exp - rec.Value32), 0);
  if (!levelUp && !expUp) AddNotice("练习技能", 0);
  rec.Value32 = exp;
  rec.Value16 = level;
  // Ends the practice attempt, so that a later answer without items counts as a failed craft
  // unless practice is entered again.
  FPracticeEntry = 0;
}

void Twix_HighLevelSkill::SetHeadquartersBonuses(TPayloadReader& R) {
  while (!R.AtEnd()) {
    const uint8_t code = R.U8("the bonus code");
    const uint8_t count = R.U8("the bonus count");
    // Codes outside 1 to 4 are skipped only after their count has been read, which keeps the
    // following pairs aligned. Codes that do not appear keep their earlier count.
    if (code >= 1 && code <= 4) FHeadquartersBonus[code - 1u] = count;
  }
}
