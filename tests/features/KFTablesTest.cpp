// The martial-arts manager's learning rule and attribute tables, the archives it
// opens, and what it answers about arts: names of special moves and self-made arts,
// level values, list groups, effect stages and action kinds.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "battle/KFManager.h"
#include "engine/Folders.h"
#include "engine/MrgFile.h"
#include "engine/util/EngineLog.h"
#include "fixtures/KFAtrWriter.h"
#include "fixtures/KFLearnWriter.h"
#include "fixtures/KFNameWriter.h"
#include "fixtures/MrgWriter.h"
#include "support/Headless.h"
#include "support/TempFolder.h"
#include "world/ManManager.h"
#include "world/Role.h"
#include "world/SceneState.h"
#include "world/WorldState.h"
#include "support/ModuleSession.h"

namespace {

using fixtures::BuildKFAtrFile;
using fixtures::BuildKFLearnFile;
using fixtures::BuildKFNameFile;
using fixtures::TKFAtrSpec;

// One self-made art record as the server sends it.
TSC_KFManager::TSelfMadeRecord SelfArt(uint16_t id, uint8_t kind, uint8_t picture, const std::string& name,
                                       std::array<uint8_t, 3> effects = {}) {
  // The record is value-initialised, so bytes not written below (3, 8 and whatever follows the
  // name) stay zero.
  TSC_KFManager::TSelfMadeRecord r{};
  // The id goes in low byte first: 10024 is 0x2728, so byte 0 becomes 0x28 and byte 1 becomes
  // 0x27.
  r[0] = static_cast<uint8_t>(id), r[1] = static_cast<uint8_t>(id >> 8);
  r[2] = kind;
  r[4] = picture;
  for (size_t i = 0; i < 3; ++i) r[5 + i] = effects[i];
  // The length counts bytes, not characters, and sits just before the text. The loop copies
  // without a bound, so a name passed in must fit in the record after its first ten bytes.
  r[9] = static_cast<uint8_t>(name.size());
  for (size_t i = 0; i < name.size(); ++i) r[10 + i] = static_cast<uint8_t>(name[i]);
  return r;
}

// Points three globals at objects owned by the fixture: the engine log sink, the client data
// folder and the player's role. A manager reads its files while it is constructed, so a test must
// put them into the folder before it creates one.
struct KFTables : THeadlessTest {
  TTempFolder folder;
  std::vector<std::string> log;
  TEngineLogSink savedLog;
  std::string savedData;
  Twb_Role role;
  Twb_Role* savedRole = nullptr;
  void SetUp() override {
    THeadlessTest::SetUp();
    // The sink captures this, so it must be replaced again before the fixture is destroyed;
    // TearDown does that.
    savedLog = SetEngineLogSink([this](const std::string& line) { log.push_back(line); });
    savedData = std::exchange(wb_DataFolder, folder.Client());
    savedRole = std::exchange(wb_Role1, &role);
  }
  // Undoes SetUp in reverse, handing the globals back while the role and the folder still exist,
  // and leaves the base class for last.
  void TearDown() override {
    wb_Role1 = savedRole;
    wb_DataFolder = savedData;
    SetEngineLogSink(savedLog);
    THeadlessTest::TearDown();
  }
  // The texts of the message boxes shown since the first `from` ones.
  std::vector<std::string> BoxesSince(size_t from) const {
    // The host keeps adding boxes to one list, so a test notes the size first and asks for what
    // came after it. If nothing was added, the result is an empty list, which compares equal to a
    // case that expects no boxes.
    std::vector<std::string> texts;
    for (size_t i = from; i < host.MessageBoxes().size(); ++i) texts.push_back(host.MessageBoxes()[i].Text);
    return texts;
  }
  // Sets the level of an art on the player's role, taking the first slot that is empty or already
  // holds that art. Slots fill from the front, so a known art is met before the first empty slot
  // and is updated rather than added twice. With every slot taken by other arts, nothing changes.
  void Learn(uint16_t art, uint16_t level) {
    for (TRoleArtRecord& a : role.FArts)
      if (a.ArtNo == 0 || a.ArtNo == art) {
        a.ArtNo = art, a.Level = level;
        return;
      }
  }
};

// Checks how a manager loads its two tables from whole, absent, cut and empty files, and whether
// it reports the trouble by a message box, by the log or by both.
TEST_F(KFTables, TheTablesKeepTheWholeRecordsTheirFilesHold) {
  const std::string learn = BuildKFLearnFile({{.ArtId = 1203}, {.ArtId = 1335}});
  const std::string atr = BuildKFAtrFile({{.Id = 1203}, {.Id = 1335}, {.Id = 1022}});
  struct Case {
    const char* What;
    std::optional<std::string> Learn, Atr;  // none: no file
    int LearnCount, AtrCount;
    std::vector<std::string> Boxes;
    bool Logged;
  };
  // The cut points follow the file layout: a two-byte count, then records of 86 bytes for rules
  // and 77 for attributes. The short rules claim 9 records but hold one and 40 bytes of the next,
  // so one is kept. The short attributes lack the last byte of the third record, so two are kept.
  // A count of 0 wins over the record that follows it and is reported nowhere.
  const std::vector<Case> cases = {
      {"whole", learn, atr, 2, 3, {}, false},
      {"no learning rules", std::nullopt, atr, 0, 3, {"no KFLearn.dat"}, false},
      {"no attributes", learn, std::nullopt, 2, 0, {"no KFAtr.dat"}, false},
      // A count past the file keeps the records there; a record cut short is not taken.
      {"short rules", BuildKFLearnFile({{.ArtId = 1203}, {.ArtId = 1335}}, 9).substr(0, 2 + 86 + 40), atr, 1, 3, {},
       true},
      {"short attributes", learn, atr.substr(0, 2 + 77 * 2 + 76), 2, 2, {}, true},
      // Not even a whole count: nothing to read, and the game goes on without it.
      {"attribute count cut", learn, std::string(1, '\x05'), 2, 0, {"no KFAtr.dat"}, true},
      {"count 0", BuildKFLearnFile({{.ArtId = 1203}}, 0), BuildKFAtrFile({{.Id = 1203}}, 0), 0, 0, {}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    TTempFolder data;
    // Every case gets a folder of its own, so a file left by the previous case can't stand in for
    // one that should be absent. TearDown later puts back the original path, not this one.
    wb_DataFolder = data.Client();
    if (c.Learn) data.Put("dat/KFLearn.dat", *c.Learn);
    if (c.Atr) data.Put("dat/KFAtr.dat", *c.Atr);
    log.clear();
    // Taken before the manager exists, because its constructor is what shows the boxes.
    const size_t before = host.MessageBoxes().size();
    TSC_KFManager kf;
    EXPECT_EQ(kf.LearnCount, c.LearnCount);
    EXPECT_EQ(kf.Learn.size(), size_t(c.LearnCount));
    EXPECT_EQ(kf.AtrCount, c.AtrCount);
    EXPECT_EQ(kf.Atrs.size(), size_t(c.AtrCount));
    EXPECT_EQ(BoxesSince(before), c.Boxes);
    EXPECT_EQ(!log.empty(), c.Logged);
  }
}

// The values differ from field to field, so a wrong offset shows up as a wrong number. The
// negative ones test the sign, and 70000 and 100000 would be damaged by a 16-bit read.
TEST_F(KFTables, TheRecordsAreReadFieldByField) {
  fixtures::TKFLearnSpec rule;
  rule.ArtId = 1206, rule.Sect = 19, rule.SexRule = 2, rule.MinGoodEvil = -300, rule.MaxGoodEvil = 1200;
  rule.ExcludedSkill = 172, rule.SkillCode = {73, 170, 0}, rule.SkillLevel = {5, 6, 7};
  rule.BasicCode = {3, 15}, rule.BasicLevel = {300, 301}, rule.PreArt = {1201, 1202, 1203};
  rule.PreLevel = {40, 41, 42}, rule.CondCode = {30, 31, 32, 33, 34, 35, 36, 80};
  rule.CondValue = {-1, 2, 3, 4, 5, 6, 7, 100000}, rule.ItemLow = 10001, rule.ItemHigh = 70000;
  folder.Put("dat/KFLearn.dat", BuildKFLearnFile({rule}));
  // The attribute values are positional: id, three groups, the three coefficients (2, 1.1 and 3),
  // battle parameter, sub kind, class and list flag.
  folder.Put("dat/KFAtr.dat", BuildKFAtrFile({{1203, {3, 12, 0}, 2, 1.1f, 3, -77, 4, 2, 1}}));
  TSC_KFManager kf;
  ASSERT_EQ(kf.LearnCount, 1);
  const TKFLearnRec& l = kf.Learn[0];
  // The int() casts hand the macro a temporary copy, so it doesn't bind a reference to the field
  // itself, and byte-sized fields are compared and printed as numbers.
  EXPECT_EQ(int(l.ArtId), 1206);
  EXPECT_EQ(int(l.Sect), 19);
  EXPECT_EQ(int(l.SexRule), 2);
  EXPECT_EQ(int(l.MinGoodEvil), -300);
  EXPECT_EQ(int(l.MaxGoodEvil), 1200);
  EXPECT_EQ(int(l.ExcludedSkill), 172);
  EXPECT_EQ(int(l.SkillCode[1]), 170);
  EXPECT_EQ(int(l.SkillLevel[2]), 7);
  EXPECT_EQ(int(l.BasicCode[1]), 15);
  EXPECT_EQ(int(l.BasicLevel[1]), 301);
  EXPECT_EQ(int(l.PreArt[2]), 1203);
  EXPECT_EQ(int(l.PreLevel[0]), 40);
  EXPECT_EQ(int(l.CondCode[7]), 80);
  EXPECT_EQ(int(l.CondValue[0]), -1);
  EXPECT_EQ(int(l.CondValue[7]), 100000);
  EXPECT_EQ(int(l.ItemLow), 10001);
  EXPECT_EQ(int(l.ItemHigh), 70000);
  ASSERT_EQ(kf.AtrCount, 1);
  const TKFAtrRec& a = kf.Atrs[0];
  EXPECT_EQ(int(a.Id), 1203);
  EXPECT_EQ(int(a.Group[1]), 12);
  EXPECT_FLOAT_EQ(float(a.CoefB), 1.1f);
  EXPECT_EQ(int(a.BattleParam), -77);
  EXPECT_EQ(int(a.SubKind), 4);
  EXPECT_EQ(int(a.ArtClass), 2);
  EXPECT_EQ(int(a.ListFlag), 1);
}

TEST_F(KFTables, AMissingArchiveIsReportedToAGameMasterOnly) {
  TModuleSession world;  // the world the game-master flag belongs to
  folder.Put("dat/KFLearn.dat", BuildKFLearnFile({}));
  folder.Put("dat/KFAtr.dat", BuildKFAtrFile({}));
  folder.Put("dat/KKF2.dat", fixtures::BuildMrg({{"x", "abc"}}));
  folder.Put("pic/KongFu.mrg", fixtures::BuildMrg({{"y", "de"}}));
  for (const uint8_t gm : {0, 1}) {
    SCOPED_TRACE(int(gm));
    // The flag has to be set while the constructor runs, since the archives are opened there. It
    // is put back before the checks, so an ASSERT that leaves the test early can't leave it
    // changed.
    const uint8_t savedGM = std::exchange(SessionValue(&TWorldState::wb_GMFlag), gm);
    const size_t before = host.MessageBoxes().size();
    TSC_KFManager kf;
    SessionValue(&TWorldState::wb_GMFlag) = savedGM;
    std::vector<std::string> expected;
    // The list follows the order of opening: nine effect archives, then eight picture archives.
    // KKF2.dat and KongFu.mrg are missing from it because they were put in the folder. For an
    // ordinary player the list stays empty although the same archives are absent.
    if (gm)
      expected = {"No KKF.dat",     "No KKF3.dat",    "No KKF4.dat",    "No KKF5.dat",    "No KKF6.dat",
                  "No KKF7.dat",    "No KKF8.dat",    "No KKF9.dat",    "No KKF10.dat",   "No Kongfu2.mrg",
                  "No Kongfu3.mrg", "No Kongfu4.mrg", "No Kongfu5.mrg", "No Kongfu6.mrg", "No Kongfu7.mrg",
                  "No Kongfu8.mrg", "No Kongfu9.mrg"};
    EXPECT_EQ(BoxesSince(before), expected);
    // The archives there are open; the others read as empty.
    ASSERT_TRUE(kf.EffectArchives[1]);
    EXPECT_EQ(kf.EffectArchives[1]->Count(), 1);
    // Archive positions follow the numbers in the file names, less one: KKF2.dat is effect archive
    // 1, KongFu.mrg is picture archive 0 and Kongfu9.mrg is picture archive 8.
    ASSERT_TRUE(kf.PictureArchives[0]);
    EXPECT_EQ(kf.PictureArchives[0]->Count(), 1);
    EXPECT_FALSE(kf.EffectArchives[0]);
    EXPECT_FALSE(kf.PictureArchives[8]);
    EXPECT_EQ(kf.NextHandle, 1);
  }
}

TEST_F(KFTables, SelfMadeArtsAreNamedFromTheFighterSlotOrTheOwnList) {
  TSC_KFManager kf;
  // Id 10023 appears in the player's own list and in slots 5 and 200 under different names, so the
  // name returned tells which list was searched.
  kf.FSelfMadeRecords = {SelfArt(10023, 2, 7, "自己的拳"), SelfArt(10024, 0, 12, "第二套", {1, 22, 255})};
  kf.FFighterSelfMadeRecords[5] = {SelfArt(10011, 1, 3, "别人的剑"), SelfArt(10023, 4, 9, "五号的拳")};
  kf.FFighterSelfMadeRecords[200] = {SelfArt(10023, 1, 1, "末位的拳")};
  // Slots 5 and 200 select that fighter's list, while 0, -1 and 201 select the player's own. The
  // lists don't back each other up: 10024 is in the own list, yet asking with slot 5 gives an
  // empty name. A move code loses its last two digits first, so 1002301 is looked up as 10023.
  const std::vector<std::tuple<int32_t, int32_t, std::string>> cases = {
      {10023, 5, "五号的拳"},    {10023, 0, "自己的拳"},    {10023, 201, "自己的拳"}, {10023, -1, "自己的拳"},
      {10023, 200, "末位的拳"},  {1002301, 5, "五号的拳"},  {1002399, 0, "自己的拳"}, {10011, 5, "别人的剑"},
      {10011, 0, ""},            {10024, 5, ""},            {10025, 0, ""},           {-10023, 0, ""},
  };
  for (const auto& [id, slot, name] : cases) EXPECT_EQ(kf.GetArtName(id, slot), name) << id << " slot " << slot;

  // Grades and kinds come from the player's own arts.
  EXPECT_EQ(kf.GetSelfMadeArtGrade(10023), 3);
  // The grade is the kind byte plus one, which leaves 0 free to mean not found: kind 2 gives grade
  // 3 and kind 0 gives grade 1. Art 10011 is known in slot 5 but not in the own list, so it has no
  // grade.
  EXPECT_EQ(kf.GetSelfMadeArtGrade(1002401), 1);
  EXPECT_EQ(kf.GetSelfMadeArtGrade(10011), 0);
  // For a self-made art the index is the kind byte itself. No attribute file was put in the folder
  // for this test, so the 2 doesn't come from a search of the table.
  EXPECT_EQ(kf.FindArtAttrIndex(10023), 2);
  EXPECT_EQ(kf.FindArtAttrIndex(1002301), 2);
  EXPECT_EQ(kf.FindArtAttrIndex(10011), -1);

  // The picture and effect keys: "1" and three digits.
  std::string picture, e1, e2, e3, rest = "old";
  // The old text in rest shows that a successful call clears it instead of leaving it alone.
  kf.GetSelfMadeArtParts(10023, 0, picture, e1, e2, e3, rest);
  EXPECT_EQ(picture, "1007");
  EXPECT_EQ(rest, "");
  // Small and large values cover the padding: picture 12 becomes 1012, and effects 1, 22 and 255
  // become 1001, 1022 and 1255.
  kf.GetSelfMadeArtParts(10024, 0, picture, e1, e2, e3, rest);
  EXPECT_EQ(std::vector<std::string>({picture, e1, e2, e3}), std::vector<std::string>({"1012", "1001", "1022", "1255"}));
  kf.GetSelfMadeArtParts(10023, 5, picture, e1, e2, e3, rest);
  EXPECT_EQ(picture, "1009");
  // No division here, and a slot past 200 finds nothing.
  picture = "none";
  // Unlike GetArtName, this call takes the id as it is and doesn't turn to the own list for slot
  // 201. A failed call leaves the picture untouched, so one check after both calls covers them
  // both.
  kf.GetSelfMadeArtParts(1002301, 0, picture, e1, e2, e3, rest);
  kf.GetSelfMadeArtParts(10023, 201, picture, e1, e2, e3, rest);
  EXPECT_EQ(picture, "none");
}

TEST_F(KFTables, ANameIsUsedByAStandardArtOrAnOwnSelfMadeArtByteForByte) {
  folder.Put("dat/KFName.dat", BuildKFNameFile({{1203, "开山拳", {}}}));
  TSC_KFManager kf;
  kf.FSelfMadeRecords = {SelfArt(10023, 0, 0, "自己的拳")};
  kf.FFighterSelfMadeRecords[5] = {SelfArt(10011, 0, 0, "别人的剑")};
  EXPECT_TRUE(kf.IsArtNameUsed("开山拳"));
  EXPECT_TRUE(kf.IsArtNameUsed("自己的拳"));
  EXPECT_FALSE(kf.IsArtNameUsed("别人的剑"));
  // Part of a name, or a name with a trailing space, doesn't count as a match.
  EXPECT_FALSE(kf.IsArtNameUsed("开山"));
  EXPECT_FALSE(kf.IsArtNameUsed("开山拳 "));
  // The zero record after the names names nothing, not even the empty name.
  EXPECT_FALSE(kf.IsArtNameUsed(""));
}

TEST_F(KFTables, TheAttributesOfAnArtAreItsFirstRecords) {
  // The position in this list is the index the lookups return: 1203 is at 0 with its duplicate at
  // 1, 5522 is at 2 and 12030 is at 3.
  folder.Put("dat/KFAtr.dat", BuildKFAtrFile({
                                  {1203, {3, 12, 0}, 2, 1.1f, 3, 0, 4, 2, 1},
                                  {1203, {5, 0, 0}, 9, 9, 9, 0, 9, 9, 9},  // a later duplicate is never found
                                  {5522, {15, 0, 0}, 1, 1, 0, 0, 0, 0, 1},
                                  {12030, {1, 0, 0}, 1, 1, 0, 0, 5, 5, 5},  // not a standard id
                              }));
  TSC_KFManager kf;
  kf.FSelfMadeRecords = {SelfArt(10023, 1, 0, "自己的拳")};
  // A x B^L + C, in double precision from the single-precision coefficients.
  const double expected = 2.0 * std::pow(static_cast<double>(1.1f), 10) + 3.0;
  // The expected value widens 1.1f to double before the power, as 1.1 written in double precision
  // would differ in the later digits. By hand, 1.1 to the 10th is about 2.594, and twice that plus
  // 3 is about 8.187.
  EXPECT_DOUBLE_EQ(kf.GetArtLevelValue(1203, 10), expected);
  EXPECT_NEAR(kf.GetArtLevelValue(1203, 10), 8.187, 0.001);
  EXPECT_DOUBLE_EQ(kf.GetArtLevelValue(120399, 0), 5.0);
  EXPECT_DOUBLE_EQ(kf.GetArtLevelValue(1203, -1), 2.0 / static_cast<double>(1.1f) + 3.0);
  // An art without a record answers -1.
  EXPECT_EQ(kf.GetArtLevelValue(1204, 10), -1.0);
  // A self-made art's kind is taken as the record's index.
  EXPECT_EQ(kf.GetArtLevelValue(10023, 0), 9.0 + 9.0);
  struct Case {
    int32_t Id;
    int32_t Index;
    uint8_t ListFlag, Class, SubKind;
    std::array<uint8_t, 3> Groups;
  };
  // Two kinds of failure answer differently. A standard id without a record, such as 1204, gives
  // zeros, while an id outside the standard range gives list flag 7 and class 3. Self-made art
  // 10023 has index 1 but still gets the 7 and 3, not the nines of record 1. Id 12030 has a record
  // that is not found, and 12030000 is still out of range after losing two digits.
  const std::vector<Case> cases = {
      {1203, 0, 1, 2, 4, {3, 12, 0}},  {120305, 0, 1, 2, 4, {3, 12, 0}},
      {5522, 2, 1, 0, 0, {15, 0, 0}},  {552201, 2, 1, 0, 0, {15, 0, 0}},
      {1204, -1, 0, 0, 0, {0, 0, 0}},  {10023, 1, 7, 3, 0, {0, 0, 0}},
      {12030, -1, 7, 3, 0, {0, 0, 0}}, {1002301, 1, 7, 3, 0, {0, 0, 0}},
      {999, -1, 7, 3, 0, {0, 0, 0}},   {-1203, -1, 7, 3, 0, {0, 0, 0}},
      {12030000, -1, 7, 3, 0, {0, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Id);
    EXPECT_EQ(kf.FindArtAttrIndex(c.Id), c.Index);
    EXPECT_EQ(kf.GetArtListFlag(c.Id), c.ListFlag);
    EXPECT_EQ(kf.GetArtClass(c.Id), c.Class);
    EXPECT_EQ(kf.GetArtSubKind(c.Id), c.SubKind);
    EXPECT_EQ(kf.GetArtGroups(c.Id), c.Groups);
  }
}

TEST_F(KFTables, TheIndicesFindWhatTheScansFind) {
  // Duplicates, ids outside the standard range and a zero record: the first match wins.
  std::vector<fixtures::TKFNameSpec> names;
  std::vector<TKFAtrSpec> atrs;
  for (int32_t i = 0; i < 300; ++i) {
    // 7 and 250 share no factor, so the first 250 rounds give every id from 990 to 1239 once, and
    // the last 50 repeat the first 50 in order. Each duplicate therefore comes 250 records after
    // its original.
    const int32_t id = (i * 7) % 250 + 990;
    names.push_back({id, "n" + std::to_string(i), {}});
    // The sub kind holds the record's own position, which lets the check below recognise the
    // record. First matches lie below 250 and so fit in a byte; just the later duplicates wrap
    // round.
    atrs.push_back({.Id = id, .SubKind = static_cast<uint8_t>(i)});
  }
  folder.Put("dat/KFName.dat", BuildKFNameFile(names));
  folder.Put("dat/KFAtr.dat", BuildKFAtrFile(atrs));
  TSC_KFManager kf;
  for (int32_t id = 900; id < 1300; ++id) {
    // The plain scans serve as the reference. They also find ids 990 to 999, which the lookups
    // must refuse: the scans find 995 at position 215, but FindArtAttrIndex has to answer -1.
    const int32_t n = kf.ScanNameIndex(id), a = kf.ScanAttrIndex(id);
    const bool standard = id >= 1000;
    for (const int32_t asked : {id, id * 100 + 7}) {
      EXPECT_EQ(kf.GetArtName(asked, 0), standard && n >= 0 ? "n" + std::to_string(n) : "") << asked;
      EXPECT_EQ(kf.FindArtAttrIndex(asked), standard ? a : -1) << asked;
      EXPECT_EQ(kf.GetArtSubKind(asked), standard && a >= 0 ? a : 0) << asked;
    }
  }
}

TEST_F(KFTables, EffectStagesFollowTheArtAndItsLevel) {
  TSC_KFManager kf;
  struct Case {
    int32_t Art, Level;  // the own level (0: not learned)
    int32_t Own;         // GetOwnArtEffectStage
    int32_t Any;         // GetArtEffectStage at the same level
  };
  // Neighbouring levels pin down where a stage begins, and the two functions often change at
  // different levels. Art 1027 moves from stage 2 to 3 at level 70 by its own stage, while the
  // other function still says 2 there and 3 at 80. Art 1335 goes the other way: at 60 its own
  // stage stays 1 and the other is 2.
  const std::vector<Case> cases = {
      {1022, 95, 10, 9},  {1022, 200, 18, 18}, {1022, 0, 1, 1},   {1022, 9, 1, 1},   {1022, 10, 2, 1},
      {1511, 95, 8, 8},   {3703, 30, 4, 3},    {2308, 95, 7, 7},  {2308, 40, 5, 4},
      {1027, 69, 2, 2},   {1027, 70, 3, 2},    {1027, 80, 3, 3},  {5400, 40, 2, 1},  {3905, 39, 1, 1},
      {1206, 20, 2, 1},   {1206, 40, 3, 2},    {1206, 60, 4, 3},  {1206, 80, 5, 4},  {1206, 90, 5, 5},
      {2709, 89, 5, 4},   {2709, 90, 6, 5},    {2709, 100, 6, 6}, {2618, 50, 2, 1},  {2618, 60, 2, 2},
      {1050, 49, 1, 1},   {1050, 50, 2, 2},    {3613, 60, 2, 2},  {1335, 60, 1, 2},  {1335, 0, 1, 1},
      {4071, 100, 1, 1},  {4071, 101, 2, 2},   {1205, 200, 1, 1}, {1038, 200, 1, 1}, {1113, 200, 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.Art) + " at " + std::to_string(c.Level));
    // Without this reset an art learned in an earlier case would remain, and the level 0 cases,
    // which rely on the art being absent, would see its old level.
    role.FArts = {};
    if (c.Level > 0) Learn(static_cast<uint16_t>(c.Art), static_cast<uint16_t>(c.Level));
    EXPECT_EQ(TSC_KFManager::GetOwnArtEffectStage(c.Art), c.Own);
    EXPECT_EQ(TSC_KFManager::GetArtEffectStage(c.Art, c.Level), c.Any);
  }
  // Any fighter's move code names its art; a level below 1 counts as 1.
  EXPECT_EQ(TSC_KFManager::GetArtEffectStage(133501, 60), 2);
  EXPECT_EQ(TSC_KFManager::GetArtEffectStage(102201, 95), 9);
  EXPECT_EQ(TSC_KFManager::GetArtEffectStage(1022, -50), 1);
}

TEST_F(KFTables, SomeArtsOverrideTheActionKindOfTheirMoves) {
  struct Case {
    int32_t Move, Kind, OwnLevel, Result;
  };
  // Arts 5527 and 5528 depend on the player's own level. For 5527, kind 3 stays when the art is
  // not learned, becomes 9 at levels 1 to 179, 10 from 180 and 0 from 200. The neighbours 5526 and
  // 5529 keep their kind, as does 1335 between the overridden 1334 and 1337.
  const std::vector<Case> cases = {
      {133400, 3, 0, 10}, {133799, 0, 0, 10}, {272701, 7, 0, 10}, {151101, 3, 0, 5},  {223001, 3, 0, 4},
      {393701, 3, 0, 4},  {394201, 3, 0, 1},  {133501, 3, 0, 3},  {552700, 3, 0, 3},  {552700, 3, 1, 9},
      {552700, 3, 50, 9}, {552700, 3, 179, 9}, {552700, 3, 180, 10}, {552700, 3, 190, 10},
      {552700, 3, 199, 10}, {552700, 3, 200, 0}, {552805, 6, 250, 0}, {552901, 6, 0, 6}, {552601, 6, 100, 6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.Move) + " at " + std::to_string(c.OwnLevel));
    role.FArts = {};
    // The role learns arts, not moves, so the last two digits are dropped: move 552700 belongs to
    // art 5527.
    if (c.OwnLevel > 0) Learn(static_cast<uint16_t>(c.Move / 100), static_cast<uint16_t>(c.OwnLevel));
    EXPECT_EQ(TSC_KFManager::AdjustActionKind(c.Move, c.Kind), c.Result);
  }
}

// The special move names as a table of art ranges, bases and move rules.
TEST_F(KFTables, EverySpecialMoveCodeFindsItsEntry) {
  // How a move number picks a name within its art. Five and Three run through the names in turn
  // and start again, Single accepts moves 1, 6 and 11, UpToFour is a cycle of five whose last two
  // moves share a name, and ByThree gives three moves in a row the same name.
  enum TRule { Five, Three, Single, UpToFour, ByThree };
  struct Row {
    int32_t ArtLow, ArtHigh, Base, BaseStep;
    TRule Rule;
  };
  // Arts are counted from 5500. In a row covering several arts, each next art starts BaseStep
  // entries later: arts 9 to 17 start at 39, 44 and so on up to 79, and art 18 follows at 84.
  // Entries 102 and 103 belong to no row.
  const std::vector<Row> rows = {
      {0, 5, 0, 5, Five},    {6, 6, 30, 0, Single}, {7, 7, 31, 0, Five},   {8, 8, 36, 0, Three},
      {9, 17, 39, 5, Five},  {18, 18, 84, 0, Three}, {19, 19, 87, 0, Five}, {20, 20, 92, 0, Five},
      {21, 21, 97, 0, Five}, {22, 22, 104, 0, Five}, {23, 28, 109, 4, UpToFour}, {29, 29, 133, 0, ByThree},
  };
  auto expected = [&rows](int32_t code) -> int32_t {
    const int32_t a = code / 100 - 5500, m = code % 100;
    if (a < 0 || a > 29) return -1;
    // These two moves must be settled before the rows are searched, because art 21 falls under
    // Five, which rejects moves above 15.
    if (a == 21 && m == 16) return 102;
    if (a == 21 && m == 17) return 103;
    for (const Row& r : rows) {
      if (a < r.ArtLow || a > r.ArtHigh) continue;
      const int32_t b = r.Base + r.BaseStep * (a - r.ArtLow);
      switch (r.Rule) {
        case Five: return m >= 1 && m <= 15 ? b + (m - 1) % 5 : -1;
        case Three: return m >= 1 && m <= 9 ? b + (m - 1) % 3 : -1;
        case Single: return m == 1 || m == 6 || m == 11 ? b : -1;
        // For 552305, art 23 starts at 109 and move 5 is fourth counting from zero; the limit of 3
        // makes it 112, the same entry as move 4.
        case UpToFour: return m >= 1 && m <= 15 ? b + std::min((m - 1) % 5, 3) : -1;
        // For 552907 the division gives 6 / 3 = 2, so the entry is 133 + 2 = 135, shared by moves
        // 7 to 9.
        case ByThree: return m >= 1 && m <= 15 ? b + (m - 1) / 3 : -1;
      }
    }
    return -1;
  };
  TSC_KFManager kf;
  std::vector<int> used(138, 0);
  // Covers all hundred move numbers of the thirty arts, including those without a name, so gaps
  // are checked as strictly as hits.
  for (int32_t code = 550000; code <= 552999; ++code) {
    const int32_t e = expected(code);
    ASSERT_EQ(TSC_KFManager::SpecialMoveEntry(code), e) << code;
    ASSERT_EQ(kf.GetArtName(code, 0), e < 0 ? "" : SpecialMoveNames[e]) << code;
    if (e >= 0) ++used[static_cast<size_t>(e)];
  }
  // Every entry names some move.
  for (size_t e = 0; e < used.size(); ++e) EXPECT_GT(used[e], 0) << e;
  // Written out by hand, so a mistake in the rule table above can't hide behind the same mistake
  // in the function.
  const std::vector<std::pair<int32_t, int32_t>> named = {
      {550001, 0},   {550006, 0},   {550011, 0},   {550016, -1},  {550000, -1},  {550601, 30},  {550602, -1},
      {550804, 36},  {550801, 36},  {550810, -1},  {552116, 102}, {552117, 103}, {552118, -1},  {552304, 112},
      {552305, 112}, {552907, 135}, {552908, 135}, {552909, 135},
  };
  for (const auto& [code, e] : named) EXPECT_EQ(TSC_KFManager::SpecialMoveEntry(code), e) << code;
  // GetSpecialArtName leaves the name alone for a move without one.
  std::string name = "kept";
  TSC_KFManager::GetSpecialArtName(550016, name);
  EXPECT_EQ(name, "kept");
  TSC_KFManager::GetSpecialArtName(550006, name);
  EXPECT_EQ(name, SpecialMoveNames[0]);
}

TEST_F(KFTables, TheRepeatedArtsNameTheMovesAlone) {
  // Arts 5511..5520 repeat the moves of 5500..5505 and 5507..5510 without the art's name.
  for (int32_t e = 49; e <= 96; ++e) {
    const std::string own = SpecialMoveNames[e];
    // Entry 30 is the single name of art 5506, which isn't repeated, so the distance shrinks by
    // one after it: entry 78 matches 29, and entry 79 matches 31.
    const std::string full = SpecialMoveNames[e <= 78 ? e - 49 : e - 48];
    const std::string tail = "之" + own;
    // Being strictly longer means an art's name stands before the tail. It also has to hold before
    // the next line, where the size difference is unsigned and would wrap round if the tail were
    // longer.
    ASSERT_GT(full.size(), tail.size()) << e;
    EXPECT_EQ(full.substr(full.size() - tail.size()), tail) << e;
  }
}

}  // namespace
