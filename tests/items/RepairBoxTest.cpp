// The repair box and the greeting card: which bag pieces the box lists, its pages, the
// limits on picking (uses left, full pieces), the request it sends and the greeting a
// card keeps while it stays open.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/util/GameNotice.h"
#include "items/Qor_RepairBox.h"
#include "support/PaintSpy.h"
#include "scene/BagItems.h"
#include "world/RequestCapture.h"
#include "support/ModuleSession.h"
#include "items/ItemsState.h"
#include "world/session/SessionSlots.h"

// Runs the box against a bag the test fills itself. A test puts pieces into the bag sections,
// opens a fresh box in the session's slot, clicks rows as a player would, and reads the box's
// entries, the notices caught by a test sink and the captured requests. Rows and entries count
// from 1, while bag slots count from 0. The card test stands apart from the bag and sets up its
// own session and a painter that records texts.
void RegisterItems(TGameModule& m);

namespace {

// Pieces of the sun box's kind: 2101 in section 1, 2102 in section 2.
constexpr uint16_t kArmour = 10101, kWeapon = 20101, kOther = 10102;

class RepairBox : public BagItems {
 protected:
  void SetUp() override {
    BagItems::SetUp();
    wb_Role1 = &role;
    // The sink's lambda holds this fixture, so TearDown must put the saved sink back before the
    // fixture is destroyed.
    FSaved = SetNoticeSink(TNoticeSink{[this](const std::string& t, int) { FNotices.push_back(t); }, nullptr});
    // The last argument is the stack size that a piece's count is measured against: 100 armours of
    // 200 show as 50％.
    Define(kArmour, kKind1, 1, 200).Effects[2].Code = 2101;
    Define(kWeapon, kKind2, 1, 100).Effects[2].Code = 2102;
    Define(kOther, kKind1, 1, 100).Effects[2].Code = 2201;
    Define(10103, kKind1, 1, 0).Effects[2].Code = 2101;  // no stack size
  }
  void TearDown() override {
    // The slot may already be empty here, either because the test opened no box or because sending
    // the request closed it.
    if (SessionSlot(&TItemsState::wb_RepairBox)) SessionSlot(&TItemsState::wb_RepairBox)->CloseBox();
    SetNoticeSink(FSaved);
    wb_Role1 = nullptr;
    BagItems::TearDown();
  }
  // FillList takes no arguments, so ShowBox has to set the box number and uses first. The
  // reference is good until the box closes; a test that opens several closes one before opening
  // the next.
  Tqor_RepairBox& Open(uint16_t box, uint8_t uses) {
    SessionSlotRef(&TItemsState::wb_RepairBox) = new Tqor_RepairBox();
    SessionSlot(&TItemsState::wb_RepairBox)->ShowBox(box, uses);
    SessionSlot(&TItemsState::wb_RepairBox)->FillList();
    return *SessionSlot(&TItemsState::wb_RepairBox);
  }
  TRequestCapture requests;
  TNoticeSink FSaved;
  std::vector<std::string> FNotices;
  // The windows are the game session's, made by the module on demand.
  TModuleSession World{{RegisterItems}};
};

// Two number series share the kinds, so 48030 and 58536 both give 2101. A number outside them,
// such as 48033, gives 0.
TEST_F(RepairBox, KindsOfTheBoxes) {
  const struct {
    uint16_t Box;
    int32_t Kind;
  } cases[] = {{48030, 2101}, {48031, 2201}, {48032, 2301}, {48041, 2501},
               {58536, 2101}, {58537, 2201}, {58538, 2301}, {48033, 0}};
  for (const auto& c : cases) EXPECT_EQ(Tqor_RepairBox::KindOf(c.Box), c.Kind) << c.Box;
}

TEST_F(RepairBox, PagesOfTenCandidates) {
  // An empty list still has one page. Otherwise a started page counts in full: 21 candidates make
  // pages of 10, 10 and 1.
  const struct {
    int Candidates;
    int32_t Pages, LastPageRows;
  } cases[] = {{0, 1, 0}, {1, 1, 1}, {10, 1, 10}, {11, 2, 1}, {20, 2, 10}, {21, 3, 1}};
  for (const auto& c : cases) {
    // Empties the section, or pieces from a larger earlier case would be listed again.
    role.Bag(1) = TRoleBagSection{};
    for (int i = 0; i < c.Candidates; ++i) Put(1, static_cast<size_t>(2 * i), kArmour, 100);
    // The other kind fills the odd slots between the candidates, so counting slots instead of
    // matches would double the total.
    for (int i = 0; i < c.Candidates; ++i) Put(1, static_cast<size_t>(2 * i + 1), kOther, 10);  // another kind
    Tqor_RepairBox& box = Open(48030, 3);
    EXPECT_EQ(box.FPageCount, c.Pages) << c.Candidates;
    // Five steps are more than the two that three pages need, so this also checks that paging
    // stops at the last page, and below at the first.
    for (int i = 0; i < 5; ++i) box.PageDown();
    EXPECT_EQ(box.FPage, c.Pages);
    int rows = 0;
    // Item 0 marks an empty row. With 11 candidates, nine rows filled on page 1 must be blank
    // again on page 2.
    for (int32_t r = 1; r <= Tqor_RepairBox::kRows; ++r) rows += box.FPageRows[static_cast<size_t>(r)].Item != 0;
    EXPECT_EQ(rows, c.LastPageRows) << c.Candidates;
    for (int i = 0; i < 5; ++i) box.PageUp();
    EXPECT_EQ(box.FPage, 1);
    box.CloseBox();
  }
}

TEST_F(RepairBox, UsesLeftBoundThePicksAndFullPiecesCannotBePicked) {
  for (size_t i = 0; i < 4; ++i) Put(1, i, kArmour, 100);
  Put(1, 4, kArmour, 200);  // full: 100％
  Tqor_RepairBox& box = Open(48030, 3);
  EXPECT_EQ(box.FEntries[5].Rate, "100％");
  EXPECT_EQ(Tqor_RepairBox::ConditionWord(200, 200).first, "极佳");
  EXPECT_EQ(box.FEntries[1].Rate, "50％");
  // The full piece is refused while all three uses are still free, so the notice comes from its
  // condition and not from the limit.
  box.ClickRow(5);
  EXPECT_EQ(FNotices, std::vector<std::string>{"此物品良率完整,无须修复"});
  // Rows 1 to 3 take the three uses and row 4 is refused.
  for (int32_t r = 1; r <= 4; ++r) box.ClickRow(r);
  EXPECT_EQ(box.FSelectedCount, 3);
  EXPECT_EQ(FNotices.back(), "修复数量已达上限");
  EXPECT_EQ(box.FEntries[4].Selected, 0);
  // A second click on a picked row gives its use back: the count goes from 3 to 2, and row 4 then
  // brings it to 3.
  box.ClickRow(2);  // deselecting needs no check
  box.ClickRow(4);
  EXPECT_EQ(box.FSelectedCount, 3);
  EXPECT_EQ(box.FEntries[2].Selected, 0);
  EXPECT_EQ(box.FEntries[4].Selected, 1);
}

TEST_F(RepairBox, APackAllowsOnePiece) {
  Put(1, 0, kArmour, 10);
  Put(1, 1, kArmour, 20);
  Tqor_RepairBox& box = Open(58536, 1);
  box.ClickRow(1);
  box.ClickRow(2);
  EXPECT_EQ(box.FSelectedCount, 1);
  EXPECT_EQ(FNotices, std::vector<std::string>{"修复数量已达上限"});
}

TEST_F(RepairBox, TheRequestListsSectionOneFirstWhateverThePage) {
  // The weapon goes into the bag first and is also picked first, yet it must come last in both the
  // list and the request.
  Put(2, 0, kWeapon, 40, 0, 0x0203);
  for (size_t i = 0; i < 11; ++i) Put(1, i, kArmour, static_cast<uint8_t>(10 + i), 0, static_cast<uint16_t>(i));
  Tqor_RepairBox& box = Open(48030, 3);
  // The count is one past the last entry: eleven armours and one weapon fill entries 1 to 12.
  ASSERT_EQ(box.FEntryCount, 13);
  box.SendRepair();  // nothing picked: nothing sent, the box stays
  EXPECT_TRUE(requests.Take().empty());
  EXPECT_EQ(SessionSlot(&TItemsState::wb_RepairBox), &box);
  box.PageDown();
  box.ClickRow(2);  // the section-2 weapon, on page 2
  box.ClickRow(1);  // the eleventh armour
  box.PageUp();
  box.ClickRow(1);
  box.SendRepair();
  // Numbers go low byte first: 9E BB is box 48030 and 75 27 is item 10101. A piece takes five
  // bytes: item, the place given to Put, and count, so 85 4E 03 02 28 is weapon 20101 at 0x0203
  // with 40. The explicit lengths keep the zero bytes, which would otherwise end the string.
  const std::string expected = std::string("\x9B\x1D\x9E\xBB\x00\x00\x03", 7) +
                               std::string("\x75\x27\x00\x00\x0A", 5) + std::string("\x75\x27\x0A\x00\x14", 5) +
                               std::string("\x85\x4E\x03\x02\x28", 5);
  EXPECT_EQ(requests.Take(), std::vector<std::string>{expected});
  // Sending has closed the box, so the reference must not be used from here on.
  EXPECT_EQ(SessionSlot(&TItemsState::wb_RepairBox), nullptr);
}

// A percentage of a zero stack size would divide by zero; the piece is still listed, with a rate
// of 0.
TEST_F(RepairBox, StackSizeZeroShowsZeroPercent) {
  Put(1, 0, 10103, 7);
  Tqor_RepairBox& box = Open(48030, 3);
  ASSERT_EQ(box.FEntryCount, 2);
  EXPECT_EQ(box.FEntries[1].Rate, "0％");
}

TEST_F(RepairBox, ConditionWords) {
  // Pairs such as 80 and 79 or 60 and 59 sit on both sides of a limit, which belongs to the better
  // word. 0 of 0 counts as full, unlike the rate above.
  const struct {
    uint8_t C, N;
    const char* Word;
  } cases[] = {{100, 100, "极佳"}, {80, 100, "佳"},  {79, 100, "良好"}, {60, 100, "良好"}, {59, 100, "普通"},
               {40, 100, "普通"},  {20, 100, "不佳"}, {19, 100, "快坏了"}, {0, 0, "极佳"}};
  for (const auto& c : cases) EXPECT_EQ(Tqor_RepairBox::ConditionWord(c.C, c.N).first, c.Word) << int(c.C);
}

TEST(GreetingCard, KeepsItsGreetingWhileOpenAndFollowsThePatternOfLines) {
  TModuleSession world{{RegisterItems}};
  TTextPaintSpy spy;
  SetWidgetPaint(&spy);
  // Runs even when an ASSERT leaves the test early, and before the spy it unhooks is destroyed.
  struct TRestore {
    ~TRestore() { SetWidgetPaint(nullptr); }
  } restore;
  SessionSlotRef(&TItemsState::wb_ReadBeatifyCard) = new TQor_ReadBeatifyCard();
  SessionSlot(&TItemsState::wb_ReadBeatifyCard)->SetVisible(true);
  // Read before painting, so that a variant chosen anew by Paint would show up as a difference
  // below.
  const uint8_t variant = SessionSlot(&TItemsState::wb_ReadBeatifyCard)->FVariant;
  EXPECT_GE(variant, 1);
  EXPECT_LE(variant, 6);
  SessionSlot(&TItemsState::wb_ReadBeatifyCard)->Paint();
  SessionSlot(&TItemsState::wb_ReadBeatifyCard)->Paint();
  EXPECT_EQ(SessionSlot(&TItemsState::wb_ReadBeatifyCard)->FVariant, variant);
  ASSERT_FALSE(spy.Texts.empty());
  EXPECT_EQ(spy.Texts.back().Text, "岚霄星侣传敬贺");
  SessionSlot(&TItemsState::wb_ReadBeatifyCard)->MouseDown(TShiftState{}, 0, 0);
  EXPECT_EQ(SessionSlot(&TItemsState::wb_ReadBeatifyCard), nullptr);
  const std::vector<std::vector<int>> filled = {{1, 2, 4}, {1, 2, 3, 4, 6}, {1, 2, 3, 4, 6}, {1, 2, 3, 4, 6, 7},
                                                {1, 2, 3, 4, 5, 7}, {1, 2, 4, 5}};
  for (size_t g = 0; g < filled.size(); ++g) {
    std::vector<int> lines;
    for (int l = 0; l < TQor_ReadBeatifyCard::kLines; ++l) {
      const std::string text = TQor_ReadBeatifyCard::kGreetingLines[g][static_cast<size_t>(l)];
      if (!text.empty()) lines.push_back(l + 1);
      // The limit is in bytes, not characters; a Chinese character takes several.
      EXPECT_LE(text.size(), 33u);
    }
    EXPECT_EQ(lines, filled[g]) << g + 1;
  }
}

}  // namespace
