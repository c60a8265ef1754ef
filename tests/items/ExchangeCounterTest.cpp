// The exchange counter: its file cut at every length, the tabs and the filter, the
// final check at the held-items limit and the load and money edges (in 64 bits), the
// requests of an accepted count, the row layout and the condition hint.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/util/GameNotice.h"
#include "fixtures/ExchangeFileWriter.h"
#include "items/Item_Exchange.h"
#include "support/PaintSpy.h"
#include "scene/BagItems.h"
#include "world/RequestCapture.h"

namespace {

// Follows a recipe through the exchange window: read from 47-byte records, narrowed by tab and
// filter into the shown rows, checked for needs, room, load and money, and sent as one request per
// unit. The fixture puts herbs and stones into bag section 1 and hands recipes to the window
// directly. The shown rows are indexes into the recipe list, so the filter has to run again after
// the recipes, the tab or the filter flag are set by hand. Reading the file and building the hint
// need no window.
constexpr uint16_t kHerb = 10001, kPill = 10002, kStone = 10003;

// Makes a recipe with one need in slot 0 and one pill as result; the other slots keep their
// defaults.
TExchangeRecipe Recipe(uint16_t no, uint8_t group, uint16_t need = kHerb, uint8_t count = 1, uint32_t money = 0) {
  TExchangeRecipe r;
  r.RecipeNo = no;
  r.Group = group;
  r.ResultItem = kPill;
  r.ResultCount = 1;
  r.Needs[0] = {need, count};
  r.Money = money;
  return r;
}

class ExchangeCounter : public BagItems {
 protected:
  void SetUp() override {
    BagItems::SetUp();
    wb_Role1 = &role;
    FSaved = SetNoticeSink(TNoticeSink{[this](const std::string& t, int) { FNotices.push_back(t); }, nullptr});
    // The last number is the weight: herb 1, pill 2, stone 0. Stones can therefore fill up the
    // held-items count without adding to the load.
    Define(kHerb, kKind1, 1);
    Define(kPill, kKind1, 2);
    Define(kStone, kKind1, 0);
    role.FArmStrength = 200;  // carries 1000
    w = new TItem_Exchange();
    w->SetVisible(true);
  }
  void TearDown() override {
    // The window is deleted while the role pointer and the notice sink it may use are still in
    // place.
    delete w;
    SetNoticeSink(FSaved);
    wb_Role1 = nullptr;
    BagItems::TearDown();
  }
  // Replaces the recipes and filters at once, as the old shown indexes would not fit the new list.
  void Use(std::vector<TExchangeRecipe> recipes) {
    w->FRecipes = std::move(recipes);
    w->FilterList();
  }
  // Turns the shown indexes back into recipe numbers, keeping the order on screen.
  std::vector<uint16_t> ShownNumbers() const {
    std::vector<uint16_t> out;
    for (size_t i : w->FShown) out.push_back(w->FRecipes[i].RecipeNo);
    return out;
  }
  void Hold(uint16_t item, int n, size_t from = 0) {
    for (int i = 0; i < n; ++i) Put(1, from + static_cast<size_t>(i), item, 100);
  }
  TRequestCapture requests;
  TNoticeSink FSaved;
  std::vector<std::string> FNotices;
  TItem_Exchange* w = nullptr;
};

TEST(ExchangeFile, CutAtEveryLengthKeepsTheWholeRecords) {
  const auto specs = fixtures::DemoExchangeRecipes();
  const std::string file = fixtures::BuildExchangeFile(specs);
  ASSERT_EQ(file.size(), 4 + 47 * specs.size());
  const std::vector<TExchangeRecipe> whole = ReadExchangeRecipes(file, "test");
  ASSERT_EQ(whole.size(), specs.size());
  EXPECT_EQ(whole[6].RecipeNo, 205);
  EXPECT_EQ(whole[6].Conditions[3].Kind, 4);
  EXPECT_EQ(whole[6].Conditions[3].Value, 5000u);
  EXPECT_EQ(whole[3].Needs[2].Item, 37125);
  EXPECT_EQ(whole[3].Needs[2].Count, 2);
  EXPECT_EQ(whole[6].Money, 250u);
  for (size_t cut = 0; cut <= file.size(); ++cut) {
    const auto part = ReadExchangeRecipes(file.substr(0, cut), "test");
    // Four bytes of count come first, then whole records only: a cut at 97 leaves (97 - 4) / 47 =
    // 1 record, a cut at 98 leaves 2. Below 4 bytes there is not even a count.
    const size_t expected = cut < 4 ? 0 : (cut - 4) / 47;
    // Stops at a wrong size, since the loop below uses the same index into the whole list.
    ASSERT_EQ(part.size(), expected) << cut;
    for (size_t i = 0; i < part.size(); ++i) {
      EXPECT_EQ(part[i].RecipeNo, whole[i].RecipeNo);
      EXPECT_EQ(part[i].Money, whole[i].Money);
    }
  }
  // A count below what the file holds reads only the count.
  EXPECT_EQ(ReadExchangeRecipes(fixtures::BuildExchangeFile(specs, 2), "test").size(), 2u);
  EXPECT_TRUE(ReadExchangeRecipes(fixtures::BuildExchangeFile({}), "test").empty());
}

TEST_F(ExchangeCounter, TabsAndTheFilterKeepFileOrder) {
  Hold(kHerb, 2);
  role.FMoney = 100;
  Use({Recipe(1, 2), Recipe(2, 1), Recipe(3, 2, kHerb, 3), Recipe(4, 2), Recipe(5, 1), Recipe(6, 2, kHerb, 1, 101),
       Recipe(7, 2)});
  // Tab 1 is shown without being chosen, so it is the window's starting group.
  EXPECT_EQ(ShownNumbers(), (std::vector<uint16_t>{2, 5}));
  w->FGroup = 2;
  w->FilterList();
  EXPECT_EQ(ShownNumbers(), (std::vector<uint16_t>{1, 3, 4, 6, 7}));
  w->FAutoFilter = 1;
  w->FilterList();
  // Recipe 3 wants 3 herbs where 2 are held, and recipe 6 costs 101 where 100 is there; both drop
  // out and the rest keep their order.
  EXPECT_EQ(ShownNumbers(), (std::vector<uint16_t>{1, 4, 7}));
  w->FAutoFilter = 0;
  w->FilterList();
  EXPECT_EQ(ShownNumbers(), (std::vector<uint16_t>{1, 3, 4, 6, 7}));
  // A click on the filter box flips it; a click on tab 1 shows its two.
  w->MouseDown(TShiftState{}, w->Left + 30, w->Top + 15);
  EXPECT_EQ(w->FAutoFilter, 1);
  w->MouseDown(TShiftState{}, w->Left + 70, w->Top + 50);
  EXPECT_EQ(w->FGroup, 1);
  // The filter is still on after the tab change; both recipes stay because each needs one herb and
  // no money.
  EXPECT_EQ(ShownNumbers(), (std::vector<uint16_t>{2, 5}));
}

TEST_F(ExchangeCounter, ConditionsOfTheFilter) {
  Hold(kHerb, 1);
  TExchangeRecipe r = Recipe(1, 1);
  // Kinds 3 and 4 ask for at least the value in fame and in world experience, so equality passes.
  // Kind 5 passes only with value 0, and kinds 6 and 0 do not hold a recipe back.
  const struct {
    uint8_t Kind;
    uint32_t Value;
    uint32_t Fame, World;
    bool Available;
  } cases[] = {{3, 10, 10, 0, true}, {3, 10, 9, 0, false}, {4, 7, 0, 7, true}, {4, 7, 0, 6, false},
               {5, 0, 0, 0, true},   {5, 123, 0, 0, false}, {6, 99, 0, 0, true}, {0, 99, 0, 0, true}};
  for (const auto& c : cases) {
    r.Conditions[1] = {c.Kind, c.Value};
    role.FFame = c.Fame;
    role.FJianghuExp = c.World;
    EXPECT_EQ(w->IsAvailable(r), c.Available) << int(c.Kind) << " " << c.Value;
  }
}

TEST_F(ExchangeCounter, HeldItemsLoadAndMoneyEdges) {
  // The largest 32-bit amount. 99 x 43,383,508 is 4,294,967,292 and just fits; one more per unit
  // makes 4,294,967,391, which would wrap to 95 in 32 bits and wrongly look affordable.
  role.FMoney = 4'294'967'295u;
  const struct {
    int Herbs, Stones;  // held besides
    uint8_t Count;
    uint8_t ResultCount;
    int32_t Units;
    uint32_t Money;
    int32_t Arm;
    int32_t Result;
  } cases[] = {
      // 300 after the exchange pass, 301 fail: 3 herbs out, 3 x 2 pills in.
      {3, 294, 1, 2, 3, 0, 200, TItem_Exchange::kOk},
      {3, 295, 1, 2, 3, 0, 200, TItem_Exchange::kNoRoom},
      // Too few full herbs for the units.
      {3, 0, 2, 1, 2, 0, 200, TItem_Exchange::kUnmet},
      {4, 0, 2, 1, 2, 0, 200, TItem_Exchange::kOk},
      // 99 x money passes 32 bits past 43,383,508.
      {99, 0, 1, 1, 99, 43'383'508, 1000, TItem_Exchange::kOk},
      {99, 0, 1, 1, 99, 43'383'509, 1000, TItem_Exchange::kUnmet},
      // Load: 10 herbs (1 each) out, 20 pills (2 each) in: 40 after, against 5 x arm.
      {10, 0, 1, 2, 10, 0, 8, TItem_Exchange::kOk},
      {10, 0, 1, 2, 10, 0, 7, TItem_Exchange::kNoRoom},
  };
  for (const auto& c : cases) {
    // Each case starts from an empty section, as the herbs and stones of the case before would
    // count too.
    role.Bag(1) = TRoleBagSection{};
    Hold(kHerb, c.Herbs);
    for (int i = 0; i < c.Stones; ++i) Put(1, static_cast<size_t>(c.Herbs + i), kStone, 100);
    // Strength 8 carries 40, exactly the load after the exchange; strength 7 carries 35 and is
    // refused.
    role.FArmStrength = c.Arm;
    TExchangeRecipe r = Recipe(1, 1, kHerb, c.Count, c.Money);
    r.ResultCount = c.ResultCount;
    EXPECT_EQ(w->CheckExchange(r, c.Units), c.Result) << c.Herbs << "+" << c.Stones << " x" << c.Units << " $" << c.Money;
  }
}

TEST_F(ExchangeCounter, ThreeUnitsSendThreeRequestsThenSuccess) {
  Hold(kHerb, 3);
  Use({Recipe(0x0102, 1)});
  w->CountEntered(true, 3, 0);
  // The recipe number 0x0102 follows the two command bytes low byte first. No count is sent: three
  // units are three equal requests.
  const std::string one("\x96\x0F\x02\x01", 4);
  EXPECT_EQ(requests.Take(), (std::vector<std::string>{one, one, one}));
  EXPECT_EQ(FNotices, std::vector<std::string>{"兑换成功"});
  // Four units need four herbs, so the whole entry is refused and not cut down to what is there.
  w->CountEntered(true, 4, 0);
  EXPECT_TRUE(requests.Take().empty());
  EXPECT_EQ(FNotices.back(), "条件不符，无法兑换");
  // A cancelled prompt sends nothing and adds no notice, though one unit would have been possible.
  w->CountEntered(false, 1, 0);
  EXPECT_TRUE(requests.Take().empty());
  EXPECT_EQ(FNotices.size(), 2u);
}

TEST_F(ExchangeCounter, RowLayoutAndTheEmptyCounter) {
  TTextPaintSpy spy;
  SetWidgetPaint(&spy);
  // Declared after the spy, so it is destroyed first and clears the global paint pointer while the
  // spy still exists, also when the test leaves early.
  struct TRestore {
    ~TRestore() { SetWidgetPaint(nullptr); }
  } restore;
  TExchangeRecipe r = Recipe(1, 1);
  // Slot 1 stays empty on purpose: the row has to keep the gap and not move the stone up.
  r.Needs[2] = {kStone, 1};
  Use({r});
  w->Paint();
  EXPECT_EQ(w->FNeedItems[0][0], kHerb);
  EXPECT_EQ(w->FNeedItems[0][1], 0);
  EXPECT_EQ(w->FNeedItems[0][2], kStone);
  // The result stands at 220 although only two needs are filled, so its place does not move with
  // their number.
  EXPECT_EQ(w->FResultX[0], 55 * 4);
  const auto texts = spy.Strings();
  EXPECT_EQ(std::count(texts.begin(), texts.end(), "+"), 2);
  EXPECT_EQ(std::count(texts.begin(), texts.end(), "无兑换品项"), 0);
  Use({});
  // Drops the texts of the first painting, so the count below sees only the empty counter.
  spy.Texts.clear();
  w->Paint();
  const auto empty = spy.Strings();
  EXPECT_EQ(std::count(empty.begin(), empty.end(), "无兑换品项"), 1);
}

TEST(ExchangeHint, ConditionsJoinedInSlotOrder) {
  TExchangeRecipe r;
  EXPECT_EQ(TItem_Exchange::ConditionHint(r), "");
  r.Conditions[0] = {1, 100};
  r.Conditions[3] = {4, 5000};
  EXPECT_EQ(TItem_Exchange::ConditionHint(r), "上线时数100、江湖历练5000");
  // The empty slots between the first and fourth condition leave no extra separator. Kind 5 adds a
  // fixed text, and its value 77 does not appear.
  r.Conditions[4] = {5, 77};
  EXPECT_EQ(TItem_Exchange::ConditionHint(r), "上线时数100、江湖历练5000、完成某特定任务");
}

}  // namespace
