// The item bar: filling slots from the bag, stepping over full pages, the stored pages
// against a plain reference, and the reservations the slots keep on the bag.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <random>

#include "EquipWorld.h"
#include "items/ItemMapHelpers.h"
#include "ui/Cursor.h"

namespace {

class RoleItemBar : public EquipWorld {
 protected:
  void SetUp() override {
    EquipWorld::SetUp();
    Define(kPill, kKind3);
    Define(kTool, 35);
    Define(16013, kKind1);
    for (int i = 0; i < 40; ++i) Put(3, static_cast<size_t>(i), kPill, static_cast<uint8_t>(i + 1));
  }
  // Fills every stored place of the page and the bar when it is on show.
  void FillPage(int page) {
    for (auto& s : FPages[static_cast<size_t>(page - 1)]) s = TRoleItemBarSlot{999, 1, 1, 1, 0, 0, static_cast<uint8_t>(page)};
    if (page == FShownPage) role.LoadItemBarPage();
  }
  static constexpr uint16_t kPill = 28001, kTool = 45010;
};

TEST_F(RoleItemBar, ANinthItemOnPage3GoesToTheFirstEmptySlotOfPage4) {
  FShownPage = 3;
  for (int i = 0; i < 8; ++i) role.AddShortcutItem(3, i);
  FPages[3][0] = TRoleItemBarSlot{999, 1, 1, 1, 0, 0, 4};
  role.AddShortcutItem(3, 8);
  EXPECT_EQ(FShownPage, 4);
  EXPECT_EQ(role.FItemBar[0].Item, 999);
  EXPECT_EQ(role.FItemBar[1].Item, kPill);
  EXPECT_EQ(role.FItemBar[1].Wear, 9);
  EXPECT_EQ(role.FItemBar[1].BagPos, 8);
  EXPECT_EQ(role.FItemBar[1].Page, 4);
  EXPECT_EQ(FPages[3][1].Item, kPill);  // mirrored at once
  EXPECT_EQ(FPages[2][7].Item, kPill);  // page 3 saved on the way
  EXPECT_EQ(role.Bag(3).Entries[8].State, 20);
}

TEST_F(RoleItemBar, Page50FullWithRoomOnPage2MakesPage2Current) {
  for (int p = 1; p <= kItemBarPages; ++p) FillPage(p);
  FPages[1][5] = TRoleItemBarSlot{};
  FShownPage = 50;
  role.LoadItemBarPage();
  role.AddShortcutItem(3, 0);
  EXPECT_EQ(FShownPage, 2);
  EXPECT_EQ(role.FItemBar[5].Item, kPill);
  EXPECT_EQ(FPages[1][5].Item, kPill);
  // Every place taken: nothing happens.
  role.AddShortcutItem(3, 1);
  EXPECT_EQ(role.Bag(3).Entries[1].State, 0);
}

TEST_F(RoleItemBar, ASlotFilledOnPage50BeforeItWasSavedIsNotLost) {
  for (int p = 1; p <= kItemBarPages; ++p) FillPage(p);
  FPages[49][7] = TRoleItemBarSlot{};
  FShownPage = 50;
  role.LoadItemBarPage();
  role.AddShortcutItem(3, 0);  // takes the last place of page 50
  EXPECT_EQ(role.FItemBar[7].Item, kPill);
  FPages[49][7] = TRoleItemBarSlot{};  // a stored copy behind the shown bar
  role.AddShortcutItem(3, 1);
  EXPECT_EQ(FShownPage, 50);
  EXPECT_EQ(FPages[49][7].Item, kPill);
  EXPECT_EQ(role.Bag(3).Entries[1].State, 0);
}

TEST_F(RoleItemBar, FreeingAReserved16013ClearsTheShownSlotAndItsStoredCopy) {
  Put(1, 0, 16013, 4, 0);
  FShownPage = 2;
  role.SetShortcutItem(3, 1, 0);
  EXPECT_EQ(role.Bag(1).Entries[0].State, 20);
  // The stored copy is found by number, whatever the position, on the page on show.
  EXPECT_EQ(role.ClearStoredShortcut(16013, 3, 77, 4), 2);
  EXPECT_EQ(FPages[1][3].Item, 0);
  // On another page: that page becomes current and its shown slot is cleared.
  role.SetShortcutItem(3, 1, 0);
  role.SaveItemBarPage();
  role.ShowItemBarPage(5);
  EXPECT_EQ(role.ClearStoredShortcut(16013, 3, 0, 4), -1);
  EXPECT_EQ(FShownPage, 2);
  EXPECT_EQ(role.FItemBar[3].Item, 0);
  EXPECT_EQ(FPages[1][3].Item, 0);
  EXPECT_EQ(role.Bag(1).Entries[0].State, 0);
  EXPECT_EQ(role.ClearStoredShortcut(16013, 3, 0, 4), -1);  // nothing left
}

TEST_F(RoleItemBar, ClearingTheLastSlotOfAPageOfValue0StepsOn) {
  Put(3, 40, kPill, 1, 0, 0);
  FShownPage = 7;
  role.AddShortcutItem(3, 40);
  role.ClearShortcutItem(0);
  EXPECT_EQ(FShownPage, 8);
  EXPECT_EQ(role.Bag(3).Entries[40].State, 0);
  // A cleared slot keeps its value: a page of value 3 stays.
  role.AddShortcutItem(3, 1);
  role.ClearShortcutItem(0);
  EXPECT_EQ(FShownPage, 8);
  role.ClearShortcutItem(8);  // no such slot
  role.ClearShortcutItem(-1);
}

TEST_F(RoleItemBar, BoundSlotsReleaseTheirOwnEntry) {
  Put(3, 40, kTool, 5, 0);
  Put(3, 41, kTool, 5, 0);
  role.AddShortcutItem(3, 41);
  EXPECT_EQ(role.FItemBar[0].Bound, 1);
  role.Bag(3).Entries[40].State = 20;  // another reservation of the same piece
  role.ClearShortcutItem(0);
  EXPECT_EQ(role.Bag(3).Entries[41].State, 0);
  EXPECT_EQ(role.Bag(3).Entries[40].State, 20);
  // Set on a slot: the previous occupant is released first.
  role.SetShortcutItem(2, 3, 0);
  role.SetShortcutItem(2, 3, 1);
  EXPECT_EQ(role.Bag(3).Entries[0].State, 0);
  EXPECT_EQ(role.Bag(3).Entries[1].State, 20);
  EXPECT_EQ(role.FItemBar[2].Bound, 0);
}

TEST_F(RoleItemBar, SwappingABoundSlotTheCursorHoldsResetsTheCursor) {
  Put(3, 40, kTool, 5, 0);
  role.AddShortcutItem(3, 40);
  role.AddShortcutItem(3, 0);
  Twb_Cursor cursor;
  Twb_Cursor* saved = wb_Cursor;
  wb_Cursor = &cursor;
  cursor.ShortcutSlot = 0;
  cursor.Holding = 1;
  role.SwapShortcutItems(0, 1);
  EXPECT_EQ(cursor.Holding, 0);
  EXPECT_EQ(role.FItemBar[0].Item, kPill);
  EXPECT_EQ(role.FItemBar[1].Item, kTool);
  EXPECT_EQ(role.FItemBar[1].Bound, 1);
  cursor.Holding = 1;
  role.SwapShortcutItems(0, 1);  // slot 0 is not bound now
  EXPECT_EQ(cursor.Holding, 1);
  wb_Cursor = saved;
}

TEST_F(RoleItemBar, RemovingAnItemWalksThePagesUpToTheCount) {
  FPages[0][2] = TRoleItemBarSlot{kPill, 1, 1, 1, 0, 0, 1};
  FPages[4][6] = TRoleItemBarSlot{kPill, 1, 1, 1, 0, 0, 5};
  FPages[9][0] = TRoleItemBarSlot{kPill, 1, 1, 1, 0, 0, 10};
  FShownPage = 3;
  role.RemoveShortcutsOfItem(kPill, 2);
  EXPECT_EQ(FPages[0][2].Item, 0);
  EXPECT_EQ(FPages[4][6].Item, 0);
  EXPECT_EQ(FPages[9][0].Item, kPill);
  EXPECT_EQ(FShownPage, 3);
  role.RemoveShortcutsOfItem(kPill, 5);
  EXPECT_EQ(FPages[9][0].Item, 0);
  EXPECT_EQ(FShownPage, 50);  // fewer than asked: the last page stays
}

// Releasing walks the pages from 1, clears up to the count and gives each cleared
// slot's bag entry back from its reservation; the bar stays on the page of the last
// slot cleared (page 50 when fewer were found). Every page is visited once by the
// helper that releases one of every item held on the bar.
TEST_F(RoleItemBar, ReleasingGivesTheEntriesBackAndStopsOnTheLastPage) {
  for (size_t i : {2u, 5u, 9u}) role.Bag(3).Entries[i].State = 20;
  FPages[0][2] = TRoleItemBarSlot{kPill, 3, 3, 1, 2, 1, 1};    // bound to entry 2
  FPages[4][6] = TRoleItemBarSlot{kPill, 6, 6, 1, 5, 1, 5};    // bound to entry 5
  FPages[9][0] = TRoleItemBarSlot{kPill, 10, 10, 1, 9, 1, 10};  // bound to entry 9
  FShownPage = 3;
  role.ReleaseItemBarItems(kPill, 2);
  EXPECT_EQ(FPages[0][2].Item, 0);
  EXPECT_EQ(FPages[4][6].Item, 0);
  EXPECT_EQ(FPages[9][0].Item, kPill);
  EXPECT_EQ(role.Bag(3).Entries[2].State, 0);
  EXPECT_EQ(role.Bag(3).Entries[5].State, 0);
  EXPECT_EQ(role.Bag(3).Entries[9].State, 20);
  EXPECT_EQ(FShownPage, 5);
  role.ReleaseItemBarItems(kPill, 5);
  EXPECT_EQ(FPages[9][0].Item, 0);
  EXPECT_EQ(role.Bag(3).Entries[9].State, 0);
  EXPECT_EQ(FShownPage, 50);

  // One release for every held slot empties the bar, whatever the items.
  Define(kTool, 35);
  Put(3, 41, kTool, 5, 20);
  FPages[1][0] = TRoleItemBarSlot{kPill, 1, 1, 1, 0, 0, 2};
  FPages[1][1] = TRoleItemBarSlot{kPill, 2, 2, 1, 0, 0, 2};
  FPages[49][7] = TRoleItemBarSlot{kTool, 5, 5, 1, 41, 1, 50};
  FShownPage = 1;
  role.LoadItemBarPage();
  ReleaseAllItemBarItems();
  for (const TItemBarPage& page : FPages)
    for (const TRoleItemBarSlot& s : page) EXPECT_EQ(s.Item, 0);
  EXPECT_EQ(role.Bag(3).Entries[41].State, 0);
}

// Random fills, clears and page steps against a plain model of the 50 pages: the bar
// always shows the page on show, and every filled place reserves its entry. A place
// once filled keeps its value when cleared, so only a page of untouched places steps
// on when one of them is cleared.
TEST_F(RoleItemBar, PageWalksAgreeWithAReference) {
  std::mt19937 rng(5);
  std::array<std::array<uint16_t, 8>, kItemBarPages> ref{};  // bag position + 1, 0 empty
  std::array<std::array<bool, 8>, kItemBarPages> touched{};
  int refPage = 1;
  int nextPos = 0;
  std::array<bool, 40> onBar{};
  for (int step = 0; step < 600; ++step) {
    const int op = static_cast<int>(rng() % 3);
    if (op == 0 && nextPos < 40) {
      role.AddShortcutItem(3, nextPos);
      // The model: the first free place from the page on show on, page by page.
      for (int turn = 0; turn < kItemBarPages; ++turn) {
        auto& page = ref[static_cast<size_t>(refPage - 1)];
        const auto it = std::find(page.begin(), page.end(), 0);
        if (it != page.end()) {
          *it = static_cast<uint16_t>(nextPos + 1);
          touched[static_cast<size_t>(refPage - 1)][static_cast<size_t>(it - page.begin())] = true;
          break;
        }
        refPage = refPage % kItemBarPages + 1;
      }
      onBar[static_cast<size_t>(nextPos)] = true;
      ++nextPos;
    } else if (op == 1) {
      const int slot = static_cast<int>(rng() % 8);
      auto& page = ref[static_cast<size_t>(refPage - 1)];
      if (page[static_cast<size_t>(slot)] != 0) {
        onBar[page[static_cast<size_t>(slot)] - 1u] = false;
      }
      page[static_cast<size_t>(slot)] = 0;
      role.ClearShortcutItem(slot);
      const auto& t = touched[static_cast<size_t>(refPage - 1)];
      if (std::none_of(t.begin(), t.end(), [](bool b) { return b; })) refPage = refPage % kItemBarPages + 1;
    } else {
      role.NextItemBarPage();
      refPage = refPage % kItemBarPages + 1;
    }
    ASSERT_EQ(FShownPage, refPage) << "step " << step;
    for (int i = 0; i < 8; ++i) {
      const uint16_t want = ref[static_cast<size_t>(refPage - 1)][static_cast<size_t>(i)];
      const TRoleItemBarSlot& s = role.FItemBar[static_cast<size_t>(i)];
      ASSERT_EQ(s.Item, want ? kPill : 0) << "step " << step << " slot " << i;
      if (want) {
        ASSERT_EQ(s.BagPos, want - 1u);
      }
    }
  }
  for (int i = 0; i < 40; ++i) EXPECT_EQ(role.Bag(3).Entries[static_cast<size_t>(i)].State == 20, onBar[static_cast<size_t>(i)]) << i;
}

}  // namespace
