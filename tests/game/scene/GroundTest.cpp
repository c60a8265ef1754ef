// The ground of element scenes: the newest archive wins, the tile origin of a view
// left of the picture, moves inside a tile, and a picture whose data breaks while
// decoding.
#include <gtest/gtest.h>

#include "SceneWorld.h"
#include "engine/Jpeg.h"
#include "engine/pictures/PlainPic.h"
#include "fixtures/JpegWriter.h"
#include "platform/HostNull.h"
#include "scene/GroundHandle.h"

namespace {

std::vector<uint8_t> Solid(int W, int H, uint8_t R, uint8_t G, uint8_t B) {
  std::vector<uint8_t> rgb(static_cast<size_t>(W) * H * 3);
  for (size_t i = 0; i < rgb.size(); i += 3) {
    rgb[i] = R;
    rgb[i + 1] = G;
    rgb[i + 2] = B;
  }
  return rgb;
}

// A picture whose header opens but which cannot be decoded: its first component
// names a quantisation table the file does not define.
std::string BrokenJpeg(int W, int H) {
  std::string data = fixtures::EncodeJpeg(W, H, fixtures::TestPatternRgb(W, H), 80);
  const size_t sof = data.find("\xFF\xC0");
  if (sof == std::string::npos || sof + 12 >= data.size()) return {};
  data[sof + 12] = 3;
  return data;
}

class Ground : public TSceneWorld {
 protected:
  void SetUp() override {
    TSceneWorld::SetUp();
    FTarget.SetSize(800, 600);
    Fill(0x1111);
  }
  void Fill(uint16_t Colour) {
    for (int y = 0; y < 600; ++y)
      for (int x = 0; x < 800; ++x) FTarget.At(x, y) = Colour;
  }
  Twb_PlainPic FTarget;
};

TEST_F(Ground, TheNewestArchiveHoldingTheNameWins) {
  Archive("pic/SceneBG3.mrg", {{"bg", fixtures::EncodeJpeg(64, 64, Solid(64, 64, 0, 0, 255))}});
  Archive("pic/SceneBG12.mrg", {{"bg", fixtures::EncodeJpeg(64, 64, Solid(64, 64, 255, 0, 0))}});
  TGroundHandle ground;
  ASSERT_TRUE(ground.LoadBackground("bg"));
  ground.Draw(FTarget, 0, 0);
  EXPECT_GE(FTarget.At(10, 10) >> 11, 28);  // red
  EXPECT_LE(FTarget.At(10, 10) & 0x1F, 3);
  // A name no archive holds keeps the picture.
  EXPECT_FALSE(ground.LoadBackground("none"));
  EXPECT_EQ(ground.FImageW, 64);
}

TEST_F(Ground, AViewLeftOfThePictureStartsAtTileMinusOneAndMovesInsideATileDecodeNothing) {
  Archive("pic/SceneBG.mrg", {{"bg", fixtures::EncodeJpeg(256, 128, Solid(256, 128, 0, 255, 0))}});
  TGroundHandle ground;
  ASSERT_TRUE(ground.LoadBackground("bg"));
  ground.Draw(FTarget, -100, 0);
  EXPECT_EQ(ground.FTileX, -1);
  EXPECT_EQ(FTarget.At(99, 5), 0x1111);
  EXPECT_NE(FTarget.At(100, 5), 0x1111);
  const int32_t decoded = ground.FDecodedTiles;
  EXPECT_EQ(decoded, 4 * 2);
  for (int dx : {1, 20, 27}) ground.Draw(FTarget, -100 + dx, 5);
  EXPECT_EQ(ground.FDecodedTiles, decoded);
}

TEST_F(Ground, APictureThatBreaksWhileDecodingShowsBlackTilesAndOneBox) {
  const std::string broken = BrokenJpeg(128, 64);
  ASSERT_FALSE(broken.empty());
  Archive("pic/SceneBG.mrg", {{"broken", broken}, {"good", fixtures::EncodeJpeg(64, 64, Solid(64, 64, 255, 255, 255))}});
  THostNull host;
  SetHost(&host);
  TGroundHandle ground;
  ASSERT_TRUE(ground.LoadBackground("broken"));
  ground.Draw(FTarget, 0, 0);
  ground.Draw(FTarget, 64, 0);
  ground.Draw(FTarget, 0, 0);
  EXPECT_EQ(host.MessageBoxes().size(), 1u);
  // Every tile of the picture is drawn, black where the data gave nothing.
  EXPECT_NE(FTarget.At(5, 5), 0x1111);
  EXPECT_EQ(FTarget.At(127, 63), 0);
  EXPECT_EQ(FTarget.At(640, 5), 0x1111);
  // The next picture decodes again; a broken one later shows its own box.
  ASSERT_TRUE(ground.LoadBackground("good"));
  Fill(0x1111);
  ground.Draw(FTarget, 0, 0);
  EXPECT_EQ(FTarget.At(5, 5), 0xFFFF);
  ASSERT_TRUE(ground.LoadBackground("broken"));
  ground.Draw(FTarget, 0, 0);
  EXPECT_EQ(host.MessageBoxes().size(), 2u);
  SetHost(nullptr);
}

}  // namespace
