// Practising life skills: with a training book for an advanced skill, with a
// practice item for a basic or third-tier skill, and plain practice. Each start is
// one request; the frame tick repeats it until a check fails.
#include "engine/util/GameNotice.h"
#include "engine/util/WireBytes.h"
#include "net/requests/ServiceRequests.h"
#include "net/requests/StallRequests.h"
#include "ui/Cursor.h"
#include "world/Man.h"
#include "world/ManManager.h"
#include "world/Role.h"
#include "world/Wix_HighLevelSkill.h"

namespace {

// Maps an item number to a skill and a level band, checks energy and level, and then sets the work
// state and cursor and sends one request. FPracticeMode and FPracticeItem tell the frame step
// which kind of practice to repeat and how often, while FPracticeTime is its timer, with 0 meaning
// stopped. Failed checks end the practice so that the repeat stops too. Book and plain practice
// run through their full start again on each repeat, whereas third-tier practice is rechecked by
// CanRepeatThirdTier.
constexpr uint16_t kBookEnergy = 40;
constexpr uint16_t kThirdTierEnergy = 25;
// Compared with the sum of the life skill levels, not with a single one; a sum of exactly 400
// already refuses practice.
constexpr int32_t kBasicLevelCap = 400;

uint16_t Energy() { return wb_Role1 ? wb_Role1->FEssence : 0; }

void LowEnergy() { AddNotice("精不足 无法修炼", 0); }

// The work state, the practice cursor, then the request.
template <class Send>
void StartPractice(Send send) {
  if (Twb_Man* own = wb_ManManager ? wb_ManManager->FOwnMan : nullptr) own->FWorkState = 2;
  if (wb_Cursor) wb_Cursor->UseCursorFile(1, Twix_HighLevelSkill::kPracticeCursor, "cursor\\Cur29_02.ani");
  if (wb_MsgSender) send(*wb_MsgSender);
}

std::string Bytes(std::initializer_list<uint8_t> B) { return std::string(B.begin(), B.end()); }

// The runs of seven books, steps 4..10: kinds 7, 8, 2, 3, 4, each in series 1, 2, 3.
constexpr uint8_t kSevenRunKinds[5] = {7, 8, 2, 3, 4};
// The groups of ten above 58800: group 0 kind 10, then three series each of 6, 1, 9.
constexpr uint8_t kTenRunKinds[4] = {10, 6, 1, 9};
// The third-tier skill of each run of ten practice items.
constexpr uint8_t kThirdTierRuns[11] = {5, 6, 7, 8, 2, 3, 4, 0, 9, 1, 10};
// The ranges adjoin, each 110 items long: eleven skills with ten positions. The intervals below
// are matched to these starts by index.
constexpr uint16_t kThirdTierStarts[3] = {63182, 63292, 63402};
constexpr uint32_t kThirdTierIntervals[3] = {20'000, 15'000, 5'000};

}  // namespace

// The outputs are written only when the item is a book. In the first range, 58700 has offset 21
// and so run 3, which gives kind 8, series 1 and step 4.
bool Twix_HighLevelSkill::BookSkill(uint16_t Item, uint8_t& Kind, uint8_t& Series, uint8_t& Step) {
  if (Item >= 58679 && Item <= 58783) {
    const int run = (Item - 58679) / 7;
    Kind = kSevenRunKinds[run / 3];
    Series = static_cast<uint8_t>(run % 3 + 1);
    Step = static_cast<uint8_t>((Item - 58679) % 7 + 4);
    return true;
  }
  if (Item >= 58784 && Item <= 58793) {
    Kind = 11, Series = 0, Step = static_cast<uint8_t>(Item - 58784 + 1);
    return true;
  }
  if (Item >= 58794 && Item <= 58800) {
    Kind = 5, Series = 0, Step = static_cast<uint8_t>(Item - 58794 + 4);
    return true;
  }
  if (Item >= 58801 && Item <= 58900) {
    const int step = Item % 10 == 0 ? 10 : Item % 10;
    // The tenth book of a group ends in 0 and would be counted into the next group, hence the
    // correction. 58840 gives step 10 and group 4 - 1 = 3, so kind 6 in series 3; 58841 gives step
    // 1 and group 4, so kind 1 in series 1.
    const int group = (Item - 58800) / 10 - (step == 10 ? 1 : 0);
    Kind = group == 0 ? kTenRunKinds[0] : kTenRunKinds[(group - 1) / 3 + 1];
    Series = group == 0 ? 0 : static_cast<uint8_t>((group - 1) % 3 + 1);
    Step = static_cast<uint8_t>(step);
    return true;
  }
  return false;
}

bool Twix_HighLevelSkill::ThirdTierItem(uint16_t Item, uint8_t& Skill, uint8_t& Position) {
  for (const uint16_t start : kThirdTierStarts) {
    if (Item < start || Item >= start + 110) continue;
    // For 63305 the start is 63292 and the offset 13, which gives run 1, skill 6 and position 4.
    const int offset = Item - start;
    Skill = kThirdTierRuns[offset / 10];
    Position = static_cast<uint8_t>(offset % 10 + 1);
    return true;
  }
  return false;
}

uint32_t Twix_HighLevelSkill::ThirdTierInterval(uint16_t Item) {
  for (size_t i = 0; i < 3; ++i)
    if (Item >= kThirdTierStarts[i] && Item < kThirdTierStarts[i] + 110) return kThirdTierIntervals[i];
  return 0;
}

// Each position serves ten levels: position 4 fits 30 to 39 and position 10 fits 90 to 99. From
// level 100 on nothing fits.
bool Twix_HighLevelSkill::ThirdTierFits(uint8_t Position, uint8_t Level) {
  if (Level >= 100) return false;
  return Level >= 90 ? Position == 10 : Position == Level / 10 + 1;
}

void Twix_HighLevelSkill::PracticeWithBook(uint16_t Item) {
  uint8_t kind = 0, series = 0, step = 0;
  if (!BookSkill(Item, kind, series, step)) {
    EndPractice();
    return;
  }
  const int slot = FindSlot(kind, series);
  if (slot < 0) {
    AddNotice("你尚无此进阶技能", 0);
    EndPractice();
    return;
  }
  // Stored one higher than the table index, as FLastSlot is.
  FPracticeSlot = static_cast<uint8_t>(slot + 1);
  const int level = wb_Role1->FPracticeRecords[static_cast<size_t>(slot)].Value16;
  // Step 4 accepts levels 31 to 40. These bands start at 1, unlike the third-tier ones, which
  // start at 0.
  if (level < 10 * step - 9 || level > 10 * step) {
    AddNotice("修练书的等级不符", 0);
    EndPractice();
    return;
  }
  if (Energy() < kBookEnergy) {
    EndPractice();
    LowEnergy();
    return;
  }
  StartPractice([&](Twb_MsgSender& m) { SendWorkCode06(m, Bytes({series, kind})); });
}

bool Twix_HighLevelSkill::SelectBasicPractice(uint16_t Item) {
  if (!wb_Role1 || Item < 58901 || Item > 58922) return false;
  // Two runs of eleven items cover the same eleven skills, the first for levels 30 to 70 and the
  // second for 71 to 100. 58915 is in the upper run with index 3. The selection fields change only
  // once the level fits.
  const bool upper = Item >= 58912;
  const size_t index = static_cast<size_t>(Item - (upper ? 58912 : 58901));
  const int level = wb_Role1->FLifeSkills[index].Level;
  if (upper ? level < 71 || level > 100 : level < 30 || level > 70) return false;
  FPracticeSkillIndex = static_cast<uint8_t>(index);
  FPracticeBracket = upper ? 1 : 0;
  return true;
}

void Twix_HighLevelSkill::PracticeWithItem(uint16_t Item) {
  uint8_t skill = 0, position = 0;
  if (ThirdTierItem(Item, skill, position)) {
    PracticeThirdTier(Item);
    return;
  }
  // With no item stored, ThirdTierInterval returns 0 and the frame step treats mode 2 as basic
  // practice. A third-tier item left here would be repeated instead.
  FPracticeItem = 0;
  if (Energy() < kBookEnergy) {
    EndPractice();
    LowEnergy();
    return;
  }
  if (wb_Role1 && wb_Role1->SumLifeSkillLevels() >= kBasicLevelCap) {
    AddNotice("已超过技能修练等级", 0);
    EndPractice();
    return;
  }
  if (!SelectBasicPractice(Item)) {
    AddNotice("修练技能等级不符", 0);
    EndPractice();
    return;
  }
  FPracticeMode = 2;
  StartPractice([&](Twb_MsgSender& m) { SendPracticeSkill(m, Bytes({FPracticeSkillIndex, FPracticeBracket})); });
}

void Twix_HighLevelSkill::PracticeThirdTier(uint16_t Item) {
  if (Energy() < kThirdTierEnergy) {
    EndPractice();
    LowEnergy();
    return;
  }
  uint8_t skill = 0, position = 0;
  if (wb_Role1 && ThirdTierItem(Item, skill, position) && ThirdTierFits(position, wb_Role1->FThirdTierSkills[skill].Level)) {
    FPracticeMode = 2;
    // Kept for the repeat, which takes both its interval and its renewed level check from this
    // item.
    FPracticeItem = Item;
    StartPractice([&](Twb_MsgSender& m) { SendPracticeBook(m, WordToBytes(Item)); });
    return;
  }
  AddNotice("修练书的等级不符", 0);
  EndPractice();
}

bool Twix_HighLevelSkill::CanRepeatThirdTier(uint16_t Item) {
  const bool energy = Energy() >= kThirdTierEnergy;
  uint8_t skill = 0, position = 0;
  if (energy && wb_Role1 && ThirdTierItem(Item, skill, position) &&
      ThirdTierFits(position, wb_Role1->FThirdTierSkills[skill].Level))
    return true;
  // Clearing the timer stops the repeat and lets the frame step reset the cursor in the same pass.
  // Only lack of energy is announced; a level that has outgrown the item ends practice without a
  // notice.
  FPracticeTime = 0;
  FPracticeItem = 0;
  if (!energy) LowEnergy();
  return false;
}

void Twix_HighLevelSkill::PracticePlain() {
  if (Energy() < kBookEnergy) {
    FPracticeMode = 0;
    // The frame step also repeats plain practice through this method, and a timer of 0 tells it
    // not to set a new time stamp.
    FPracticeTime = 0;
    LowEnergy();
    return;
  }
  FPracticeMode = 1;
  StartPractice([](Twb_MsgSender& m) { SendSkillCode1C(m); });
}
