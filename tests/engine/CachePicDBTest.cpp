/*
 * Exercises the interface picture cache against small archives written to a temporary folder. The
 * cache numbers the archive entries when it is built. A draw then loads the picture into a fixed
 * pool, may make a surface for it under a byte budget, and raises a use count that ageing lowers.
 * These counts decide what goes when space runs out: idle surfaces are released, and idle pixels
 * are dropped when the pool is compacted.
 */
#include "engine/pictures/CachePicDB.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "CacheTestUtil.h"
#include "LogCapture.h"
#include "engine/pictures/PlainPic.h"
#include "platform/Streams.h"
#include "platform/Surface.h"

namespace {

using fixtures::PatternPixels;

// Members are destroyed in reverse order, so the cache goes before the folder, whose destructor
// puts back the globals that tests change.
class CachePicDBTest : public ::testing::Test {
 protected:
  // menu.mrg: a0 (4 x 3), a1 (3 x 2 with transparent pixels); menu2.mrg: b0 (2 x 2);
  // menu6.mrg / menu7.mrg: both hold "dup"; KComMrg.mrg: k0, an 8-bit 3 x 2 picture;
  // smap.mrg: s0 (5 x 5).
  void WriteSet() {
    // Numbers follow the order of the archives: a0 0, a1 1, b0 2, the two dup entries 3 and 4, k0
    // 5, s0 6. The tests use them directly, so an entry added here shifts those after it.
    Folder.Write("pic/menu.mrg", {Pic("a0", 4, 3, 1),
                                  {"a1", fixtures::BuildInterfacePicture(3, 2, {0, 0xF800, 0, 0x07E0, 0x001F, 0})}});
    Folder.Write("pic/menu2.mrg", {Pic("b0", 2, 2, 2)});
    Folder.Write("pic/menu6.mrg", {Pic("dup", 2, 2, 6)});
    Folder.Write("pic/menu7.mrg", {Pic("dup", 2, 2, 7)});
    Folder.Write("pic/KComMrg.mrg",
                 {{"k0", fixtures::BuildRle8Picture(3, 2, 5, 5, {0, 0x1111, 0x2222}, {1, 2, 1, 2, 1, 0})}});
    Folder.Write("pic/smap.mrg", {Pic("s0", 5, 5, 9)});
  }
  // Call it after the archives are written, since the constructor numbers what it finds. The pool
  // is given in 16-bit pixels, so 50 means 100 bytes. The surface budget of 16 MiB does not bind
  // unless a test lowers it.
  void Make(int32_t PoolPixels = 1000000) {
    wb_PicPoolPixels = PoolPixels;
    Db = std::make_unique<Twb_CachePicDB>(wb_DataFolder + "pic\\menu.mrg");
    Db->SetSurfaceBudget(1 << 24);
  }
  // Draws like one frame of a window: the picture, then the frame's ageing.
  void Frame(int PicNo) {
    Db->DrawPicture(PicNo, Screen, 0, 0, false);
    Db->AgeUseCounts();
  }

  TPictureDataFolder Folder;
  std::unique_ptr<Twb_CachePicDB> Db;
  TDirectDrawSurface Screen{64, 48};
};

TEST_F(CachePicDBTest, NumbersArchivesInOrderAndAsksMenu7BeforeMenu6) {
  WriteSet();
  Make();
  EXPECT_EQ(Db->GetPictureNo("a0"), 0);
  EXPECT_EQ(Db->GetPictureNo("A1"), 1);  // the archive's lookup ignores ASCII case
  EXPECT_EQ(Db->GetPictureNo("b0"), 2);
  // menu6's entry is numbered first (3), menu7's next (4); the lookup finds menu7's.
  EXPECT_EQ(Db->GetPictureNo("dup"), 4);
  EXPECT_EQ(Db->GetPictureNo("k0"), 5);
  EXPECT_EQ(Db->GetPictureNo("s0"), 6);
  EXPECT_EQ(Db->GetPictureNo("nothing"), -1);
  // Seven entries take 0 to 6. The QR numbers are the count plus 1 and plus 2, which leaves 7
  // naming nothing.
  EXPECT_EQ(Db->PictureCount(), 7);
  EXPECT_EQ(Db->QRPictureNo1(), 8);
  EXPECT_EQ(Db->QRPictureNo2(), 9);
  Db->DrawPicture(Db->GetPictureNo("dup"), Screen, 0, 0, false);
  EXPECT_EQ(Screen.Pixel(1, 1), PatternPixels(2, 2, 7)[3]);
}

TEST_F(CachePicDBTest, NumbersThatNameNoPictureDrawNothing) {
  WriteSet();
  Make();
  Screen.Fill(0x1234);
  // With seven pictures these are -1, the unused 7, 10 just past the second QR number, and two far
  // out of range.
  for (int no : {-1, Db->PictureCount(), Db->QRPictureNo2() + 1, 4500, 1 << 30}) {
    Db->DrawPicture(no, Screen, 0, 0, false);
    Db->DrawPictureRect(no, Screen, 0, 0, TRect{0, 0, 2, 2}, false);
    Db->DrawPictureStretched(no, Screen, TRect{0, 0, 9, 9}, TRect{0, 0, 2, 2}, false);
    EXPECT_FALSE(Db->IsOpaqueAt(no, 0, 0)) << no;
    EXPECT_EQ(Db->GetPixel(no, 0, 0), 0) << no;
  }
  // The QR numbers draw nothing while no stream is there.
  Db->DrawPicture(Db->QRPictureNo1(), Screen, 0, 0, false);
  EXPECT_EQ(Screen.Pixel(0, 0), 0x1234);
  EXPECT_EQ(Db->SlotCount(), 0);
}

TEST_F(CachePicDBTest, UseCountAgesTwoOneZeroMinusOneAndADrawRestoresItWithoutReading) {
  WriteSet();
  Make();
  Db->DrawPicture(0, Screen, 0, 0, false);
  EXPECT_EQ(Db->UseCount(0), 2);
  EXPECT_EQ(Db->LoadCount(), 1);
  std::vector<int> seen;
  for (int i = 0; i < 4; ++i) {
    Db->AgeUseCounts();
    seen.push_back(Db->UseCount(0));
  }
  EXPECT_EQ(seen, (std::vector<int>{1, 0, -1, -1}));
  Db->DrawPicture(0, Screen, 0, 0, false);
  EXPECT_EQ(Db->UseCount(0), 2);
  EXPECT_EQ(Db->LoadCount(), 1);
  // Drawn once a frame it keeps its count; more often, it climbs.
  for (int i = 0; i < 5; ++i) Frame(0);
  // Each frame goes from 2 to 3 on the draw and back to 2 on the ageing; the two draws below have
  // no ageing after them and reach 4.
  EXPECT_EQ(Db->UseCount(0), 2);
  Db->DrawPicture(0, Screen, 0, 0, false);
  Db->DrawPicture(0, Screen, 0, 0, false);
  EXPECT_EQ(Db->UseCount(0), 4);
}

TEST_F(CachePicDBTest, DrawsWholeRectAndStretchedThroughTheSurface) {
  WriteSet();
  Make();
  const auto px = PatternPixels(4, 3, 1);
  Screen.Fill(0);
  Db->DrawPicture(0, Screen, 10, 20, false);
  EXPECT_TRUE(Db->HasSurface(0));
  EXPECT_EQ(Db->SurfaceBytes(), 4 * 3 * 2);
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 4; ++x) EXPECT_EQ(Screen.Pixel(10 + x, 20 + y), px[y * 4 + x]);

  // The keyed draw skips the zero pixels of a1.
  Screen.Fill(0x5555);
  Db->DrawPicture(1, Screen, 0, 0, true);
  EXPECT_EQ(Screen.Pixel(0, 0), 0x5555);
  EXPECT_EQ(Screen.Pixel(1, 0), 0xF800);
  // Right and bottom of the rectangle are exclusive, so {1, 1, 3, 3} copies 2 x 2 pixels: source
  // (1, 1) to screen (30, 30), source (2, 2) to (31, 31), while (32, 32) keeps the fill.
  Db->DrawPictureRect(0, Screen, 30, 30, TRect{1, 1, 3, 3}, false);
  EXPECT_EQ(Screen.Pixel(30, 30), px[1 * 4 + 1]);
  EXPECT_EQ(Screen.Pixel(31, 31), px[2 * 4 + 2]);
  EXPECT_EQ(Screen.Pixel(32, 32), 0x5555);
  Db->DrawPictureStretched(0, Screen, TRect{40, 0, 48, 6}, TRect{0, 0, 4, 3}, false);
  EXPECT_EQ(Screen.Pixel(40, 0), px[0]);
  EXPECT_EQ(Screen.Pixel(47, 5), px[11]);
}

TEST_F(CachePicDBTest, OverBudgetWithMemDrawBlitsFromMemoryUntilTheBudgetHasRoom) {
  WriteSet();
  Make();
  Db->SetSurfaceBudget(10);  // below a0's 24 bytes
  Db->SetMemDrawWhenFull(true);
  const auto px = PatternPixels(4, 3, 1);
  for (int frame = 0; frame < 3; ++frame) {
    Screen.Fill(0);
    // At x = -1 source column 0 falls off the screen, so screen (0, 46) shows source (1, 0). Only
    // rows 0 and 1 fit above the bottom edge at 48; screen (2, 47) is source (3, 1), index 7.
    Db->DrawPicture(0, Screen, -1, 46, false);  // clipped on the left and bottom
    EXPECT_FALSE(Db->HasSurface(0));
    EXPECT_EQ(Db->SurfaceBytes(), 0);
    EXPECT_EQ(Screen.Pixel(0, 46), px[1]);
    EXPECT_EQ(Screen.Pixel(2, 47), px[4 + 3]);
    Db->AgeUseCounts();
  }
  // Rectangle and stretched forms take the memory path too.
  Screen.Fill(0x7777);
  Db->DrawPictureRect(1, Screen, 5, 5, TRect{0, 0, 3, 2}, true);
  EXPECT_EQ(Screen.Pixel(5, 5), 0x7777);
  EXPECT_EQ(Screen.Pixel(6, 5), 0xF800);
  EXPECT_EQ(Screen.Pixel(5, 6), 0x07E0);
  Db->DrawPictureStretched(0, Screen, TRect{20, 20, 28, 26}, TRect{0, 0, 4, 3}, false);
  // Nearest-pixel scaling with integer division: offset (5, 3) reads column 5 * 4 / 8 = 2 and row
  // 3 * 3 / 6 = 1, which is index 6.
  for (int dy = 0; dy < 6; ++dy)
    for (int dx = 0; dx < 8; ++dx)
      EXPECT_EQ(Screen.Pixel(20 + dx, 20 + dy), px[(dy * 3 / 6) * 4 + dx * 4 / 8]);
  EXPECT_EQ(Db->SurfaceBytes(), 0);

  // The choice between surface and memory is made again on a later draw, so an already loaded
  // picture gets its surface once 24 bytes fit.
  Db->SetSurfaceBudget(1000);
  Db->DrawPicture(0, Screen, 0, 0, false);
  EXPECT_TRUE(Db->HasSurface(0));
  EXPECT_EQ(Db->SurfaceBytes(), 24);
}

TEST_F(CachePicDBTest, OverBudgetWithoutMemDrawReleasesIdleSurfacesAndStillMakesTheNewOne) {
  WriteSet();
  Make();
  // Without the memory path the budget is a soft limit: 24 + 8 = 32 bytes exceed it, yet the
  // second surface is still made.
  Db->SetSurfaceBudget(30);
  Db->DrawPicture(0, Screen, 0, 0, false);  // 24 bytes
  Db->DrawPicture(2, Screen, 0, 0, false);  // 8 more: over, nothing idle, made anyway
  EXPECT_TRUE(Db->HasSurface(0));
  EXPECT_TRUE(Db->HasSurface(2));
  EXPECT_EQ(Db->SurfaceBytes(), 32);
  Db->AgeUseCounts();
  Db->AgeUseCounts();  // both at 0 now
  Db->DrawPicture(2, Screen, 0, 0, false);  // keeps its surface, back to 2
  // b0 has just been drawn and is back at 2, so only a0 is idle at 0. Releasing it leaves 8 bytes,
  // and s0's 50 bring the total to 58, still above the budget.
  Db->DrawPicture(6, Screen, 0, 0, false);  // 50 bytes: a0's idle surface goes
  EXPECT_FALSE(Db->HasSurface(0));
  EXPECT_TRUE(Db->InMemory(0));  // pixels stay
  EXPECT_TRUE(Db->HasSurface(2));
  EXPECT_TRUE(Db->HasSurface(6));
  EXPECT_EQ(Db->SurfaceBytes(), 8 + 50);
}

TEST_F(CachePicDBTest, CompactionDropsIdlePicturesAndMovesTheRestDown) {
  // Pool of 50 pixels (100 bytes): a0 24, a1 12, b0 8, s0 50, k0 12 bytes.
  WriteSet();
  Make(50);
  Db->DrawPicture(0, Screen, 0, 0, false);
  Db->DrawPicture(1, Screen, 0, 0, false);
  Db->DrawPicture(2, Screen, 0, 0, false);
  EXPECT_EQ(Db->PoolUsed(), 44);
  // Three ageings take a0 and b0 from 2 to -1, while a1 gains one a round and loses it again. The
  // compaction below relies on this split.
  for (int i = 0; i < 3; ++i) {
    Db->DrawPicture(1, Screen, 0, 0, false);  // a1 stays in use
    Db->AgeUseCounts();
  }
  ASSERT_EQ(Db->UseCount(0), -1);
  ASSERT_EQ(Db->UseCount(2), -1);
  // 44 + 50 = 94 of 100 bytes, so the idle pictures can keep their slots for now; k0's 12 would
  // make 106.
  Db->DrawPicture(6, Screen, 0, 0, false);  // 50 bytes fit without compaction
  EXPECT_EQ(Db->SlotCount(), 4);
  Db->DrawPicture(5, Screen, 0, 0, false);  // k0: 12 bytes do not fit: compaction
  EXPECT_FALSE(Db->InMemory(0));
  EXPECT_FALSE(Db->InMemory(2));
  // Survivors slide down in pool order: a1 from 24 to 0, s0 from 44 to 12, and k0 is then added
  // behind them at 62.
  EXPECT_EQ(Db->PoolOffset(1), 0);
  EXPECT_EQ(Db->PoolOffset(6), 12);
  EXPECT_EQ(Db->PoolOffset(5), 62);
  EXPECT_EQ(Db->PoolUsed(), 74);
  EXPECT_EQ(Db->SlotCount(), 3);
  EXPECT_TRUE(Db->HasSurface(1));
  EXPECT_TRUE(Db->HasSurface(6));
  EXPECT_EQ(Db->SurfaceBytes(), 12 + 50 + 12);
  EXPECT_EQ(Db->GetPixel(1, 1, 0), 0xF800);
  EXPECT_EQ(Db->GetPixel(6, 4, 4), PatternPixels(5, 5, 9)[24]);
  EXPECT_EQ(Db->GetPixel(5, 1, 0), 0x2222);
  // Dropped pictures come back from the archive on their next draw.
  const int loads = Db->LoadCount();
  Db->DrawPicture(2, Screen, 0, 0, false);
  EXPECT_EQ(Db->LoadCount(), loads + 1);
  EXPECT_EQ(Db->GetPixel(2, 1, 1), PatternPixels(2, 2, 2)[3]);
}

TEST_F(CachePicDBTest, PictureThatNeverFitsThePoolStaysUnloaded) {
  WriteSet();
  Make(20);  // 40 bytes; s0 needs 50
  TLogCapture log;
  Screen.Fill(0x1111);
  Db->DrawPicture(6, Screen, 0, 0, false);
  Db->DrawPicture(6, Screen, 0, 0, false);
  EXPECT_FALSE(Db->InMemory(6));
  EXPECT_EQ(Db->PoolUsed(), 0);
  EXPECT_EQ(Db->SlotCount(), 0);
  EXPECT_EQ(Screen.Pixel(0, 0), 0x1111);
  // Two failed draws give one line: a picture that is drawn every frame must not flood the log.
  EXPECT_EQ(log.Lines.size(), 1u);
  Db->DrawPicture(0, Screen, 0, 0, false);  // others still load
  EXPECT_TRUE(Db->InMemory(0));
}

TEST_F(CachePicDBTest, DamagedEntriesDrawNothingAndAreReportedOnce) {
  const auto four = PatternPixels(2, 2, 3);
  // A good 2 x 2 entry holds 4 pixels in 8 bytes. For e3 and e4 width * height * 2 is 2 to the
  // power 33, which is 0 in 32-bit arithmetic and would match their stated size of 0, so comparing
  // the wrapped product is not enough to reject them.
  Folder.Write("pic/menu.mrg", {
                                   {"e0", fixtures::BuildInterfaceEntry(2, 2, 6, four)},     // size disagrees
                                   {"e1", fixtures::BuildInterfaceEntry(2, 2, 8, {1, 2})},   // pixels cut short
                                   {"e2", std::string("\x02\x00\x00\x00\x02", 5)},           // header cut short
                                   {"e3", fixtures::BuildInterfaceEntry(0x80000000u, 2, 0, {})},
                                   {"e4", fixtures::BuildInterfaceEntry(65536, 65536, 0, {})},  // size wraps
                                   {"ok", fixtures::BuildInterfaceEntry(2, 2, 8, four)},
                               });
  Make();
  // The folder holds no other archives, and missing ones are logged while the cache is built;
  // capturing from here on keeps those lines out of the count.
  TLogCapture log;
  for (int no = 0; no < 5; ++no) {
    Db->DrawPicture(no, Screen, 0, 0, true);
    Db->DrawToPlainPic(no, *std::make_unique<Twb_PlainPic>(), 0, 0, true);
    EXPECT_FALSE(Db->InMemory(no)) << no;
    EXPECT_FALSE(Db->IsOpaqueAt(no, 0, 0)) << no;
  }
  EXPECT_EQ(log.Lines.size(), 5u);
  Db->DrawPicture(5, Screen, 0, 0, false);
  EXPECT_EQ(Screen.Pixel(1, 1), four[3]);
}

TEST_F(CachePicDBTest, MoreThan4497EntriesIsAnErrorLineAndTheRestGetNoNumbers) {
  std::vector<fixtures::TMrgEntry> entries;
  const std::string tiny = fixtures::BuildInterfacePicture(1, 1, {1});
  // Names run from k0000 to k4497, one more than the 4497 numbers, 0 to 4496, that can be given
  // out.
  for (int i = 0; i < 4498; ++i) {
    char name[16];
    std::snprintf(name, sizeof name, "k%04d", i);
    entries.push_back({name, tiny});
  }
  Folder.Write("pic/menu.mrg", std::move(entries));
  Folder.Write("pic/smap.mrg", {Pic("s0", 1, 1)});
  TLogCapture log;
  Make();
  EXPECT_TRUE(log.Contains("too many interface pictures"));
  EXPECT_EQ(Db->PictureCount(), 4497);
  EXPECT_EQ(Db->QRPictureNo2(), 4499);
  EXPECT_EQ(Db->GetPictureNo("k4496"), 4496);
  EXPECT_EQ(Db->GetPictureNo("k4497"), -1);
  // The limit spans archives: menu.mrg has used it up, so smap.mrg gets nothing.
  EXPECT_EQ(Db->GetPictureNo("s0"), -1);
  Db->DrawPicture(4496, Screen, 0, 0, false);
  EXPECT_EQ(Screen.Pixel(0, 0), 1);
}

TEST_F(CachePicDBTest, PixelQueriesReadThePoolWithoutLoadingOrCounting) {
  WriteSet();
  Make();
  EXPECT_FALSE(Db->IsOpaqueAt(1, 1, 0));  // not in memory yet
  EXPECT_EQ(Db->GetPixel(1, 1, 0), 0);
  EXPECT_FALSE(Db->InMemory(1));
  Db->DrawPicture(1, Screen, 0, 0, true);
  // Ageing brings the count from 2 to 1, so the last check of this test would notice a query that
  // counted as a use.
  Db->AgeUseCounts();
  EXPECT_TRUE(Db->IsOpaqueAt(1, 1, 0));
  EXPECT_FALSE(Db->IsOpaqueAt(1, 0, 0));  // pixel 0
  EXPECT_EQ(Db->GetPixel(1, 1, 1), 0x001F);
  for (auto [x, y] : {std::pair{-1, 0}, {3, 0}, {0, 2}, {0, -1}}) {
    EXPECT_FALSE(Db->IsOpaqueAt(1, x, y));
    EXPECT_EQ(Db->GetPixel(1, x, y), 0);
  }
  EXPECT_EQ(Db->UseCount(1), 1);
}

TEST_F(CachePicDBTest, DrawsIntoMemoryPicturesClipAndKey) {
  WriteSet();
  Make();
  const auto px = PatternPixels(4, 3, 1);
  Twb_PlainPic dest;
  dest.SetSize(5, 4);
  auto clear = [&] {
    for (int y = 0; y < 4; ++y)
      for (int x = 0; x < 5; ++x) dest.At(x, y) = 0x4444;
  };
  clear();
  // Row 0 lies above the target, so dest (3, 0) is source (0, 1), index 4, and dest (4, 1) is
  // source (1, 2), index 9. Dest (3, 2) would need a source row 3, which does not exist.
  Db->DrawToPlainPic(0, dest, 3, -1, false);
  EXPECT_EQ(dest.At(3, 0), px[4]);
  EXPECT_EQ(dest.At(4, 1), px[2 * 4 + 1]);
  EXPECT_EQ(dest.At(2, 0), 0x4444);
  EXPECT_EQ(dest.At(3, 2), 0x4444);
  EXPECT_EQ(Db->SurfaceBytes(), 0);  // no surface for memory draws
  EXPECT_FALSE(Db->HasSurface(0));

  clear();
  Db->DrawToPlainPic(1, dest, 0, 0, true);
  EXPECT_EQ(dest.At(0, 0), 0x4444);
  EXPECT_EQ(dest.At(1, 0), 0xF800);

  clear();
  Db->DrawToPlainPicRect(0, dest, -1, 2, TRect{1, 0, 4, 3}, false);
  // Source (x, y) lands at (-1 + x - 1, 2 + y): column 2 reaches dest column 0.
  EXPECT_EQ(dest.At(0, 2), px[2]);
  EXPECT_EQ(dest.At(1, 3), px[4 + 3]);
  EXPECT_EQ(dest.At(2, 2), 0x4444);
  // A rectangle reaching outside the picture reads nothing beyond it.
  clear();
  // The rectangle is cut to columns 2 and 3, so dest column 2 would be source column 4 and keeps
  // the fill.
  Db->DrawToPlainPicRect(0, dest, 0, 0, TRect{2, 1, 9, 9}, false);
  EXPECT_EQ(dest.At(0, 0), px[4 + 2]);
  EXPECT_EQ(dest.At(2, 0), 0x4444);
  // Into a picture without pixels: nothing.
  Twb_PlainPic empty;
  Db->DrawToPlainPic(0, empty, 0, 0, false);
}

TEST_F(CachePicDBTest, EightBitPicturesDrawThroughEveryOperation) {
  WriteSet();
  Make();
  Screen.Fill(0x0F0F);
  Db->DrawPicture(5, Screen, 0, 0, true);
  EXPECT_EQ(Screen.Pixel(0, 0), 0x1111);
  EXPECT_EQ(Screen.Pixel(1, 0), 0x2222);
  EXPECT_EQ(Screen.Pixel(2, 1), 0x0F0F);  // index 0 is colour 0, keyed
  // Pixels are held as colours, not indices: (0, 1) has index 2 and reads as 0x2222.
  EXPECT_EQ(Db->GetPixel(5, 0, 1), 0x2222);
}

TEST_F(CachePicDBTest, FifteenBitDisplayConvertsAndLosesTheLowGreenBit) {
  const struct {
    uint16_t In, Out;
  } cases[] = {{0xFFFF, 0x7FFF}, {0xF800, 0x7C00}, {0x07E0, 0x03E0}, {0x0020, 0}, {0x001F, 0x001F}};
  std::vector<uint16_t> px;
  for (const auto& c : cases) {
    // Red moves down one bit and green loses its lowest: 0x07E0 >> 1 is 0x03F0, masked to 0x03E0.
    // 0x0020 is that lowest bit alone, so it becomes 0.
    EXPECT_EQ(Rgb565To555(c.In), c.Out);
    px.push_back(c.In);
  }
  Folder.Write("pic/menu.mrg", {{"c", fixtures::BuildInterfacePicture(5, 1, px)}});
  wb_Is15BitDisplay = true;
  Make();
  Screen.Fill(0x1234);
  Db->DrawPicture(0, Screen, 0, 0, true);
  // The key is applied to the converted colour: 0x0020 is not 0 in the archive but turns into 0,
  // so the background stays there.
  for (int i = 0; i < 5; ++i) EXPECT_EQ(Screen.Pixel(i, 0), cases[i].Out == 0 ? 0x1234 : cases[i].Out) << i;
  // The memory path converts the same way; memory pictures never do.
  Db->SetMemDrawWhenFull(true);
  Db->SetSurfaceBudget(0);
  // The picture has just been drawn and its count is 2, so it is not idle yet. Two ageings bring
  // it to 0, and the second release then takes the surface, which forces the next draw through
  // memory.
  Db->CompactPool();
  Db->ReleaseIdleSurfaces();
  Db->AgeUseCounts();
  Db->AgeUseCounts();
  Db->ReleaseIdleSurfaces();
  ASSERT_FALSE(Db->HasSurface(0));
  Screen.Fill(0x1234);
  Db->DrawPicture(0, Screen, 0, 1, true);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(Screen.Pixel(i, 1), cases[i].Out == 0 ? 0x1234 : cases[i].Out) << i;
  Twb_PlainPic mem;
  mem.SetSize(5, 1);
  Db->DrawToPlainPic(0, mem, 0, 0, false);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(mem.At(i, 0), cases[i].In);
}

TEST_F(CachePicDBTest, QRPicturesAreReadFromTheirStreamsAndAgainAfterBeingDropped) {
  WriteSet();
  TMemoryStream qr1, qr2;
  auto fill = [](TMemoryStream& s, uint16_t colour) {
    // Clear comes first because qr1 is filled twice; the rewind at the end is needed because
    // writing leaves the position behind the data.
    s.Clear();
    const std::string bytes = fixtures::BuildInterfacePicture(3, 3, std::vector<uint16_t>(9, colour));
    s.WriteBuffer(bytes.data(), static_cast<int64_t>(bytes.size()));
    s.SetPosition(0);
  };
  fill(qr1, 0x0101);
  fill(qr2, 0x0202);
  SetQRStreamSource([&](int which) -> TStream* { return which == 1 ? &qr1 : &qr2; });
  Make();
  Db->DrawPicture(Db->QRPictureNo1(), Screen, 0, 0, false);
  Db->DrawPicture(Db->QRPictureNo2(), Screen, 3, 0, false);
  EXPECT_EQ(Screen.Pixel(2, 2), 0x0101);
  EXPECT_EQ(Screen.Pixel(5, 2), 0x0202);
  EXPECT_EQ(qr1.Position(), 0);
  // Three ageings go from 2 to -1, low enough for compaction to drop the pictures. The new colour
  // seen after the refill proves a fresh read.
  for (int i = 0; i < 3; ++i) Db->AgeUseCounts();
  Db->CompactPool();
  EXPECT_FALSE(Db->InMemory(Db->QRPictureNo1()));
  fill(qr1, 0x0303);
  Db->DrawPicture(Db->QRPictureNo1(), Screen, 0, 0, false);
  EXPECT_EQ(Screen.Pixel(1, 1), 0x0303);
  // A damaged stream loads nothing.
  qr2.SetSize(10);
  for (int i = 0; i < 3; ++i) Db->AgeUseCounts();
  Db->CompactPool();
  TLogCapture log;
  Db->DrawPicture(Db->QRPictureNo2(), Screen, 0, 0, false);
  EXPECT_FALSE(Db->InMemory(Db->QRPictureNo2()));
  EXPECT_TRUE(log.Contains("payment picture"));
}

TEST_F(CachePicDBTest, Icon36TakesTheTopLeftSquareIntoTheSharedIconSurface) {
  Folder.Write("pic/menu.mrg", {Pic("big", 40, 40, 4)});
  Make();
  // A width of 72 leaves room beside the 36 x 36 icon: a copy of the whole 40 x 40 picture would
  // overwrite (36, 0).
  TDirectDrawSurface icon(72, 36);
  icon.Fill(0x0909);
  wb_SharedIconSurface = &icon;
  Db->DrawIcon36(0);
  Db->DrawIcon36(-1);
  wb_SharedIconSurface = nullptr;
  const auto px = PatternPixels(40, 40, 4);
  EXPECT_EQ(icon.Pixel(35, 35), px[35 * 40 + 35]);
  EXPECT_EQ(icon.Pixel(36, 0), 0x0909);
  Db->DrawIcon36(0);  // no icon surface: nothing
}

TEST_F(CachePicDBTest, AgeingRunsTheChallengeWindowsHookWhileInstalled) {
  WriteSet();
  Make();
  int calls = 0;
  // The hook refers to a local counter, so it has to be removed before the test ends; the second
  // ageing also shows that removal works.
  SetPictureAgeHook([&] { ++calls; });
  Db->AgeUseCounts();
  SetPictureAgeHook(nullptr);
  Db->AgeUseCounts();
  EXPECT_EQ(calls, 1);
}

}  // namespace
