#pragma once
// A data folder for the tile map tests: every archive the tile map opens (empty unless
// a test fills it), flat-coloured ground textures for every texture name, "Mask3",
// "Mt1", "Coast" and "Coast2" atlases whose pixels tell where in the atlas they come
// from, and the component table. The headless host records the boxes.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Folders.h"
#include "engine/LogCapture.h"
#include "engine/pictures/ScreenPics.h"
#include "fixtures/JpegWriter.h"
#include "fixtures/LzssEncoder.h"
#include "fixtures/MrgWriter.h"
#include "fixtures/PictureWriter.h"
#include "fixtures/TableBytes.h"
#include "fixtures/TileMapWriter.h"
#include "platform/Paths.h"
#include "scene/Fep_Draw.h"
#include "scene/GroundTextures.h"
#include "support/Headless.h"
#include "support/TempFolder.h"

namespace tileworld {

// Every name a ground texture entry may have, the darker water of the second coast
// included.
inline std::vector<std::string> TextureNames() {
  std::vector<std::string> names;
  for (int t = 0; t < 35; ++t) names.push_back(GroundTextureName(t));
  for (int n = 7; n <= 12; ++n) names.push_back("water" + std::to_string(n));
  return names;
}

// One flat colour per texture name, encoded once per run.
inline const std::vector<fixtures::TMrgEntry>& FlatTextures() {
  static const std::vector<fixtures::TMrgEntry> entries = [] {
    std::vector<fixtures::TMrgEntry> e;
    int i = 0;
    for (const std::string& name : TextureNames()) {
      ++i;
      e.push_back({name, fixtures::BuildFlatTexture(static_cast<uint8_t>(i * 37 % 256), static_cast<uint8_t>(255 - i * 5),
                                                    static_cast<uint8_t>(30 + i * 11 % 200))});
    }
    return e;
  }();
  return entries;
}

// The colour of palette index i of the band atlases: never 0, never white.
inline uint16_t BandColour(int i) { return static_cast<uint16_t>(0x1000 | i); }

// An atlas in which a pixel at (x, y) has index 1 + y div 48 + 62 x (x div 144): the
// colour tells from which 48-row band and which 144-wide variant it was drawn.
inline std::string BandAtlas(int width, int height) {
  std::vector<uint16_t> palette(256);
  for (int i = 0; i < 256; ++i) palette[i] = i == 0 ? 0 : BandColour(i);
  std::vector<uint8_t> idx(static_cast<size_t>(width) * height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) idx[static_cast<size_t>(y) * width + x] = static_cast<uint8_t>(1 + y / 48 + 62 * (x / 144));
  return fixtures::BuildRle8Picture(width, height, 0, 0, palette, idx);
}
inline uint16_t BandAt(int x, int y) { return BandColour(1 + y / 48 + 62 * (x / 144)); }

// Edge masks: column 0 keeps the neighbour's ground on the left half of a tile,
// column 1 on the top half; every direction alike.
inline std::string HalfMasks() {
  const std::vector<uint16_t> palette = {0, 0xFFFF};
  std::vector<uint8_t> idx(96 * 384);
  for (int y = 0; y < 384; ++y)
    for (int x = 0; x < 96; ++x) idx[static_cast<size_t>(y) * 96 + x] = x < 48 ? (x < 24) : (y % 48 < 24);
  return fixtures::BuildRle8Picture(96, 384, 0, 0, palette, idx);
}

// A still picture of w x h whose pixel (x, y) is 0x4000 + y x w + x (kept below 0xFFFF).
inline std::string CountingPicture(int w, int h) {
  std::vector<uint16_t> palette(256);
  for (int i = 0; i < 256; ++i) palette[i] = static_cast<uint16_t>(0x4000 + i);
  std::vector<uint8_t> idx(static_cast<size_t>(w) * h);
  for (int i = 0; i < w * h; ++i) idx[static_cast<size_t>(i)] = static_cast<uint8_t>(1 + i % 255);
  return fixtures::BuildRle8Picture(w, h, 0, 0, palette, idx);
}
inline uint16_t CountingAt(int w, int x, int y) { return static_cast<uint16_t>(0x4000 + 1 + (y * w + x) % 255); }

inline const std::vector<std::string>& AllArchives() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> n = {"pic/Fep_Com.mrg", "pic/Fep_Com2.mrg", "pic/Fep_Com3.mrg", "pic/Fep_Com4.mrg",
                                  "pic/Fep_Com5.mrg", "pic/Fep_Com6.mrg", "pic/Fep_Com7.mrg", "pic/Fep_Com8.mrg",
                                  "pic/Fep_Com10.mrg", "pic/Fep_Com11.mrg", "pic/Fep_Com12.mrg", "pic/Fep_J.mrg",
                                  "pic/Fep_J2.mrg", "pic/Fep_J3.mrg", "pic/Fep_J4.mrg", "pic/Fep_J5.mrg",
                                  "pic/workpic2.mrg", "dat/SeaBK.mrg", "dat/SeaBK1.mrg"};
    for (int i = 5; i <= 15; ++i) n.push_back("pic/MapMrg" + std::to_string(i) + ".mrg");
    return n;
  }();
  return names;
}

// The test's data folder and what goes into it.
struct TTileWorld : THeadlessTest {
  std::unique_ptr<TTempFolder> Tmp;
  std::string SavedData;
  std::map<std::string, std::vector<fixtures::TMrgEntry>> Archives;
  std::vector<fixtures::TComponentSpec> Coms;
  std::unique_ptr<TLogCapture> Log;
  std::unique_ptr<TFep_Draw> Map;

  void SetUp() override {
    THeadlessTest::SetUp();
    Tmp = std::make_unique<TTempFolder>();
    SavedData = wb_DataFolder;
    wb_DataFolder = Tmp->Client();
    ClearPathCache();
    Log = std::make_unique<TLogCapture>();
    for (const auto& name : AllArchives()) Archives[name];
    Archives["pic/Fep_J5.mrg"] = FlatTextures();
    Archives["pic/Fep_J.mrg"] = {{"Dirt1", FlatTextures()[0].Data}};
    Archives["pic/Fep_Com5.mrg"] = {{"Mask3", HalfMasks()}, {"MazRoad", BandAtlas(144, 816)}};
    Archives["pic/Fep_Com.mrg"] = {{"Mt1", BandAtlas(432, 2108)}, {"Coast", BandAtlas(432, 2976)}};
    for (const char* farm : {"DropStone", "farm1", "farm2", "farm3", "farm4", "farm5", "fruit", "Mayn", "My", "Rice",
                             "Vigitable", "Ma", "KTree", "KSTree"})
      Archives["pic/Fep_Com.mrg"].push_back({farm, CountingPicture(8, 8)});
    for (int n : {44218, 44219, 44220, 44221, 55001, 55002, 55003})
      Archives["pic/workpic2.mrg"].push_back({std::to_string(n), CountingPicture(4, 4)});
    for (int n = 55028; n <= 55048; ++n) Archives["pic/workpic2.mrg"].push_back({std::to_string(n), CountingPicture(4, 4)});
    Archives["pic/Fep_Com4.mrg"] = {{"Coast2", BandAtlas(432, 2976)}};
    CreateScreenPictures();
    std::fill_n(wb_ScreenPic->Pixels, 800 * 600, uint16_t{0});
  }
  void TearDown() override {
    Map.reset();
    FreeScreenPictures();
    Log.reset();
    wb_DataFolder = SavedData;
    ClearPathCache();
    Tmp.reset();
    THeadlessTest::TearDown();
  }

  void AddMap(const std::string& id, const fixtures::TTileMapSpec& spec, const std::string& archive = "pic/MapMrg15.mrg") {
    Archives[archive].push_back({id, fixtures::BuildTileMapEntry(spec)});
  }
  void Write() {
    for (const auto& [name, entries] : Archives) ASSERT_TRUE(fixtures::WriteMrg(Tmp->Real(name), entries)) << name;
    const fixtures::TComponentTable t = fixtures::BuildComponentTable(Coms);
    Tmp->Put("pic/Comt2.Pos", t.Index);
    Tmp->Put("pic/S02.pak", t.Pak);
    ClearPathCache();
  }
  TFep_Draw& Make() {
    Write();
    Map = std::make_unique<TFep_Draw>();
    return *Map;
  }
  const std::vector<THostNull::TShownBox>& Boxes() const { return host.MessageBoxes(); }
  uint16_t Screen(int x, int y) const { return wb_ScreenPic->At(x, y); }
  // The pixel of the texture a ground code shows now, at a place inside the picture.
  uint16_t Texture(int code, int x, int y) const { return Map->TexturePicture(code)->At(x, y); }
};

}  // namespace tileworld
