#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "engine/Folders.h"
#include "engine/effects/EffectManager.h"
#include "engine/pictures/DXSurItemDB.h"
#include "engine/tables/DayLoginItemTBManager.h"
#include "engine/tables/EffectTBManager.h"
#include "engine/tables/ItemTable.h"
#include "engine/tables/NpcTable.h"
#include "fixtures/DemoTables.h"
#include "platform/Application.h"
#include "platform/HostNull.h"
#include "support/TempFolder.h"

namespace {

// The loads in the order the main form's creation runs them, on the demo tables.
TEST(TableStartUp, DemoTablesLoadInStartUpOrder) {
  TTempFolder tmp;
  THostNull host;
  SetHost(&host);
  TApplication app;
  std::string why;
  ASSERT_TRUE(fixtures::WriteDemoTables(tmp.Real(), why)) << why;
  const std::string saved = wb_DataFolder;
  wb_DataFolder = tmp.Client();

  LoadItemTable();
  BuildItemIndex();
  LoadNpcTable(0);
  BuildNpcIndex();
  auto effects = std::make_unique<TEffectTBManager>();
  const bool effectsLoaded = effects->Load(wb_DataFolder + "dat\\Effect.dat");
  auto days = std::make_unique<TDayLoginItemTBManager>();
  const bool daysLoaded = days->Load(wb_DataFolder + "dat\\DayLoginItem.dat");
  auto manager = std::make_unique<TEffectManager>();
  // What the game stage then makes of the demo items' pictures.
  TDirectDrawSurface back(800, 600);
  auto pictures = std::make_unique<Twb_DXSurItemDB>(false, &back);
  pictures->OpenArchives(wb_DataFolder + "pic\\items.mrg");
  pictures->DrawItemIcon(0, 0, 10001, true);
  pictures->DrawItemPicture(100, 0, 10002);
  wb_DataFolder = saved;
  SetHost(nullptr);

  EXPECT_TRUE(effectsLoaded);
  EXPECT_TRUE(daysLoaded);
  EXPECT_TRUE(host.MessageBoxes().empty());
  EXPECT_EQ(GetItemRecord(10002).NameText(), "木剑");
  EXPECT_EQ(ItemCount, 256 + 6);  // two hundred and fifty-six records in one file: A + 6
  // The socketed armour (full quality, handling class, weight, hole limit) and the
  // gift pack's exchange list (use effect 1/4, components and their counts).
  const ItemRecord& armour = GetItemRecord(11178);
  // The records are packed: each field is read by value, wherever the record lies.
  EXPECT_EQ(+armour.FullValue, 100);
  EXPECT_EQ(+armour.HandlingClass, 11);
  EXPECT_EQ(+armour.Weight, 5);
  EXPECT_EQ(+armour.LevelValue, 2u);
  const ItemRecord& pack = GetItemRecord(63901);
  EXPECT_EQ(+pack.UseEffectKind, 1);
  EXPECT_EQ(+pack.UseEffectId, 4u);
  EXPECT_EQ(+pack.SlotValues[0], 10004);
  EXPECT_EQ(+pack.SlotValues[1], 10007);
  EXPECT_EQ(+pack.SlotValues[2], 0);
  EXPECT_EQ(+pack.Unread502[0], 5);
  EXPECT_EQ(+pack.Unread502[1], 2);
  // The rations' first effect slot gives 100 essence (the item bar's automatic use).
  const uint32_t rationsCode = GetItemRecord(28007).Effects[0].Code;
  const int32_t rationsGain = GetItemRecord(28007).Effects[0].Value;
  EXPECT_EQ(rationsCode, 22u);
  EXPECT_EQ(rationsGain, 100);
  EXPECT_EQ(FindSuitStone(61811), 1);
  EXPECT_EQ(NpcTable[FindNpcRecord(3)].NameText(), "武馆教头");
  EXPECT_EQ(+effects->FindEffect(1)->List1[0].NameIndex, 27);
  EXPECT_EQ(+effects->FindEffect(2)->Kind, 13);  // the effect charm's
  EXPECT_EQ(days->MaxDay(), 7);
  EXPECT_EQ(manager->SlotCount(), 0);
  EXPECT_EQ(back.Pixel(18, 18), 0xF800);  // the red disc of item 10001
  EXPECT_EQ(back.Pixel(0, 0), 0);
  const uint16_t green = back.Pixel(160, 60);
  EXPECT_GE((green >> 5) & 0x3F, 50) << std::hex << green;
  EXPECT_LE(green >> 11, 8) << std::hex << green;
}

// Every demo item has pictures of its own that carry its name: no two records share a
// picture number, and each icon and large picture shows more than its ground colour
// (the label's white over the disc), so that a player tells the items apart.
TEST(TableStartUp, EveryDemoItemPictureIsItsOwnAndLabelled) {
  TTempFolder tmp;
  THostNull host;
  SetHost(&host);
  TApplication app;
  std::string why;
  ASSERT_TRUE(fixtures::WriteDemoTables(tmp.Real(), why)) << why;
  const std::string saved = wb_DataFolder;
  wb_DataFolder = tmp.Client();
  LoadItemTable();
  BuildItemIndex();
  TDirectDrawSurface back(800, 600);
  auto pictures = std::make_unique<Twb_DXSurItemDB>(false, &back);
  pictures->OpenArchives(wb_DataFolder + "pic\\items.mrg");
  std::set<uint16_t> numbers;
  int drawn = 0;
  for (uint16_t i = 1; i < ItemCount; ++i) {
    const ItemRecord& r = ItemTable[i];
    // The client's own records (appended after the file's) keep their own pictures.
    if (r.PictureNo == 0 || r.Number == 48036 || r.Number == 23052 || r.Number == 63057) continue;
    ++drawn;
    EXPECT_TRUE(numbers.insert(r.PictureNo).second) << r.Number << " shares picture " << r.PictureNo;
    back.Fill(0x1234);
    pictures->DrawItemIcon(0, 0, r.Number, true);
    pictures->DrawItemPicture(100, 0, r.Number);
    std::set<uint16_t> icon, large;
    for (int y = 0; y < 36; ++y)
      for (int x = 0; x < 36; ++x) icon.insert(back.Pixel(x, y));
    int light = 0;
    for (int y = 0; y < 120; ++y)
      for (int x = 100; x < 220; ++x) {
        const uint16_t p = back.Pixel(x, y);
        // The label's strokes: white, or near black where white would not read.
        light += (p >> 11 >= 20 && (p >> 5 & 0x3F) >= 40 && (p & 0x1F) >= 20) ||
                 (p >> 11 <= 3 && (p >> 5 & 0x3F) <= 7 && (p & 0x1F) <= 3);
      }
    // The transparent ground, the disc and the label.
    EXPECT_GE(icon.size(), 3u) << r.Number;
    EXPECT_TRUE(icon.count(0xFFFF) || icon.count(0x0841)) << r.Number;
    EXPECT_GE(light, 20) << r.Number;
  }
  wb_DataFolder = saved;
  SetHost(nullptr);
  EXPECT_GE(drawn, 90);
}

}  // namespace
