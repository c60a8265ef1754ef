// The list builders: one table row per kind (data -> rows and values), the cases that
// decide a list's behaviour, and malformed data that must show nothing.
#include <gtest/gtest.h>

#include <cmath>

#include "ListPopFixture.h"
#include "engine/util/WireBytes.h"
#include "platform/Clock.h"
#include "support/ByteString.h"
#include "support/HostileBytes.h"
#include "ui/Button.h"
#include "ui/CloseButton.h"
#include "ui/ScrollBar.h"
#include "items/ItemInfoForm.h"
#include "items/ItemsState.h"
#include "items/Ozm_TextInputForm.h"

namespace {
// Left- and right-justified in a field of N bytes, as the rows pad them.
std::string L(const std::string& s, size_t n) { return s + std::string(n > s.size() ? n - s.size() : 0, ' '); }
// A text longer than the field comes back whole. The size check comes before the subtraction
// because the sizes are unsigned and the difference would wrap.
std::string R(const std::string& s, size_t n) { return std::string(n > s.size() ? n - s.size() : 0, ' ') + s; }
// One length byte, then the text: "ab" becomes 02 61 62. The length has to fit in that byte.
std::string Name(const std::string& s) { return std::string(1, static_cast<char>(s.size())) + s; }
// A short text in a field of 1 + Capacity bytes.
std::string Short(const std::string& s, size_t capacity) {
  // The length byte counts the text alone and zeros fill the rest, so a capacity of 16 gives 17
  // bytes whatever the text, and the next field starts at a fixed place.
  std::string f = Name(s);
  f.resize(1 + capacity, '\0');
  return f;
}
}  // namespace

TEST_F(ListPopTest, QorKindsBuildTheirRows) {
  Item(1, 11, "刀");
  Item(2, 12, "剑");
  Item(3, 58591, "奖品甲");
  Item(4, 58592, "奖品乙");
  struct TCase {
    uint8_t Kind;
    std::string Data;
    std::vector<std::string> Rows;
    // Left empty where the row values are not compared.
    std::vector<int32_t> Values;
    uint8_t Mode;
  };
  // Words have their low byte first. In kind 9 the first byte is followed by six-byte records of
  // map, X and Y: E8 03 is map 1000, and the unnamed map 8 becomes a "no record" row with value 0.
  // In kind 19 each record is an item word, a count and an allowance; an allowance of 0 prints as
  // N, and the two bytes left at the end are too few for a record and are dropped. Kind 20 takes
  // fields of 16 bytes, cut at the first zero.
  const std::vector<TCase> cases = {
      {1, ByteString({1, 5, 3, 3, 0, 1, 2, 2, 9, 10}),
       {L("1.任督丹", 22) + "1/5", L("2.生日祝福", 22) + "3/3", L("3.属性提升", 22) + "0/1",
        L("4.气血涌现", 22) + "2/2", L("5.浴火重生", 22) + "9/10", "6.随机财富           不 限"},
       {},
       1},
      {4, "77", {"奖品甲", "奖品乙"}, {}, 1},
      // Map 15904, the maze's first floor, is named by the scene; map 8 by nothing.
      {9, ByteString({3, 0xE8, 3, 100, 0, 200, 0, 0x20, 0x3E, 1, 0, 2, 0, 8, 0, 0, 0, 0, 0}),
       {L("1.野外1", 14) + L("X:100", 8) + L("Y:200", 8), L("2.迷宫1层", 14) + L("X:1", 8) + L("Y:2", 8), "3.无纪录"},
       {1000, 15904, 0},
       1},
      {14, "\x03" + Name("甲乙") + "\x0A" + Name("丙"), {"第3位阶  甲乙", "第10位阶  丙"}, {}, 2},
      {15, ByteString({1, 2, 3, 4}), {L("1.人物三转", 22) + "1/2", L("2.属性提升", 22) + "3/4", "3.随机财富           不 限"}, {}, 1},
      {16, ByteString({11, 0, 5, 0}), {"1.刀 (「每格」所需点数:5点)"}, {11}, 2},
      {19, ByteString({11, 0, 1, 0, 12, 0, 2, 3, 9, 9}), {"  " + L("刀", 26) + "1/N", "  " + L("剑", 26) + "2/3"}, {}, 2},
      {20, std::string("abc") + std::string(13, '\0') + "defghijklmnopqrs", {"abc", "defghijklmnopqrs"}, {}, 1},
      {25, "37123", {"1.领取", "2.存入", "3.离开"}, {}, 1},
      {46, ByteString({12, 0, 0, 0}), {"  " + L("剑", 26) + "0/N"}, {}, 2},
  };
  for (const TCase& c : cases) {
    // An open list refuses the next one, so each case has to start from a closed form.
    Form.CloseList();
    BuildQorListPop(0, c.Kind, c.Data);
    SCOPED_TRACE(static_cast<int>(c.Kind));
    EXPECT_TRUE(Form.FShown);
    EXPECT_EQ(Rows(), c.Rows);
    if (!c.Values.empty()) {
      EXPECT_EQ(Form.FRowValues, c.Values);
    }
    EXPECT_EQ(Form.FMode, c.Mode);
  }
}

TEST_F(ListPopTest, FixedQorListsHaveTheirRowsAndLooks) {
  Item(1, 44093, "香");
  Item(2, 44091, "烛");
  struct TCase {
    uint8_t Kind;
    std::string Data;
    size_t Rows;
    const char* Picture;
    int32_t Left, Width;
  };
  // The picture goes together with the place and width: amuse21 with 280 and 353, cwugon2 with 285
  // and 295, child02 with 280 and 290, cwugon1 with 290 and 274. A kind given another picture
  // needs the matching pair.
  const TCase cases[] = {{2, "5", 6, "amuse21", 280, 353},  {3, "", 10, "cwugon2", 285, 295}, {5, "", 6, "amuse21", 280, 353},
                         {6, "1", 11, "child02", 280, 290}, {8, "x", 3, "cwugon1", 290, 274},  {11, "3@4", 6, "cwugon2", 285, 295},
                         {12, "", 2, "cwugon1", 290, 274},  {17, "d", 4, "cwugon1", 290, 274}, {22, "", 2, "cwugon1", 290, 274},
                         {26, "", 2, "cwugon1", 290, 274},  {29, "2", 11, "child02", 280, 290}, {32, "", 2, "cwugon1", 290, 274},
                         {45, "", 7, "amuse21", 280, 353}};
  for (const TCase& c : cases) {
    Form.CloseList();
    BuildQorListPop(0, c.Kind, c.Data);
    SCOPED_TRACE(static_cast<int>(c.Kind));
    ASSERT_TRUE(Form.FShown);
    EXPECT_EQ(Form.FRows.size(), c.Rows);
    EXPECT_EQ(Form.FPicKey, c.Picture);
    EXPECT_EQ(Form.Left, c.Left);
    EXPECT_EQ(Form.Width, c.Width);
  }
}

TEST_F(ListPopTest, TreasurePairOfEqualValuesDisablesItsRow) {
  // Five pairs, of which just the second, 3 and 3, is equal. It disables index 1; the sixth row
  // has no pair and stays open to picking.
  BuildQorListPop(0, 1, ByteString({0, 1, 3, 3, 0, 1, 0, 1, 0, 1}));
  ASSERT_TRUE(Form.FShown);
  EXPECT_TRUE(Form.FUseRowDisabled);
  EXPECT_TRUE(Form.FRowDisabled[1]);
  EXPECT_FALSE(Form.FRowDisabled[0]);
  EXPECT_FALSE(Form.FRowDisabled[5]);
  int picked = 0;
  // Replaces the list's own handler, so a pick is recorded here instead of being acted on.
  Form.FOnChoose = [&](int32_t row) { picked = row; };
  Form.SetLineHeight(20);
  // Row 2 cannot be picked; row 6 can.
  const TRect second = Form.RowRect(2), sixth = Form.RowRect(6);
  // Rows count from 1 in RowRect and in the handler but from 0 in FRowDisabled, so row 2 is index
  // 1. The click lands one pixel inside the row's corner.
  Form.MouseDown(TShiftState{}, second.Left + 1, second.Top + 1);
  EXPECT_EQ(picked, 0);
  EXPECT_TRUE(Form.FShown);
  Form.MouseDown(TShiftState{}, sixth.Left + 1, sixth.Top + 1);
  EXPECT_EQ(picked, 6);
  EXPECT_FALSE(Form.FShown) << "closed before the handler";
  EXPECT_FALSE(Form.FRowDisabled[1]) << "cleared on closing";
}

TEST_F(ListPopTest, MemoryPointsTitleAndHandlerByFirstByte) {
  // The first byte chooses the title and the handler: 2 to store a place, 3 to travel there. With
  // 5 the rows still appear, but without a title and without a handler to pick them.
  for (int first : {2, 3, 5}) {
    Form.CloseList();
    BuildQorListPop(0, 9, ByteString({first, 9, 0, 1, 0, 1, 0}));
    ASSERT_TRUE(Form.FShown);
    EXPECT_EQ(Form.FTitle, first == 2 ? "记忆此地" : first == 3 ? "前往此记忆点" : "");
    EXPECT_EQ(static_cast<bool>(Form.FOnChoose), first != 5);
    EXPECT_EQ(Rows(), std::vector<std::string>{"1.无纪录"});
  }
}

TEST_F(ListPopTest, QorKindsThatShowNothing) {
  for (auto [flag, kind] : std::vector<std::pair<int, int>>{{1, 1}, {0, 0}, {0, 30}, {0, 31}, {0, 47}, {0, 255}}) {
    // The same ten bytes are a good list for kind 1 under flag 0, so the first pair fails because
    // of the flag and the others because of the kind.
    BuildQorListPop(static_cast<uint8_t>(flag), static_cast<uint8_t>(kind), ByteString({1, 2, 1, 2, 1, 2, 1, 2, 1, 2}));
    EXPECT_FALSE(Form.FShown) << flag << "/" << kind;
  }
  // Malformed data: short records, a missing leading byte, a selector outside its
  // table, a decimal that is not a number.
  const std::vector<std::pair<uint8_t, std::string>> bad = {
      {1, ByteString({1, 2, 3})}, {1, ""}, {9, ""}, {9, ByteString({2, 1, 0, 1})}, {15, ""}, {2, "x1"},
      {25, "37125"},              {25, "37121"},        {14, "\x01\x05" "ab"},    {16, ByteString({1, 0, 1})},
      {11, "12"},                 {4, ""}};
  for (const auto& [kind, data] : bad) {
    // The rows are checked as well as the form, since data can break off after a good start: kind
    // 14 names a length of 5 with two bytes left, and kind 16 has three bytes of a four-byte
    // record. No row may stay behind for a later list.
    BuildQorListPop(0, kind, data);
    EXPECT_FALSE(Form.FShown) << static_cast<int>(kind);
    EXPECT_TRUE(Form.FRows.empty()) << static_cast<int>(kind);
  }
}

TEST_F(ListPopTest, RecordCountAllowedZeroAndItemsPastTheTable) {
  Item(1, 11, "刀");
  // Two full records and two spare bytes give two rows. An allowance of 0 prints as N whatever the
  // count, here 4; the second record has 4 of 9.
  BuildQorListPop(0, 19, ByteString({11, 0, 4, 0, 11, 0, 4, 9, 1, 2}));
  EXPECT_EQ(Form.FRows.size(), 2u);
  EXPECT_EQ(Form.FRows[0].Text.substr(Form.FRows[0].Text.size() - 3), "4/N");
  EXPECT_EQ(Form.FRows[1].Text.substr(Form.FRows[1].Text.size() - 3), "4/9");
  Form.CloseList();
  // The map now leads past the item table. The item must be dropped before its record is read, and
  // with no row left the list does not open.
  ItemIndexMap[11] = 30'001;
  BuildQorListPop(0, 19, ByteString({11, 0, 4, 0}));
  EXPECT_FALSE(Form.FShown);
}

TEST_F(ListPopTest, WeaponAttributesAndBurstArts) {
  Game.Wield(15901, 77);
  // The wielded weapon's identifier 77 picks the second record; the one with 5 is passed over. Its
  // attribute codes 2 and 13 carry the levels 4 and 6, which show on rows 2 and 7, while the other
  // rows get no figure.
  Game.Records1 = {TUiWeaponRecord{5, 0, 3, {1, 1}, {1, 1}}, TUiWeaponRecord{77, 0, 1, {2, 13}, {4, 6}}};
  BuildQorListPop(0, 6, "9");
  ASSERT_TRUE(Form.FShown);
  EXPECT_EQ(Form.FContext, 9);
  EXPECT_EQ(Form.FRows[1].Text, " 2.隐(战斗中才有效)  +4");
  EXPECT_EQ(Form.FRows[6].Text, " 7.吸(非战斗中无效)  +6");
  EXPECT_EQ(Form.FRows[10].Text, "11.反(战斗中才有效)");
  EXPECT_EQ(Form.FTabKind, 1);

  // Category byte 1 gives 12: the arts with the code 13 among their three, and 2708.
  Form.CloseList();
  // Slot value 0 is an empty slot. Art 200 has the codes 12 and 6 but not 13, and 300 and 10000
  // have no known codes, so these drop out and the numbering closes up.
  Game.Learn({100, 2708, 200, 0, 300, 10000});
  Game.ArtCategories = {{100, {0, 0, 13}}, {200, {12, 6, 0}}, {2708, {0, 0, 0}}};  // 300 unknown
  BuildQorListPop(0, 7, "1");
  EXPECT_EQ(Rows(), (std::vector<std::string>{"1.art100", "2.art2708"}));
  EXPECT_EQ(Form.FRowValues, (std::vector<int32_t>{100, 2708}));

  // The second table's weapon 13106 stands in category 5: 2708 is not offered there,
  // the art with the code 6 is.
  Form.CloseList();
  Game.Records2 = {TUiWeaponRecord{77, 13106, 0, {11, 3}, {2, 0}}};
  BuildQorListPop(0, 23, "77");
  EXPECT_EQ(Rows(), (std::vector<std::string>{"1.art200"}));

  Form.CloseList();
  // One row for each of the record's two attributes, including the one at level 0. The row values
  // keep the attribute codes 11 and 3.
  BuildQorListPop(0, 24, "");
  EXPECT_EQ(Rows(), (std::vector<std::string>{"属性:爆   等级:2", "属性:召   等级:0"}));
  EXPECT_EQ(Form.FRowValues, (std::vector<int32_t>{11, 3}));
}

TEST_F(ListPopTest, BagListsCountDistinctItems) {
  Item(1, 41051, "木料", 20);
  Item(2, 44080, "水晶");
  Item(3, 12521, "晶刀");
  Item(4, 63601, "石");
  // The count is the free pieces of the item in its kind's section (3 for the wood):
  // the stone's kind has no section.
  Game.Carry(3, {{41051, 0, 0}, {1, 0, 0}, {41051, 0, 0}, {63601, 0, 0}});
  // 41051 lies in two entries but gets one row, with both counted in it.
  BuildQorListPop(0, 21, "");
  EXPECT_EQ(Rows(), (std::vector<std::string>{L("木料", 18) + "   X2", L("石", 18) + "   X0"}));
  EXPECT_EQ(Form.FContext, -1);

  Form.CloseList();
  // The entry's value 3 and tag 4 go into two further columns beside the item number, because the
  // hover below needs them for the description.
  Game.Carry(1, {{12521, 3, 4}, {12421, 0, 0}, {12531, 0, 0}, {16521, 0, 0}});
  BuildQorListPop(0, 10, "");
  EXPECT_EQ(Rows(), std::vector<std::string>{"1.晶刀"});
  EXPECT_EQ(Form.FRowValues2, std::vector<int32_t>{3});
  EXPECT_EQ(Form.FRowValues3, std::vector<int32_t>{4});
  // Hovering a weapon shows its description with the entry's value and wear.
  Game.World.Modules.State<TItemsState>();  // the description pop-up's slot
  Game.World.Enter();
  Twb_ItemInfoForm info;
  SessionState<TItemsState>()->wb_ItemInfoForm = &info;
  ASSERT_TRUE(Form.FOnHover);
  // The hover counts rows from 0, whereas a pick counts from 1.
  Form.FOnHover(0);
  EXPECT_EQ(info.ItemNo, 12521);
  EXPECT_EQ(info.Value, 3);
  EXPECT_EQ(info.Tag, 4);
  // A list of item numbers alone: value 0 and the item's full wear.
  Form.FRowValues = {12521, 41051};
  Form.FRowValues2.clear();
  Form.FRowValues3.clear();
  // Index 1 is the second row. The wear shown is 1 because that is the full value Item gives a
  // record by default.
  Form.ShowRowItemInfo(1);
  EXPECT_EQ(info.ItemNo, 41051);
  EXPECT_EQ(info.Value, 0);
  EXPECT_EQ(info.Tag, 1);
  // Index 2 lies past the two values, so the pop-up keeps the item it had.
  Form.ShowRowItemInfo(2);  // past the rows
  EXPECT_EQ(info.ItemNo, 41051);
  // The pop-up is a local of this test, so the session's slot is emptied while the object still
  // exists.
  SessionState<TItemsState>()->wb_ItemInfoForm = nullptr;

  Form.CloseList();
  // The crystal's record has type 0, which belongs to no section, so it is listed but counted as
  // 0.
  Game.Carry(4, {{44080, 0, 0}, {44087, 0, 0}});
  BuildQorListPop(0, 28, "3");
  EXPECT_EQ(Rows(), std::vector<std::string>{L("水晶", 18) + "   X0"});
}

TEST_F(ListPopTest, GuardiansLifeSkillsAndTrueMartial) {
  Game.Guardians[1] = {0.0, 2, 5};
  Game.Guardians[2] = {45000.5, 6, 0};
  // Kind 34 lists the guardian whose first field is 0 and kind 35 the one where it is 45000.5. The
  // row value 2 is the slot number, not the deity, which is 6.
  BuildQorListPop(0, 34, "");
  EXPECT_EQ(Rows(), std::vector<std::string>{L("水  神", 20)});
  Form.CloseList();
  BuildQorListPop(0, 35, "");
  EXPECT_EQ(Rows(), std::vector<std::string>{L("土地公", 20)});
  EXPECT_EQ(Form.FRowValues, std::vector<int32_t>{2});
  Form.CloseList();
  Game.Guardians[2].Deity = 7;
  BuildQorListPop(0, 35, "");
  EXPECT_FALSE(Form.FShown) << "a deity outside the table";
  // The selected slot's third field is the 5 of "5/9". Slot 3 gets no answer from the fixture, so
  // no list opens for it.
  Game.SelectedGuardian = 1;
  BuildQorListPop(0, 33, "");
  EXPECT_EQ(Rows(), std::vector<std::string>{L("供花值:5/9", 20)});
  Form.CloseList();
  Game.SelectedGuardian = 3;
  BuildQorListPop(0, 33, "");
  EXPECT_FALSE(Form.FShown);

  // The own character's first-stage skills; the later stages' rows from a record of
  // all three.
  Game.Role.FLifeSkills[0].Level = 3;
  // Kind 40 reads the role's own skills here; one skill at level 3 gives one row, and skills at
  // level 0 give none.
  BuildQorListPop(0, 40, "1");
  EXPECT_EQ(Rows(), (std::vector<std::string>{"一阶  伐木 等级:3"}));
  Form.CloseList();
  TUiLifeSkills skills;
  skills.First[0] = 3;
  skills.Second[0] = {5, 2, 40};
  skills.Second[1] = {2, 9, 41};
  skills.Third[10] = 1;
  // Rows reads the fixture's own Form, so the two separate forms below need their own reader.
  const auto rowsOf = [](const TOzm_Form& f) {
    std::vector<std::string> rows;
    for (const auto& r : f.FRows) rows.push_back(r.Text);
    return rows;
  };
  TOzm_Form second;
  // Kind 38 takes the second-stage skills out of the same record that kind 40 lists in full.
  LifeSkillRows(second, 38, skills);
  EXPECT_EQ(rowsOf(second), (std::vector<std::string>{"    猎人 等级:40", "(日)工匠 等级:41"}));
  TOzm_Form all;
  LifeSkillRows(all, 40, skills);
  EXPECT_EQ(rowsOf(all), (std::vector<std::string>{"一阶  伐木 等级:3", "二阶  (月)猎人 等级:40", "二阶  (日)工匠 等级:41",
                                                   "三阶  厨师 等级:1"}));
  // The second column holds the stage of each row: one first, two second, one third.
  EXPECT_EQ(all.FRowValues2, (std::vector<int32_t>{1, 2, 2, 3}));

  Form.CloseList();
  BuildQorListPop(0, 45, "");
  EXPECT_EQ(Form.FRows[6].Text, "    " + L("傲天属性诀", 20) + "0/250");
}

TEST_F(ListPopTest, LuckyDrawBuildsItsActivityMessage) {
  // The draw is built twenty times. Each run looks for the ten items anywhere in the message, so
  // the check does not depend on their order.
  for (int run = 0; run < 20; ++run) {
    // The fixture appends each message to the vector, so it is emptied before each run to make the
    // count of one mean this run.
    Game.Activity.clear();
    BuildQorListPop(0, 44, "");
    ASSERT_EQ(Game.Activity.size(), 1u);
    const std::string& m = Game.Activity[0];
    ASSERT_EQ(m.size(), 73u);
    EXPECT_EQ(m[0], 's');
    for (uint16_t item : {37269, 37270, 37271, 37272, 37273, 37274, 37275, 37276, 37510, 37511})
      EXPECT_NE(m.find("\x01" + WordToBytes(item) + "\x01"), std::string::npos) << item;
  }
  EXPECT_FALSE(Form.FShown);
}

TEST_F(ListPopTest, VirtualItemTabsFilterByType) {
  Item(1, 100, "枪", 3);
  Item(2, 101, "甲", 12);
  Item(3, 102, "石", 34);
  Item(4, 103, "符", 44, 9);
  // Each record has seven bytes: item word, pieces, price word, and a word for the figure in the
  // last column. Item 100 is one piece at 50 points with 9 at the end of its row. The "x" added
  // below is too short for a record and is ignored.
  const std::string data = ByteString({100, 0, 1, 50, 0, 9, 0, 101, 0, 2, 5, 0, 3, 0, 102, 0, 1, 1, 0, 1, 0, 103, 0, 1, 2, 0, 4, 0});
  BuildQorListPop(0, 13, data + "x");
  ASSERT_TRUE(Form.FShown);
  EXPECT_EQ(Form.FTabKind, 2);
  EXPECT_EQ(Form.FTabIndex, 1);
  EXPECT_EQ(Rows(), std::vector<std::string>{L("1.枪", 20) + R("50点", 8) + "/1个" + R("9", 13)});
  // Tabs are 60 pixels wide, so 358 + 60 * n + 5 lands five pixels inside tab n. A click rebuilds
  // the rows from the same data: tab 2 shows type 12, tab 3 type 44, tab 4 type 34.
  Form.MouseDown(TShiftState{}, 358 + 60 * 2 + 5, 150);
  EXPECT_EQ(Rows(), std::vector<std::string>{L("1.甲", 20) + R("5点", 8) + "/2个" + R("3", 12)});
  Form.MouseDown(TShiftState{}, 358 + 60 * 3 + 5, 150);
  EXPECT_EQ(Form.FRowValues, std::vector<int32_t>{103});
  // The 9 is the full value from the item's record; the data's own figures for this item are 1, 2
  // and 4.
  EXPECT_EQ(Form.FRowValues3, std::vector<int32_t>{9});
  Form.MouseDown(TShiftState{}, 358 + 60 * 4 + 5, 150);
  EXPECT_EQ(Form.FRowTexts, std::vector<std::string>{"石"});
}

TEST_F(ListPopTest, OzmNameLists) {
  // Each name is followed by a four-byte signed amount, so 0xFFFFFFFF shows as -1.
  BuildOzmListPop(115, 0, Name("ab") + IntToBytes(1234) + Name("c") + IntToBytes(0xFFFFFFFF));
  EXPECT_EQ(Rows(), (std::vector<std::string>{L("ab", 16) + "  " + R("1234", 9), L("c", 16) + "  " + R("-1", 9)}));
  EXPECT_FALSE(Form.FHoverHighlight);
  EXPECT_EQ(Form.FFootTitle, "累积悬赏金额");

  Form.CloseList();
  Game.Know({{"gm", 150}, {"low", 99}});
  // Kind 121 keeps one of the three names: "low" has the id 99 and "nobody" is unknown. Kind 144
  // below lists names whether they are known or not.
  BuildOzmListPop(121, 9, Name("gm") + Name("low") + Name("nobody"));
  EXPECT_EQ(Rows(), std::vector<std::string>{"gm"});
  EXPECT_FALSE(Form.FOnChoose);

  Form.CloseList();
  BuildOzmListPop(144, 0, Name("gm") + Name("nobody"));
  EXPECT_EQ(Rows(), (std::vector<std::string>{"gm", "nobody"}));
  EXPECT_TRUE(Form.FOnChoose);

  Form.CloseList();
  // The length says 5 but two bytes follow. The good name before it is not shown either: the whole
  // list is refused.
  BuildOzmListPop(144, 0, Name("gm") + "\x05" "ab");
  EXPECT_FALSE(Form.FShown) << "a name running past the data";
}

TEST_F(ListPopTest, ShipEquipment) {
  // The first byte picks the ship's kind for the title, then come its name and three-byte parts.
  // The middle byte of a part is its equipment code and the last its figure, so 0, 3, 80 gives
  // "equip3" with 80.
  BuildOzmListPop(181, 107, "\x05" + Name("飞鱼") + ByteString({0, 3, 80, 9, 4, 100}));
  ASSERT_TRUE(Form.FShown);
  EXPECT_EQ(Form.FTitle, L("楼船", 14) + "飞鱼");
  EXPECT_EQ(Rows(), (std::vector<std::string>{L("equip3", 25) + R("80", 4), L("equip4", 25) + R("100", 4)}));
  EXPECT_TRUE(Form.OKButton->Visible);
  EXPECT_TRUE(Form.CancelButton->Visible);
  EXPECT_FALSE(Form.CloseButton->Visible);
  EXPECT_EQ(Form.ScrollBar->Left, 297);
  Form.CloseList();
  // In turn: no data, a ship kind of 9, and a part with two of its three bytes.
  for (const std::string& bad : {std::string(), "\x09" + Name("x"), "\x01" + Name("x") + ByteString({0, 1})}) {
    BuildOzmListPop(181, 107, bad);
    EXPECT_FALSE(Form.FShown);
  }
  BuildOzmListPop(181, 106, "\x01" + Name("x"));
  EXPECT_FALSE(Form.FShown);
}

TEST_F(ListPopTest, SectMembersAndApprentices) {
  // The directory keeps no sect rank titles.
  Game.Know({{"张三", 300}, {"李四", 301}});
  // A name prompt is still pending; building the member list must cancel it.
  Game.NameMode = 3;
  // Each record is an id, the master's name and a flag. Flag 0 marks an apprentice and 1 does not.
  // Id 7 is not among the known players, so it gets no row.
  const std::string data =
      IntToBytes(300) + Name("师父") + std::string(1, '\0') + IntToBytes(301) + Name("师父") + "\x01" + IntToBytes(7) +
      Name("x") + std::string(1, '\0');
  BuildOzmListPop(185, 46, data);
  EXPECT_EQ(Game.NameMode, 0);
  EXPECT_EQ(Rows(), (std::vector<std::string>{L("张三", 20) + L("师父", 20) + "(见习生)", L("李四", 20) + L("师父", 20)}));
  Form.CloseList();
  // Kind 47 reads the same data but keeps the apprentices alone, and its list stays open after a
  // pick.
  BuildOzmListPop(185, 47, data);
  EXPECT_EQ(Rows().size(), 1u);
  EXPECT_EQ(Form.FRowValues, std::vector<int32_t>{300});
  EXPECT_FALSE(Form.FCloseOnChoose);
  Form.CloseList();
  BuildOzmListPop(185, 46, IntToBytes(0x80000001) + Name("a") + std::string(1, '\0'));
  EXPECT_FALSE(Form.FShown) << "an id with the top bit set ends the list";
}

TEST_F(ListPopTest, SectLists) {
  Item(1, 5, "五");
  Item(2, 40, "四十");
  Game.Know({{"乙", 3}});
  // The roster: apprentices marked, known names' record numbers kept.
  BuildOzmListPop(191, 8, ByteString({2, 0}) + Short("甲", 16) + Short("掌门", 8) + std::string(1, '\1') + Short("乙", 16) +
                              Short("", 8) + std::string(1, '\0'));
  // Flag 1 leaves the name plain and 0 adds the mark. An empty title takes no room, so the mark
  // follows the name directly.
  EXPECT_EQ(Rows(), (std::vector<std::string>{L("甲", 18) + "掌门", L("乙", 18) + "(※)"}));
  EXPECT_EQ(Form.FRowValues, std::vector<int32_t>{2});
  EXPECT_EQ(Form.FFootTitle, "(※见习生)");

  // The storehouse sorts by zero-padded keys: 5 before 40.
  Form.CloseList();
  Game.LeadSect();
  // A count word, then seven bytes for each entry: item word, value word, tag byte, number word.
  // The first entry reads 40, 1, 2 and 3, which gives the row "X 3" and the text "40@1@2". The
  // texts are sorted along with the rows, so a pick still finds its own entry.
  BuildOzmListPop(191, 17, ByteString({2, 0, 40, 0, 1, 0, 2, 3, 0, 5, 0, 9, 0, 8, 1, 0}));
  EXPECT_EQ(Rows(), (std::vector<std::string>{L("五", 20) + "X 1", L("四十", 20) + "X 3"}));
  EXPECT_EQ(Form.FRowTexts, (std::vector<std::string>{"5@9@8", "40@1@2"}));
  EXPECT_TRUE(Form.FOnRightChoose);
  EXPECT_FALSE(Form.FCloseOnChoose);
  Form.CloseList();
  BuildOzmListPop(191, 17, ByteString({3, 0, 40, 0, 1, 0, 2, 3, 0}));
  EXPECT_FALSE(Form.FShown) << "a count past the data";

  // Pardon: the first penalty text mended; an unknown penalty shows no text.
  Form.CloseList();
  // Each record is an id, a 17-byte name, a penalty code and the minutes. Code 7 has no text but
  // keeps its row, with twenty blanks so that the minutes stay in line.
  BuildOzmListPop(191, 24, ByteString({2, 0}) + IntToBytes(9) + Short("丙", 16) + ByteString({1, 30}) + IntToBytes(10) +
                               Short("丁", 16) + ByteString({7, 5}));
  EXPECT_EQ(Rows(), (std::vector<std::string>{L("丙", 20) + L("关监狱", 20) + L("30", 4) + "分",
                                              L("丁", 20) + std::string(20, ' ') + L("5", 4) + "分"}));
  EXPECT_EQ(Form.FRowValues, (std::vector<int32_t>{9, 10}));

  Form.CloseList();
  // The leading four bytes hold the limit of 12 that closes each row. After the id and name come
  // 2, the word 7 and 1; the 1 is not shown but kept as the row's text.
  BuildOzmListPop(191, 43, ByteString({12, 0, 0, 0}) + IntToBytes(4) + Short("戊", 16) + ByteString({2, 7, 0, 1}));
  EXPECT_EQ(Rows(), std::vector<std::string>{L("戊", 20) + "       " + L("2", 13) + R("7", 6) + "/12"});
  EXPECT_EQ(Form.FRowTexts, std::vector<std::string>{"1"});

  Form.CloseList();
  // 0x13 has three bits set, and each adds one reason to the row, joined by commas.
  BuildOzmListPop(191, 49, ByteString({1, 0}) + IntToBytes(4) + Short("己", 16) + ByteString({0x13}));
  EXPECT_EQ(Rows(), std::vector<std::string>{L("己", 18) + "PK 值,同门相残,善恶值"});
  EXPECT_TRUE(Form.OKButton->Visible);

  Form.CloseList();
  // Two dates as eight-byte doubles. Month and day are printed without a leading zero, hours,
  // minutes and seconds with one.
  BuildOzmListPop(191, 63,
                  DoubleToWire(EncodeDateTime(2024, 3, 5, 8, 9, 10)) + DoubleToWire(EncodeDateTime(2024, 12, 25, 23, 0, 0)));
  EXPECT_EQ(Rows(), (std::vector<std::string>{"怀孕开始的时间：", "2024/3/5 , 08:09:10", "", "预产期：",
                                              "2024/12/25 , 23:00:00"}));
  EXPECT_EQ(Form.FTextTop, 20);
  Form.CloseList();
  // NaN is no date, so the list is refused even though the length is right.
  BuildOzmListPop(191, 63, DoubleToWire(NAN) + DoubleToWire(0));
  EXPECT_FALSE(Form.FShown);
}

TEST_F(ListPopTest, ClientOpenedLists) {
  Game.FriendList = {"甲", "乙"};
  // A friend counts as online when the player directory knows the name, so one of the two rows
  // gets the mark.
  Game.Know({{"乙", 5}});
  BuildOzmListPop(255, 101, "");
  EXPECT_EQ(Rows(), (std::vector<std::string>{L("甲", 16), L("乙", 16) + " 上线中"}));

  Form.CloseList();
  Item(1, 7, "药");
  Item(2, 30, "丹");
  // Chest slots hold an item and a count. The slot with item 0 is empty whatever its count, so its
  // 9 is ignored; the rest are sorted by item number, 7 before 30.
  Game.Role.FChest[0] = {30, 2};
  Game.Role.FChest[1] = {0, 9};
  Game.Role.FChest[2] = {7, 11};
  BuildOzmListPop(255, 103, "");
  EXPECT_EQ(Rows(), (std::vector<std::string>{L("药", 12) + "x 11", L("丹", 12) + "x 2"}));
  EXPECT_EQ(Form.Left, 280);

  Form.CloseList();
  BuildOzmListPop(255, 105, "");
  EXPECT_EQ(Rows(), (std::vector<std::string>{"卖    船", "买    船"}));
  EXPECT_EQ(Form.FTextTop, 67);

  Form.CloseList();
  BuildOzmListPop(255, 111, "");
  // This kind opens even without rows, so an empty list cannot be taken as a sign of refusal here.
  EXPECT_TRUE(Form.FShown);
  EXPECT_TRUE(Rows().empty());

  Form.CloseList();
  // The first three characters are skipped, and the rest splits at "@#@" into groups of three: a
  // number kept as the row's text, a value, and the name shown.
  BuildOzmListPop(255, 117, "abc1@#@20@#@小明@#@2@#@30@#@小红");
  EXPECT_EQ(Rows(), (std::vector<std::string>{"小明", "小红"}));
  EXPECT_EQ(Form.FRowTexts, (std::vector<std::string>{"1", "2"}));
  EXPECT_EQ(Form.FRowValues, (std::vector<int32_t>{20, 30}));
  Form.CloseList();
  // 70000 is above 65535, and that refuses the list.
  BuildOzmListPop(255, 117, "abc70000@#@1@#@x");
  EXPECT_FALSE(Form.FShown);

  for (bool edition : {false, true}) {
    Form.CloseList();
    Game.Edition = edition;
    BuildOzmListPop(255, 134, "a@#@b");
    // With the edition on one row is shown, yet both texts are kept.
    EXPECT_EQ(Form.FRows.size(), edition ? 1u : 2u);
    EXPECT_EQ(Form.FRowTexts, (std::vector<std::string>{"a", "b"}));
  }

  Form.CloseList();
  BuildOzmListPop(255, 108, "");
  EXPECT_EQ(Form.FRows.size(), 7u);
  EXPECT_EQ(Form.FLineHeight, 25);
  EXPECT_FALSE(Form.CloseButton->Visible);
  EXPECT_TRUE(Form.OKButton->Visible);

  const std::pair<int, size_t> fixed[] = {{100, 2}, {102, 2}, {106, 2}, {110, 5}, {112, 5}, {113, 3},
                                          {114, 2}, {116, 3}, {120, 3}, {121, 2}, {138, 2}};
  // The title, place and handlers of these kinds are not looked at here; the number of rows is.
  for (auto [kind, rows] : fixed) {
    Form.CloseList();
    BuildOzmListPop(255, static_cast<uint8_t>(kind), "");
    EXPECT_TRUE(Form.FShown) << kind;
    EXPECT_EQ(Form.FRows.size(), rows) << kind;
  }
  Form.CloseList();
  // A kind unknown to group 255 and a group that is itself unknown both leave the form closed.
  BuildOzmListPop(255, 99, "");
  BuildOzmListPop(7, 1, "");
  EXPECT_FALSE(Form.FShown);
}

TEST_F(ListPopTest, NamePromptWithTheSectsNames) {
  TOzm_TextInputForm existing(TOzm_TextInputForm::kNoList);
  wb_OzmTextInputForm = &existing;
  // Mode 2 chooses the question to ask. It is used up when the prompt is made, so it must survive
  // a call that makes none.
  Game.NameMode = 2;
  BuildOzmListPop(255, 107, ByteString({1, 0}) + Short("甲", 16) + Short("", 8) + std::string(1, '\0'));
  EXPECT_EQ(Game.NameMode, 2) << "nothing while a prompt exists";
  EXPECT_TRUE(existing.Entries.empty());
  wb_OzmTextInputForm = nullptr;

  // With no prompt in the way the same data creates one, which places itself in the global and
  // takes its names from the roster.
  BuildOzmListPop(255, 107, ByteString({1, 0}) + Short("甲", 16) + Short("", 8) + std::string(1, '\0'));
  ASSERT_NE(wb_OzmTextInputForm, nullptr);
  EXPECT_EQ(wb_OzmTextInputForm->Entries, std::vector<std::string>{"甲"});
  EXPECT_EQ(wb_OzmTextInputForm->Prompt, "请输入要取消警告门派人员的名字");
  EXPECT_EQ(Game.NameMode, 0);
  // The prompt was created by the call, so the test deletes it and empties the global in one step.
  delete std::exchange(wb_OzmTextInputForm, nullptr);
}

TEST_F(ListPopTest, ResetKeepsSomeSettingsAndOpenListRefusesANewOne) {
  BuildQorListPop(0, 11, "5@7");
  ASSERT_TRUE(Form.FShown);
  EXPECT_EQ(Form.FSubTitleLeft, 146);
  EXPECT_EQ(Form.FContext, 7);
  // A second list while one is open changes nothing of it.
  BuildQorListPop(0, 12, "");
  // Kind 12 on its own would show 2 rows; the 6 belong to kind 11.
  EXPECT_EQ(Form.FRows.size(), 6u);
  Form.CloseList();
  Form.FContext2 = 4;
  // The settings left by kind 11 and the context set after closing must both come through the
  // reset that kind 7 causes.
  BuildQorListPop(0, 7, "1");
  EXPECT_EQ(Form.FSubTitleLeft, 146) << "kind 7 keeps the sub-title x of the list before";
  EXPECT_EQ(Form.FContext2, 4);
  EXPECT_EQ(Form.FSubTitleColor, 0xF800);
}

// Random and mutated data for every kind: a list is shown or not, never a fault.
TEST_F(ListPopTest, HostileDataNeverFaults) {
  // The seed is fixed, so a failing round can be repeated.
  THostileBytes rnd(42);
  for (int round = 0; round < 40; ++round) {
    for (int kind = 0; kind <= 47; ++kind) {
      BuildQorListPop(0, static_cast<uint8_t>(kind), rnd.Bytes(rnd.Below(40)));
      // Closing after each call matters: with a list left open the next kind would be refused and
      // its data never read.
      Form.CloseList();
    }
    for (int group : {115, 121, 144, 181, 185, 191, 255}) {
      for (int kind : {8, 17, 24, 43, 46, 47, 49, 63, 64, 100, 101, 103, 107, 111, 117, 134}) {
        BuildOzmListPop(static_cast<uint8_t>(group), static_cast<uint8_t>(kind), rnd.Bytes(rnd.Below(80)));
        Form.CloseList();
        // Group 255 with kind 107 can create a name prompt. It is deleted at once, both to free it
        // and because a prompt that exists keeps later calls from building one.
        delete std::exchange(wb_OzmTextInputForm, nullptr);
      }
    }
  }
  // Nothing of it is left over: a good list afterwards opens as on a fresh form.
  EXPECT_FALSE(Form.FShown);
  // These are the same figures as on an unused form, 146 and 7, so a value left over from the
  // random rounds would show up here.
  BuildQorListPop(0, 11, "5@7");
  EXPECT_TRUE(Form.FShown);
  EXPECT_EQ(Form.FSubTitleLeft, 146);
  EXPECT_EQ(Form.FContext, 7);
  Form.CloseList();
  EXPECT_FALSE(Form.FShown);
}
