/*
 * Checks how Twb_DXSurItemDB finds, decodes, holds and draws the pictures of items, using small
 * archives whose pixels are known beforehand. A test first adds item records with AddItem and
 * writes its archives with Archive, and only then calls Open, which opens those archives. It then
 * draws and reads single pixels back from the back surface, the shared surface or wb_ScreenPic, or
 * looks into the database's slots. Slot counts and the 15-bit display setting are globals, and the
 * tests that change them for a database do so before opening it.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "engine/Folders.h"
#include "engine/pictures/DXSurItemDB.h"
#include "engine/pictures/ScreenPics.h"
#include "engine/pictures/SharedSurfaces.h"
#include "engine/tables/ItemTable.h"
#include "fixtures/JpegWriter.h"
#include "fixtures/MrgWriter.h"
#include "fixtures/PictureWriter.h"
#include "ItemPictureWorld.h"
#include "support/TempFolder.h"

namespace {

using fixtures::TMrgEntry;

std::string Icon(uint16_t colour) { return fixtures::BuildRawPicture(36, 36, std::vector<uint16_t>(36 * 36, colour)); }

// Each pixel tells its position: (y << 8 | x) + 1, never the key colour.
std::string PositionIcon() {
  // At most 35 for x leaves room for the + 1 without a carry into the row byte, so subtracting 1
  // gives the row in the high byte and the column in the low one. Pixel (34, 34) is 34 * 256 + 34
  // + 1 = 8739.
  std::vector<uint16_t> px(36 * 36);
  for (int y = 0; y < 36; ++y)
    for (int x = 0; x < 36; ++x) px[y * 36 + x] = static_cast<uint16_t>((y << 8 | x) + 1);
  return fixtures::BuildRawPicture(36, 36, px);
}

// A 36 x 36 icon whose left half is transparent.
std::string HalfIcon(uint16_t colour) {
  // Columns 0 to 17 keep colour 0, the key, and columns 18 to 35 get the colour. The tests below
  // pick their pixels on either side of that border.
  std::vector<uint16_t> px(36 * 36, 0);
  for (int y = 0; y < 36; ++y)
    for (int x = 18; x < 36; ++x) px[y * 36 + x] = colour;
  return fixtures::BuildRawPicture(36, 36, px);
}

class ItemPictureTest : public TItemPictureWorld {
 protected:
  // Item n gets picture number p and worn key k.
  void AddItem(uint16_t n, uint16_t p, const std::string& key = "") {
    // Increments before use, so record 0 stays free and ItemCount is the last record in use. The
    // index is rebuilt for each item, so it can be looked up by number at once.
    ItemRecord& r = ItemTable[++ItemCount];
    r.Number = n;
    SetShortStr(r.Name, "item");
    r.PictureNo = p;
    SetShortStr(r.EquipPictureKey, key);
    BuildItemIndex();
  }
  void Archive(const std::string& name, std::vector<TMrgEntry> entries) {
    ASSERT_TRUE(fixtures::WriteMrg(tmp.Real("pic/" + name), std::move(entries)));
  }
  std::unique_ptr<Twb_DXSurItemDB> Open(bool sheet = false) {
    auto db = std::make_unique<Twb_DXSurItemDB>(sheet, &back);
    // Only items.mrg is named, yet the add archives beside it are opened as well, as the archive
    // numbers in the next test show.
    db->OpenArchives(wb_DataFolder + "pic\\items.mrg");
    return db;
  }
};

TEST_F(ItemPictureTest, KeysAndArchiveOrder) {
  // The key is built from the picture number, not the item number: item 500 with picture 7 is
  // found under "bm00007".
  AddItem(500, 7);
  AddItem(501, 40006);
  Archive("items.mrg", {{"bm00007", Icon(1)}, {"bm40006", Icon(2)}, {"x1", Icon(3)}, {"x2", Icon(3)}});
  Archive("add.mrg", {{"x2", Icon(4)}, {"x3", Icon(4)}});
  Archive("add2.mrg", {{"x3", Icon(5)}});
  Archive("add3.mrg", {{"x1", Icon(6)}});
  auto db = Open();
  int archive = -1;
  // Of several archives holding a key the last one wins: "x1" is in items.mrg and add3.mrg and
  // comes from number 3, "x2" from add.mrg as 1. A key found nowhere sets the archive to -1 too.
  EXPECT_GE(db->FindEntry("x1", archive), 0);
  EXPECT_EQ(archive, 3);
  db->FindEntry("x2", archive);
  EXPECT_EQ(archive, 1);
  db->FindEntry("x3", archive);
  EXPECT_EQ(archive, 2);
  EXPECT_EQ(db->FindEntry("none", archive), -1);
  EXPECT_EQ(archive, -1);
  db->DrawItemIcon(0, 0, 500, true);
  db->DrawItemIcon(40, 0, 501, true);
  EXPECT_EQ(back.Pixel(10, 10), 1);
  EXPECT_EQ(back.Pixel(50, 10), 2);
}

TEST_F(ItemPictureTest, RingReplacesFromSlotZeroOnceFull) {
  std::vector<TMrgEntry> entries;
  for (uint16_t i = 1; i <= 102; ++i) {
    AddItem(static_cast<uint16_t>(1000 + i), i);
    entries.push_back({"bm" + std::string(5 - std::to_string(i).size(), '0') + std::to_string(i), Icon(i)});
  }
  Archive("items.mrg", std::move(entries));
  auto db = Open();
  // Fills slots 0 to 99 in order. Drawing 1050 again decodes nothing and does not move the ring,
  // so 1101 replaces item 1001 in slot 0, 1102 goes to slot 1, and slot 2 still holds 1003.
  for (uint16_t i = 1; i <= 100; ++i) db->DrawItemIcon(0, 0, static_cast<uint16_t>(1000 + i), true);
  EXPECT_EQ(db->DecodeCount(), 100);
  db->DrawItemIcon(0, 0, 1050, true);  // still held: no decoding
  EXPECT_EQ(db->DecodeCount(), 100);
  db->DrawItemIcon(0, 0, 1101, true);
  EXPECT_EQ(db->SlotItem(0), 1101);
  db->DrawItemIcon(0, 0, 1102, true);
  EXPECT_EQ(db->SlotItem(1), 1102);
  EXPECT_EQ(db->SlotItem(2), 1003);
  EXPECT_EQ(db->IconPicture(1)->At(5, 5), 102);
}

TEST_F(ItemPictureTest, IconDrawsKeyedAndClipped) {
  AddItem(9, 9);
  Archive("items.mrg", {{"bm00009", HalfIcon(0x1234)}});
  back.Fill(0x7777);
  auto db = Open();
  // At x = -20 icon columns 20 to 35 land on screen columns 0 to 15, so column 16 keeps the fill
  // colour.
  db->DrawItemIcon(-20, 590, 9, false);  // from memory colour 0 is skipped anyway
  EXPECT_EQ(back.Pixel(0, 595), 0x1234);   // icon column 20
  EXPECT_EQ(back.Pixel(15, 599), 0x1234);
  EXPECT_EQ(back.Pixel(16, 599), 0x7777);
  db->DrawItemIcon(100, 100, 9, true);
  EXPECT_EQ(back.Pixel(100, 100), 0x7777);
  EXPECT_EQ(back.Pixel(120, 100), 0x1234);
}

TEST_F(ItemPictureTest, IconSheetDrawsWithOrWithoutKey) {
  AddItem(9, 9);
  Archive("items.mrg", {{"bm00009", HalfIcon(0x1234)}});
  back.Fill(0x7777);
  auto db = Open(true);
  db->DrawItemIcon(0, 0, 9, true);
  EXPECT_EQ(back.Pixel(0, 0), 0x7777);
  EXPECT_EQ(back.Pixel(20, 0), 0x1234);
  // Unlike the icons drawn from memory, the sheet copies colour 0 as a pixel when the key is off.
  db->DrawItemIcon(100, 0, 9, false);
  EXPECT_EQ(back.Pixel(100, 0), 0);
  // Must be set before the second database loads its icon, since the pixels are converted on their
  // way to the sheet.
  wb_Is15BitDisplay = 1;  // the sheet holds converted pixels
  AddItem(10, 10);
  Archive("add.mrg", {{"bm00010", Icon(0xFFFF)}});
  auto db15 = Open(true);
  db15->DrawItemIcon(200, 0, 10, true);
  EXPECT_EQ(back.Pixel(200, 0), Rgb565To555(0xFFFF));
  EXPECT_EQ(Rgb565To555(0xFFFF), 0x7FFF);
  EXPECT_EQ(Rgb565To555(0x0020), 0x0000);  // the lowest green bit is dropped
}

TEST_F(ItemPictureTest, MissingOrWrongSizedIconClearsTheSlot) {
  // With a single slot each new item takes over the picture of the one before, so anything left
  // behind would show.
  wb_IconSlotCount = 1;
  AddItem(1, 1);
  AddItem(2, 2);
  AddItem(3, 3);
  Archive("items.mrg", {{"bm00001", Icon(0x4444)}, {"bm00003", fixtures::BuildRawPicture(2, 2, {5, 5, 5, 5})}});
  auto db = Open();
  db->DrawItemIcon(0, 0, 1, true);
  EXPECT_EQ(db->IconPicture(0)->At(0, 0), 0x4444);
  db->DrawItemIcon(0, 0, 2, true);  // no entry: the slot must not show item 1
  EXPECT_EQ(db->SlotItem(0), 2);
  EXPECT_EQ(db->IconPicture(0)->At(0, 0), 0);
  // Puts 0x4444 back into the slot, so that the zero checked after item 3 comes from its refusal
  // and not from the clearing before.
  db->DrawItemIcon(0, 0, 1, true);
  db->DrawItemIcon(0, 0, 3, true);  // 2 x 2: refused
  EXPECT_EQ(db->IconPicture(0)->Width, 36);
  EXPECT_EQ(db->IconPicture(0)->At(0, 0), 0);
}

TEST_F(ItemPictureTest, SmallWornPictureDropsEveryFourthRowAndColumn) {
  AddItem(7, 1, "gd071");
  Archive("items.mrg", {{"gd071", PositionIcon()}});
  auto db = Open();
  EXPECT_TRUE(db->DrawEquipPictureSmallPick(-100, -100, 10, 10, 7));
  const Twb_PlainPic& small = *db->EquipPicture27(0);
  ASSERT_EQ(small.Width, 27);
  std::vector<int> rows, cols;
  for (int i = 0; i < 27; ++i) {
    // Undoes the position code of PositionIcon to tell which source row and column each small
    // pixel came from. Pixel i comes from i + i / 3, so 0, 1, 2, 4, 5, 6, 8 and so on: 3, 7, up to
    // 35 are left out, nine of 36.
    rows.push_back((small.At(0, i) - 1) >> 8);
    cols.push_back((small.At(i, 0) - 1) & 0xFF);
  }
  for (int dropped = 3; dropped < 36; dropped += 4) {
    EXPECT_EQ(std::count(rows.begin(), rows.end(), dropped), 0) << dropped;
    EXPECT_EQ(std::count(cols.begin(), cols.end(), dropped), 0) << dropped;
  }
  EXPECT_EQ(small.At(26, 26), (34 << 8 | 34) + 1);  // 26 + 26 / 3 = 34
  EXPECT_EQ(wb_ScreenPic->At(10 + 26, 10 + 26), small.At(26, 26));
}

TEST_F(ItemPictureTest, PickTellsWhetherTheMouseIsOnTheWornItem) {
  AddItem(7, 1, "gd071");
  Archive("items.mrg", {{"gd071", HalfIcon(0x0F0F)}});
  auto db = Open();
  // True means the mouse is not on the item. At 105 it is over icon column 5, which is
  // transparent, at 125 over column 25, and at 140 beyond the 36 columns.
  EXPECT_TRUE(db->DrawEquipPicturePick(105, 105, 100, 100, 7));   // transparent half
  EXPECT_FALSE(db->DrawEquipPicturePick(125, 105, 100, 100, 7));  // on the item
  EXPECT_TRUE(db->DrawEquipPicturePick(140, 105, 100, 100, 7));   // outside
  EXPECT_EQ(wb_ScreenPic->At(125, 105), 0x0F0F);
  db->DrawEquipPictureCentred(300, 300, 7);
  EXPECT_EQ(wb_ScreenPic->At(300 - 18 + 20, 300 - 18), 0x0F0F);
}

TEST_F(ItemPictureTest, ShadowOnlyForHeldItemsAndRebuiltForANewItem) {
  wb_EquipSlotCount = 1;
  AddItem(7, 1, "gd071");
  AddItem(8, 2, "gd072");
  Archive("items.mrg", {{"gd071", HalfIcon(0x0F0F)}, {"gd072", Icon(0x0F0F)}});
  auto db = Open();
  db->DrawEquipShadow(0, 0, 7, 1);  // never drawn with a worn-picture draw: nothing
  for (int x = 0; x < 36; ++x) ASSERT_EQ(wb_ScreenPic->At(x, 0), 0);
  db->DrawEquipPicturePick(-1, -1, 400, 400, 7);
  db->DrawEquipShadow(0, 0, 7, 1);
  EXPECT_EQ(wb_ScreenPic->At(18, 0), 0x0841);  // chequer where the picture is
  EXPECT_EQ(wb_ScreenPic->At(0, 0), 0);        // nothing where it is transparent
  // Item 7 is transparent on the left, so a shadow kept from it would leave (100, 0) empty; item 8
  // is solid, and the chequer there proves the rebuild.
  db->DrawEquipPicturePick(-1, -1, 400, 400, 8);  // the one slot changes hands
  db->DrawEquipShadow(100, 0, 8, 1);
  EXPECT_EQ(wb_ScreenPic->At(100, 0), 0x0841);  // built from the new item's picture
  db->DrawEquipShadow(200, 0, 8, 2);
  EXPECT_EQ(wb_ScreenPic->At(200, 0), 0x0841);
  // Kinds 1 and 2 draw a shadow, 3 draws none.
  db->DrawEquipShadow(300, 0, 8, 3);
  EXPECT_EQ(wb_ScreenPic->At(300, 0), 0);
}

TEST_F(ItemPictureTest, BigPictureDecodedOnceAndKeptOnItsSurface) {
  AddItem(5, 5);
  AddItem(6, 6);
  std::vector<uint8_t> red(120 * 120 * 3);
  for (size_t i = 0; i < red.size(); i += 3) red[i] = 255;
  Archive("items.mrg", {{"jg00005", fixtures::EncodeJpeg(120, 120, red, 95)},
                        {"jg00006", fixtures::EncodeJpeg(80, 80, std::vector<uint8_t>(80 * 80 * 3, 0))}});
  auto db = Open();
  db->DrawItemPicture(10, 20, 5);
  db->DrawItemPicture(10, 20, 5);
  EXPECT_EQ(db->DecodeCount(), 1);
  EXPECT_EQ(db->GetLastPictureItem(), 5);
  // Screen (70, 80) is pixel (60, 60) of the picture drawn at (10, 20). JPEG is lossy, so red and
  // green are checked against limits and not exact values.
  const uint16_t p = back.Pixel(70, 80);
  EXPECT_GE(p >> 11, 29);          // red
  EXPECT_LE((p >> 5) & 0x3F, 4);   // hardly any green
  db->DrawItemPicture(10, 20, 6);  // too small: the previous picture stays
  // The item number moves on to 6 although the pixels of item 5 are still shown. Loading into reel
  // below leaves this number alone.
  EXPECT_EQ(db->GetLastPictureItem(), 6);
  EXPECT_EQ(back.Pixel(70, 80), p);
  Twb_PlainPic reel;
  reel.SetSize(120, 120);
  db->LoadItemPicture(5, reel);
  EXPECT_EQ(db->GetLastPictureItem(), 6);
  EXPECT_EQ(reel.At(60, 60), p);
  back.Fill(0);
  // The source is 40 x 40 and starts at x = -5, so columns 5 to 39 land on 0 to 34, and only the
  // rows from 590 down are touched.
  db->DrawPlainPicRect(-5, 590, reel, Bounds(0, 0, 40, 40));
  EXPECT_EQ(back.Pixel(0, 599), p);
  EXPECT_EQ(back.Pixel(34, 590), p);  // source column 39
  EXPECT_EQ(back.Pixel(35, 590), 0);
  EXPECT_EQ(back.Pixel(34, 589), 0);
}

TEST_F(ItemPictureTest, HeldIconFollowsTheCursor) {
  AddItem(9, 9);
  Archive("items.mrg", {{"bm00009", HalfIcon(0x1234)}});
  for (bool sheet : {false, true}) {
    shared.Fill(0x5555);
    auto db = Open(sheet);
    db->CopyItemIconToShared(9);
    EXPECT_EQ(shared.Pixel(0, 0), 0) << sheet;  // copied without key
    EXPECT_EQ(shared.Pixel(20, 0), 0x1234) << sheet;
    EXPECT_EQ(shared.Pixel(40, 0), 0x5555) << sheet;
    back.Fill(0x7777);
    // The copy on the shared surface keeps its colour 0, and the key is applied in this draw. With
    // the icon at (282, 182), screen (300, 200) is icon pixel (18, 18), the first coloured column,
    // and 283 is transparent column 1.
    DrawHeldItemIcon(300 - 18, 200 - 18, back);
    EXPECT_EQ(back.Pixel(300, 200), 0x1234) << sheet;
    EXPECT_EQ(back.Pixel(283, 200), 0x7777) << sheet;
  }
}

TEST_F(ItemPictureTest, SlotCountsByVideoClass) {
  // Class 0 returns false but still sets the counts, to the same 100 icons that class 1 gets;
  // class 2 doubles both numbers.
  EXPECT_FALSE(SetItemPictureSlotCounts(0));
  EXPECT_EQ(wb_IconSlotCount, 100);
  EXPECT_EQ(wb_EquipSlotCount, 40);
  EXPECT_TRUE(SetItemPictureSlotCounts(1));
  EXPECT_EQ(wb_IconSlotCount, 100);
  EXPECT_TRUE(SetItemPictureSlotCounts(2));
  EXPECT_EQ(wb_IconSlotCount, 200);
  EXPECT_EQ(wb_EquipSlotCount, 80);
}

}  // namespace
