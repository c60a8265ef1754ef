// The picks of the book, prospecting, tool-kit, owl, component and storage lists:
// what they refuse and the bytes they send.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ListPopFixture.h"
#include "engine/tables/BookTable.h"
#include "engine/util/GameNotice.h"
#include "hud/CommandForm.h"
#include "items/SkillChoiceLists.h"
#include "support/ByteString.h"
#include "world/Man.h"
#include "world/ManManager.h"
#include "world/RequestCapture.h"
#include "world/Role.h"
#include "world/Wix_HighLevelSkill.h"

namespace {

// Calls the dialog's pick handlers directly and checks the two things that come out of them: the
// notice shown to the player and the request bytes sent. The fixture owns the role, panel, skill
// state and man manager, hooks them to the globals the handlers read, and unhooks them before they
// are destroyed. W writes a 16-bit value low byte first, so an expected request is put together
// field by field: W(57001) is A9 DE. Requests.Take() hands over what was sent since the last call,
// so each comparison covers only the picks just made.
std::string W(int v) { return ByteString({v & 0xFF, (v >> 8) & 0xFF}); }

class BookToolPicksTest : public ListPopTest {
 protected:
  void SetUp() override {
    ListPopTest::SetUp();
    wb_Role1 = Role.get();
    wb_CommandForm = Panel.get();
    SessionValue(&TWorldState::wb_HighLevelSkill) = &Skill;
    wb_ManManager = &Mans;
    Mans.FOwnMan = Mans.GetByIndex(Mans.AddMan(5000));
    // The sink's lambda holds this fixture, so the saved sink has to be back in place before the
    // fixture goes away.
    SavedSink = SetNoticeSink(TNoticeSink{[this](const std::string& t, int) { Notices.push_back(t); }, nullptr});
    Item(1, 57001, "baseBook");
    Item(2, 57701, "manual");
    Item(3, 57002, "secret");
    // Secret books 57001, 57002 and the excluded 57003; manuals 57701 (from 57001)
    // and 57702 (from nothing).
    std::string why;
    // Each of the two lists starts with its own 16-bit count, which must be changed along with the
    // entries. The second list holds pairs, manual then base book, and a base of 0 means the
    // manual has none.
    ASSERT_TRUE(ParseBookList("BKL1" + W(3) + W(57001) + W(57002) + W(57003) + W(2) + W(57701) + W(57001) +
                                  W(57702) + W(0),
                              why))
        << why;
    // These three fields return in the restore and prospecting requests as number, value and tag,
    // here 48024, 0x0203 and 9.
    Panel->FPendingItemNo = 48024;
    Panel->FPendingItemValue = 0x0203;
    Panel->FPendingItemTag = 9;
  }
  void TearDown() override {
    // The parsed book list lives outside the fixture, so without this it would carry over into the
    // next test.
    ClearBookList();
    SetNoticeSink(SavedSink);
    wb_ManManager = nullptr;
    SessionValue(&TWorldState::wb_HighLevelSkill) = nullptr;
    wb_CommandForm = nullptr;
    wb_Role1 = nullptr;
    ListPopTest::TearDown();
  }
  // Adds one entry per copy behind those already there. It neither empties the section nor checks
  // for room; the caller resets Used.
  void Section3(uint16_t item, int count) {
    TRoleBagSection& bag = Role->Bag(3);
    for (int i = 0; i < count; ++i) bag.Entries[static_cast<size_t>(bag.Used++)].Item = item;
  }
  std::string Last() const { return Notices.empty() ? std::string() : Notices.back(); }
  std::vector<std::string> Rows() const {
    std::vector<std::string> rows;
    for (const auto& r : Form.FRows) rows.push_back(r.Text);
    return rows;
  }

  std::unique_ptr<Twb_Role> Role = std::make_unique<Twb_Role>();
  std::unique_ptr<Twb_CommandForm> Panel = std::make_unique<Twb_CommandForm>();
  Twix_HighLevelSkill Skill;
  Twb_ManManager Mans;
  TRequestCapture Requests;
  std::vector<std::string> Notices;
  TNoticeSink SavedSink;
};

TEST_F(BookToolPicksTest, BindingNeedsFragmentsAndBaseBooks) {
  struct TCase {
    const char* What;
    int Kind, Line, Fragments, BaseCopies;
    std::string Notice, Sent;
  };
  const TCase cases[] = {
      {"secret, 19 fragments", 1, 2, 19, 0, "你身上要有20本以上的残章才能换秘本", ""},
      {"secret", 1, 2, 20, 0, "", ByteString({0xA3, 0x13, 1}) + W(57002) + W(0)},
      {"excluded secret", 1, 3, 30, 0, "", ""},
      {"manual without base", 2, 2, 30, 9, "无法合成此宝典", ""},
      {"manual, 14 fragments", 2, 1, 14, 5, "你身上要有15本以上的残章加相关秘本5本", ""},
      {"manual, 4 base books", 2, 1, 15, 4, "需要5本以上的[baseBook],才可以制作!", ""},
      {"manual", 2, 1, 15, 5, "", ByteString({0xA3, 0x13, 2}) + W(57701) + W(0)},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.What);
    // Without this reset the copies would add up from case to case and the low counts would no
    // longer be refused.
    Role->Bag(3).Used = 0;
    Section3(56001, c.Fragments);
    Section3(57001, c.BaseCopies);
    Notices.clear();
    Form.PickBookKind(c.Kind);
    ASSERT_EQ(Form.FRows.size(), c.Kind == 1 ? 3u : 2u);
    // The list is closed before the pick, so the line must still lead to its book afterwards.
    Form.CloseList();
    Form.PickBindBook(c.Line);
    EXPECT_EQ(Last(), c.Notice);
    const std::vector<std::string> sent = Requests.Take();
    if (c.Sent.empty()) EXPECT_TRUE(sent.empty());
    else EXPECT_EQ(sent, std::vector<std::string>{c.Sent});
  }
  EXPECT_EQ(Form.FTitle, "选 择 欲 合 定 的 宝 典");
}

TEST_F(BookToolPicksTest, ManualRestoreAndProspectRequests) {
  const std::string used = W(48024) + W(0x0203) + ByteString({9});
  Form.SetBounds(0, 0, 10, 10);
  Form.FRowValues = {57701, 57702};
  Form.PickManualToBind(1);
  Form.PickManualToBind(2);
  EXPECT_EQ(Last(), "无法合成此宝典");
  // Restoring does not ask for a base book: 57702, just refused for binding, is sent here.
  Form.PickBookToRestore(2);
  Form.PickBookToRestore(3);  // no such line
  EXPECT_EQ(Requests.Take(), (std::vector<std::string>{ByteString({0x9E, 0x53}) + W(57701) + used,
                                                       ByteString({0x9E, 0x54}) + W(57702) + used}));
  Panel->FPendingItemNo = 45257;
  Form.PickProspectResource(3);
  Panel->FPendingItemNo = 45204;
  Form.PickProspectResource(3);
  EXPECT_EQ(Requests.Take(), (std::vector<std::string>{ByteString({0xA0, 0x01}) + W(45257) + W(0x0203) + ByteString({9}) + W(59036),
                                                       ByteString({0xA0, 0x01})}));
}

// A line of the restore list asks for that entry's restoring with its recipe and
// keeps the line; a line past the list asks nothing.
TEST_F(BookToolPicksTest, ARestoreLineAsksForItsEntry) {
  Skill.FRestoreList = {{20101, 0x0102, 405, 7, 30, "sword"}, {20605, 0x0304, 512, 2, 40, "robe"}};
  ShowRestoreList({"sword", "robe"});
  EXPECT_EQ(Rows(), (std::vector<std::string>{"sword", "robe"}));
  ASSERT_TRUE(Form.FOnChoose);
  Form.FOnChoose(2);
  Form.FOnChoose(3);
  EXPECT_EQ(Skill.FRestorePicked, 1);
  EXPECT_EQ(Requests.Take(),
            (std::vector<std::string>{ByteString({0xA0, 0x08}) + W(20605) + W(0x0304) + ByteString({2}) + W(512)}));
}

TEST_F(BookToolPicksTest, OwlGoesOutOnceAndComesBackOnce) {
  struct TCase {
    uint8_t AtHome;
    int Option;
    std::string Notice;
    bool Sent;
  };
  const TCase cases[] = {
      {1, 2, "枭出去罗", true},
      {0, 1, "你的枭已经在外面罗", false},
      {0, 4, "枭回来罗", true},
      {1, 4, "你的枭又没有出去", false},
  };
  for (const TCase& c : cases) {
    // The trace number reads as option, then at-home flag: 21 is option 2 with the owl at home.
    SCOPED_TRACE(c.Option * 10 + c.AtHome);
    Mans.FOwnMan->FOwlAtHome = c.AtHome;
    // Starting from 0 shows that a refused order is not recorded either.
    Skill.FOwlOrder = 0;
    Form.PickOwlOrder(c.Option);
    EXPECT_EQ(Last(), c.Notice);
    EXPECT_EQ(Skill.FOwlOrder, c.Sent ? c.Option : 0);
    const std::vector<std::string> sent = Requests.Take();
    if (c.Sent) EXPECT_EQ(sent, std::vector<std::string>{ByteString({0x9E, 0x33, c.Option})});
    else EXPECT_TRUE(sent.empty());
  }
}

TEST_F(BookToolPicksTest, ComponentsListUpToTheFirstEmptyOne) {
  Item(4, 48100, "bundle");
  Item(5, 48101, "part");
  ItemRecord& r = ItemTable[4];
  for (size_t i = 0; i < 15; ++i) {
    r.SlotValues[i] = 48101;
    r.Unread502[i] = static_cast<uint8_t>(i + 1);
  }
  Form.SetBounds(0, 0, 300, 300);
  Form.ListComponents(2, 48100);
  ASSERT_EQ(Form.FRows.size(), 15u);
  EXPECT_EQ(Form.FRows[14].Text, "partx15");
  Form.CloseList();
  // Only the fourth slot is emptied; the eleven behind it stay filled, yet the list ends after
  // three lines.
  r.SlotValues[3] = 0;
  Form.SetBounds(0, 0, 300, 300);
  Form.ListComponents(2, 48100);
  EXPECT_EQ(Rows(), (std::vector<std::string>{"partx1", "partx2", "partx3"}));
  Form.PickComponent(3);
  Form.PickComponent(4);
  EXPECT_EQ(Requests.Take(), std::vector<std::string>{ByteString({0xA2, 0x33}) + W(48100) + ByteString({3})});
}

TEST_F(BookToolPicksTest, StorageAndToolKit) {
  Skill.FHasStrongBox = false;
  Form.PickStorage(2);
  EXPECT_EQ(Last(), "你没有保险箱");
  EXPECT_EQ(Skill.FPorterMode, 0);
  Form.PickStorage(1);
  EXPECT_EQ(Skill.FPorterMode, 1);
  // The profession's tools; miners dig with the pickaxe.
  Form.FContext = 0;
  Form.PickProfession(6);
  EXPECT_EQ(Rows(), (std::vector<std::string>{"1.十字镐", "2.采砂器"}));
  Form.CloseList();
  Form.PickProfession(4);
  EXPECT_EQ(Rows(), std::vector<std::string>{"1.针线包"});
  Form.CloseList();
  Form.PickTool(2);  // tailors have no second tool
  EXPECT_TRUE(Requests.Take().empty());
}

}  // namespace
