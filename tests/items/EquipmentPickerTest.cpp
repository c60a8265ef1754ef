// The equipment picker: which bag pieces each mode lists, numbered across the bag's
// sections, and what a pick refuses or sends.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ListPopFixture.h"
#include "engine/tables/EquipHoleTable.h"
#include "engine/util/GameNotice.h"
#include "support/ByteString.h"
#include "ui/OKCancelForm.h"
#include "world/RequestCapture.h"
#include "world/Role.h"

namespace {

// Item rows {item, class, limit} and stone rows {value, holes, removers 1..3}.
std::string HoleFile(std::initializer_list<std::array<int, 3>> items, std::initializer_list<std::array<int, 5>> stones) {
  // Builds the table file in memory: a four-byte mark, then two blocks, each a two-byte count
  // followed by its rows. The high byte of a count is fixed at 0, so a block can hold at most 255
  // rows here.
  std::string s = "EQH1" + ByteString({static_cast<int>(items.size()), 0});
  // Item numbers go low byte first, so 20002, which is 0x4E22, becomes 0x22 0x4E. Class and limit
  // take one byte each, four bytes a row.
  for (const auto& i : items) s += ByteString({i[0] & 0xFF, i[0] >> 8, i[1], i[2]});
  s += ByteString({static_cast<int>(stones.size()), 0});
  for (const auto& t : stones) s += ByteString({t[0] & 0xFF, t[0] >> 8, t[1], t[2], t[3], t[4]});
  return s;
}

// Holds a role with an empty bag, seven item definitions and a small hole table. Tests either put
// pieces in the bag and open the picker, or fill the dialog's rows by hand and call a pick
// directly.
class EquipmentPickerTest : public ListPopTest {
 protected:
  void SetUp() override {
    ListPopTest::SetUp();
    wb_OKCancelForm = &Confirm;
    wb_Role1 = Role.get();
    SavedSink = SetNoticeSink(TNoticeSink{[this](const std::string& t, int) { Notices.push_back(t); }, nullptr});
    // The last argument is the full quality a bag piece's tag is measured against: a blade is
    // whole at 100, a helm at 80.
    Item(1, 20001, "blade", 0, 100);
    Item(2, 20002, "helm", 0, 80);
    Item(3, 20003, "boots", 0, 80);
    Item(4, 20004, "ring", 0, 80);
    Item(5, 25086, "upgradeA", 0, 50);
    Item(6, 26103, "upgradeB", 0, 50);
    Item(7, 34841, "classSeven", 0, 60);
    std::string why;
    // Of the class 3 items only 20002 has a limit above 0. Stone value 12 stands for 3 holes and
    // has just the second remover flag; value 4 stands for 1 hole and has just the first.
    ASSERT_TRUE(ParseEquipHoles(HoleFile({{20002, 3, 3}, {20003, 3, 0}, {20004, 2, 2}}, {{12, 3, 0, 1, 0}, {4, 1, 1, 0, 0}}), why))
        << why;
  }
  void TearDown() override {
    // The parsed tables are global and would otherwise stay filled for the next test.
    ClearEquipHoles();
    SetNoticeSink(SavedSink);
    wb_Role1 = nullptr;
    wb_OKCancelForm = nullptr;
    ListPopTest::TearDown();
  }
  // Appends a piece to the section and raises Used with it, so calls fix the order in which the
  // picker meets the pieces. The quality goes into Wear.
  void Put(int section, uint16_t item, uint16_t value, uint8_t tag) {
    TRoleBagSection& bag = Role->Bag(section);
    TRoleBagEntry& e = bag.Entries[static_cast<size_t>(bag.Used++)];
    e.Item = item;
    e.Value = value;
    e.Wear = tag;
  }
  // Gives an empty string when there was no notice, so a case expecting none can use the same
  // comparison.
  std::string Last() const { return Notices.empty() ? std::string() : Notices.back(); }

  Twb_OKCancelForm Confirm;
  std::unique_ptr<Twb_Role> Role = std::make_unique<Twb_Role>();
  TRequestCapture Requests;
  std::vector<std::string> Notices;
  TNoticeSink SavedSink;
};

TEST_F(EquipmentPickerTest, EachModeListsItsPiecesAcrossTheSections) {
  Put(1, 20001, 1, 100);  // whole
  Put(1, 20002, 2, 50);
  Put(2, 20001, 3, 99);   // damaged: no crafting piece
  Put(2, 20003, 4, 80);
  Put(3, 20001, 5, 100);  // whole, after section 1's
  Put(3, 25086, 6, 10);
  Put(4, 20004, 7, 80);
  Put(4, 26103, 8, 10);
  struct TCase {
    int32_t Mode;
    std::vector<int32_t> Values;  // the listed entries' values, in order
  };
  // Each piece in the bag has its own value from 1 to 8, so a list of values shows both which
  // pieces were taken and in what order. Values 1 and 5 sit in sections 1 and 3 and still form one
  // list.
  const TCase cases[] = {
      {2, {1, 5}},           // the recipe's item at full quality only
      {1, {2, 7}},           // a class with a non-zero limit
      {37419, {2, 7}},
      {37416, {2, 7}},
      {37409, {2}},          // hole class 3 with a limit: 20003 has none
      {37408, {7}},
      {37512, {6}},
      {37513, {8}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Mode);
    // The recipe's item 20001 is passed in every mode, but it shows up only in mode 2; it has no
    // row in the hole table.
    Form.ShowEquipmentPicker(c.Mode, 20001, 9);
    EXPECT_TRUE(Form.FShown);
    EXPECT_EQ(Form.FTitle, "请选择武器装备");
    EXPECT_EQ(Form.FRowValues2, c.Values);
    EXPECT_EQ(Form.FRows.size(), c.Values.size());
    // Closed after each mode, so the next FShown check tells of that mode's own list.
    Form.CloseList();
  }
  // A mode without a list of its own opens nothing.
  Form.ShowEquipmentPicker(37418);
  EXPECT_FALSE(Form.FShown);
  // Without the hole table the repair and hole pickers list nothing.
  ClearEquipHoles();
  Form.ShowEquipmentPicker(1);
  EXPECT_TRUE(Form.FRows.empty());
}

TEST_F(EquipmentPickerTest, PicksRefuseOrSend) {
  struct TCase {
    const char* What;
    int32_t Mode;  // the picker mode; 0: a list of the item-use dispatcher
    void (TOzm_Form::*Pick)(int32_t);
    uint16_t Item, Value;
    uint8_t Tag;
    std::string Notice;
    std::string Sent;
  };
  // Item and value go low byte first: value 0x0102 becomes 2, 1. The repair request ends with 1
  // for mode 1 and 2 for mode 37419, while the punch and remover requests end with the mode
  // itself, 37409 as 0x21 0x92. With helm limit 3, value 12 already has its 3 holes and value 4
  // has only 1.
  const TCase cases[] = {
      {"repair, whole", 1, &TOzm_Form::PickRepairTarget, 20002, 2, 80, "此物品良率完整,无须修复", ""},
      {"repair event", 1, &TOzm_Form::PickRepairTarget, 20002, 0x0102, 79, "", ByteString({0x9F, 0x39, 0x22, 0x4E, 2, 1, 79, 1})},
      {"repair item", 37419, &TOzm_Form::PickRepairTarget, 20002, 2, 79, "", ByteString({0x9F, 0x39, 0x22, 0x4E, 2, 0, 79, 2})},
      {"punch at limit", 37409, &TOzm_Form::PickHolePunchTarget, 20002, 12, 80, "已经到该物品最大上限无法使用", ""},
      {"punch", 37409, &TOzm_Form::PickHolePunchTarget, 20002, 4, 80, "",
       ByteString({0x31, 0xBB, 1, 0x22, 0x4E, 4, 0, 80, 0x21, 0x92})},
      {"remover without flag", 37415, &TOzm_Form::PickGemRemovalTarget, 20002, 12, 80, "无法敲除，没有相对应的镶嵌石", ""},
      {"remover without record", 37416, &TOzm_Form::PickGemRemovalTarget, 20002, 99, 80, "无法敲除，没有相对应的镶嵌石", ""},
      {"remover", 37416, &TOzm_Form::PickGemRemovalTarget, 20002, 12, 80, "",
       ByteString({0x31, 0xBB, 2, 0x22, 0x4E, 12, 0, 80, 0x28, 0x92})},
      {"upgrade at 18", 37512, &TOzm_Form::PickUpgradeTarget, 25086, 18, 10, "已达上限", ""},
      {"upgrade", 37512, &TOzm_Form::PickUpgradeTarget, 25086, 17, 10, "", ByteString({0x31, 0xBF, 0x88, 0x92, 0xFE, 0x61, 17, 0, 10})},
      {"holes full", 0, &TOzm_Form::PickHoleClassEquipment, 34841, 12, 60, "已经到该物品最大上限无法使用", ""},
      {"hole", 0, &TOzm_Form::PickHoleClassEquipment, 34841, 8, 60, "", ByteString({0x31, 0xB8, 0x19, 0x88, 8, 0, 60})},
      {"swap, damaged", 0, &TOzm_Form::PickSwapEquipment, 34841, 0, 59, "完整物品方可置换", ""},
      {"swap", 0, &TOzm_Form::PickSwapEquipment, 34841, 0, 60, "", ByteString({0x31, 0xB9, 7, 0x19, 0x88, 0, 0, 60})},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.What);
    Notices.clear();
    Form.SetBounds(0, 0, 10, 10);
    Form.FContext = c.Mode;
    Form.FRowValues = {c.Item};
    Form.FRowValues2 = {c.Value};
    Form.FRowValues3 = {c.Tag};
    (Form.*c.Pick)(1);
    EXPECT_EQ(Last(), c.Notice);
    const std::vector<std::string> sent = Requests.Take();
    if (c.Sent.empty()) EXPECT_TRUE(sent.empty());
    else EXPECT_EQ(sent, std::vector<std::string>{c.Sent});
    // A line past the entries sends nothing.
    (Form.*c.Pick)(2);
    EXPECT_TRUE(Requests.Take().empty());
  }
}

TEST_F(EquipmentPickerTest, EnchantAsksThenSendsWithTheUsedItem) {
  // The same piece stands in the bag and in the row vectors below, with equal item, value and
  // quality.
  Put(1, 20001, 0x0010, 100);
  Form.SetBounds(0, 0, 10, 10);
  Form.FContext = 37159;
  Form.FRowValues = {20001};
  Form.FRowValues2 = {0x0010};
  Form.FRowValues3 = {100};
  Form.PickEnchantTarget(1);
  EXPECT_EQ(Confirm.Prompt, "确定选择「blade」？");
  EXPECT_TRUE(Requests.Take().empty());
  Confirm.Cancel();
  EXPECT_TRUE(Requests.Take().empty());
  // The cancelled question sent nothing, so the target is picked anew before OK.
  Form.PickEnchantTarget(1);
  Confirm.OK();
  // The used item comes first, 37159 as 0x27 0x91, and then the piece: 20001 as 0x21 0x4E, value
  // 0x0010 and quality 100.
  EXPECT_EQ(Requests.Take(), std::vector<std::string>{ByteString({0xA3, 0x15, 0x27, 0x91, 0x21, 0x4E, 0x10, 0, 100})});
}

TEST(EquipHoleTableTest, MalformedFilesLeaveBothTablesEmpty) {
  std::string why;
  const std::string good = HoleFile({{20002, 3, 3}}, {{12, 3, 0, 1, 0}});
  // A wrong mark, a last byte missing, one byte too many, and a count of 0x1001 with no rows
  // behind it.
  for (const std::string& bad : {std::string("EQH0") + good.substr(4), good.substr(0, good.size() - 1), good + "x",
                                 std::string("EQH1") + ByteString({0x01, 0x10})}) {
    // The good file is read before each bad one, so the tables are known to be filled and the
    // empty lookups below come from the failed read.
    ASSERT_TRUE(ParseEquipHoles(good, why));
    EXPECT_FALSE(ParseEquipHoles(bad, why));
    // Starts at 7 so that the 0 expected afterwards shows the lookup writes the limit even for an
    // item it does not find.
    int limit = 7;
    EXPECT_EQ(LookupItemExtra(20002, limit), 0);
    EXPECT_EQ(limit, 0);
    EXPECT_EQ(FindEquipStoneEntry(12), -1);
  }
  ClearEquipHoles();
}

}  // namespace
