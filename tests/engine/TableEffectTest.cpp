/*
 * Checks how effect and day-login tables are read from files and looked up, and how the
 * recover-condition groups are kept. The parameter tests call the static text parser directly,
 * while the file tests write small tables into a temporary folder, load them and read records back
 * through the find methods. A null host collects message boxes, so a test can tell a silent
 * failure from a reported one. A table object is loaded more than once in a test to show what
 * survives a failed load.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/tables/DayLoginItemTBManager.h"
#include "engine/tables/EffectSpecial_RecoverConditionManager.h"
#include "engine/tables/EffectTBManager.h"
#include "fixtures/EffectTableWriter.h"
#include "fixtures/TableBytes.h"
#include "platform/Application.h"
#include "platform/HostNull.h"
#include "support/TempFolder.h"

using fixtures::TDayLoginSpec;
using fixtures::TEffectSpec;

namespace {

// Items holds (NameIndex, Value) pairs in text order; Count is the parser's own return value.
struct TParsed {
  int32_t Count;
  std::vector<std::pair<int32_t, int32_t>> Items;
};

// Copies just the entries that the parser counted, because the rest of the local array was never
// initialised. The array has eight places, the most the parser fills.
TParsed Parse(const std::string& text) {
  EffectParam list[8];
  TParsed p;
  p.Count = TEffectTBManager::ParseParamText(text, list);
  for (int i = 0; i < p.Count; ++i) p.Items.emplace_back(list[i].NameIndex, list[i].Value);
  return p;
}

TEST(EffectParams, ParseCases) {
  using V = std::vector<std::pair<int32_t, int32_t>>;
  EXPECT_EQ(Parse("CheckPlayTime:3;").Items, (V{{27, 3}}));
  EXPECT_EQ(Parse("CheckPlayTime:3;CheckPlayTimeLowTo:10").Items, (V{{27, 3}, {28, 10}}));
  EXPECT_EQ(Parse("").Count, 0);
  EXPECT_EQ(Parse("Unknown:5;").Items, (V{{0, 5}}));
  EXPECT_EQ(Parse("CheckPlayTime:x;").Items, (V{{27, 0}}));
  EXPECT_EQ(Parse("AddMaxLife;").Items, (V{{5, 0}}));
  EXPECT_EQ(Parse("checkplaytime:1;").Items, (V{{0, 1}}));  // names compare with case
  // "nil" and an unknown name both give index 0, so the index alone can't tell them apart. The
  // item still counts and keeps its value.
  EXPECT_EQ(Parse("nil:4;ResistConditionYulingsan:-2;").Items, (V{{0, 4}, {30, -2}}));
  EXPECT_EQ(Parse(";AddMaxLife:1;").Count, 0);  // an empty first item ends the list
  // Ten items are offered for eight places: values 1 to 8 are kept, 9 and 10 are dropped, and the
  // last entry is {6, 8}.
  std::string ten;
  for (int i = 1; i <= 10; ++i) ten += "AddNowLife:" + std::to_string(i) + ";";
  const TParsed p = Parse(ten);
  ASSERT_EQ(p.Count, 8);
  EXPECT_EQ(p.Items.back(), (std::pair<int32_t, int32_t>{6, 8}));
}

TEST(EffectParams, ParamIndex) {
  EXPECT_EQ(TEffectTBManager::ParamIndex("nil"), 0);
  EXPECT_EQ(TEffectTBManager::ParamIndex("NewKuangBaoDan"), 1);
  EXPECT_EQ(TEffectTBManager::ParamIndex("CheckMaxLife"), 26);
  EXPECT_EQ(TEffectTBManager::ParamIndex("ResistConditionYulingsan"), 30);
  EXPECT_EQ(TEffectTBManager::ParamIndex(""), 0);
}

class EffectFileTest : public ::testing::Test {
 protected:
  TTempFolder tmp;
  THostNull host;
  TApplication app;
  void SetUp() override { SetHost(&host); }
  // The host is a member of the fixture, so the global pointer must be cleared before the fixture
  // is destroyed.
  void TearDown() override { SetHost(nullptr); }
};

TEST_F(EffectFileTest, LoadsRecordsAndReplacesTheFilesLists) {
  TEffectSpec a;
  a.EffectId = 7;
  a.Kind = 13;
  a.Name = "狂暴丹";
  a.NoticeName = "狂暴";
  a.StartText = "力量大增";
  a.Texts[0] = "CheckPlayTime:3;CheckPlayTimeLowTo:10;";
  a.Texts[3] = "AddMaxLife:50;";
  TEffectSpec b;
  // Same id as the record before but another Kind, so the lookup shows which of the two wins.
  b.EffectId = 7;
  b.Kind = 99;
  TEffectSpec c;
  c.EffectId = 8;
  tmp.Put("dat/Effect.dat", fixtures::BuildEffectFile({a, b, c}));
  TEffectTBManager table;
  EXPECT_EQ(table.FindEffect(7), nullptr);
  ASSERT_TRUE(table.Load(tmp.Client("dat\\Effect.dat")));
  EXPECT_EQ(table.Count, 3);
  const EffectRecord* r = table.FindEffect(7);
  ASSERT_NE(r, nullptr);
  // The unary plus makes a copy of the field; the records are packed, and the test macros would
  // otherwise bind a reference to a possibly misaligned member.
  EXPECT_EQ(+r->Kind, 13);  // the first of two records with one id
  EXPECT_EQ(r->NameText(), "狂暴丹");
  EXPECT_EQ(r->NoticeNameText(), "狂暴");
  EXPECT_EQ(r->StartTextText(), "力量大增");
  // Texts[0] fills List1 and Texts[3] fills List4, each with its own count; the empty Texts[1]
  // leaves Count2 at 0.
  EXPECT_EQ(+r->Count1, 2);
  EXPECT_EQ(+r->List1[1].NameIndex, 28);
  EXPECT_EQ(+r->List1[1].Value, 10);
  EXPECT_EQ(+r->List1[2].NameIndex, 0);  // not the file's leftovers
  EXPECT_EQ(+r->Count2, 0);
  EXPECT_EQ(+r->Count4, 1);
  EXPECT_EQ(+r->List4[0].NameIndex, 5);
  EXPECT_EQ(+r->List4[0].Value, 50);
  EXPECT_EQ(+table.FindEffect(8)->Count1, 0);
  EXPECT_EQ(table.FindEffect(9), nullptr);
}

TEST_F(EffectFileTest, MissingOrShortFileAnswersFalseAndKeepsTheTable) {
  TEffectTBManager table;
  EXPECT_FALSE(table.Load(tmp.Client("dat\\Effect.dat")));
  TEffectSpec a;
  a.EffectId = 1;
  tmp.Put("dat/Effect.dat", fixtures::BuildEffectFile({a}));
  ASSERT_TRUE(table.Load(tmp.Client("dat\\Effect.dat")));
  // A count larger than the file, and a count that would ask for gigabytes.
  for (uint32_t announced : {2u, 0xFFFFFFFFu}) {
    tmp.Put("dat/Effect.dat", fixtures::BuildEffectFile({a}, announced));
    EXPECT_FALSE(table.Load(tmp.Client("dat\\Effect.dat"))) << announced;
    // The failed load must leave the earlier table whole, both its count and its records.
    EXPECT_EQ(table.Count, 1);
    EXPECT_NE(table.FindEffect(1), nullptr);
  }
  tmp.Put("dat/Effect.dat", "\x01\x00");  // not even the count
  EXPECT_FALSE(table.Load(tmp.Client("dat\\Effect.dat")));
  // Unlike the day-login table below, this loader reports a missing file by its return value
  // alone.
  EXPECT_TRUE(host.MessageBoxes().empty());
}

TEST_F(EffectFileTest, DayLoginTable) {
  TDayLoginItemTBManager table;
  EXPECT_FALSE(table.Load(tmp.Client("dat\\DayLoginItem.dat")));
  ASSERT_EQ(host.MessageBoxes().size(), 1u);
  EXPECT_EQ(host.MessageBoxes()[0].Text, "DayLoginItem.Dat Not Found");

  TDayLoginSpec d0, d1, d5, d1b;
  d1.Day = 1;
  d1.Items[0][0] = 11178;
  d1.Items[0][1] = 2;
  d1.Items[2][0] = 500;
  d1.Items[2][1] = 9;
  d5.Day = 5;
  // A second record for day 1 with no items set; Find(1) below still gives item 11178, so the
  // first one wins.
  d1b.Day = 1;
  tmp.Put("dat/DayLoginItem.dat", fixtures::BuildDayLoginFile({d0, d1, d5, d1b}));
  ASSERT_TRUE(table.Load(tmp.Client("dat\\DayLoginItem.dat")));
  // The highest day, neither the number of records (4) nor the day of the last one (1).
  EXPECT_EQ(table.MaxDay(), 5);
  EXPECT_EQ(table.Find(0), nullptr);  // even though a day-0 record exists
  const DayLoginRecord* r = table.Find(1);
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(+r->ItemNo1, 11178);
  EXPECT_EQ(+r->ItemCount1, 2);
  EXPECT_EQ(+r->ItemNo3, 500);
  EXPECT_EQ(+r->ItemCount3, 9);
  EXPECT_EQ(table.Find(2), nullptr);

  // One record under an announced count of 1000. The load fails, the old table stays, and no
  // second box appears: a missing file is reported, a short one is not.
  tmp.Put("dat/DayLoginItem.dat", fixtures::BuildDayLoginFile({d1}, 1000));
  EXPECT_FALSE(table.Load(tmp.Client("dat\\DayLoginItem.dat")));
  EXPECT_EQ(table.MaxDay(), 5);
  EXPECT_EQ(host.MessageBoxes().size(), 1u);

  uint8_t low = 0, high = 0;
  TDayLoginItemTBManager::SplitU16(0x0203, low, high);
  EXPECT_EQ(low, 3);
  EXPECT_EQ(high, 2);
}

TEST(RecoverConditions, FixedGroups) {
  const auto& m = wb_RecoverConditions;
  ASSERT_NE(m.Find(1, 0), nullptr);
  EXPECT_EQ(m.Find(1, 0)->Members, (std::vector<int32_t>{5, 15, 8, 2, 6, 3, 10, 26}));
  EXPECT_EQ(m.Find(2, 22), m.Find(2, 0));
  EXPECT_EQ(m.Find(2, 5), nullptr);
  EXPECT_EQ(m.Find(3, 13)->Group, 3);
  EXPECT_EQ(m.Find(4, 0), nullptr);
  EXPECT_EQ(m.Find(0, 0), nullptr);
  TEffectSpecial_RecoverConditionManager own;
  EXPECT_EQ(own.Find(1, 0), nullptr);
  // A group of -1 adds no record, and a repeated member is dropped, so these four calls leave one
  // record with members 3 and 4.
  own.Add(-1, 3);
  own.Add(2, 3);
  own.Add(2, 3);
  own.Add(2, 4);
  EXPECT_EQ(own.Records.size(), 1u);
  EXPECT_EQ(own.Find(2, 0)->Members, (std::vector<int32_t>{3, 4}));
}

}  // namespace
