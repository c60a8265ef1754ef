// The learned martial arts of the own character: the server's set, raise and forget
// operations on the fifty records, their upkeep (level tests, scaling when the player
// leaves a sect, practice records), the study progress text and reading books.
#include <algorithm>
#include <array>
#include <vector>

#include "engine/tables/ItemTable.h"
#include "engine/util/FileLog.h"
#include "engine/util/GameNotice.h"
#include "net/requests/ItemsRequests.h"
#include "platform/SysUtils.h"
#include "ui/Cursor.h"
#include "ui/UiGame.h"
#include "world/Role.h"

namespace {

// Looked up by IsArtLostOnScaling. ScaleSkillLevels drops these arts outright, whatever level the
// scaling would have left them.
constexpr std::array<uint16_t, 50> kLostOnScaling = {
    1050, 1051, 1125, 1127, 1128, 1214, 1215, 1216, 1314, 1315, 1325, 1334, 1335, 1336, 1424, 1425, 1426,
    1503, 1523, 1524, 1525, 1912, 1913, 1915, 2130, 2131, 2132, 2225, 2226, 2227, 2311, 2312, 2313, 2514,
    2515, 2516, 2623, 2624, 2625, 2728, 3207, 3208, 3209, 3311, 3312, 3314, 3613, 3614, 3615, 5529};

// One decimal number ended by '@' from Pos on; false for an empty or non-decimal field,
// a missing '@' or a value above Max.
bool NextNumber(const std::string& Text, size_t& Pos, uint32_t Max, uint32_t& Out) {
  // Pos and Out are written only on success, so a failed field leaves both as they were. Ten
  // digits are enough for 4294967295 and cannot overflow the 64-bit sum, which is then compared
  // with Max.
  const size_t end = Text.find('@', Pos);
  if (end == std::string::npos || end == Pos || end - Pos > 10) return false;
  uint64_t v = 0;
  for (size_t i = Pos; i < end; ++i) {
    const char c = Text[i];
    if (c < '0' || c > '9') return false;
    v = v * 10 + static_cast<uint64_t>(c - '0');
  }
  if (v > Max) return false;
  Out = static_cast<uint32_t>(v);
  Pos = end + 1;
  return true;
}

void SendRead(uint16_t Book, uint16_t Value, uint8_t Wear) {
  // Without a message sender the request is silently dropped.
  if (wb_MsgSender) SendSpecialItemUse(*wb_MsgSender, Book, Value, Wear);
}

// The training books keep the player busy while the server works the reading out.
void ShowBusyCursor() {
  if (wb_Cursor) wb_Cursor->UseCursorFile(1, 15, "cursor\\cur29_02.ani");
}

}  // namespace

// The checks here only decide whether a request goes out; no field of the role changes. The first
// failed condition shows its notice and ends the call, so the order of the tests decides which
// message the player sees.
void Twb_Role::ReadBook(uint16_t Book, uint16_t Value, uint8_t Wear) {
  const auto refuse = [](const char* text) { AddNotice(text, 0); };
  switch (Book) {
    case 35041:
      if (FSpirit <= 14) return refuse("神不足");
      if (FReadingLevel >= 51) return refuse("此书已阅读完毕");
      SendRead(Book, Value, Wear);
      ShowBusyCursor();
      return;
    case 35048:
      if (FSpirit <= 19) return refuse("神不足");
      if (FEvilAura <= 0) return refuse("煞气已除");
      SendRead(Book, Value, Wear);
      ShowBusyCursor();
      return;
    case 35052:
      if (FEssence <= 19) return refuse("精不足");
      if (FSpirit <= 19) return refuse("神不足");
      if (FLearnPoints == 0) return refuse("学习点数不足");
      // Mode 1 passes while art 1007 is below level 30 or not learned at all, so level 29 may
      // still read and level 30 is refused.
      if (!CheckSkillLevel(1007, 30, 1)) return refuse("武功等级过高，无法再练");
      SendRead(Book, Value, Wear);
      return;
    default:
      if (FArtCount >= kArtCount) return refuse("可以学习的特殊武功已经满了");
      // Half the insight counts towards the 20 needed: spirit 10 with insight 20 gives 10 + 10 and
      // passes. Spirit 0 or 1 is refused however high the insight is.
      if (FSpirit + FInsight / 2 < 20 || FSpirit <= 1) return refuse("神不足");
      // Other books are sent with zeros; the caller's Value and Wear are not used.
      SendRead(Book, 0, 0);
      return;
  }
}

// Reads art, level, experience, learn points and essence in that order, each closed by '@'.
// "8003@12@500@7@40@" gives art 8003, level 12, experience 500, 7 points and essence 40. Text
// after the fifth '@' is ignored, and Out is assigned only once all five fields are good.
bool Twb_Role::ParseStudyResult(const std::string& Text, TStudyResult& Out) {
  uint32_t art = 0, level = 0, exp = 0, points = 0, essence = 0;
  size_t pos = 0;
  if (!NextNumber(Text, pos, 65'535, art) || !NextNumber(Text, pos, 65'535, level) ||
      !NextNumber(Text, pos, 0xFFFF'FFFFu, exp) || !NextNumber(Text, pos, 65'535, points) ||
      !NextNumber(Text, pos, 65'535, essence))
    return false;
  Out = {static_cast<uint16_t>(art), static_cast<uint16_t>(level), exp, static_cast<uint16_t>(points),
         static_cast<uint16_t>(essence)};
  return true;
}

bool Twb_Role::ApplyStudyResult(const std::string& Text, bool Quiet) {
  TStudyResult res;
  if (!ParseStudyResult(Text, res)) {
    WriteErrorLog("study progress: not five numbers in range, dropped");
    return false;
  }
  const uint32_t art = res.Art, level = res.Level, exp = res.Exp, points = res.Points, essence = res.Essence;
  // Points and essence are totals that replace the old values, and they are stored whatever the
  // art number is, including 0.
  FLearnPoints = static_cast<uint16_t>(points);
  FEssence = static_cast<uint16_t>(essence);
  // The basic skills are indexed from 8001, so art 8003 is entry 2.
  if (art >= 8001 && art <= 8015) {
    TRoleBasicSkill& s = FBasicSkills[art - 8001];
    s.Level = static_cast<uint16_t>(level);
    s.Exp = exp;
  } else if (art == 55555) {
    FReadingLevel = static_cast<uint16_t>(level);
    // The experience arrives unsigned but the field is signed; capping it keeps a large value from
    // turning negative.
    FReadingExp = static_cast<int32_t>(std::min<uint32_t>(exp, 0x7FFF'FFFF));
  } else if (art != 0) {
    auto it = std::find_if(FArts.begin(), FArts.end(), [&](const TRoleArtRecord& r) { return r.ArtNo == art; });
    // An art not yet held takes the first empty record. With no empty record left, the art's level
    // and experience are dropped while points and essence stay applied.
    if (it == FArts.end())
      it = std::find_if(FArts.begin(), FArts.end(), [](const TRoleArtRecord& r) { return r.ArtNo == 0; });
    if (it != FArts.end()) {
      it->ArtNo = static_cast<uint16_t>(art);
      it->Level = static_cast<uint16_t>(level);
      it->Value3 = exp;
    }
    // Recounting instead of adding one leaves the count right both for an update and for a new
    // art.
    FArtCount = static_cast<uint8_t>(
        std::count_if(FArts.begin(), FArts.end(), [](const TRoleArtRecord& r) { return r.ArtNo != 0; }));
  }
  if (!Quiet)
    AddNotice("研读" + Trim(UiGame().ArtName(static_cast<uint16_t>(art))) + "后，" + "目前的精：" + IntToStr(essence), 0);
  return true;
}

// Overwrites the record of an art or appends a new one. Level and Third both zero mean forget;
// level 0 with a nonzero Third is still stored. A new art is ignored when the table is full.
void Twb_Role::SetArtRecord(uint16_t Art, uint32_t Level, uint32_t Third) {
  if (Level == 0 && Third == 0) return ForgetArt(Art);
  // Checked before the cast to 16 bits, which would turn 65536 into level 0.
  if (Level > 65'535) {
    WriteErrorLog(Format("art record %u: level %u out of range", Art, Level));
    return;
  }
  const int32_t count = std::min<int32_t>(FArtCount, kArtCount);
  bool found = false;
  // The loop runs on after a match, so duplicate records of one art would all get the same values.
  for (int32_t i = 0; i < count; ++i) {
    TRoleArtRecord& r = FArts[static_cast<size_t>(i)];
    if (r.ArtNo != Art) continue;
    r.Level = static_cast<uint16_t>(Level);
    r.Value3 = Third;
    found = true;
  }
  if (found || count >= kArtCount) return;
  TRoleArtRecord& r = FArts[static_cast<size_t>(count)];
  r.ArtNo = Art;
  r.Level = static_cast<uint16_t>(Level);
  r.Value3 = Third;
  FArtCount = static_cast<uint8_t>(count + 1);
}

void Twb_Role::ForgetArt(uint16_t Art) {
  const int32_t count = std::min<int32_t>(FArtCount, kArtCount);
  int32_t at = -1;
  for (int32_t i = 0; i < count && at < 0; ++i)
    if (FArts[static_cast<size_t>(i)].ArtNo == Art) at = i;
  if (at < 0) return;
  // Closes the gap so that the used records stay in front, where the loops bounded by FArtCount
  // expect them. Forgetting index 1 of 4 moves 2 and 3 down, clears index 3 and leaves a count of
  // 3.
  for (int32_t i = at; i + 1 < count; ++i) FArts[static_cast<size_t>(i)] = FArts[static_cast<size_t>(i + 1)];
  TRoleArtRecord& last = FArts[static_cast<size_t>(count - 1)];
  last.ArtNo = 0;
  last.Level = 0;
  last.Value3 = 0;
  FArtCount = static_cast<uint8_t>(count - 1);
  for (uint16_t& slot : FArtSlots)
    if (slot == Art) slot = 0;
  // A piece that asks for the forgotten art at some level no longer has it; the
  // requirement test alone lets an unlearned art pass, so it is named here.
  for (int slot = 1; slot <= 9; ++slot) {
    const uint16_t item = FEquip[static_cast<size_t>(slot - 1)].Item;
    if (item == 0) continue;
    bool needsArt = false;
    if (GetItemRecordIndex(item) != 0) {
      const ItemRecord& rec = GetItemRecord(item);
      needsArt = rec.NeedSkill == Art && rec.NeedSkillLevel > 0;
    }
    // Runs after the record is gone, so the requirements are judged without the forgotten art.
    if (needsArt || !MeetsItemRequirements(item)) UnequipSlot(slot);
  }
}

// Applies differences, where SetArtRecord stores absolute values. An unknown art starts from an
// empty record, and a record that drops to zero is kept, not forgotten.
void Twb_Role::AddArtProgress(uint16_t Art, int32_t DLevel, int32_t DValue) {
  const int32_t count = std::min<int32_t>(FArtCount, kArtCount);
  const auto change = [&](TRoleArtRecord& r) {
    AddClampedWord(&r.Level, DLevel);
    // AddClampedInt works on a signed integer, so the unsigned value is capped first and written
    // back afterwards.
    int32_t third = static_cast<int32_t>(std::min<uint32_t>(r.Value3, 0x7FFF'FFFF));
    AddClampedInt(&third, DValue);
    r.Value3 = static_cast<uint32_t>(third);
  };
  bool found = false;
  for (int32_t i = 0; i < count; ++i)
    if (FArts[static_cast<size_t>(i)].ArtNo == Art) {
      change(FArts[static_cast<size_t>(i)]);
      found = true;
    }
  if (found || count >= kArtCount) return;
  TRoleArtRecord& r = FArts[static_cast<size_t>(count)];
  r = TRoleArtRecord{};
  r.ArtNo = Art;
  change(r);
  FArtCount = static_cast<uint8_t>(count + 1);
}

// Mode 1 asks for a level below Level, mode 2 for at least Level, mode 3 for Level up to 200. An
// unlearned art passes mode 1 only, and any other mode gives false.
bool Twb_Role::CheckSkillLevel(uint16_t Art, int32_t Level, int Mode) const {
  bool learned = false;
  for (const TRoleArtRecord& r : FArts) {
    if (Art == 0 || r.ArtNo != Art) continue;
    learned = true;
    if (Mode == 1 && r.Level < Level) return true;
    if (Mode == 2 && r.Level >= Level) return true;
    if (Mode == 3 && r.Level >= Level && r.Level <= 200) return true;
  }
  return Mode == 1 && !learned;
}

int32_t Twb_Role::CountArtsAtLevel(int32_t Level) const {
  return static_cast<int32_t>(std::count_if(FArts.begin(), FArts.end(), [&](const TRoleArtRecord& r) {
    // Only art numbers from 10000 up count, which also leaves out empty records when Level is 0 or
    // less.
    return r.ArtNo > 9999 && r.Level >= Level;
  }));
}

bool Twb_Role::HasArt(uint16_t Art) const {
  // Empty records carry number 0, so asking for art 0 would otherwise find one.
  return Art != 0 &&
         std::any_of(FArts.begin(), FArts.end(), [&](const TRoleArtRecord& r) { return r.ArtNo == Art; });
}

bool Twb_Role::IsArtLostOnScaling(uint16_t Art) {
  return std::find(kLostOnScaling.begin(), kLostOnScaling.end(), Art) != kLostOnScaling.end();
}

// Multiplies levels by A/B, rounding down, and resets experience: with 1/2, level 7 becomes 3. An
// art whose level falls to 0 is forgotten.
void Twb_Role::ScaleSkillLevels(uint8_t A, uint8_t B) {
  if (B == 0) {
    WriteErrorLog(Format("scale skill levels: %u/0 ignored", A));
    return;
  }
  for (TRoleBasicSkill& s : FBasicSkills) {
    s.Level = static_cast<uint16_t>(s.Level * A / B);
    s.Exp = 0;
  }
  std::vector<TRoleArtRecord> kept;
  size_t pos = 0;
  // ForgetArt moves the next record into pos, so pos advances only past a kept one. The step limit
  // ends the loop when pos reaches an empty record, which scales to 0 and never advances.
  for (int step = 0; step < kArtCount && pos < FArts.size(); ++step) {
    TRoleArtRecord& r = FArts[pos];
    if (IsArtLostOnScaling(r.ArtNo)) {
      ForgetArt(r.ArtNo);
      continue;
    }
    const uint32_t level = static_cast<uint32_t>(r.Level) * A / B;
    if (level == 0) {
      ForgetArt(r.ArtNo);
      continue;
    }
    r.Level = static_cast<uint16_t>(std::min<uint32_t>(level, 65'535));
    r.Value3 = 0;
    if (r.ArtNo != 0) kept.push_back(r);
    ++pos;
  }
  // Rewrites the whole table from the kept arts, leaving everything behind them empty.
  for (size_t i = 0; i < FArts.size(); ++i) FArts[i] = i < kept.size() ? kept[i] : TRoleArtRecord{};
  FArtCount = static_cast<uint8_t>(kept.size());
  // Lowered levels can fail a requirement even when no art was forgotten, so the equipment is
  // tested once more after all scaling.
  for (int slot = 1; slot <= 9; ++slot) {
    const uint16_t item = FEquip[static_cast<size_t>(slot - 1)].Item;
    if (item != 0 && !MeetsItemRequirements(item)) UnequipSlot(slot);
  }
}

int32_t Twb_Role::CountPracticeRecords() const {
  return static_cast<int32_t>(std::count_if(FPracticeRecords.begin(), FPracticeRecords.end(),
                                            [](const TRolePracticeRecord& r) { return r.Skill != 0; }));
}

// Clears the first record matching both Kind and Skill; the notice appears only if one was found.
// Skill 0 marks an empty record and never matches.
void Twb_Role::RemovePracticeRecord(uint8_t Kind, uint8_t Skill) {
  auto it = std::find_if(FPracticeRecords.begin(), FPracticeRecords.end(), [&](const TRolePracticeRecord& r) {
    return r.Skill != 0 && r.Kind == Kind && r.Skill == Skill;
  });
  if (it != FPracticeRecords.end()) {
    *it = TRolePracticeRecord{};
    AddNotice("删除成功", 0);
  }
  // Moves used records to the front in their existing order, even when nothing was removed.
  std::stable_partition(FPracticeRecords.begin(), FPracticeRecords.end(),
                        [](const TRolePracticeRecord& r) { return r.Skill != 0; });
  // Clears whatever other fields the empty records still hold.
  for (TRolePracticeRecord& r : FPracticeRecords)
    if (r.Skill == 0) r = TRolePracticeRecord{};
}
