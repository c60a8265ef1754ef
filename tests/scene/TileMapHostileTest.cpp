// Damaged, cut and hostile files for every reader of the tile map: the map entries
// (unpacked fields and the packed block), the component table, the sea masks, the
// ground textures and the atlases. Each gives a log line and a safe map, never a crash
// or an out-of-bounds access (the sanitizers watch); the mutants come from valid
// fixtures through tests/support/Mutations.h, from fixed seeds.
#include <gtest/gtest.h>

#include "TileWorld.h"
#include "support/Mutations.h"

namespace {

using fixtures::TTileMapSpec;
using mutations::ForEachMutant;
using mutations::TField;
using mutations::TPlan;
using tileworld::TTileWorld;

std::string Name(size_t i) {
  std::string n = std::to_string(i);
  return "m" + std::string(5 - n.size(), '0') + n;
}

struct TileMapHostile : TTileWorld {
  void SetUp() override {
    TTileWorld::SetUp();
    // Small atlases: each map load decodes them again, and the mutants are many.
    Archives["pic/Fep_Com.mrg"] = {{"Mt1", tileworld::CountingPicture(144, 96)}, {"Coast", tileworld::CountingPicture(96, 144)}};
  }
  // Uses the loaded map the way the game does: a frame at two places, the standing
  // objects, walk and sea tests around its edges and a battle ground.
  void Exercise() {
    TFep_Draw& map = *Map;
    ASSERT_LE(map.FWidth, 640);
    ASSERT_LE(map.FHeight, 480);
    for (int32_t n : map.FObjectCount) ASSERT_LE(n, 3600);
    TFep_ComArray standing;
    for (auto [x, y] : {std::pair{0, 0}, {map.FWidth * 48 - 400, map.FHeight * 48 - 300}}) {
      map.DrawMap(x, y, standing);
      for (size_t i = 0; i < standing.size(); ++i) map.DrawStandingObject(x, y, standing[i], static_cast<int32_t>(i));
      map.DrawOverObjects();
      map.DrawTopObjects();
    }
    for (int cx = -1; cx <= map.FWidth * 3; cx += std::max(1, map.FWidth)) {
      map.IsBlocked(cx, map.FHeight * 3 - 1);
      map.IsSea(cx * 16, map.FHeight * 48 - 1);
    }
    map.ComputeFightGround(100, 100, 1);
  }
};

// A small map with ground, masks, layers and entries in every list.
TTileMapSpec SmallMap() {
  TTileMapSpec m(5, 4);
  m.Fill(0, 0, 4, 3, 0, 44);
  m.Layer(1, 1, 0) = 80;
  m.Layer(2, 1, 0) = 48;
  m.Layer(2, 1, 1) = 1;
  m.Layer(3, 1, 3) = 4;
  m.Layer(1, 2, 4) = 49;
  m.Lists[0] = {{5, 1, 1}, {3290, 2, 2}};
  m.Lists[1] = {{5, 3, 3}};
  m.Lists[2] = {{5, 0, 0}};
  m.Lists[3] = {{5, 4, 3}};
  m.BlockTile(2, 2);
  return m;
}

TEST_F(TileMapHostile, MapFields) {
  Coms = {{5, "box.bmp", 48, 48, 5, 10}};
  Archives["pic/Fep_Com.mrg"].push_back({"box", tileworld::CountingPicture(48, 48)});
  const TTileMapSpec spec = SmallMap();
  // Everything before the walk mask: the mutants read the mask as zero-filled when cut.
  std::string valid = fixtures::BuildTileMapData(spec);
  valid.resize(valid.size() - fixtures::kWalkMaskBytes);
  // Width, height, the scroll steps and the four list counts.
  const size_t lists = 6 + 5 * 4 * 5;
  std::vector<TField> fields = {{0, 2, false}, {2, 2, false}, {4, 1, false}, {5, 1, false}};
  size_t at = lists;
  for (const auto& list : spec.Lists) {
    fields.push_back({at, 4, false});
    at += 4 + 12 * list.size();
  }
  TPlan plan{41};
  plan.RandomMutants = 200;
  std::vector<fixtures::TMrgEntry> entries;
  ForEachMutant(valid, fields, plan, [&](const std::string& b, const std::string&) {
    entries.push_back({Name(entries.size()), fixtures::LzssEncode(b)});
  });
  Archives["pic/MapMrg15.mrg"] = entries;
  Make();
  size_t loaded = 0;
  for (const auto& e : entries) {
    SCOPED_TRACE(e.Name);
    Map->LoadMap(e.Name);
    Exercise();
    loaded += Map->FWidth == 5 && Map->FHeight == 4;
  }
  EXPECT_GT(loaded, 0u);
}

TEST_F(TileMapHostile, PackedMapBlocks) {
  const std::string valid = fixtures::BuildTileMapEntry(SmallMap());
  TPlan plan{43};
  plan.RandomMutants = 150;
  plan.CutSamples = 60;
  std::vector<fixtures::TMrgEntry> entries;
  ForEachMutant(valid, mutations::U32Fields({0, 4}), plan, [&](const std::string& b, const std::string&) {
    entries.push_back({Name(entries.size()), b});
  });
  Archives["pic/MapMrg15.mrg"] = entries;
  Make();
  for (const auto& e : entries) {
    SCOPED_TRACE(e.Name);
    Map->LoadMap(e.Name);
    Exercise();
  }
}

TEST_F(TileMapHostile, ComponentTables) {
  Coms = {{5, "box.bmp", 48, 48, 5, 10}, {1100, "tall.bmp", 96, 144, 24, 96}, {9991, "anim.bmp", 48, 48}};
  Coms[2].Frames = 3;
  Archives["pic/Fep_Com.mrg"] = {{"box", tileworld::CountingPicture(48, 48)},
                                 {"tall", tileworld::CountingPicture(96, 144)},
                                 {"anim", tileworld::CountingPicture(48, 48)}};
  TTileMapSpec spec(20, 20);
  for (uint32_t com : {5u, 1100u, 9991u, 0u, 3599u}) spec.Lists[0].push_back({com, 3, 3});
  AddMap("3300", spec);
  Make().LoadMap("3300");
  const fixtures::TComponentTable valid = fixtures::BuildComponentTable(Coms);
  const std::string record = fixtures::BuildComponentRecord(Coms[0]);
  const auto drive = [&] {
    Map->LoadComponentTable();
    for (const TFep_Com& c : Map->FComs) {
      ASSERT_LE(c.Name.size(), 20u);
      ASSERT_GE(c.Width, 0);
    }
    Exercise();
  };
  // The index: numbers and offsets.
  ForEachMutant(valid.Index, mutations::U32Fields({0, 4, 8, 12, 16, 20}), TPlan{45},
                [&](const std::string& b, const std::string& what) {
                  SCOPED_TRACE(what);
                  Tmp->Put("pic/Comt2.Pos", b);
                  drive();
                });
  // The table: the name's length, the sizes, hot spot and animation bytes.
  Tmp->Put("pic/Comt2.Pos", valid.Index);
  const std::vector<TField> fields = {{0, 1, false},  {104, 2, false}, {106, 2, false}, {108, 2, false},
                                      {110, 2, false}, {114, 2, false}, {116, 2, false}};
  TPlan plan{47};
  plan.RandomMutants = 150;
  ForEachMutant(valid.Pak, fields, plan, [&](const std::string& b, const std::string& what) {
    SCOPED_TRACE(what);
    Tmp->Put("pic/S02.pak", b);
    drive();
  });
  EXPECT_LE(record.size(), valid.Pak.size());
}

TEST_F(TileMapHostile, SeaMasksTexturesAndAtlasesOfAnySize) {
  const std::string small = fixtures::EncodeJpeg(240, 192, fixtures::TestPatternRgb(240, 192));
  const std::string jpeg = tileworld::FlatTextures()[17].Data;  // a whole 480 x 384 texture
  Archives["pic/Fep_J5.mrg"] = {{"Grass1", small},
                                {"Grass2", jpeg.substr(0, jpeg.size() / 2)},
                                {"Water1", "not a picture"},
                                {"Water2", ""},
                                {"Water3", jpeg}};
  Archives["pic/Fep_J.mrg"] = {{"Dirt1", "\xFF\xD8\xFF"}};
  // Atlases far smaller than their rectangles, and a damaged one.
  Archives["pic/Fep_Com.mrg"] = {{"Mt1", tileworld::CountingPicture(3, 5)}, {"Coast", "\x01\x02"}};
  Archives["pic/Fep_Com5.mrg"] = {{"Mask3", tileworld::CountingPicture(50, 7)}};
  TTileMapSpec spec = SmallMap();
  for (int c = 0; c < 5; ++c)
    for (int r = 0; r < 4; ++r) {
      spec.Layer(c, r, 3) = static_cast<uint8_t>(c * 50 + r * 13);
      spec.Layer(c, r, 4) = static_cast<uint8_t>(255 - c * 40 - r * 7);
      spec.Layer(c, r, 1) = static_cast<uint8_t>(c * 60 + r);
    }
  size_t i = 0;
  for (size_t size : {size_t{0}, size_t{1}, size_t{38'399}, size_t{38'401}, size_t{100'000}}) {
    const std::string id = std::to_string(3400 + i++);
    AddMap(id, spec);
    Archives["dat/SeaBK.mrg"].push_back({id, std::string(size, '\xFF')});
  }
  Make();
  for (size_t k = 0; k < i; ++k) {
    Map->LoadMap(std::to_string(3400 + k));
    Exercise();
    EXPECT_TRUE(Map->IsSea(4 * 48, 3 * 48) || k < 2);
    EXPECT_FALSE(Map->IsSea(640 * 48, 0));
  }
  // Every texture that could not be decoded is blank, the one that could is not.
  EXPECT_EQ(Map->TexturePicture(44)->At(5, 5), 0);
  EXPECT_EQ(Map->TexturePicture(0)->At(5, 5), 0);
  Map->FPhase = 2;
  EXPECT_NE(Map->TexturePicture(80)->At(5, 5), 0);
  EXPECT_TRUE(Log->Contains("Grass1"));
  EXPECT_TRUE(Log->Contains("3401"));  // a sea mask of the wrong size is named

  // The sea-base map's own mask file, of any size or missing.
  AddMap("9857", spec);
  Write();
  Map = std::make_unique<TFep_Draw>();
  for (int size : {0, 10, 9'000, 38'400, 50'000, -1}) {
    if (size < 0)
      std::filesystem::remove(Tmp->Real("dat/9857.sbk"));
    else
      Tmp->Put("dat/9857.sbk", std::string(static_cast<size_t>(size), '\xFF'));
    ClearPathCache();
    Map->LoadMap("9857");
    Exercise();
    EXPECT_EQ(Map->IsSea(0, 0), size > 0) << size;
    EXPECT_EQ(Map->FSeaMask[8736], 0) << size;
  }
}

}  // namespace
