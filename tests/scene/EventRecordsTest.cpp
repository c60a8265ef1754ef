// The records of a map's event entry read whole: conditions of every payload shape,
// the check values of effects, a teleport's target, and the text lookup by id.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "fixtures/EventTableWriter.h"
#include "scene/Fep_EventPack.h"
#include "support/HostileBytes.h"

namespace {

using namespace fixtures;
using TEntry = TFep_Condition::TEntry;

// Builds event data byte by byte, reads it with the event pack and compares the parsed fields.
// Condition tests go through ReadOne, which puts a marker effect behind the condition so that a
// wrong length shows up as a damaged marker. Effect tests read whole entries and ask for check
// values or teleport targets by index. The text test fills both text tables and holds the fast
// lookup against the plain search. Values are cut to their low byte here, and zero bytes are kept,
// since the string grows by push_back.
std::string Bytes(std::initializer_list<int> v) {
  std::string s;
  for (int b : v) s.push_back(static_cast<char>(b));
  return s;
}

// Reads one condition, followed by an effect that is found only when the condition
// was read to its exact end.
TFep_Condition ReadOne(TFep_EventPack& pack, const std::string& condition) {
  // One pack serves many reads, and the table must hold exactly one effect after each, so a read
  // has to replace the earlier entry's effects, not add to them.
  pack.ReadMapEvents(BuildEventData({}, {condition}, {OneValueEffect(14, 4242)}));
  EXPECT_EQ(pack.FEffectTable.size(), 1u);
  // The guard lets a failed read be reported by the size check above without indexing an empty
  // table.
  if (!pack.FEffectTable.empty()) { EXPECT_EQ(pack.FEffectTable[0].FP1, 4242) << "read past the condition's end"; }
  return pack.FConditions.empty() ? TFep_Condition{} : pack.FConditions[0];
}

TEST(EventRecords, TaggedConditionsFillTheirListsByTag) {
  TFep_EventPack pack;
  // Tags 2, 0, 255: attributes and items, no skills.
  TFep_Condition c = ReadOne(pack, TaggedCondition(1, 7, {ConditionBlock(2, {{30, -5}, {31, 6}}),
                                                          ConditionBlock(0, {{10001, 3}})}));
  EXPECT_EQ(c.Kind, 1);
  EXPECT_EQ(c.ByteA, 7);
  EXPECT_EQ(c.Attributes, (std::vector<TEntry>{{30, -5}, {31, 6}}));
  EXPECT_EQ(c.Items, (std::vector<TEntry>{{10001, 3}}));
  EXPECT_TRUE(c.Skills.empty());

  // Skills under tag 1, an unknown tag without body, kind 14 like kind 1.
  c = ReadOne(pack, TaggedCondition(14, 2, {ConditionBlock(1, {{5, 9, 11}}), Bytes({9}), ConditionBlock(0, {})}));
  ASSERT_EQ(c.Skills.size(), 1u);
  EXPECT_EQ(c.Skills[0].Code, 5);
  EXPECT_EQ(c.Skills[0].Level, 9);
  EXPECT_EQ(c.Skills[0].Spare, 11);
  EXPECT_TRUE(c.Items.empty());
}

TEST(EventRecords, ValueConditionsPutEachValueInItsField) {
  struct TCase {
    uint8_t Kind;
    std::vector<int32_t> Values;
    std::array<int32_t, 6> P;  // P1..P6 after reading
  };
  // Fields a kind does not fill keep their defaults, -1 for P1, P3 and P5 and 0 for P2, P4 and P6.
  // Kind 15 with {2, 4, 6} fills only the even ones. Kind 22 stores out of order: its values 2, 1,
  // 4 go to P2, P1 and P4.
  const TCase cases[] = {
      {7, {1, 2, 3, 4, 5, 6}, {1, 2, 3, 4, 5, 6}},   {10, {8}, {-1, 8, -1, 0, -1, 0}},
      {20, {8}, {-1, 8, -1, 0, -1, 0}},              {15, {2, 4, 6}, {-1, 2, -1, 4, -1, 6}},
      {16, {4, 6}, {-1, 0, -1, 4, -1, 6}},           {28, {4, 6}, {-1, 0, -1, 4, -1, 6}},
      {22, {2, 1, 4}, {1, 2, -1, 4, -1, 0}},         {31, {2, 3, 4}, {-1, 2, 3, 4, -1, 0}},
      {32, {2, 3, 4, 5, 6}, {-1, 2, 3, 4, 5, 6}},    {29, {}, {-1, 0, -1, 0, -1, 0}},
      {40, {}, {-1, 0, -1, 0, -1, 0}},
  };
  TFep_EventPack pack;
  for (const TCase& c : cases) {
    const TFep_Condition got = ReadOne(pack, ValuesCondition(c.Kind, c.Values));
    EXPECT_EQ((std::array<int32_t, 6>{got.P1, got.P2, got.P3, got.P4, got.P5, got.P6}), c.P) << int{c.Kind};
  }
}

TEST(EventRecords, EquipmentCalendarAndAttributeConditions) {
  TFep_EventPack pack;
  std::string equipment = Bytes({5, 3});
  // Each value is written low byte first, so -2 becomes 0xFE, 0xFF and must come back with its
  // sign.
  for (int16_t v : {1, -2, 3, 4, 5, 6, 7, 8, 9}) equipment += Bytes({v & 0xFF, (v >> 8) & 0xFF});
  TFep_Condition c = ReadOne(pack, equipment);
  EXPECT_EQ(c.ByteA, 3);
  EXPECT_EQ(c.Equipment, (std::array<int16_t, 9>{1, -2, 3, 4, 5, 6, 7, 8, 9}));

  // After the kind come ten single bytes, kept unsigned: the 255 stays 255 and is no end mark
  // here.
  c = ReadOne(pack, Bytes({6, 8, 1, 1, 0, 255, 9, 12, 31, 23, 3}));
  EXPECT_EQ(c.Calendar, (std::array<uint8_t, 10>{8, 1, 1, 0, 255, 9, 12, 31, 23, 3}));

  // Kinds 8 and 25 hold one attribute list without a tag, so substr(1) cuts the block's tag byte
  // off. Kind 8 has a byte in front of the list, kind 25 does not.
  c = ReadOne(pack, Bytes({8, 4}) + ConditionBlock(2, {{61, 100}}).substr(1));
  EXPECT_EQ(c.ByteA, 4);
  EXPECT_EQ(c.Attributes, (std::vector<TEntry>{{61, 100}}));
  c = ReadOne(pack, Bytes({25}) + ConditionBlock(2, {{62, -1}, {63, 2}}).substr(1));
  EXPECT_EQ(c.Attributes, (std::vector<TEntry>{{62, -1}, {63, 2}}));
  c = ReadOne(pack, Bytes({9, 6}));
  EXPECT_EQ(c.ByteA, 6);
}

TEST(EventRecords, CheckValuesOfEffects) {
  const auto value = [](const TEventEffectSpec& e) {
    TFep_EventPack pack;
    pack.ReadMapEvents(BuildEventData({}, {}, {e}));
    return pack.EffectCheckValue(0);
  };
  struct TCase {
    TEventEffectSpec Effect;
    int32_t Value;
  };
  // Expected values are spelled out as sums to show each field's sign. Dialogue lines alternate
  // starting with minus, so 5, 7, 11 give -9, while the list of kind 16 starts with plus and gives
  // 9. In kind 9 the first pair, 77 and 2, adds nothing. Kinds 15 and 17 have no payload and yield
  // constants.
  const TCase cases[] = {
      {{3, I32Bytes(1305) + I32Bytes(60) + I32Bytes(45) + Bytes({4})}, 60 - 1305 - 45 + 4},
      {TextLinesEffect(1, {5, 7, 11}), -5 + 7 - 11},
      {{16, I32ListBytes({5, 7, 11})}, 5 - 7 + 11},
      {{32, I32Bytes(100) + I32ListBytes({5, 7})}, 100 + 5 - 7},
      {{9, I32Bytes(77) + I32Bytes(2) + I32Bytes(78) + I32Bytes(4) + I32Bytes(79) + I32Bytes(5)}, (4 - 78) + (5 - 79)},
      {OneValueEffect(14, 70), -70},
      {OneValueEffect(22, 70), 0},
      {OneValueEffect(11, 3), -3},
      {{27, I32Bytes(35) + I32Bytes(9)}, 9 - 35},
      {{29, I32Bytes(9) + I32Bytes(35)}, 35 - 9},
      {{30, I32Bytes(9) + I32Bytes(35)}, 9 - 35},
      {{25, I32Bytes(8) + I32Bytes(20) + I32Bytes(3)}, 20 - 8 - 3},
      {{28, I32Bytes(1) + Bytes({2, 0}) + I32Bytes(80)}, 80 - 2},
      {{15, ""}, -5},
      {{17, ""}, -10},
      {{13, I32Bytes(1) + I32Bytes(2) + Bytes({0})}, 0},
      {BattleEffect(5601, 20, 3, 0, 0, {}, 0, 0), 20 - 5601 - 3},
  };
  for (const TCase& c : cases) EXPECT_EQ(value(c.Effect), c.Value) << "kind " << int{c.Effect.Kind};
  // A missing effect also answers 0, the value kinds 13 and 22 give, so 0 alone does not tell
  // whether the effect exists.
  EXPECT_EQ(TFep_EventPack().EffectCheckValue(0), 0) << "no such effect";
}

TEST(EventRecords, FlagF1AndTheTeleportTargetOfAnEvent) {
  TFep_EventPack pack;
  // The last list of each event holds indexes into the effects below: "door" runs the teleport
  // first, while "talk" has it only second.
  pack.ReadMapEvents(BuildEventData(
      {{"door", 1, {}, {0, 1}}, {"talk", 1, {}, {1, 0}}, {"empty", 1, {}, {}}},
      {},
      {{3, I32Bytes(1305) + I32Bytes(60) + I32Bytes(45) + Bytes({4})}, TextLinesEffect(1, {5}),
       {13, I32Bytes(1) + I32Bytes(2) + Bytes({0})}, {13, I32Bytes(1) + I32Bytes(2) + Bytes({1})}}));
  EXPECT_EQ(pack.GetTeleportTarget(0), 1305);
  EXPECT_EQ(pack.GetTeleportTarget(1), 0) << "its first effect is a dialogue";
  EXPECT_EQ(pack.GetTeleportTarget(2), 0);
  // Index 3 is one past the three events; it and -1 answer 0 like an event without a teleport.
  EXPECT_EQ(pack.GetTeleportTarget(3), 0);
  EXPECT_EQ(pack.GetTeleportTarget(-1), 0);
  ASSERT_EQ(pack.FEffectTable.size(), 4u);
  EXPECT_EQ(pack.FEffectTable[2].FF1, 1) << "a closing 0 sets F1";
  EXPECT_EQ(pack.FEffectTable[3].FF1, 0);
}

// The id map answers as the walk through the indexes does: the second table first, an
// id's first entry, nothing for an id in neither.
TEST(EventRecords, TheTextMapAnswersAsTheSearch) {
  THostileBytes rng(77);
  TFep_EventPack pack;
  for (int32_t table = 0; table < 2; ++table) {
    std::vector<std::pair<int32_t, std::string>> texts;
    for (int i = 0; i < 300; ++i) {
      // Drawing 300 entries from 200 ids forces repeats within each table, which the first-entry
      // rule needs. The text carries table and position, so a wrong pick is visible.
      const auto id = static_cast<int32_t>(rng.Next() % 200);
      texts.emplace_back(id, "t" + std::to_string(table) + "-" + std::to_string(i));
    }
    ASSERT_TRUE(pack.ReadTexts(table, BuildTextTable(texts)));
  }
  // The range runs past both ends of the drawn ids, so unknown ids are compared too.
  for (int32_t id = -2; id < 210; ++id) EXPECT_EQ(pack.GetText(id), pack.GetTextBySearch(id)) << id;
  ASSERT_TRUE(pack.ReadTexts(0, BuildTextTable({{3, "先"}, {3, "后"}})));
  EXPECT_EQ(pack.GetText(3), "先");
}

}  // namespace
