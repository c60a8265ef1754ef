#pragma once
// The world the item picture cache draws in for a test: a data folder of its own, an
// empty item table, the slot counts, a back buffer, the shared icon surface and the
// screen pictures, all put back afterwards.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "engine/Folders.h"
#include "engine/pictures/DXSurItemDB.h"
#include "engine/pictures/ScreenPics.h"
#include "engine/pictures/SharedSurfaces.h"
#include "engine/tables/ItemTable.h"
#include "platform/Surface.h"
#include "support/TempFolder.h"

class TItemPictureWorld : public ::testing::Test {
 protected:
  TTempFolder tmp;
  std::string savedFolder;
  TDirectDrawSurface back{800, 600};
  TDirectDrawSurface shared{72, 36};

  void SetUp() override {
    savedFolder = wb_DataFolder;
    wb_DataFolder = tmp.Client();
    std::memset(ItemTable.data(), 0, sizeof ItemTable);
    ItemCount = 0;
    wb_IconSlotCount = 100;
    wb_EquipSlotCount = 40;
    wb_Is15BitDisplay = 0;
    wb_SharedIconSurface = &shared;
    CreateScreenPictures();
    for (int y = 0; y < wb_ScreenPic->Height; ++y) std::memset(wb_ScreenPic->Row(y), 0, 1600);
  }
  void TearDown() override {
    FreeScreenPictures();
    wb_SharedIconSurface = nullptr;
    std::memset(ItemTable.data(), 0, sizeof ItemTable);
    ItemCount = 0;
    BuildItemIndex();
    wb_DataFolder = savedFolder;
  }
};
