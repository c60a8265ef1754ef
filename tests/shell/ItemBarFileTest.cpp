// The item-bar pages between sessions: the page file as the fixture writer lays it
// out, its round trip, a file cut at any length, the values that cannot stand, and the
// settings' load and save through the character's folder.
#include <gtest/gtest.h>

#include "engine/Folders.h"
#include "fixtures/CharacterFiles.h"
#include "world/GameSet.h"
#include "world/ItemBarFile.h"
#include "support/TempFolder.h"

namespace {

bool Same(const TRoleItemBarSlot& a, const TRoleItemBarSlot& b) {
  return a.Item == b.Item && a.Value == b.Value && a.Wear == b.Wear && a.Set == b.Set && a.BagPos == b.BagPos &&
         a.Bound == b.Bound && a.Page == b.Page;
}

bool AllEmpty(const TItemBarPages& pages) {
  for (const TItemBarPage& page : pages)
    for (const TRoleItemBarSlot& s : page)
      if (!Same(s, TRoleItemBarSlot{})) return false;
  return true;
}

// Every page different: the item and the bag index carry the page and the slot.
TItemBarFile Filled() {
  TItemBarFile f;
  f.Page = 37;
  for (int p = 0; p < kItemBarPages; ++p)
    for (int i = 0; i < 8; ++i)
      f.Pages[static_cast<size_t>(p)][static_cast<size_t>(i)] = TRoleItemBarSlot{
          static_cast<uint16_t>(10000 + p * 8 + i), static_cast<uint16_t>(0xFF00 + i), static_cast<uint8_t>(i * 3),
          1, static_cast<uint16_t>(p * 8 + i), static_cast<uint8_t>(i & 1), static_cast<uint8_t>(p + 1)};
  return f;
}

TEST(ItemBarFile, TheWritersLayoutIsRead) {
  const std::string bytes = fixtures::ItemBarFile(
      3, {{1, 0, 10002, 0, 10, 1, 0, 0, 1}, {3, 7, 44051, 0x8001, 1, 1, 514, 1, 3}, {50, 4, 10004, 7, 2, 1, 12, 1, 50}});
  ASSERT_EQ(bytes.size(), TItemBarFile::kSize);
  const TItemBarFile f = TItemBarFile::Parse(bytes);
  EXPECT_EQ(f.Page, 3);
  EXPECT_TRUE(Same(f.Pages[0][0], {10002, 0, 10, 1, 0, 0, 1}));
  EXPECT_TRUE(Same(f.Pages[2][7], {44051, 0x8001, 1, 1, 514, 1, 3}));
  EXPECT_TRUE(Same(f.Pages[49][4], {10004, 7, 2, 1, 12, 1, 50}));
  // An empty slot's page byte 0 reads as the page it is on.
  EXPECT_EQ(f.Pages[0][1].Page, 1);
  EXPECT_EQ(f.Pages[20][0].Page, 21);
}

TEST(ItemBarFile, ARoundTripKeepsEveryRecord) {
  const TItemBarFile f = Filled();
  const std::string bytes = f.Build();
  ASSERT_EQ(bytes.size(), 4'002u);
  const TItemBarFile back = TItemBarFile::Parse(bytes);
  EXPECT_EQ(back.Page, 37);
  for (int p = 0; p < kItemBarPages; ++p)
    for (int i = 0; i < 8; ++i)
      EXPECT_TRUE(Same(back.Pages[static_cast<size_t>(p)][static_cast<size_t>(i)],
                       f.Pages[static_cast<size_t>(p)][static_cast<size_t>(i)]))
          << "page " << p + 1 << " slot " << i;
  // Bytes past the pages are no part of them.
  EXPECT_EQ(TItemBarFile::Parse(bytes + "tail").Build(), bytes);
}

TEST(ItemBarFile, AFileCutAnywhereGivesEmptyPagesOnPageOne) {
  const std::string bytes = Filled().Build();
  for (size_t n = 0; n < bytes.size(); ++n) {
    const TItemBarFile f = TItemBarFile::Parse(std::string_view(bytes).substr(0, n));
    ASSERT_EQ(f.Page, 1) << n;
    ASSERT_TRUE(AllEmpty(f.Pages)) << n;
  }
}

TEST(ItemBarFile, ValuesThatCannotStandAreMended) {
  struct TCase {
    uint16_t Shown, BagIndex;
    uint8_t Valid, SlotPage;
    uint16_t WantShown;
    uint8_t WantValid, WantSlotPage;
  };
  const TCase cases[] = {
      {50, 514, 1, 50, 50, 1, 50},  // the last of everything stands
      {0, 515, 1, 1, 1, 0, 1},      // past the bag: not valid; page 0 shows page 1
      {51, 65535, 1, 0, 1, 0, 5},   // a slot's page outside 1..50 is the page it is on
      {9, 600, 0, 51, 9, 0, 5},
  };
  for (const TCase& c : cases) {
    const TItemBarFile f =
        TItemBarFile::Parse(fixtures::ItemBarFile(c.Shown, {{5, 2, 10002, 0, 1, 1, c.BagIndex, c.Valid, c.SlotPage}}));
    EXPECT_EQ(f.Page, c.WantShown) << c.Shown;
    EXPECT_EQ(f.Pages[4][2].Bound, c.WantValid) << c.BagIndex;
    EXPECT_EQ(f.Pages[4][2].BagPos, c.BagIndex);
    EXPECT_EQ(f.Pages[4][2].Page, c.WantSlotPage) << int{c.SlotPage};
  }
}

class ItemBarFileSettings : public ::testing::Test {
 protected:
  void SetUp() override {
    FSavedFolder = wb_DataFolder;
    wb_DataFolder = Tmp.Client();
    Tmp.Put("prlfile/keep");
  }
  void TearDown() override { wb_DataFolder = FSavedFolder; }
  TTempFolder Tmp;

 private:
  std::string FSavedFolder;
};

TEST_F(ItemBarFileSettings, TheSettingsKeepThePagesBetweenSessions) {
  Twb_GameSet first;
  first.FRoleId = 77;
  first.SetDefaults();
  first.FItemBarPage = 12;
  first.FItemBarPages[11][3] = TRoleItemBarSlot{10004, 5, 2, 1, 40, 1, 12};
  first.Save(first.OptionsFileName());
  EXPECT_EQ(first.ItemBarFileName(), wb_DataFolder + "prlfile\\bar0000000077.dat");

  Twb_GameSet second;
  second.FRoleId = 77;
  second.FItemBarPage = 4;
  second.FItemBarPages[0][0].Item = 9;
  second.Load(second.OptionsFileName());
  EXPECT_EQ(second.FItemBarPage, 12);
  EXPECT_TRUE(Same(second.FItemBarPages[11][3], {10004, 5, 2, 1, 40, 1, 12}));
  EXPECT_EQ(second.FItemBarPages[0][0].Item, 0);

  // Another character has no file: empty pages, page 1.
  second.FRoleId = 78;
  second.Load(second.OptionsFileName());
  EXPECT_EQ(second.FItemBarPage, 1);
  EXPECT_TRUE(AllEmpty(second.FItemBarPages));
}

}  // namespace
