// The list boxes of the feature windows (recipe chooser, headquarters, house), driven
// through the window stack.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "features/orgs/FeatureListBoxes.h"
#include "features/orgs/OrgsState.h"
#include "features/orgs/ZoneStoreForm.h"
#include "scene/Fep_KDraw.h"
#include "support/EventAnswer.h"
#include "support/ModuleSession.h"
#include "ui/DialogDriver.h"
#include "ui/FakeGridGame.h"
#include "world/session/GameEvents.h"

// Drives list boxes with simulated mouse moves, clicks and frames, then checks what they draw,
// which row they select and what they ask of their owner. Small fake owners stand in for the
// windows, supplying the page and recording calls, so a test can tell a page row from a row of the
// whole list. The fixture holds the window and the recording game and request objects, while paint
// and input come from its base. Since much of the work is seen only after a frame, the tests run
// one between an input and its check.
void RegisterOrgs(TGameModule& m);

namespace {

using sender_test::Hex;

class ListBoxesTest : public TDialogDriverTest {
 protected:
  void SetUp() override {
    TDialogDriverTest::SetUp();
    W = Window(100, 50, 600, 500);
  }
  // Returns the first recorded text equal to the whole string, or null if it was not drawn. Texts
  // from earlier frames count too unless Redraw() cleared them.
  const TRecordingPaint::TText* Drawn(const std::string& text) const {
    for (const auto& t : Paint.Texts)
      if (t.Text == text) return &t;
    return nullptr;
  }
  void Redraw() {
    Paint.Clear();
    Frame();
  }

  TFakeGridGame Game;
  TRequestBench Requests;
  Twb_Form* W = nullptr;
};

// Keeps the current recipe as the list sets it and logs each load, so a repeated load shows up as
// a second entry in Loaded.
struct TFakeRecipeWindow final : IRecipeListOwner {
  int32_t Page = 0;
  int32_t Current = 255;
  uint16_t CurrentItem = 0;
  std::array<uint16_t, 256> Items{};
  std::array<uint8_t, 256> Counts{};
  std::vector<uint16_t> Loaded;
  int32_t ListPage() const override { return Page; }
  int32_t CurrentRecipe() const override { return Current; }
  uint16_t CurrentItemNo() const override { return CurrentItem; }
  void SetCurrentRecipe(int32_t row, uint16_t itemNo) override {
    Current = row;
    CurrentItem = itemNo;
  }
  uint16_t RecipeItemNo(int32_t row) const override {
    // Reports a row past the table as a test failure; at() then throws instead of reading outside
    // the array. A negative row passes this check but becomes a huge index, which at() also
    // rejects.
    EXPECT_LT(row, 256);
    return Items.at(static_cast<size_t>(row));
  }
  uint8_t RecipeCount(int32_t row) const override {
    EXPECT_LT(row, 256);
    return Counts.at(static_cast<size_t>(row));
  }
  void ShowRecipe(uint16_t itemNo) override { Loaded.push_back(itemNo); }
};

class RecipeListTest : public ListBoxesTest {
 protected:
  // Builds a list of count rows over the fake's 256 table entries. Item numbers are 1000 plus the
  // row, so an expected 1016 means row 16. A count above 256 gives rows with no table entry.
  TFep_ListBox3* Recipes(int count) {
    for (int i = 0; i < 256; ++i) {
      Owner.Items[static_cast<size_t>(i)] = static_cast<uint16_t>(1000 + i);
      Owner.Counts[static_cast<size_t>(i)] = static_cast<uint8_t>(i % 7);
    }
    auto* box = new TFep_ListBox3(W);
    box->Owner = &Owner;
    box->SetBounds(40, 44, 180, 260);
    box->SetRowHeight(18);
    box->SetAutoSize(false);
    for (int i = 0; i < count; ++i) box->AddItem("recipe" + std::to_string(i));
    box->OnSelect = [this](int32_t row) { Selections.push_back(row); };
    W->SetVisible(true);
    Frame();
    return box;
  }
  // A point inside a row counted from the top of the page: rows start 10 pixels down and are 18
  // high, so page row 2 gives Y + 10 + 36 + 4.
  TPoint Row(const TFep_ListBox3& b, int pageRow) const {
    const TPoint o = b.ScreenOrigin();
    return {o.X + 12, o.Y + 10 + pageRow * 18 + 4};
  }
  TFakeRecipeWindow Owner;
  std::vector<int32_t> Selections;
};

TEST_F(RecipeListTest, TheRowUnderTheMouseOpensItsDescriptionOnceAndLeavingHidesItOnce) {
  TFep_ListBox3* box = Recipes(20);
  const TPoint r1 = Row(*box, 1);
  MoveTo(r1.X, r1.Y);
  Frame();
  Frame();
  // Two frames have passed over the same row, yet only one description was opened.
  ASSERT_EQ(Game.Shown.size(), 1u);
  EXPECT_EQ(Game.Shown[0], (TFakeGridGame::TInfo{1001, 0, -1, 25, 25, 1}));
  EXPECT_EQ(box->HoverItem, 1);
  Redraw();
  EXPECT_EQ(Drawn("recipe1")->Color, 0x07E0);
  MoveTo(20, 20);
  Frame();
  EXPECT_EQ(Game.Hidden, 1);
  EXPECT_EQ(box->HoverItem, -1);
  MoveTo(r1.X, r1.Y);
  EXPECT_EQ(Game.Shown.size(), 2u);
  // A new layout forgets the hovered row.
  box->SetBounds(40, 44, 180, 260);
  EXPECT_EQ(box->HoverItem, -1);
}

TEST_F(RecipeListTest, SelectingARowLoadsItsRecipeOnceAndShowsItsPicture) {
  TFep_ListBox3* box = Recipes(20);
  // A page holds 14 rows, so page row 2 is list row 14 + 2 = 16, with item 1016. Selected and
  // OnSelect keep the page row; the owner gets the list row.
  Owner.Page = 1;  // rows 14 .. 19
  Frame();
  const TPoint r2 = Row(*box, 2);
  Click(r2.X, r2.Y);
  EXPECT_EQ(box->Selected, 2);
  EXPECT_EQ(Selections, std::vector<int32_t>{2});
  Frame();
  Redraw();
  EXPECT_EQ(Owner.Loaded, std::vector<uint16_t>{1016});
  EXPECT_EQ(Owner.Current, 16);
  EXPECT_EQ(Drawn("recipe16")->Back, 0x001F);
  // Beside the rows, the row hovered at the last draw is taken.
  const TPoint r4 = Row(*box, 4);
  MoveTo(r4.X, r4.Y);
  // Calls the box directly, so the press arrives although its X lies beside the row.
  box->MouseDown(0, r4.X + 150, r4.Y);
  EXPECT_EQ(box->Selected, 4);
  // With nothing hovered and no row hit, the selection stays and the event fires.
  MoveTo(20, 20);
  box->MouseDown(0, 20, 20);
  EXPECT_EQ(box->Selected, 4);
  EXPECT_EQ(Selections, (std::vector<int32_t>{2, 4, 4}));
}

TEST_F(RecipeListTest, RowsPastTheWindowsTablesAreNeverLookedUp) {
  TFep_ListBox3* box = Recipes(270);
  // 18 * 14 = 252, so page row 5 is list row 257, past the 256 entries, while page row 2 is 254
  // and still has one.
  Owner.Page = 18;  // rows 252 .. 265
  Frame();
  const TPoint r5 = Row(*box, 5);  // row 257
  MoveTo(r5.X, r5.Y);
  Click(r5.X, r5.Y);
  Frame();
  // The selection still moves; only the lookups of the item are skipped.
  EXPECT_EQ(box->Selected, 5);
  EXPECT_TRUE(Game.Shown.empty());
  EXPECT_TRUE(Owner.Loaded.empty());
  const TPoint r2 = Row(*box, 2);  // row 254
  MoveTo(r2.X, r2.Y);
  Click(r2.X, r2.Y);
  Frame();
  EXPECT_EQ(Owner.Loaded, std::vector<uint16_t>{1254});
}

struct TFakeWorkWindow final : IWorkListOwner {
  int32_t Page = 0;
  uint8_t Follow = 5;
  std::vector<int16_t> Centred;
  int32_t ListPage() const override { return Page; }
  uint8_t FollowState() const override { return Follow; }
  void SetFollowState(uint8_t v) override { Follow = v; }
  void SelectWorkPlace(int16_t i) override { Centred.push_back(i); }
};

TEST_F(ListBoxesTest, AWorkListKeepsCentringOnTheSelectedPlaceUntilTheWindowStopsIt) {
  TFakeWorkWindow owner;
  owner.Page = 1;
  // Both list classes must behave alike, so the same steps run on each, with the shared owner
  // reset in between.
  for (int kind = 0; kind < 2; ++kind) {
    Twb_ListBox* box;
    if (kind == 0) {
      auto* b = new TFep_ListBox5(W);
      b->WorkOwner = &owner;
      box = b;
    } else {
      auto* b = new TQOR_ListBox5(W);
      b->WorkOwner = &owner;
      box = b;
    }
    box->SetBounds(10, 300 * kind, 250, 180);
    box->AutoSize = 0;
    for (int i = 0; i < 22; ++i) box->AddItem("place" + std::to_string(i));
    W->SetVisible(true);
    owner.Follow = 5;
    owner.Centred.clear();
    Frame();
    const TPoint o = box->ScreenOrigin();
    Click(o.X + 25, o.Y + 10 + 3 * 15 + 2);  // beyond the text's end, within its 20 extra pixels
    EXPECT_EQ(box->Selected, 3) << kind;
    EXPECT_EQ(owner.Follow, 0);
    Frame();
    ASSERT_FALSE(owner.Centred.empty());
    // Ten rows to a page: page 1, row 3 gives 10 + 3 = 13.
    for (int16_t c : owner.Centred) EXPECT_EQ(c, 13);
    // A nonzero state set by the owner ends the centring, so the next frame adds no call.
    owner.Follow = 2;
    const size_t before = owner.Centred.size();
    Frame();
    EXPECT_EQ(owner.Centred.size(), before);
    // Removed before the next pass, as the window W outlives the loop.
    delete box;
  }
}

struct TFakePageWindow final : IListPageOwner {
  int32_t Page = 0;
  int32_t ListPage() const override { return Page; }
};

TEST_F(ListBoxesTest, AStoreListShowsItsPageUnderTheHeaderAndIsNeverPicked) {
  TFakePageWindow owner;
  owner.Page = 1;
  auto* box = new TFep_ListBox6(W);
  box->PageOwner = &owner;
  box->SetBounds(120, 100, 350, 100);
  box->AutoSize = 0;
  for (int i = 0; i < 15; ++i) box->AddItem("stock" + std::to_string(i));
  W->SetVisible(true);
  Redraw();
  const TPoint o = box->ScreenOrigin();
  const auto* header = Drawn("物品名称        全部数量       剩余数量");
  ASSERT_NE(header, nullptr);
  // The header lies 15 pixels above the box's own origin, the rows 10 below it.
  EXPECT_EQ(header->Y, o.Y + 15 - 30);
  EXPECT_EQ(header->Color, 0xFFE0);
  // With ten rows to a page, stock9 is the last row of page 0 and must not appear on page 1.
  EXPECT_EQ(Drawn("stock9"), nullptr);
  ASSERT_NE(Drawn("stock10"), nullptr);
  EXPECT_EQ(Drawn("stock10")->Color, 0xFFFF);
  EXPECT_EQ(Drawn("stock10")->Y, o.Y + 10);
  // It claims no hover, so no click reaches it.
  MoveTo(o.X + 5, o.Y + 12);
  EXPECT_NE(H->Hover, box);
}

// The cabinet's menu as the session opens it, afresh for each click since any click
// ends it; the bank's services it asks for are counted.
TEST_F(ListBoxesTest, TheBoxMenuActsOnItsRowAndEndsWithAnyClick) {
  TModuleSession world{{RegisterOrgs}};
  std::vector<int32_t> services;
  TEventAnswer<TBankServiceAsked> bank(world.Modules, [&](TBankServiceAsked& e) { services.push_back(e.Service); });
  TFep_KDraw view;
  view.FMouseX = 150;
  view.FMouseY = 120;
  // The global view is swapped for the local one and must be put back before the test returns, or
  // it would point at a dead object.
  TFep_KDraw* const savedView = std::exchange(wb_KDraw, &view);
  std::vector<int32_t> picks;
  // Clicks X from the list's origin, at the height of row Row of a new menu; true when
  // the menu ended.
  auto click = [&](int x, int row) {
    OpenCabinetMenu(false);
    TFep_BoxSelectMenu* menu = SessionSlot(&TOrgsState::wb_BoxSelectMenu);
    if (!menu) return false;
    menu->FList->OnSelect = [&](int32_t r) { picks.push_back(r); };
    Frame();
    const TPoint o = menu->FList->ScreenOrigin();
    Click(o.X + x, o.Y + 10 + row * menu->FList->CellHeight + 3);
    // Read before the next frame: the click itself must already have emptied the slot.
    const bool ended = SessionSlot(&TOrgsState::wb_BoxSelectMenu) == nullptr;
    Frame();
    return ended;
  };
  // Beside the last row: nothing is picked, the menu still ends.
  EXPECT_TRUE(click(70, 2));
  EXPECT_EQ(picks, std::vector<int32_t>{-1});
  view.FCabinetKind = 1;
  EXPECT_TRUE(click(5, 1));
  // The last byte follows FCabinetKind: 01 here, 00 after the next click. Sent() is expected to
  // hold only the requests since the previous call.
  EXPECT_EQ(Requests.Sent(), std::vector<std::string>{Hex("93 0A 01")});
  view.FCabinetKind = 0;
  EXPECT_TRUE(click(5, 1));
  EXPECT_EQ(Requests.Sent(), std::vector<std::string>{Hex("93 0A 00")});
  EXPECT_TRUE(services.empty());
  EXPECT_TRUE(click(5, 0));
  // Row 0 asks the bank for service 2, whereas row 1 sent a request and asked for none.
  EXPECT_EQ(services, std::vector<int32_t>{2});
  EXPECT_EQ(picks, (std::vector<int32_t>{-1, 1, 1, 0}));
  wb_KDraw = savedView;
}

TEST_F(ListBoxesTest, TheHouseBaseListPicksRowsFromTheTop) {
  auto* box = new TQOR_ListBox6(W);
  box->SetBounds(10, 10, 200, 100);
  box->AutoSize = 0;
  box->AddItem("abcd");
  box->AddItem("efgh");
  std::vector<int32_t> picks;
  box->OnSelect = [&](int32_t r) { picks.push_back(r); };
  const TPoint o = box->ScreenOrigin();
  // The text starts at 10 and is 4 * 8 = 32 wide, less 7, so offsets up to 24 hit. This press at
  // 24 picks row 1.
  box->MouseDown(0, o.X + 10 + 4 * 8 - 8, o.Y + 10 + 15 + 2);  // the text ends 7 pixels early
  // Offset 25 on row 0 just misses. The selection stays 1 and the event fires again, hence {1, 1};
  // a hit would have given {1, 0}.
  box->MouseDown(0, o.X + 10 + 4 * 8 - 7, o.Y + 10 + 2);
  EXPECT_EQ(picks, (std::vector<int32_t>{1, 1}));
}

}  // namespace
