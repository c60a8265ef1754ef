/*
 * Pins down the start-up choices that depend on the machine, and the swap that puts a downloaded
 * updater in place. Memory and video sizes in kilobytes map to small class numbers, and those
 * classes select the cache, pool and surface budgets checked here. The swap tests each build their
 * own temporary client folder, call SwapInUpdater on it, then check both the returned flag and the
 * files left behind.
 */
#include <gtest/gtest.h>

#include <string>

#include "support/TempFolder.h"
#include "engine/pictures/SharedSurfaces.h"
#include "shell/DisplaySetup.h"

// Each limit belongs to the lower class: 50'000 is still class 0 and 50'001 is class 1. The last
// row shows that class 3 has no upper end.
TEST(DisplaySetup, MemoryClassThresholds) {
  const struct {
    uint64_t kb;
    int cls;
  } cases[] = {{0, 0}, {50'000, 0}, {50'001, 1}, {80'000, 1}, {80'001, 2}, {150'000, 2}, {150'001, 3},
               {16'000'000, 3}};
  for (const auto& c : cases) EXPECT_EQ(MemoryClassOf(c.kb), c.cls) << c.kb;
}

// Only three classes here, again with inclusive limits: 2'400 stays in class 0, 6'301 is already
// class 2.
TEST(DisplaySetup, VideoClassThresholds) {
  const struct {
    uint64_t kb;
    int cls;
  } cases[] = {{0, 0}, {2'400, 0}, {2'401, 1}, {6'300, 1}, {6'301, 2}, {65'536, 2}};
  for (const auto& c : cases) EXPECT_EQ(VideoClassOf(c.kb), c.cls) << c.kb;
}

// The budgets don't all grow at each step: the sprite cache is the same for classes 0 and 1, and
// the pixel pool stops growing at class 2.
TEST(DisplaySetup, BudgetsByMemoryClass) {
  constexpr int32_t MB = 1'048'576;
  const struct {
    int cls;
    int32_t body, part, sprite, pictures, pool;
  } cases[] = {
      {0, 4 * MB, 4 * MB, 4 * MB, 8'388'608, 1'000'000},
      {1, 5 * MB, 5 * MB, 4 * MB, 10'485'760, 2'000'000},
      {2, 6 * MB, 5 * MB, 5 * MB, 16'777'216, 4'000'000},
      {3, 10 * MB, 10 * MB, 10 * MB, 31'457'280, 4'000'000},
  };
  for (const auto& c : cases) {
    const TMemoryBudgets b = MemoryBudgetsOf(c.cls);
    EXPECT_EQ(b.BodyCache, c.body) << c.cls;
    EXPECT_EQ(b.PartCache, c.part) << c.cls;
    EXPECT_EQ(b.SpriteCache, c.sprite) << c.cls;
    EXPECT_EQ(b.PictureCache, c.pictures) << c.cls;
    EXPECT_EQ(PicPoolPixelsOf(c.cls), c.pool) << c.cls;
  }
}

// Only the lowest video class turns on MemDrawWhenFull.
TEST(DisplaySetup, SurfaceBudgetByVideoClass) {
  EXPECT_EQ(SurfaceBudgetOf(0).SurfaceBudget, 430'080);
  EXPECT_TRUE(SurfaceBudgetOf(0).MemDrawWhenFull);
  EXPECT_EQ(SurfaceBudgetOf(1).SurfaceBudget, 1'572'864);
  EXPECT_FALSE(SurfaceBudgetOf(1).MemDrawWhenFull);
  EXPECT_EQ(SurfaceBudgetOf(2).SurfaceBudget, 5'242'880);
  EXPECT_FALSE(SurfaceBudgetOf(2).MemDrawWhenFull);
}

// Red and the upper five green bits move down one place while blue stays. So 0x8410 (red 16, green
// 32, blue 16) becomes 0x4210 (16, 16, 16), and 0x0020, the low green bit alone, becomes 0.
TEST(DisplaySetup, Rgb565To555DropsTheLowGreenBit) {
  const struct {
    uint16_t in, out;
  } cases[] = {{0x0000, 0x0000}, {0xFFFF, 0x7FFF}, {0xF800, 0x7C00}, {0x07E0, 0x03E0},
               {0x001F, 0x001F}, {0x0020, 0x0000}, {0x0040, 0x0020}, {0x8410, 0x4210}};
  for (const auto& c : cases) EXPECT_EQ(Rgb565To555(c.in), c.out) << std::hex << c.in;
}

namespace {
const char* const kPictures[] = {"BISP", "BUpdate", "ConD", "ConU", "FUD", "FUU",
                                 "LGD",  "LGU",     "SGD",  "SGU",  "SUD", "SUU"};

// Writes the twelve pictures into the folder's ftp directory, leaving out the one named by skip.
void PutPictures(TTempFolder& dir, const std::string& skip = "") {
  for (const char* name : kPictures)
    if (name != skip) dir.Put(std::string("ftp/") + name + ".bmp", "BM");
}
}  // namespace

TEST(DisplaySetup, UpdaterSwapReplacesTheOldUpdater) {
  TTempFolder dir;
  PutPictures(dir);
  dir.Put("Update.b97", "new");
  dir.Put("Update.exe", "old");
  EXPECT_TRUE(SwapInUpdater(dir.Client()));
  EXPECT_EQ(dir.Get("Update.exe"), "new");
  // The new file is moved, not copied, so a later start finds nothing to swap.
  EXPECT_FALSE(dir.Exists("Update.b97"));
}

TEST(DisplaySetup, UpdaterSwapWithoutAnOldUpdater) {
  TTempFolder dir;
  PutPictures(dir);
  dir.Put("Update.b97", "new");
  EXPECT_TRUE(SwapInUpdater(dir.Client()));
  EXPECT_EQ(dir.Get("Update.exe"), "new");
}

TEST(DisplaySetup, UpdaterSwapWaitsForAllTwelvePictures) {
  // The first, the last and a middle name of the list, so a check that covers only part of it
  // fails here.
  for (const char* missing : {"BISP", "SUU", "LGD"}) {
    TTempFolder dir;
    PutPictures(dir, missing);
    dir.Put("Update.b97", "new");
    dir.Put("Update.exe", "old");
    EXPECT_FALSE(SwapInUpdater(dir.Client())) << missing;
    EXPECT_EQ(dir.Get("Update.exe"), "old") << missing;
    EXPECT_TRUE(dir.Exists("Update.b97")) << missing;
  }
}

TEST(DisplaySetup, UpdaterSwapWithNothingToSwap) {
  TTempFolder dir;
  // With every picture present, the absent Update.b97 is the only reason left to refuse.
  PutPictures(dir);
  dir.Put("Update.exe", "old");
  EXPECT_FALSE(SwapInUpdater(dir.Client()));
  EXPECT_EQ(dir.Get("Update.exe"), "old");
}

TEST(DisplaySetup, UpdaterSwapKeepsTheNewFileWhenTheOldOneCannotGo) {
  // An "Update.exe" that cannot be deleted (here: a non-empty folder of that name,
  // standing for a file another program holds open) stops the swap.
  TTempFolder dir;
  PutPictures(dir);
  dir.Put("Update.b97", "new");
  dir.Put("Update.exe/inside", "x");
  EXPECT_FALSE(SwapInUpdater(dir.Client()));
  EXPECT_EQ(dir.Get("Update.b97"), "new");
}
