// The battle scene's frame and graphics: the order of the layers, the headquarters
// hit flashes, the first frame's map objects, the picture sheets' blends on pixels,
// the life bars, the named pictures and the effect pictures, the random table.
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "battle/DZ.h"
#include "battle/DZ_Fight.h"
#include "battle/MyImage.h"
#include "engine/MrgFile.h"
#include "engine/pictures/PlainPic.h"
#include "engine/pictures/RowBlitPixel.h"
#include "engine/pictures/ScreenPics.h"
#include "fixtures/MrgWriter.h"
#include "fixtures/PictureWriter.h"
#include "platform/Application.h"
#include "platform/HostNull.h"
#include "platform/Paths.h"
#include "scene/Fep_KDraw.h"
#include "scene/SC_SceneHandle.h"
#include "support/TempFolder.h"

namespace {

// With 5-6-5 channels, no constant tint in the blend table reaches a channel's ceiling: the
// largest sums are red 4 + 10 = 14, green 8 + 50 = 58 and blue 4 + 20 = 24. Each sum therefore
// stays exact, and different tints stay distinguishable.
constexpr uint16_t kInk = 0x2104;  // r 4, g 8, b 4: room for every tint

// A W x H picture entry: every pixel kInk, but every tenth column the key colour.
std::string InkPicture(int W, int H) {
  std::vector<uint8_t> idx(static_cast<size_t>(W * H), 1);
  for (int y = 0; y < H; ++y)
    for (int x = 0; x < W; x += 10) idx[static_cast<size_t>(y * W + x)] = 0;
  // Index 0 maps to colour 0, which is the key. Transparency goes by the colour value and not by
  // the index, so PlainPicture can use index 0 for a visible colour.
  return fixtures::BuildRle8Picture(W, H, 0, 0, {0, kInk}, idx);
}
// A picture of one colour, no key pixels.
std::string PlainPicture(int W, int H, uint16_t Colour) {
  return fixtures::BuildRle8Picture(W, H, 0, 0, {Colour}, std::vector<uint8_t>(static_cast<size_t>(W * H), 0));
}

// "Bar1": rows 0..8 the bar's blue, rows 9..18 the frame's green.
std::string BarSheet() {
  std::vector<uint8_t> idx(46 * 19, 0);
  // The sheet is filled row by row, so the first 46 * 9 = 414 indices are exactly rows 0..8. The
  // remaining 460 keep index 0, the green.
  for (size_t i = 0; i < 46 * 9; ++i) idx[i] = 1;
  return fixtures::BuildRle8Picture(46, 19, 0, 0, {0x07E0, 0x001F}, idx);
}

// A file that exists but cannot be opened (a socket), at Path.
int SocketFile(const std::string& Path) {
  // The caller owns the returned descriptor and must close it; -1 means the bind failed and
  // nothing is left open. Binding is what creates the directory entry, so Path must not exist
  // beforehand.
  const int s = socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un a{};
  a.sun_family = AF_UNIX;
  // The structure was zeroed and one byte is held back from the copy, so the path stays
  // terminated.
  std::strncpy(a.sun_path, Path.c_str(), sizeof a.sun_path - 1);
  if (bind(s, reinterpret_cast<const sockaddr*>(&a), sizeof a) != 0) {
    close(s);
    return -1;
  }
  return s;
}

// Each test gets a fresh scene, an 800 x 600 picture standing in for the screen, and a temporary
// folder as the scene's data directory. The battle code finds these through the wb_ globals, so
// SetUp points the globals at the fixture's members and TearDown detaches them. Tests then call
// scene methods and read pixels back with At and Drawn.
class BattleFrame : public ::testing::Test {
 protected:
  void SetUp() override {
    // The host goes in before the application is built, and TearDown undoes the two in the
    // opposite order, so the application lives entirely while a host is set.
    SetHost(&host);
    app = std::make_unique<TApplication>();
    screen.SetSize(800, 600);
    // Clearing must follow SetSize, because it walks the picture's current width and height.
    Clear();
    saved = wb_ScreenPic;
    wb_ScreenPic = &screen;
    scene.FDataDir = dir.Client();
    wb_DZ = &scene;
    // The path cache outlives a single test, while each test has its own folder, so lookups must
    // start afresh.
    ClearPathCache();
  }
  void TearDown() override {
    wb_ScreenPic = saved;
    wb_DZ_Fight = nullptr;
    wb_DZ = nullptr;
    // Tests aim wb_KDraw and wb_SceneHandle at locals that are gone once the test body ends. Both
    // are reset here, before the application is destroyed.
    wb_KDraw = nullptr;
    wb_SceneHandle = nullptr;
    app.reset();
    SetHost(nullptr);
  }
  void Clear(uint16_t Colour = 0) {
    for (int y = 0; y < screen.Height; ++y)
      for (int x = 0; x < screen.Width; ++x) screen.Row(y)[x] = Colour;
  }
  uint16_t At(int x, int y) { return screen.Row(y)[x]; }
  // Replaces the current battle and publishes the new one through wb_DZ_Fight. The previous
  // TDZ_Fight is destroyed, so references and pointers into it from an earlier call must not be
  // used again. State kept in the scene or the view carries over.
  TDZ_Fight& Fight(uint8_t Kind, int32_t Map = 1000) {
    fight = std::make_unique<TDZ_Fight>();
    fight->FBattleKind = Kind;
    fight->FMapId = Map;
    wb_DZ_Fight = fight.get();
    return *fight;
  }
  // Pixels of row y, x in [x0, x1), that are not the background colour.
  int Drawn(int y, int x0, int x1, uint16_t Background = 0) {
    int n = 0;
    for (int x = x0; x < x1; ++x) n += At(x, y) != Background;
    return n;
  }

  THostNull host;
  std::unique_ptr<TApplication> app;
  TTempFolder dir;
  Twb_PlainPic screen;
  Twb_PlainPic* saved = nullptr;
  TDZ scene;
  std::unique_ptr<TDZ_Fight> fight;
};

// ---- The frame ----

TEST_F(BattleFrame, TheLayersDrawInTheirOrderAndTheKindsDropTheTopAndAddTheFlashes) {
  TSC_SceneHandle elements;
  wb_SceneHandle = &elements;
  TFep_KDraw view;
  wb_KDraw = &view;
  // A draw item for module 7 together with ShotState 2 below gives the flash layer a module that
  // is really hit, in every case.
  view.AddDrawItem(5, 10, 10, 2, 7);
  std::vector<std::string> drawn;
  // Paint reports each layer's name through this hook. The list is captured by reference, so it
  // has to be emptied before each case.
  scene.FPaintTrace = [&](const char* layer) { drawn.emplace_back(layer); };
  const std::vector<std::string> before = {"DrawSceneGround", "DrawGatePicture", "DrawGridMarks", "DrawStructures",
                                           "DrawGridItems", "BuildDrawList", "DrawContestGates", "DrawAreaEffects",
                                           "DrawBattleField", "DrawMapDecorations", "DrawCombatantOverlays"};
  const std::vector<std::string> after = {"DrawTacoEffects", "DrawCellCursor", "DrawBattleInfo", "PlayMoveEffects"};
  const struct {
    uint8_t kind;
    uint8_t ctrl;
    std::vector<std::string> middle;
  } cases[] = {
      {3, 0, {"DrawSceneTop"}},
      {3, 1, {"DrawSceneTop"}},  // Ctrl alone: the own character is no game master
      {5, 0, {"DrawModuleHits"}},
      {13, 0, {}},
      {15, 0, {"DrawModuleHits"}},
  };
  for (const auto& c : cases) {
    TDZ_Fight& f = Fight(c.kind);
    f.FCtrlHeld = c.ctrl;
    f.FModules[7].ShotState = 2;
    drawn.clear();
    scene.Paint();
    // Comparing the complete list catches a missing, extra or swapped layer alike. Kind 13 has an
    // empty middle: neither the scene top nor the flashes.
    std::vector<std::string> expected = before;
    expected.insert(expected.end(), c.middle.begin(), c.middle.end());
    expected.insert(expected.end(), after.begin(), after.end());
    EXPECT_EQ(drawn, expected) << "kind " << int(c.kind);
  }
}

TEST_F(BattleFrame, AHitFlashEndsOnItsTwentyFirstFrameAndDurabilityZeroDestroysTheModule) {
  TFep_KDraw view;
  wb_KDraw = &view;
  view.AddDrawItem(5, 10, 10, 2, 7);
  view.AddDrawItem(5, 11, 11, 2, 1501);  // past the modules: never drawn
  // Durability 0 or below ends in state 2, destroyed; a single remaining point keeps state 0.
  const struct {
    int32_t hits;
    uint8_t state;
  } cases[] = {{0, 2}, {-3, 2}, {1, 0}};
  for (const auto& c : cases) {
    TDZ_Fight& f = Fight(5);
    // The view is shared by all the cases, so the state 2 stored by an earlier one would still be
    // there. Without this reset the -3 case could pass on the old value and the last case would
    // fail.
    view.Layouts().Slot(0)[7].State = 0;
    ModuleRd& m = f.FModules[7];
    m.ShotState = 2;
    m.Hits = c.hits;
    for (int frame = 1; frame <= 20; ++frame) scene.DrawModuleHits();
    EXPECT_EQ(m.ShotState, 2) << "still flashing after 20 frames";
    // The counter lives in the view and ended the previous case at 21. Reading 20 here in later
    // cases shows that a new flash starts the count again.
    EXPECT_EQ(view.FFlashCounter, 20);
    scene.DrawModuleHits();
    EXPECT_EQ(view.FFlashCounter, 21);
    EXPECT_EQ(m.ShotState, 0);
    EXPECT_EQ(m.State, c.state) << c.hits;
    EXPECT_EQ(view.Layouts().Slot(0)[7].State, c.state) << "the stored layout follows";
    // A later flash lasts its 21 frames again.
    if (c.state == 0) {
      m.ShotState = 2;
      for (int frame = 1; frame <= 20; ++frame) scene.DrawModuleHits();
      EXPECT_EQ(m.ShotState, 2);
    }
  }
  // Outside the headquarters battles nothing flashes.
  TDZ_Fight& f = Fight(3);
  // The module is marked as hit, so only the battle kind can keep its flash from starting.
  f.FModules[7].ShotState = 2;
  scene.DrawModuleHits();
  EXPECT_EQ(f.FModules[7].FlagMark, 0);
}

TEST_F(BattleFrame, TheFirstFramePlacesItsMapObjectsOncePerEntryUpToTheLimit) {
  TDZ_Fight& f = Fight(14, 1739900);
  scene.FirstFrameSetup();
  EXPECT_EQ(f.FMarkCounts[0], 0) << "no entry pending";
  // Each entry adds 36 objects to the same battle: 36, then 72, and the third stops at 100 instead
  // of 108.
  for (int32_t expected : {36, 72, 100}) {
    scene.FFirstFramePending = 1;
    scene.Tick();
    EXPECT_EQ(scene.FFirstFramePending, 0);
    EXPECT_EQ(f.FMarkCounts[0], expected);
  }
  // Entry 7: x 41 (second column), y 38; its value below 42.
  const uint8_t* e = f.FMarkList1[7];
  int32_t value = 0, x = 0, y = 0;
  std::memcpy(&value, e + 1, 4);
  std::memcpy(&x, e + 5, 4);
  std::memcpy(&y, e + 9, 4);
  EXPECT_EQ(e[0], 1);
  EXPECT_TRUE(value >= 0 && value < 42) << value;
  EXPECT_EQ(x, 41);
  EXPECT_EQ(y, 38);
  EXPECT_EQ(f.FMarkCounts[1], 0);

  // This call destroys the battle behind f and e, so only g may be read from here on. On this map
  // the objects go to the second list, four of them, and the first list stays empty.
  TDZ_Fight& g = Fight(14, 1739700);
  scene.FFirstFramePending = 1;
  scene.Tick();
  ASSERT_EQ(g.FMarkCounts[1], 4);
  std::memcpy(&x, g.FMarkList2[2] + 5, 4);
  std::memcpy(&y, g.FMarkList2[2] + 9, 4);
  EXPECT_EQ(x, 51);
  EXPECT_EQ(y, 37);
  EXPECT_EQ(g.FMarkCounts[0], 0);
}

TEST_F(BattleFrame, TheFieldSetUpWaitsForBothFlags) {
  Fight(3);
  scene.FSetupRequested = 1;
  scene.Tick();
  // A request made too early is kept, not dropped, so a later tick can serve it.
  EXPECT_EQ(scene.FSetupRequested, 1) << "the units have not arrived";
  scene.FUnitsArrived = 1;
  scene.Tick();
  // The tick that sees both flags clears both, so one request leads to one set-up.
  EXPECT_EQ(scene.FSetupRequested, 0);
  EXPECT_EQ(scene.FUnitsArrived, 0);
}

// ---- Sheets, blends, life bars ----

TEST_F(BattleFrame, ACellDrawsByItsBlendKind) {
  dir.Put("a.mrg", fixtures::BuildMrg({{"Sheet", InkPicture(40, 20)}}));
  Twb_MrgFile archive(dir.Client("a.mrg"));
  Twb_MrgFile* search[] = {&archive};
  TMyImage sheet("Sheet", 1, search, nullptr);
  ASSERT_TRUE(sheet.FPicture);
  // A background other than 0 makes a wrongly copied key pixel visible, since it would show up as
  // 0.
  const uint16_t back = 0x0841;  // r 1, g 2, b 1
  // The constant tints replace the background, which has no part in their result. Kind 11 adds the
  // ink to what is already there: (4, 8, 4) over (1, 2, 1) gives (5, 10, 5).
  const struct {
    int kind;
    uint16_t pixel;  // what an ink pixel becomes; the background where nothing is drawn
  } cases[] = {
      {0, kInk},
      {1, rowblit::AddSat(kInk, 20480)},
      {8, rowblit::AddSat(kInk, 20480)},
      {2, rowblit::AddSat(kInk, 1600)},
      {3, rowblit::AddSat(kInk, 20)},
      {4, rowblit::AddSat(kInk, 22080)},
      {5, rowblit::AddSat(kInk, 20500)},
      {6, rowblit::AddSat(kInk, 6474)},
      {7, rowblit::AddSat(kInk, 21140)},
      {9, rowblit::AddSat(kInk, 3200)},
      {11, rowblit::AddSat(kInk, back)},
      {10, back},
      {12, back},
      {-1, back},
  };
  for (const auto& c : cases) {
    Clear(back);
    // Cell (1, 2) of 10 x 10 cells: source (20..30, 10..20), drawn at (100, 50).
    sheet.DrawCell(1, 2, c.kind, 1, 50, 100, 10, 10, 0, 0);
    EXPECT_EQ(At(105, 55), c.pixel) << "kind " << c.kind;
    EXPECT_EQ(At(100, 55), back) << "the key pixel of column 20 stays out, kind " << c.kind;
    EXPECT_EQ(At(110, 55), back) << "nothing beyond the cell";
  }
  EXPECT_EQ(sheet.FSource, Bounds(20, 10, 10, 10));

  // In battle kind 28 column 9 is never drawn; column 8 is.
  Fight(28);
  Clear(back);
  sheet.DrawCell(0, 9, 0, 1, 0, 0, 4, 4, 0, 0);
  EXPECT_EQ(Drawn(1, 0, 10, back), 0);
  // Column 8 of 4-pixel cells covers source x 32..35, which contains no key column, so all four
  // pixels of the row count. Column 9, x 36..39, has none either, so its zero comes from the
  // battle kind.
  sheet.DrawCell(0, 8, 0, 1, 0, 0, 4, 4, 0, 0);
  EXPECT_EQ(Drawn(1, 0, 10, back), 4);
}

TEST_F(BattleFrame, ANameNoArchiveHoldsShowsTheFirstScenePicture) {
  dir.Put("a.mrg", fixtures::BuildMrg({{"Other", PlainPicture(3, 3, 0x1234)}}));
  // The pictures differ in width, 3, 5 and 2, so the width read back tells which entry was chosen.
  dir.Put("s.mrg", fixtures::BuildMrg({{"aaa", PlainPicture(5, 4, 0x4321)}, {"zzz", PlainPicture(2, 2, 1)}}));
  Twb_MrgFile archive(dir.Client("a.mrg")), scenePics(dir.Client("s.mrg"));
  Twb_MrgFile* search[] = {nullptr, &archive};
  TMyImage missing("Nowhere", 1, search, &scenePics);
  ASSERT_TRUE(missing.FPicture);
  EXPECT_EQ(missing.FPicture->Width, 5);
  EXPECT_EQ(missing.FPicture->Row(0)[0], 0x4321);
  // With no scene pictures to fall back on, the sheet exists but has no FPicture, and drawing from
  // it must still be possible.
  TMyImage none("Nowhere", 1, search, nullptr);
  EXPECT_FALSE(none.FPicture);
  none.DrawCell(0, 0, 0, 1, 0, 0, 4, 4, 0, 0);  // nothing to draw, no fault
}

TEST_F(BattleFrame, LifeBarsAreThirtyFivePixelsAtMost) {
  // The results match value divided by maximum / 35, with that divisor rounded to the nearest
  // whole number and at least 1, then limited to 0..35. For maximum 52 the divisor is 1 and value
  // 10 gives 10; for 53 it is 2 and gives 5; for 3500 it is 100 and 1750 gives 17.
  const struct {
    int32_t maximum, value, length;
  } lengths[] = {{3500, 1750, 17}, {3500, 3500, 35}, {3500, 9999, 35}, {3500, 0, 0},  {3500, -5, 0},
                 {17, 10, 10},     {35, 10, 10},     {52, 10, 10},     {53, 10, 5},   {87, 10, 5},
                 {0, 20, 20},      {-70, 20, 20}};
  for (const auto& c : lengths)
    EXPECT_EQ(TDZ::LifeBarLength(c.maximum, c.value), c.length) << c.maximum << " " << c.value;

  // The sheets: "Chip2" with its bars at (799, 11) and (799, 15), "Bar1" framed.
  dir.Put("FightPic/FightPic.mrg",
          fixtures::BuildMrg({{"Chip2", PlainPicture(840, 20, 0xF800)}, {"Bar1", BarSheet()}}));
  scene.LoadBattlePictures();
  ASSERT_TRUE(scene.Picture(0) && scene.Picture(21));
  // The arguments are maximum, style, value, x, y. Screen positions lie 100 left of and 100 below
  // the offsets quoted in the messages: x 300 - 18 - 100 = 182, y 200 - 116 + 100 = 184.
  scene.DrawLifeBar(3500, 0, 1750, 300, 200);
  EXPECT_EQ(Drawn(184, 170, 240), 17) << "style 0 at (x - 18, y - 116)";
  EXPECT_EQ(At(182, 184), 0xF800);
  EXPECT_EQ(Drawn(187, 170, 240), 0) << "3 pixels high";
  Clear();
  scene.DrawLifeBar(3500, 1, 3500, 300, 200);
  EXPECT_EQ(Drawn(188, 170, 240), 35) << "style 1 at (x - 18, y - 112)";
  Clear();
  scene.DrawLifeBar(3500, 2, 0, 300, 200);
  EXPECT_EQ(Drawn(185, 150, 250), 46) << "the frame at (x - 22, y - 115)";
  EXPECT_EQ(Drawn(194, 150, 250), 46);
  EXPECT_EQ(Drawn(195, 150, 250), 0) << "the frame is 10 rows high";
  // Value 0 still shows a one-pixel bar inside the frame, 6 rows from y - 113.
  EXPECT_EQ(At(183, 187), 0x001F);
  EXPECT_EQ(At(183, 192), 0x001F);
  EXPECT_EQ(At(183, 193), 0x07E0);
  EXPECT_EQ(At(184, 187), 0x07E0);
  Clear();
  scene.DrawLifeBar(3500, 2, 1750, 300, 200);
  // 1750 gives length 17, so 18 blue pixels fill x 183..200, and the frame's green shows again at
  // 201.
  EXPECT_EQ(At(183 + 17, 187), 0x001F) << "length + 1 pixels";
  EXPECT_EQ(At(183 + 18, 187), 0x07E0);
  scene.FreeBattlePictures();
}

// ---- Pictures ----

TEST_F(BattleFrame, TheNamedPicturesLoadFromTheTenArchivesAndTheMonstersOnDemand) {
  const std::string keys[] = {"Chip2", "Table2", "TalkWin2", "Bar1", "t00923", "nBArt6", "Twelve12", "m9_004"};
  std::vector<fixtures::TMrgEntry> first, second;
  // Every key, "Table2" included, gets colour 0x1111 here, so the 0x2222 expected in slot 1 can
  // only come from the other archive.
  for (const std::string& k : keys) first.push_back({k, PlainPicture(2, 2, 0x1111)});
  second.push_back({"Table2", PlainPicture(3, 3, 0x2222)});  // FightP2 is searched first
  dir.Put("FightPic/FightPic.mrg", fixtures::BuildMrg(first));
  dir.Put("FightPic/FightP2.mrg", fixtures::BuildMrg(second));
  dir.Put("FightPic/FightM.mrg", fixtures::BuildMrg({{"Taco2", PlainPicture(4, 4, 0x3333)}}));
  scene.LoadBattlePictures();
  for (int slot : {0, 5, 21, 48, 54, 65, 71}) {
    ASSERT_TRUE(scene.Picture(slot)) << slot;
    EXPECT_TRUE(scene.Picture(slot)->FPicture) << slot;
  }
  EXPECT_EQ(scene.Picture(1)->FPicture->Row(0)[0], 0x2222);
  // Two kinds of absence must be told apart: a slot whose load ran but found no entry holds a
  // sheet without FPicture, while a slot not loaded yet, like the monsters' below, is null.
  EXPECT_TRUE(scene.Picture(2) && !scene.Picture(2)->FPicture) << "a key no archive holds: an empty sheet";
  for (int slot = 25; slot <= 33; ++slot) EXPECT_FALSE(scene.Picture(slot)) << slot;
  for (const auto& a : scene.FArchives) EXPECT_FALSE(a) << "the archives close after loading";

  scene.LoadMonsterPictures();
  ASSERT_TRUE(scene.Picture(28));
  ASSERT_TRUE(scene.Picture(28)->FPicture);
  EXPECT_EQ(scene.Picture(28)->FPicture->Row(0)[0], 0x3333);
  // The address is kept because a reload would show the same pixels; only an unchanged pointer
  // proves that the sheet was not rebuilt.
  const TMyImage* taco2 = scene.Picture(28);
  scene.LoadMonsterPictures();
  EXPECT_EQ(scene.Picture(28), taco2) << "a second boarding keeps them";
  EXPECT_FALSE(scene.FArchives[5]);

  // A surface rebuild: everything goes, the monsters come back on the next boarding.
  scene.FreeBattlePictures();
  for (int slot = 0; slot < TDZ::kPictureSlots; ++slot) EXPECT_FALSE(scene.Picture(slot)) << slot;
  scene.LoadBattlePictures();
  EXPECT_FALSE(scene.Picture(27));
  scene.LoadMonsterPictures();
  // Only the sheet object is checked here, not whether it holds a picture.
  EXPECT_TRUE(scene.Picture(27));
  // A set-up without a finalisation in between replaces the sheets (ASan: no leak).
  scene.LoadBattlePictures();
  scene.FreeBattlePictures();
}

TEST_F(BattleFrame, AShortRandomTableFillsItsWholeRecordsAndAMissingOneIsSilent) {
  // The 0xAA filler marks bytes that no load has written, which shows how far each attempt got.
  std::fill(scene.FRandomTable.begin(), scene.FRandomTable.end(), 0xAA);
  EXPECT_FALSE(scene.LoadRandomTable());
  EXPECT_TRUE(host.MessageBoxes().empty()) << "a missing table is silent";
  EXPECT_EQ(scene.FRandomTable[0], 0xAA);

  // 300 bytes make one whole record of 256 with 44 left over. The load still succeeds, and
  // everything from index 256 on keeps the filler.
  dir.Put("FightDat/RandomTab.Dat", std::string(300, '\x11'));
  ClearPathCache();
  EXPECT_TRUE(scene.LoadRandomTable());
  EXPECT_EQ(scene.FRandomTable[0], 0x11);
  EXPECT_EQ(scene.FRandomTable[255], 0x11);
  EXPECT_EQ(scene.FRandomTable[256], 0xAA) << "the partial record is not read";
  EXPECT_EQ(scene.FRandomTable[65'535], 0xAA);
  EXPECT_TRUE(host.MessageBoxes().empty());

  // A table that cannot be opened says so.
  std::filesystem::remove(dir.Real("FightDat/RandomTab.Dat"));
  const int socketFile = SocketFile(dir.Real("FightDat/RandomTab.Dat"));
  ASSERT_GE(socketFile, 0);
  ClearPathCache();
  EXPECT_FALSE(scene.LoadRandomTable());
  close(socketFile);
  ASSERT_EQ(host.MessageBoxes().size(), 1u);
  EXPECT_EQ(host.MessageBoxes()[0].Text, "RandomTab.Dat Error");
  // The failed load leaves the table as the previous successful one filled it.
  EXPECT_EQ(scene.FRandomTable[0], 0x11);
}

TEST_F(BattleFrame, TheSnakeShowSlidesDownAndFreesItsPicturesPastStepForty) {
  std::vector<fixtures::TMrgEntry> snakes;
  for (int n = 1; n <= 4; ++n) snakes.push_back({"Snake" + std::to_string(n), PlainPicture(144, 576, 0x0100 * n)});
  dir.Put("pic/twelve2.mrg", fixtures::BuildMrg(snakes));
  TDZ_Fight& f = Fight(3);
  scene.StartSnakeShow();
  scene.StartSnakeShow();  // a second snake king replaces the first's pictures
  ASSERT_EQ(f.FSnakeShow, 1);
  // Step 10 puts the top at y 70, so the pictures cover rows 70..213 and row 214 is still
  // background. At x 300 both overlap, and the second picture's colour wins.
  scene.FSnakeStep = 10;
  scene.DrawSnakeShow();
  // Picture 1 at (180, 7 s), 144 high; picture 2 over it from (280, 7 s).
  EXPECT_EQ(At(180, 130), 0x0100);
  EXPECT_EQ(At(180, 214), 0);
  EXPECT_EQ(At(300, 160), 0x0200);
  scene.FSnakeStep = 41;
  // Step 41 ends the show: the flag in the battle and the step and pictures in the scene are all
  // reset together.
  scene.DrawSnakeShow();
  EXPECT_EQ(f.FSnakeShow, 0);
  EXPECT_EQ(scene.FSnakeStep, 0);
  for (const auto& p : scene.FSnakePics) EXPECT_FALSE(p);
  Clear();
  scene.DrawSnakeShow();
  // Row 70 would be covered by a show running at step 0, which spans rows 0..143, so an empty row
  // means that nothing was drawn.
  EXPECT_EQ(Drawn(70, 0, 800), 0) << "nothing until the next start";
}

TEST_F(BattleFrame, EffectPicturesLoadOnceAndOnlyWhereTheyBelong) {
  std::vector<fixtures::TMrgEntry> twelve, twelve2, glow, thirteen;
  // Numbers 31..62 are 32 entries and fill FContestPics[0..31]; the nine of the next archive end
  // at FContestPics2[8].
  for (int n = 31; n <= 62; ++n) twelve.push_back({"twelve" + std::to_string(n), PlainPicture(2, 2, 1)});
  for (int n = 1; n <= 9; ++n) twelve2.push_back({"twelve_" + std::to_string(n), PlainPicture(2, 2, 2)});
  for (int n = 1; n <= 3; ++n) glow.push_back({"glowkin" + std::to_string(n), PlainPicture(2, 2, 3)});
  for (int n = 1; n <= 7; ++n) thirteen.push_back({"Thirteen" + std::to_string(n) + "s", PlainPicture(2, 2, 4)});
  dir.Put("pic/twelve.mrg", fixtures::BuildMrg(twelve));
  dir.Put("pic/twelve2.mrg", fixtures::BuildMrg(twelve2));
  dir.Put("pic/Tallowfen.mrg", fixtures::BuildMrg(glow));
  dir.Put("pic/Thirteen.mrg", fixtures::BuildMrg(thirteen));

  Fight(5);
  scene.LoadContestPictures();
  EXPECT_FALSE(scene.FContestPics[0]) << "kind 5 on a plain map";
  // The picture slots belong to the scene and survive the change of battle. They were empty after
  // kind 5, so what is found now was loaded for kind 19.
  Fight(19);
  scene.LoadContestPictures();
  EXPECT_TRUE(scene.FContestPics[0] && scene.FContestPics[31] && scene.FContestPics2[8]);
  EXPECT_TRUE(scene.FContestExtra[2]);
  EXPECT_FALSE(scene.FContestExtra[3]) << "a missing entry leaves its slot empty";
  // Unlike the marker pictures further down, which are replaced on every load, these are kept, and
  // the unchanged pointer shows it.
  const Twb_Mem8bit* kept = scene.FContestPics[0].get();
  scene.LoadContestPictures();
  EXPECT_EQ(scene.FContestPics[0].get(), kept);

  scene.LoadSingleWave();
  EXPECT_TRUE(scene.FSingleWave);
  EXPECT_EQ(scene.FSingleWaveFrame, 1);
  // 12 is a value that loading would not set, so a restart of the wave would be noticed as a
  // return to 1.
  scene.FSingleWaveFrame = 12;
  scene.LoadSingleWave();
  EXPECT_EQ(scene.FSingleWaveFrame, 12) << "only the call that loads it starts the wave";

  // A second battle entry replaces the marker pictures (ASan: no leak); leaving frees them.
  scene.LoadThirteenPictures();
  scene.LoadThirteenPictures();
  for (const auto& p : scene.FThirteenPics) EXPECT_TRUE(p && p->Pixels);
  scene.FreeThirteenPictures();
  for (const auto& p : scene.FThirteenPics) EXPECT_FALSE(p);
  scene.FMarks[120] = 9;
  scene.ClearEffectSlots();
  EXPECT_EQ(scene.FMarks[120], 0);
}

}  // namespace
