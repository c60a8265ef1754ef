// Full-screen pictures, portraits and light masks.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "CacheTestUtil.h"
#include "engine/Jpeg.h"
#include "engine/pictures/LightMasks.h"
#include "fixtures/JpegWriter.h"
#include "platform/Surface.h"

namespace {

// An 800 x 600 JPEG of one colour, and the RGB565 value our decoder gives it.
std::string SolidJpeg(uint8_t r, uint8_t g, uint8_t b) {
  std::vector<uint8_t> rgb;
  // Three bytes per pixel with no row padding: 800 * 600 * 3 = 1,440,000 bytes.
  rgb.reserve(800 * 600 * 3);
  for (int i = 0; i < 800 * 600; ++i) rgb.insert(rgb.end(), {r, g, b});
  return fixtures::EncodeJpeg(800, 600, rgb);
}
// Decodes just the rectangle from the origin to (x, y), so the wanted pixel is the last one of the
// output; (0, 0) needs a 1 x 1 decode. Expected colours come from here and not from constants
// because JPEG is lossy: pure red need not come back as exactly 0xF800.
uint16_t DecodedPixel(const std::string& jpeg, int x, int y) {
  TIJL_JpgToBmp dec;
  EXPECT_TRUE(dec.Open(jpeg));
  const int w = x + 1, h = y + 1, stride = TIJL_JpgToBmp::RowBytes(w);
  std::vector<uint8_t> rows(static_cast<size_t>(stride) * h);
  EXPECT_TRUE(dec.Decode(rows, TRect{0, 0, w, h}));
  std::vector<uint16_t> out(static_cast<size_t>(w) * h);
  TIJL_JpgToBmp::BitmapToRGB565(rows, w, h, stride, out);
  return out.back();
}

// googletest builds a new fixture for each test, so no picture, use count or screen content
// carries over from one test to the next.
class CacheNewinfoTest : public ::testing::Test {
 protected:
  // Call this after the test has written its archives and while the folder object is still alive.
  // Db is null until then.
  void Make(TPictureDataFolder& folder) {
    (void)folder;
    Db = std::make_unique<Twb_CachePicDB>(wb_DataFolder + "pic\\menu.mrg");
    Db->SetSurfaceBudget(1 << 24);
  }
  std::unique_ptr<Twb_CachePicDB> Db;
  TDirectDrawSurface Screen{800, 600};
};

TEST_F(CacheNewinfoTest, SecondArchiveFollowsTheFirstAndTheFirstWinsATie) {
  TPictureDataFolder folder;
  const std::string red = SolidJpeg(255, 0, 0), blue = SolidJpeg(0, 0, 255);
  folder.Write("pic/newinfo.mrg", {{"n0", red}, {"same", red}});
  // "same" is written before "m2", yet "m2" gets number 3: sorted, this archive is m0, m2, same,
  // and its numbers start at 2, behind the two entries of the first.
  folder.Write("newinfo2.mrg", {{"m0", blue}, {"same", blue}, {"m2", blue}});
  Make(folder);
  EXPECT_EQ(Db->GetNewinfoNo("n0"), 0);
  EXPECT_EQ(Db->GetNewinfoNo("same"), 1);
  EXPECT_EQ(Db->GetNewinfoNo("m0"), 2);
  EXPECT_EQ(Db->GetNewinfoNo("m2"), 3);  // the archive keeps its names sorted
  EXPECT_EQ(Db->GetNewinfoNo("none"), -1);
  Db->DrawNewinfo(Db->GetNewinfoNo("m2"), Screen);
  // The far corner shows that the picture covers the whole screen; with one colour throughout,
  // pixel (0, 0) serves as the reference.
  EXPECT_EQ(Screen.Pixel(799, 599), DecodedPixel(blue, 0, 0));
}

TEST_F(CacheNewinfoTest, ShareLayoutKeepsTheSecondArchiveInItsPicFolder) {
  TPictureDataFolder folder("game/share");
  folder.Write("pic/newinfo.mrg", {{"n0", SolidJpeg(1, 2, 3)}});
  folder.Write("pic/newinfo2.mrg", {{"inpic", SolidJpeg(1, 2, 3)}});
  folder.Write("newinfo2.mrg", {{"atroot", SolidJpeg(1, 2, 3)}});
  Make(folder);
  EXPECT_EQ(Db->GetNewinfoNo("inpic"), 1);
  EXPECT_EQ(Db->GetNewinfoNo("atroot"), -1);
}

TEST_F(CacheNewinfoTest, DecodesOnlyWhenTheNumberChangesAndRefillsTheSurface) {
  TPictureDataFolder folder;
  const std::string red = SolidJpeg(255, 0, 0), green = SolidJpeg(0, 255, 0);
  folder.Write("pic/newinfo.mrg", {{"a", red}, {"b", green}});
  Make(folder);
  Db->DrawNewinfo(0, Screen);
  Db->DrawNewinfo(0, Screen);
  EXPECT_EQ(Db->NewinfoDecodes(), 1);
  EXPECT_EQ(Db->NewinfoUse(), 3);
  // One 800 x 600 surface at 2 bytes a pixel: 960,000. The figure stays the same after the second
  // picture, which reuses the surface.
  EXPECT_EQ(Db->SurfaceBytes(), 960000);
  EXPECT_EQ(Screen.Pixel(400, 300), DecodedPixel(red, 0, 0));
  Db->DrawNewinfo(1, Screen);
  EXPECT_EQ(Db->NewinfoDecodes(), 2);
  EXPECT_EQ(Db->SurfaceBytes(), 960000);
  EXPECT_EQ(Screen.Pixel(400, 300), DecodedPixel(green, 0, 0));
  // Numbers outside both archives draw nothing.
  Screen.Fill(0x1234);
  // -1 is what GetNewinfoNo gives for an unknown name, and 2 is the first number past the two
  // entries. Neither may disturb the loaded picture, so NewinfoNo stays 1.
  Db->DrawNewinfo(-1, Screen);
  Db->DrawNewinfo(2, Screen);
  EXPECT_EQ(Screen.Pixel(0, 0), 0x1234);
  EXPECT_EQ(Db->NewinfoNo(), 1);
}

TEST_F(CacheNewinfoTest, ThirdAgeingFreesTheSurfaceAndTheNextDrawRefillsWithoutDecoding) {
  TPictureDataFolder folder;
  const std::string red = SolidJpeg(255, 0, 0);
  folder.Write("pic/newinfo.mrg", {{"a", red}});
  Make(folder);
  Db->DrawNewinfo(0, Screen);
  Db->AgeUseCounts();
  Db->AgeUseCounts();
  EXPECT_TRUE(Db->HasNewinfoSurface());
  Db->AgeUseCounts();
  EXPECT_FALSE(Db->HasNewinfoSurface());
  EXPECT_EQ(Db->SurfaceBytes(), 0);
  Screen.Fill(0);
  Db->DrawNewinfo(0, Screen);
  // Still one decode: the decoded pixels outlive the surface, and the new surface is filled from
  // them.
  EXPECT_EQ(Db->NewinfoDecodes(), 1);
  EXPECT_EQ(Screen.Pixel(10, 10), DecodedPixel(red, 0, 0));
  // At use count 0 a surface that needs the room may take it one call earlier.
  Db->AgeUseCounts();
  Db->AgeUseCounts();
  ASSERT_EQ(Db->NewinfoUse(), 0);
  // Two ageings have brought the count to 0 with the surface still held; this call frees it
  // without waiting for the third.
  Db->ReleaseIdleSurfaces();
  EXPECT_FALSE(Db->HasNewinfoSurface());
  EXPECT_EQ(Db->SurfaceBytes(), 0);
}

TEST_F(CacheNewinfoTest, VideoClassZeroCopiesEveryTimeWithoutASurface) {
  TPictureDataFolder folder;
  const std::string red = SolidJpeg(255, 0, 0);
  folder.Write("pic/newinfo.mrg", {{"a", red}});
  Make(folder);
  Db->SetMemDrawWhenFull(true);
  for (int i = 0; i < 2; ++i) {
    // Clearing the screen in each pass proves that the second draw copies the pixels again,
    // although the decode count stays at 1.
    Screen.Fill(0);
    Db->DrawNewinfo(0, Screen);
    EXPECT_EQ(Screen.Pixel(799, 0), DecodedPixel(red, 0, 0));
  }
  EXPECT_FALSE(Db->HasNewinfoSurface());
  EXPECT_EQ(Db->SurfaceBytes(), 0);
  EXPECT_EQ(Db->NewinfoDecodes(), 1);
}

TEST_F(CacheNewinfoTest, DamagedOrSmallPicturesShowBlackWhereTheyHaveNoPixels) {
  TPictureDataFolder folder;
  std::vector<uint8_t> rgb(40 * 30 * 3, 255);
  folder.Write("pic/newinfo.mrg", {{"a", "not a jpeg"}, {"b", fixtures::EncodeJpeg(40, 30, rgb)}});
  Make(folder);
  // A colour other than black, so that the 0 read below must have been drawn.
  Screen.Fill(0x1234);
  Db->DrawNewinfo(0, Screen);
  EXPECT_EQ(Screen.Pixel(0, 0), 0);
  Db->DrawNewinfo(1, Screen);
  EXPECT_EQ(Screen.Pixel(0, 0), 0xFFFF);
  // The first column to the right of the 40-pixel-wide picture.
  EXPECT_EQ(Screen.Pixel(40, 0), 0);
}

TEST_F(CacheNewinfoTest, PortraitTable) {
  TPictureDataFolder folder;
  folder.Write("pic/menu.mrg", {Pic("hbd001", 1, 1), Pic("hgd00", 1, 1)});
  folder.Write("pic/menu2.mrg", {Pic("hbd102", 1, 1)});
  folder.Write("pic/menu3.mrg", {Pic("hbd203", 1, 1), Pic("hgd4001", 1, 1)});
  folder.Write("pic/smap.mrg", {Pic("Nhg016", 1, 1)});
  Make(folder);
  // For groups 0 to 3 the key holds the group digit and a two-digit Look: group 0, Look 1 gives
  // "hbd001", and group 1, Look 2 gives "hbd102".
  EXPECT_EQ(Db->GetPortraitPicture(0, 0, 1), Db->GetPictureNo("hbd001"));
  EXPECT_EQ(Db->GetPortraitPicture(0, 1, 2), Db->GetPictureNo("hbd102"));
  // Groups 0..3 search only the first two archives.
  EXPECT_EQ(Db->GetPortraitPicture(0, 2, 3), -1);
  // Group 4 uses fixed keys from every archive; Sex 0's Look 2 is a "hgd" key.
  EXPECT_EQ(Db->GetPortraitPicture(0, 4, 2), Db->GetPictureNo("hgd4001"));
  // Needed beside the comparison above, which would also hold if both lookups gave -1.
  EXPECT_NE(Db->GetPortraitPicture(0, 4, 2), -1);
  EXPECT_EQ(Db->GetPortraitPicture(1, 4, 16), Db->GetPictureNo("Nhg016"));
  // Looks 6..16 share the bare key.
  EXPECT_EQ(Db->GetPortraitPicture(1, 0, 7), Db->GetPictureNo("hgd00"));
  EXPECT_EQ(Db->GetPortraitPicture(1, 0, 16), Db->GetPictureNo("hgd00"));
  // Each triple puts one argument just outside its range: Sex 2 and -1, group 5, Look 0 and 17.
  for (auto [s, g, l] : {std::tuple{2, 0, 1}, {-1, 0, 1}, {0, 5, 1}, {0, 0, 0}, {0, 0, 17}})
    EXPECT_EQ(Db->GetPortraitPicture(s, g, l), -1);
}

TEST(LightMasksTest, EightMasksInKindAndVariantOrder) {
  TPictureDataFolder folder;
  folder.Write("pic/mask.mrg", fixtures::LightMaskEntries());
  LoadLightMasks();
  EXPECT_EQ(wb_LightMasks[0][0], nullptr);
  // Kinds count from 1 and variants from 0. For i = 5 the mask is [3][1], 7 wide and 6 high, with
  // 0x0601 at (1, 0); since no two masks share a size, a swapped pair would show.
  for (int i = 0; i < 8; ++i) {
    const Twb_PlainPic* m = wb_LightMasks[1 + i / 2][i % 2];
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->Width, 2 + i);
    EXPECT_EQ(m->Height, 1 + i);
    EXPECT_EQ(m->At(1, 0), 0x0100 * (i + 1) + 1);
  }
  // The table is global, so each load is paired with a free; otherwise masks would stay behind for
  // whatever runs next.
  FreeLightMasks();
  EXPECT_EQ(wb_LightMasks[4][1], nullptr);
  // Without the archive the masks exist but hold no pixels.
  TPictureDataFolder empty;
  LoadLightMasks();
  ASSERT_NE(wb_LightMasks[2][0], nullptr);
  // A non-null mask is thus no proof of pixels: code that reads them has to check Pixels as well.
  EXPECT_EQ(wb_LightMasks[2][0]->Pixels, nullptr);
  FreeLightMasks();
}

}  // namespace
