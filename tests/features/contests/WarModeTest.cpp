// The team battle mode's data: the hero files read whole or not at all, skills and
// notes where their offsets put them, icon keys by map group, the battle entry's
// bytes, the panel's requests, the teammate marker and the bars.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/Folders.h"
#include "features/contests/WarMode.h"
#include "fixtures/WarFieldFiles.h"
#include "platform/Paths.h"
#include "support/TempFolder.h"

namespace {

// Checks the battle mode through its plain functions, with no window or session, against fixed
// numbers and bytes. The file tests run in a fixture that points the program folder at a temporary
// one, writes both data files there and loads them into the global HeroTable and HeroNoteTable.
// Lookups then read those tables by hero, skill and level, counted from 1. The remaining tests
// need no files, and Hex turns request bytes into readable text for them.
std::string Hex(const std::string& s) {
  static const char* d = "0123456789ABCDEF";
  std::string out;
  for (unsigned char c : s) {
    if (!out.empty()) out += ' ';
    out += d[c >> 4];
    out += d[c & 15];
  }
  return out;
}

// The tables and the program folder are global, so both ends of a test reset them: zero-filled
// tables of full size, and the saved folder afterwards.
struct WarModeData : testing::Test {
  TTempFolder folder;
  std::string savedProgram;
  void SetUp() override {
    savedProgram = wb_ProgramFolder;
    wb_ProgramFolder = folder.Client();
    HeroTable.assign(kHeroFileSize, '\0');
    HeroNoteTable.assign(kHeroNoteFileSize, '\0');
  }
  void TearDown() override {
    wb_ProgramFolder = savedProgram;
    HeroTable.assign(kHeroFileSize, '\0');
    HeroNoteTable.assign(kHeroNoteFileSize, '\0');
  }
  void Write(const char* Name, const std::string& Bytes) {
    folder.Put(std::string("dat/") + Name, Bytes);
    // Path lookups are cached, so the cache is emptied after each write for the next load to find
    // the new file.
    ClearPathCache();
  }
};

TEST_F(WarModeData, TheFilesHaveTheirFixedSizesAndLoadWhole) {
  const std::string heroes = fixtures::WriteHeroFile(fixtures::DemoHeroes());
  const std::string notes = fixtures::WriteHeroNoteFile(fixtures::DemoHeroNotes());
  EXPECT_EQ(heroes.size(), 75123u);
  EXPECT_EQ(notes.size(), 103020u);
  Write("Dota.dat", heroes);
  Write("Dota_Note.DAT", notes);
  LoadHeroTables();
  THeroSkillLevel l;
  ASSERT_TRUE(HeroSkill(1, 1, 1, l));
  EXPECT_EQ(l.Code, 4079);
  EXPECT_EQ(HeroRecordName(1), fixtures::DemoHeroes()[0].Name);
  // Skill 2 of hero 1 at level 3 lies at 2 + 360 + 144.
  ASSERT_TRUE(HeroSkill(1, 2, 3, l));
  // A skill takes 360 bytes, five levels of 72: 360 passes skill 1, 144 passes two levels, and the
  // name starts 5 bytes into the level.
  EXPECT_EQ(HeroTable.substr(2 + 360 + 144 + 5, l.Name.size()), l.Name);
  // The last note of all: 51 heroes by 4 skills by 5 levels make 1020.
  EXPECT_EQ(HeroNoteNumber(51, 4, 5), 1020);
  EXPECT_EQ(HeroNote(1, 1, 1), fixtures::DemoHeroNotes()[0]);
  // Hero 0 (the random hero) and numbers past 51 have no record.
  EXPECT_FALSE(HeroSkill(0, 1, 1, l));
  EXPECT_FALSE(HeroSkill(52, 1, 1, l));
  EXPECT_FALSE(HeroSkill(1, 5, 1, l));
  EXPECT_FALSE(HeroSkill(1, 1, 6, l));
  EXPECT_EQ(HeroDisplayName(0), "随机英雄");
}

TEST_F(WarModeData, AShortFileLeavesItsTableWholeAndAMissingHeroFileSkipsBoth) {
  Write("Dota.dat", fixtures::WriteHeroFile(fixtures::DemoHeroes()));
  Write("Dota_Note.DAT", fixtures::WriteHeroNoteFile(fixtures::DemoHeroNotes()));
  LoadHeroTables();
  const std::string heroes = HeroTable, notes = HeroNoteTable;
  // One byte under the full 75123. The filler would show in the table if a short file were copied
  // in part.
  Write("Dota.dat", std::string(75122, '\x55'));
  Write("Dota_Note.DAT", std::string(100, '\x55'));
  LoadHeroTables();
  EXPECT_EQ(HeroTable, heroes);
  EXPECT_EQ(HeroNoteTable, notes);
  std::filesystem::remove(folder.Real("dat/Dota.dat"));
  ClearPathCache();
  // This notes file has the right size, so only the absent hero file can keep it from being
  // loaded.
  Write("Dota_Note.DAT", std::string(kHeroNoteFileSize, '\x01'));
  LoadHeroTables();
  EXPECT_EQ(HeroNoteTable, notes) << "without the hero file the notes are not read either";
}

TEST(WarMode, IconKeysAndDescriptionsGoByTheMapGroup) {
  struct TCase {
    int32_t Map, Code;
    const char* Key;
  } cases[] = {{17001, 4079, "Dota1"},     {17003, 4126, "Dota48"},     {17011, 4132, "Dota_2"},
               {17090, 4131, "Dota_1"},    {17128, 4246, "Dota3_00"},   {17333, 4147, "Dota3_1"},
               {17340, 4247, "Dota5_1"},   {1000, 4079, ""},            {17004, 4079, ""}};
  // The number in a key counts from the group's first code: 4126 - 4079 + 1 = 48 on map 17003, and
  // 4132 is the second after 4131 on map 17011. A map outside the groups gives an empty key.
  for (const TCase& c : cases) EXPECT_EQ(SkillIconKey(c.Map, c.Code), c.Key) << c.Map << " " << c.Code;
  EXPECT_EQ(SkillDescription(17001, 4079), "范围内友军增加攻击力。");
  EXPECT_EQ(SkillDescription(17050, 4132), "瞬间移动到指定的地点。");
  EXPECT_EQ(SkillDescription(17001, 4127), "") << "past table 1's 48 lines";
  EXPECT_TRUE(IsWarModeMap(17005));
  EXPECT_FALSE(IsWarModeMap(17006));
  // The battle map is the map number times 100.
  EXPECT_EQ(WarBattleMap(17002), 1700200);
  EXPECT_EQ(WarBattleMap(17050), 1705000);
}

TEST(WarMode, TheBattleEntryAndThePanelRequestsByteForByte) {
  // The map number stands at byte 12, low byte first: 1700100 is 0x0019F104, sent as 04 F1 19 00.
  EXPECT_EQ(Hex(WarFieldEntryPayload(1700100)),
            "00 00 00 00 00 00 00 01 01 13 00 01 04 F1 19 00 00 00 00 00 00 00 00 00");
  EXPECT_EQ(Hex(WarLearnRequest(2)), "D1 0B 02");
  // The fields differ in width: 12345 takes two bytes, 39 30, but 10001 takes four, 11 27 00 00.
  EXPECT_EQ(Hex(WarUseItemRequest(3, 12345, 10001)), "D1 06 03 39 30 11 27 00 00");
  EXPECT_EQ(Hex(WarDropItemRequest(4, 12345, 73, 44)), "D1 05 04 39 30 49 00 2C 00");
}

TEST(WarMode, TeammateMarkersAndBars) {
  int32_t x = 0, y = 0;
  ASSERT_TRUE(WarTeammateMarker(17001, 10, 40, x, y));
  EXPECT_EQ(x, 715);
  EXPECT_EQ(y, 114);
  ASSERT_TRUE(WarTeammateMarker(17003, 16, 47, x, y));
  // The third argument gives the x position; at 47 the bracket is 2820 - 2820 = 0, which leaves
  // 729.
  EXPECT_EQ(x, (47 * 60 - 2820) / 32 + 729);
  EXPECT_FALSE(WarTeammateMarker(17011, 10, 40, x, y));
  // A full bar is 185 wide, and fractions are dropped: 50 of 100 is 92.5, so 92. A maximum of 0
  // gives 0 instead of a division.
  EXPECT_EQ(WarBarWidth(50, 100), 92);
  EXPECT_EQ(WarBarWidth(5, 0), 0);
  EXPECT_EQ(WarBarWidth(300, 100), 185) << "clamped";
  EXPECT_EQ(WarBarWidth(-5, 100), 0);
  // 2,000,000,000 times 185 does not fit 32 bits, so the product needs a wider type.
  EXPECT_EQ(WarBarWidth(2'000'000'000, 2'000'000'000), 185) << "no overflow";
}

}  // namespace
