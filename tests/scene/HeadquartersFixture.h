#pragma once
// The headquarters view on a folder of its own: the packs with test models, the
// pictures of one colour each (the colour their number), and a screen to draw on.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/Folders.h"
#include "engine/pictures/PlainPic.h"
#include "engine/pictures/ScreenPics.h"
#include "engine/util/FrameClock.h"
#include "fixtures/HousePackWriter.h"
#include "fixtures/MrgWriter.h"
#include "scene/Fep_KBuildingNPC.h"
#include "scene/Fep_KDraw.h"
#include "scene/KFep_CachePic.h"
#include "support/TempFolder.h"
#include "world/BeastRecords.h"
#include "world/FightState.h"
#include "WorldFixture.h"

namespace {

using TCell = std::pair<int32_t, int32_t>;

struct TBattle : TFightState {
  TBattle(uint8_t Kind, int32_t Map) {
    FBattleKind = Kind;
    FMapId = Map;
    wb_FightState = this;
  }
  void RebuildCommandList() override {}
  bool SetCell(int32_t, int32_t, int32_t) override { return false; }
};

// Model numbers the tests place: the walls, a 4 x 3 gate, the banner, the altars, a
// plain 1 x 1 object of each kind.
constexpr uint16_t kObject = 5, kWallHung = 6, kGround = 7, kGate = 78, kBanner = 42;

class HeadquartersView : public WorldFixture {
 protected:
  void SetUp() override {
    WorldFixture::SetUp();
    FSavedData = wb_DataFolder;
    FSavedProgram = wb_ProgramFolder;
    wb_DataFolder = wb_ProgramFolder = FTmp.Client();
    ASSERT_TRUE(FScreen.SetSize(800, 600));
    Clear();
    FSavedScreen = wb_ScreenPic;
    wb_ScreenPic = &FScreen;
    FScene->FSceneKind = 6;
    wb_BeastRecords = {};
    WritePacks();
  }
  void TearDown() override {
    FView.reset();
    wb_FightState = nullptr;
    wb_ScreenPic = FSavedScreen;
    wb_DataFolder = FSavedData;
    wb_ProgramFolder = FSavedProgram;
    WorldFixture::TearDown();
  }
  void Clear() {
    for (int y = 0; y < FScreen.Height; ++y)
      for (int x = 0; x < FScreen.Width; ++x) FScreen.At(x, y) = 0;
  }
  // Models 0..162: walls 1, 2 (kind 1); object 5 (kind 0), wall-hung 6 (kind 2), ground
  // 7 (kind 7); gate 78 4 x 3; 94 4 x 3 with one picture; every other model kind 1, 1 x 1.
  // Pictures 1..960 of one colour each, the colour their number; picture 300 (one part of
  // the plain models) too.
  void WritePacks() {
    std::vector<fixtures::THouseModel> models(163);
    for (size_t m = 0; m < models.size(); ++m) models[m] = {1, 1, 1, {{300, 0, 0}}};
    models[kObject].Placement = 0;
    models[kWallHung].Placement = 2;
    models[kGround].Placement = 7;
    models[kGate] = {1, 4, 3, {{300, 0, 0}}};
    models[94] = {1, 4, 3, {{300, 0, 0}}};
    models[1] = models[2] = {1, 1, 1, {}};
    std::vector<fixtures::THousePicture> records;
    std::vector<fixtures::TMrgEntry> entries;
    for (uint16_t p = 1; p <= 960; ++p) {
      records.push_back({p, 1, 0, 0});
      entries.push_back({fixtures::HousePictureName(p), fixtures::BuildHousePicture(8, 8, p)});
    }
    FTmp.Put("pic/fep_Kbjs.pkb", fixtures::BuildPictureProperties(records));
    FTmp.Put("pic/fep_Kcbs.pkb", fixtures::BuildModelDefinitions(models));
    ASSERT_TRUE(fixtures::WriteMrg(FTmp.Real("pic/KComMrg.Mrg"), entries));
  }
  TFep_KDraw& Make() {
    FView = std::make_unique<TFep_KDraw>();
    return *FView;
  }
  void OnMap(uint16_t Map) { FScene->FMapNo = Map; }
  // The colours (picture numbers) on the screen.
  std::set<uint16_t> Colours() const {
    std::set<uint16_t> seen;
    for (int y = 0; y < FScreen.Height; ++y)
      for (int x = 0; x < FScreen.Width; ++x)
        if (FScreen.At(x, y) != 0) seen.insert(FScreen.At(x, y));
    return seen;
  }
  // The leftmost column holding a colour, -1 for none.
  int32_t LeftOf(uint16_t Colour) const {
    for (int x = 0; x < FScreen.Width; ++x)
      for (int y = 0; y < FScreen.Height; ++y)
        if (FScreen.At(x, y) == Colour) return x;
    return -1;
  }
  // What one wall cell of layer 1 draws on its own.
  std::set<uint16_t> WallCell(int32_t Column, int32_t Row) {
    Clear();
    const TFep_KDraw::TGridCell& cell = FView->CellAt(Column, Row, 1);
    FView->DrawCellPicture(-400, 0, cell.Module, 0, 0, cell.Picture, 1, Row, Column);
    return Colours();
  }
  int32_t Models(int32_t Slot, int32_t Model) const {
    int32_t n = 0;
    for (const TFep_Module& m : FView->Layouts().Slot(Slot)) n += m.Model == Model;
    return n;
  }
  int32_t Used(int32_t Slot) const { return 1500 - Models(Slot, 0); }

  TTempFolder FTmp;
  Twb_PlainPic FScreen;
  std::unique_ptr<TFep_KDraw> FView;
  std::string FSavedData, FSavedProgram;
  Twb_PlainPic* FSavedScreen = nullptr;
};

}  // namespace
