// The tile map's files: the map entry and its two masks, the ids that read as other
// maps, the sea mask's source, the component table, the ground textures and every
// refusal of a map that does not fit.
#include <gtest/gtest.h>

#include "TileWorld.h"
#include "engine/Jpeg.h"
#include "fixtures/DemoSea.h"
#include "fixtures/DemoTileMap.h"

namespace {

using fixtures::TTileMapSpec;
using tileworld::TTileWorld;

struct TileMapLoad : TTileWorld {};

TEST_F(TileMapLoad, TheWalkMaskAndTheSeaMaskKeepTheirOppositeBitOrders) {
  TTileMapSpec spec(20, 4);
  spec.WalkMask[1441] = 0x40;  // walk cell 9 of row 0
  AddMap("3001", spec);
  std::string sea = fixtures::EmptySeaMask();
  sea[480] = 0x02;  // sea tile 9 of row 0
  Archives["dat/SeaBK.mrg"] = {{"3001", sea}};
  TFep_Draw& map = Make();
  map.LoadMap("3001");
  EXPECT_TRUE(map.IsBlocked(9, 0));
  for (auto [cx, cy] : {std::pair{8, 0}, {10, 0}, {9, 1}, {1, 0}, {14, 0}}) EXPECT_FALSE(map.IsBlocked(cx, cy)) << cx;
  EXPECT_TRUE(map.IsSea(9 * 48, 0));
  EXPECT_TRUE(map.IsSea(9 * 48 + 47, 47));
  for (auto [x, y] : {std::pair{8 * 48 + 47, 0}, {10 * 48, 0}, {9 * 48, 48}, {14 * 48, 0}}) EXPECT_FALSE(map.IsSea(x, y)) << x;
  // The writer of the fixtures agrees.
  TTileMapSpec written(20, 4);
  written.Block(9, 0);
  EXPECT_EQ(written.WalkMask[1441], 0x40);
  std::string mask = fixtures::EmptySeaMask();
  fixtures::SetSeaTile(mask, 9, 0);
  EXPECT_EQ(mask[480], 0x02);
  EXPECT_TRUE(Log->Lines.empty()) << Log->Lines[0];
}

TEST_F(TileMapLoad, WalkAndSeaTestsAtTheEdges) {
  TTileMapSpec spec(4, 3);
  spec.Block(11, 8);  // the last cell of the map
  AddMap("3002", spec);
  std::string sea = fixtures::EmptySeaMask();
  fixtures::SetSeaTile(sea, 5, 2);  // one of tiles 0..7 of row 2
  fixtures::SetSeaTile(sea, 0, 3);
  Archives["dat/SeaBK.mrg"] = {{"3002", sea}};
  TFep_Draw& map = Make();
  map.LoadMap("3002");
  ASSERT_EQ(map.FWidth, 4);
  ASSERT_EQ(map.FHeight, 3);
  EXPECT_TRUE(map.IsBlocked(-1, 0));
  EXPECT_TRUE(map.IsBlocked(12, 0));
  EXPECT_TRUE(map.IsBlocked(0, 9));
  EXPECT_TRUE(map.IsBlocked(11, 8));
  map.SetBlocked(11 * 16, 8 * 16, false);
  EXPECT_FALSE(map.IsBlocked(11, 8));
  // Pixels -15..-1 fall in cell 0; -16 is outside.
  map.SetBlocked(-10, 20, true);
  EXPECT_TRUE(map.IsBlocked(0, 1));
  map.SetBlocked(-16, 36, true);
  EXPECT_FALSE(map.IsBlocked(0, 2));
  map.SetBlocked(12 * 16, 0, true);  // outside the map: nothing
  EXPECT_FALSE(map.IsBlocked(11, 0));

  struct TCase {
    int X, Y;
    bool Sea;
  };
  const TCase cases[] = {
      {-400, 100, true},   // left of the tile area
      {-384, 100, true},
      {-50, 100, true},    // tile column -1: any of tiles 0..7 of row 2
      {-50, 50, false},    // row 1 has none
      {-47, 100, false},   // tile 0 of row 2 itself
      {-47, 150, true},    // tile 0 of row 3
      {100, -48, true},    // above the tile area
      {100, -47, false},   // row 0
      {5 * 48, 2 * 48, true},
      {640 * 48, 100, false},  // beyond the tile area: not sea
      {100, 480 * 48, false},
  };
  for (const TCase& c : cases) EXPECT_EQ(map.IsSea(c.X, c.Y), c.Sea) << c.X << "," << c.Y;
}

// A map whose width names the id it was stored under.
void AddNamedMap(TTileWorld& w, int id) {
  TTileMapSpec spec(id % 600 + 1, 2);
  w.AddMap(std::to_string(id), spec, id % 2 ? "pic/MapMrg9.mrg" : "pic/MapMrg15.mrg");
}

TEST_F(TileMapLoad, IdsThatReadAsAnotherMap) {
  for (int id : {9114, 9120, 9122, 1000, 9501, 9103, 9104, 2000}) AddNamedMap(*this, id);
  // A map of the same id in a later archive is not read.
  Archives["pic/MapMrg5.mrg"].push_back({"2000", fixtures::BuildTileMapEntry(TTileMapSpec(7, 7))});
  TFep_Draw& map = Make();
  const std::pair<const char*, int> cases[] = {
      {"9115", 9114}, {"9853", 9120}, {"9854", 9120}, {"9855", 9120}, {"9856", 9120}, {"9140", 9122},
      {"9141", 9122}, {"6457", 1000}, {"8201", 9501}, {"9302", 9103}, {"9301", 9104}, {"9527", 9501},
      {"95", 9501},   {"2000", 2000}, {"1000", 1000},
  };
  for (const auto& [id, target] : cases) {
    map.LoadMap(id);
    EXPECT_EQ(map.FWidth, target % 600 + 1) << id;
  }
}

TEST_F(TileMapLoad, TheSeaMaskIsTheOneOfTheIdAsAskedFor) {
  AddNamedMap(*this, 9120);
  AddNamedMap(*this, 9114);
  AddNamedMap(*this, 9501);
  std::string own = fixtures::EmptySeaMask(), target = own, older = own, fixed = own;
  fixtures::SetSeaTile(own, 1, 1);
  fixtures::SetSeaTile(target, 2, 2);
  fixtures::SetSeaTile(older, 3, 3);
  Archives["dat/SeaBK1.mrg"] = {{"9856", own}, {"9120", target}, {"9114", own}};
  Archives["dat/SeaBK.mrg"] = {{"9856", older}, {"9527", older}};
  for (size_t i = 0; i < fixed.size(); ++i) fixed[i] = static_cast<char>(0xFF);
  Tmp->Put("dat/9857.sbk", fixed);
  TFep_Draw& map = Make();

  map.LoadMap("9856");
  EXPECT_EQ(map.FWidth, 9120 % 600 + 1);
  EXPECT_TRUE(map.IsSea(48, 48));       // from "9856" of the first sea archive
  EXPECT_FALSE(map.IsSea(2 * 48, 2 * 48));  // not from "9120"
  EXPECT_FALSE(map.IsSea(3 * 48, 3 * 48));  // nor the second archive's "9856"

  map.LoadMap("9115");  // read as "9114" before the sea mask is chosen
  EXPECT_TRUE(map.IsSea(48, 48));

  map.LoadMap("9527");  // only the second archive holds it
  EXPECT_TRUE(map.IsSea(3 * 48, 3 * 48));
  EXPECT_FALSE(map.IsSea(48, 48));

  map.LoadMap("9120");
  EXPECT_TRUE(map.IsSea(2 * 48, 2 * 48));
  map.LoadMap("9501");  // no sea mask at all: no sea
  EXPECT_FALSE(map.IsSea(2 * 48, 2 * 48));

  // Map 9857 reads its own file; five bytes of it are always land.
  map.LoadMap("9857");
  EXPECT_EQ(map.FSeaMask[8735], 0xFF);
  EXPECT_EQ(map.FSeaMask[8736], 0);
  for (int i = 9216; i <= 9219; ++i) EXPECT_EQ(map.FSeaMask[static_cast<size_t>(i)], 0) << i;
  EXPECT_EQ(map.FSeaMask[9220], 0xFF);
}

TEST_F(TileMapLoad, TheIdChoosesTheAtlasesAndTheWaterClock) {
  TFep_Draw& map = Make();
  struct TCase {
    const char* Id;
    bool Timed, Flow;
  };
  const TCase cases[] = {{"9801", true, false}, {"9119", true, false}, {"9221", true, false}, {"9136", true, false},
                         {"9315", true, false}, {"9118", false, false}, {"9130", false, true}, {"9134", false, true},
                         {"9306", false, true}, {"9313", false, true}, {"9310", false, false}, {"1000", false, false}};
  for (const TCase& c : cases) {
    map.LoadMap(c.Id);
    EXPECT_EQ(map.FTimedPhase, c.Timed) << c.Id;
    EXPECT_EQ(map.FFlowMode, c.Flow) << c.Id;
    EXPECT_EQ(map.FMountainPic->Width, c.Flow ? 144 : 432) << c.Id;
  }
}

TEST(TileMapSlots, ComponentNumbersToSlots) {
  const std::pair<int64_t, int32_t> cases[] = {
      {0, 0},       {600, 600},   {999, 999},   {1000, 500},  {1100, 600},  {1999, 1499}, {2000, 700},
      {2050, 750},  {2199, 899},  {2200, 750},  {2399, 949},  {2400, 800},  {2599, 999},  {2600, 850},
      {2999, 1249}, {3000, 900},  {3199, 1099}, {3200, 950},  {5839, 3589}, {5840, -1},   {9989, -1},
      {9990, 3590}, {9995, 3595}, {9999, 3599}, {10000, -1},  {-1, -1},     {4294967295, -1},
  };
  for (const auto& [number, slot] : cases) EXPECT_EQ(TFep_Draw::ComponentSlot(number), slot) << number;
}

TEST_F(TileMapLoad, TheComponentTableFillsTheSlotOfTheIndexNumberInFileOrder) {
  fixtures::TComponentSpec a{600, "tree.bmp", 96, 144, 24, 96};
  a.Frames = 4;
  a.Speed = -3;
  a.ByteA = 7;
  a.ByteD = 9;
  a.Value = 0x12345678;
  fixtures::TComponentSpec b{1100, "rock.x.bmp", 48, 48, 1, 2};  // the same slot, later in the file
  fixtures::TComponentSpec c{9995, "nodot", 48, 48};
  fixtures::TComponentSpec d{20, "a_name_longer_than_twenty.bmp", 48, 96};
  fixtures::TComponentSpec e{5840, "noslot.bmp"};
  Coms = {a, c, b, d, e};
  TFep_Draw& map = Make();
  const TFep_Com& s600 = map.FComs[600];
  EXPECT_EQ(s600.Number, 1100);
  EXPECT_EQ(s600.Name, "rock");
  EXPECT_EQ(s600.HotX, 1);
  EXPECT_EQ(s600.HotY, 2);
  EXPECT_EQ(s600.FrameCount, -1);
  EXPECT_EQ(s600.Source, (TRect{0, 0, 48, 48}));
  EXPECT_EQ(map.FComs[3595].Number, 9995);
  EXPECT_EQ(map.FComs[3595].Name, "");
  EXPECT_EQ(map.FComs[20].Name, "a_name_longer_than_t");
  EXPECT_EQ(map.FComs[20].Height, 96);
  EXPECT_EQ(map.FComs[3589].Number, -1);

  Coms = {a};
  TFep_Draw& again = Make();
  const TFep_Com& t = again.FComs[600];
  EXPECT_EQ(t.Number, 600);
  EXPECT_EQ(t.Name, "tree");
  EXPECT_EQ(t.Width, 96);
  EXPECT_EQ(t.Height, 144);
  EXPECT_EQ(t.FrameCount, 4);
  EXPECT_EQ(t.SpeedAdjust, -3);
  EXPECT_EQ(t.ByteA, 7);
  EXPECT_EQ(t.ByteD, 9);
  EXPECT_EQ(t.Value, 0x12345678u);
  EXPECT_EQ(t.Source, (TRect{0, 0, 96, 144}));
  // An untouched slot keeps the values of creation.
  EXPECT_EQ(again.FComs[1].Number, -1);
  EXPECT_EQ(again.FComs[1].FrameCount, -1);
  EXPECT_EQ(again.FComs[1].ByteA, 255);
}

TEST_F(TileMapLoad, AComponentRecordPastTheTableIsRefusedAndTheOthersKept) {
  Coms = {{7, "seven.bmp"}, {8, "eight.bmp"}};
  Write();
  std::string index = Tmp->Get("pic/Comt2.Pos");
  const std::string pak = Tmp->Get("pic/S02.pak");
  fixtures::PutU32(index, 12, static_cast<uint32_t>(pak.size() - 100));  // record 8 runs past the end
  index += std::string("\x09\x00\x00\x00\xFF\xFF\xFF\xFF", 8);           // number 9 at offset -1
  index += "abc";                                                         // a cut record: not read
  Tmp->Put("pic/Comt2.Pos", index);
  Map = std::make_unique<TFep_Draw>();
  EXPECT_EQ(Map->FComs[7].Name, "seven");
  EXPECT_EQ(Map->FComs[8].Number, -1);
  EXPECT_EQ(Map->FComs[9].Number, -1);
  EXPECT_TRUE(Log->Contains("2 records refused")) << (Log->Lines.empty() ? "" : Log->Lines.back());
}

TEST_F(TileMapLoad, AnimatedWaterLoadsItsThreeTexturesAndTheDefaultComesLast) {
  TTileMapSpec spec(3, 2);
  spec.Fill(0, 0, 2, 1, 0, 44);
  spec.Layer(1, 1, 0) = 80;
  spec.Layer(2, 1, 0) = 77;  // no row: no texture
  AddMap("3003", spec);
  TFep_Draw& map = Make();
  map.LoadMap("3003");
  // Textures 10 (code 44), 18, 19, 20 (codes 80, 84, 88), in increasing number.
  EXPECT_EQ(map.FTextureSlot[10], 0);
  EXPECT_EQ(map.FTextureSlot[18], 1);
  EXPECT_EQ(map.FTextureSlot[19], 2);
  EXPECT_EQ(map.FTextureSlot[20], 3);
  EXPECT_EQ(map.FTextureSlot[0], -1);
  EXPECT_EQ(map.FTextureSlot[35], 4);
  ASSERT_EQ(map.FTextures.size(), 5u);
  // A code without a row and a texture not loaded both show the default "Dirt1".
  EXPECT_EQ(map.TexturePicture(77), map.FTextures[4].get());
  EXPECT_EQ(map.TexturePicture(0), map.FTextures[4].get());
  EXPECT_EQ(map.TexturePicture(44), map.FTextures[0].get());
  EXPECT_TRUE(Boxes().empty());

  map.FreeGroundTextures();
  EXPECT_TRUE(map.FTextures.empty());
  EXPECT_EQ(map.TexturePicture(44), nullptr);
}

TEST_F(TileMapLoad, TheSecondCoastReadsTheDarkWaterAndAMissingTextureIsBoxed) {
  TTileMapSpec spec(2, 1);
  spec.Layer(0, 0, 0) = 90;  // Water4..6, read as water10..12
  spec.Layer(1, 0, 0) = 48;  // Grass2: left out of the archive below
  AddMap("9801", spec);
  auto& textures = Archives["pic/Fep_J5.mrg"];
  std::erase_if(textures, [](const fixtures::TMrgEntry& e) { return e.Name == "Grass2" || e.Name == "water11"; });
  // One may come from the second texture archive.
  Archives["pic/Fep_J4.mrg"] = {{"water11", tileworld::FlatTextures()[3].Data}};
  TFep_Draw& map = Make();
  map.LoadMap("9801");
  ASSERT_TRUE(map.FTimedPhase);
  ASSERT_EQ(Boxes().size(), 1u);
  EXPECT_EQ(Boxes()[0].Text, "Grass2缺图");
  EXPECT_EQ(map.TexturePicture(48)->At(10, 10), 0);  // left blank
  const auto flatOf = [](const std::string& name) {
    for (const auto& e : tileworld::FlatTextures())
      if (e.Name == name) return e.Data;
    return std::string();
  };
  // Phase 0 of code 90 is texture 23, "Water4", read as "water10".
  Twb_PlainPic expected;
  expected.SetSize(480, 384);
  TIJL_JpgToBmp jpeg;
  ASSERT_TRUE(jpeg.Open(flatOf("water10")));
  ASSERT_TRUE(jpeg.DecodeToRGB565(TRect{0, 0, 480, 384}, std::span<uint16_t>(expected.Pixels, 480 * 384), 480));
  map.FPhase = 0;
  EXPECT_EQ(map.TexturePicture(90)->At(100, 100), expected.At(100, 100));
  EXPECT_NE(map.TexturePicture(90)->At(100, 100), 0);
}

TEST_F(TileMapLoad, ExpressErrorLeavesTheMissingBytesZero) {
  TTileMapSpec spec(4, 4);
  spec.Fill(0, 0, 3, 3, 0, 44);
  spec.Lists[1].push_back({100, 1, 2});
  spec.BlockTile(3, 3);
  std::string entry = fixtures::BuildTileMapEntry(spec);
  // The header claims more than the block codes.
  fixtures::PutU32(entry, 4, fixtures::GetU32(entry, 4) + 5000);
  Archives["pic/MapMrg15.mrg"].push_back({"3004", entry});
  TFep_Draw& map = Make();
  map.LoadMap("3004");
  ASSERT_EQ(Boxes().size(), 1u);
  EXPECT_EQ(Boxes()[0].Text, "express error");
  EXPECT_EQ(map.FWidth, 4);
  EXPECT_EQ(map.Layer(3, 3, 0), 44);
  EXPECT_EQ(map.FObjectCount[1], 1);
  EXPECT_TRUE(map.IsBlocked(11, 11));
  EXPECT_FALSE(map.IsBlocked(0, 0));
}

TEST_F(TileMapLoad, MapsThatDoNotFitAreRefusedAndLeaveAnEmptyMap) {
  TTileMapSpec wide(641, 1), high(1, 481), full(640, 480);
  AddMap("3010", wide);
  AddMap("3011", high);
  full.Lists[3].resize(3600);
  AddMap("3012", full);
  TTileMapSpec lists(3, 3);
  lists.Lists[2].resize(3601);
  AddMap("3013", lists);
  std::string unpacked = fixtures::BuildTileMapData(TTileMapSpec(2, 2));
  Archives["pic/MapMrg15.mrg"].push_back({"3014", unpacked});  // not a packed block
  TTileMapSpec fine(5, 5);
  AddMap("3015", fine);
  TFep_Draw& map = Make();
  map.LoadMap("3012");  // the largest map there is
  EXPECT_EQ(map.FWidth, 640);
  EXPECT_EQ(map.FObjectCount[3], 3600);
  for (const char* id : {"3010", "3011", "3013", "3014", "4999"}) {
    map.LoadMap("3015");
    ASSERT_EQ(map.FWidth, 5);
    Log->Lines.clear();
    map.LoadMap(id);
    EXPECT_EQ(map.FWidth, 0) << id;
    EXPECT_EQ(map.FHeight, 0) << id;
    EXPECT_EQ(map.FObjectCount[2], 0) << id;
    EXPECT_TRUE(map.IsBlocked(0, 0)) << id;
    EXPECT_EQ(Log->Lines.size(), 1u) << id;
    // Still drawn, as bare ground.
    TFep_ComArray standing;
    map.DrawMap(0, 0, standing);
    EXPECT_EQ(Screen(400, 300), Texture(0, 400, 300)) << id;
  }
  EXPECT_TRUE(Log->Contains("4999"));
  EXPECT_TRUE(Boxes().empty());
}

TEST_F(TileMapLoad, TheWalkMaskFixesOfTwoWorldMaps) {
  for (const char* id : {"1000", "2000", "6457"}) {
    TTileMapSpec spec(220, 130);
    for (auto [x, y] : {std::pair{9624, 2011}, {9305, 2200}, {8501, 5572}, {8836, 5751}}) spec.Block(x / 16, y / 16);
    AddMap(id, spec);
  }
  TFep_Draw& map = Make();
  map.LoadMap("1000");
  EXPECT_FALSE(map.IsBlocked(9624 / 16, 2011 / 16));
  EXPECT_FALSE(map.IsBlocked(9305 / 16, 2200 / 16));
  EXPECT_TRUE(map.IsBlocked(8501 / 16, 5572 / 16));
  map.LoadMap("6457");  // read as "1000", fixed as "1000"
  EXPECT_FALSE(map.IsBlocked(9624 / 16, 2011 / 16));
  map.LoadMap("2000");
  EXPECT_FALSE(map.IsBlocked(8501 / 16, 5572 / 16));
  EXPECT_FALSE(map.IsBlocked(8836 / 16, 5751 / 16));
  EXPECT_TRUE(map.IsBlocked(9624 / 16, 2011 / 16));
}

// The demo folder holds everything the tile map opens and map 1000 needs: no log line,
// no box.
TEST_F(TileMapLoad, TheDemoTileWorldIsComplete) {
  std::string why;
  ASSERT_TRUE(fixtures::WriteDemoTileMap(Tmp->Real(), why)) << why;
  ClearPathCache();
  Map = std::make_unique<TFep_Draw>();
  Map->LoadMap(std::to_string(fixtures::kDemoTileMap));
  EXPECT_EQ(Map->FWidth, fixtures::kDemoTileMapWidth);
  EXPECT_EQ(Map->FHeight, fixtures::kDemoTileMapHeight);
  TFep_ComArray standing;
  for (int frame = 0; frame < 3; ++frame) {
    Map->DrawMap(600 + frame * 20, 400, standing);
    for (size_t i = 0; i < standing.size(); ++i) Map->DrawStandingObject(600 + frame * 20, 400, standing[i], static_cast<int32_t>(i));
    Map->DrawOverObjects();
    Map->DrawTopObjects();
  }
  EXPECT_FALSE(standing.empty());
  EXPECT_FALSE(Map->IsBlocked(1200 / 16, 900 / 16));  // the start of the demo character
  EXPECT_TRUE(Map->IsSea(6 * 48, 5 * 48));            // the pond
  EXPECT_TRUE(Map->IsBlocked(6 * 3, 5 * 3));
  // The wall corner south-west of the start, open at both ends.
  EXPECT_TRUE(Map->IsBlocked(21 * 3 + 1, 21 * 3 + 1));
  EXPECT_TRUE(Map->IsBlocked(19 * 3 + 1, 23 * 3 + 1));
  EXPECT_FALSE(Map->IsBlocked(21 * 3 + 1, 19 * 3 + 1));
  EXPECT_FALSE(Map->IsBlocked(17 * 3 + 1, 23 * 3 + 1));
  EXPECT_TRUE(Log->Lines.empty()) << Log->Lines[0];
  EXPECT_TRUE(Boxes().empty());
}

// The demo's sea map: open water over the whole sea plane and an island whose tiles
// the sea mask marks, which is where ships run aground.
TEST_F(TileMapLoad, TheDemoSeaMapMarksItsIsland) {
  std::string why;
  ASSERT_TRUE(fixtures::WriteDemoTileMap(Tmp->Real(), why)) << why;
  ClearPathCache();
  Map = std::make_unique<TFep_Draw>();
  Map->LoadMap(std::to_string(fixtures::kDemoSeaMap));
  EXPECT_GE(Map->FWidth * 48, 12800);
  EXPECT_GE(Map->FHeight * 48, 9600);
  const int32_t islandX = (fixtures::kDemoIslandLeft + 2) * 48, islandY = (fixtures::kDemoIslandTop + 2) * 48;
  EXPECT_TRUE(Map->IsSea(islandX, islandY));
  EXPECT_FALSE(Map->IsSea(1318, 4869)) << "map 66's launch point lies in open water";
  EXPECT_FALSE(Map->IsSea((fixtures::kDemoIslandRight + 1) * 48, islandY));
  EXPECT_TRUE(Log->Lines.empty()) << Log->Lines[0];
}

}  // namespace
