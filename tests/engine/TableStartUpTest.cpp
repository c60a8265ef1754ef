#include <gtest/gtest.h>

#include <memory>

#include "engine/Folders.h"
#include "engine/effects/EffectManager.h"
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
  wb_DataFolder = saved;
  SetHost(nullptr);

  EXPECT_TRUE(effectsLoaded);
  EXPECT_TRUE(daysLoaded);
  EXPECT_TRUE(host.MessageBoxes().empty());
  EXPECT_EQ(GetItemRecord(10002).NameText(), "木剑");
  EXPECT_EQ(ItemCount, 4 + 2);  // four records in one file: A + 2
  EXPECT_EQ(FindSuitStone(61811), 1);
  EXPECT_EQ(NpcTable[FindNpcRecord(3)].NameText(), "武馆教头");
  EXPECT_EQ(+effects->FindEffect(1)->List1[0].NameIndex, 27);
  EXPECT_EQ(days->MaxDay(), 1);
  EXPECT_EQ(manager->SlotCount(), 0);
}

}  // namespace
